#pragma once
#include <optional>
#include <string_view>

namespace hex {

/// What the local back-end plays at (`--ads`): an interstitial to show, no fill, an unreachable
/// network, or one reported ready that then fails to show.
enum class LocalAdMode { Fill, NoFill, Fail, ShowFail };

inline std::optional<LocalAdMode> parseLocalAdMode(std::string_view name) {
    if (name == "fill") return LocalAdMode::Fill;
    if (name == "nofill") return LocalAdMode::NoFill;
    if (name == "fail") return LocalAdMode::Fail;
    if (name == "showfail") return LocalAdMode::ShowFail;
    return std::nullopt;
}

inline const char* toString(LocalAdMode mode) {
    switch (mode) {
        case LocalAdMode::Fill: return "fill";
        case LocalAdMode::NoFill: return "nofill";
        case LocalAdMode::Fail: return "fail";
        case LocalAdMode::ShowFail: return "showfail";
    }
    return "?";
}

}  // namespace hex
