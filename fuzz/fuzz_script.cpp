// Fuzzes the script parser and the value reader and printer: no input may crash or hang them, every
// accepted command is one of the table's with arguments its check accepts, and what the harness prints
// is clean text.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "engine/platform/ScriptHarness.h"

namespace {

void mustBeCleanText(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const hex::ScriptParse parsed = hex::parseScript(text);
    hex::scriptTakesScreenshots(text);
    if (!parsed.ok()) {
        if (parsed.error.rfind("line ", 0) != 0 || parsed.errorLine < 1 || !parsed.commands.empty()) std::abort();
        mustBeCleanText(hex::escapeForOutput(parsed.error));
        return 0;
    }
    for (const hex::ScriptCommand& c : parsed.commands) {
        const hex::ScriptHarness::Command* cmd = hex::ScriptHarness::findCommand(c.name);
        if (!cmd || !cmd->check(c.name, c.args).empty()) std::abort();
        try {
            const auto value = hex::parseScriptValue(c.rest);
            mustBeCleanText(hex::escapeForOutput(hex::formatScriptValue(value)));
        } catch (const std::exception&) {
            // An empty value is refused with a script error; nothing else may throw.
            if (!c.rest.empty()) std::abort();
        }
    }
    return 0;
}
