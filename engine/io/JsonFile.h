#pragma once
// Reading a JSON file (comments allowed) that came from outside: a scene, a prefab, a clip. Whatever
// the file holds, the reader returns: it reads only regular files up to kMaxJsonFileBytes (never waits
// on a FIFO or reads /dev/zero for ever), refuses nesting deeper than kMaxJsonDepth and numbers
// beyond a double's range before the JSON library sees them (so no consumer recurses or throws on
// them), and every error is one line of at most kMaxJsonErrorChars: "path:line:col: what".
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hex {

/// The largest house file is about 100 kB; 16 MiB leaves room for generated ones.
constexpr size_t kMaxJsonFileBytes = 16u << 20;
/// Objects nest at most 64 deep (two JSON levels each) with their component values inside.
constexpr int kMaxJsonDepth = 256;
constexpr size_t kMaxJsonErrorChars = 300;

/// Reads and parses `path`; false with `error` set when it cannot. `bytes`, when given, is set to the
/// size read.
bool readJsonFile(const std::string& path, nlohmann::json& out, std::string& error, size_t* bytes = nullptr);

/// The checks of readJsonFile on text already in memory, `name` standing for the file in messages.
bool parseJsonText(std::string_view text, const std::string& name, nlohmann::json& out, std::string& error);

/// `text` cut to `maxChars` with "..." when longer.
std::string boundedText(std::string text, size_t maxChars = kMaxJsonErrorChars);

}  // namespace hex
