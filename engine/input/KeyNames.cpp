/*
 * Decides which strings count as key names and lists the accepted ones for messages: letters,
 * digits and function keys are matched by pattern, the rest by one table that both functions read.
 */
#include "engine/input/KeyNames.h"

#include <array>

namespace hex {

namespace {

constexpr std::array<std::string_view, 16> kNamed = {
    "Escape", "Space", "Return", "Left", "Right", "Up", "Down", "LeftShift", "RightShift", "LeftControl",
    "RightControl", "LeftAlt", "RightAlt", "Tab", "Backspace", "Delete"};

}  // namespace

bool isKeyName(std::string_view name) {
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return true;
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        // The test on name[1] refuses "F0" and "F05"; "F12" gives n = 12 and passes, "F13" fails.
        return name[1] != '0' && n >= 1 && n <= 12;
    }
    for (std::string_view k : kNamed)
        if (k == name) return true;
    return false;
}

std::string keyNameSummary() {
    std::string s = "A..Z, 0..9, F1..F12";
    for (std::string_view k : kNamed) (s += ", ") += k;
    return s;
}

}  // namespace hex
