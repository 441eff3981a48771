#pragma once
#include <string>
#include <string_view>

namespace hex {

/// The key names Input reports (the window's event pump maps the keyboard onto these).
bool isKeyName(std::string_view name);
/// "A..Z, 0..9, F1..F12, Escape, Space, ..." for messages.
std::string keyNameSummary();

}  // namespace hex
