// Fuzzes the settings reader: the content parser on every input, and the whole store (bounded read,
// stale-temporary cleaning, save) on a file holding it. Nothing may throw or crash; what reads cleanly
// must write and read back the same.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

/// In memory where there is a tmpfs: every input is saved with fsync.
const std::string& folder() {
    static const std::string dir = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("hexhouse-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const hex::Prefs::Parsed parsed = hex::Prefs::parse(text);
    if (!parsed.damaged) {
        const hex::Prefs::Parsed again = hex::Prefs::parse(hex::Prefs::serialise(parsed.values));
        if (again.damaged || again.values != parsed.values) std::abort();
    }

    const std::string path = folder() + "/prefs.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    hex::Log log;
    log.setEcho(false);
    hex::Prefs prefs(path, log);
    const bool readable = prefs.fileState() != hex::Prefs::FileState::Unreadable;
    if (readable && !parsed.damaged && text.size() <= hex::Prefs::kMaxFileBytes) {
        for (const auto& [key, value] : parsed.values)
            if (prefs.getInt(key, value ^ 1) != value) std::abort();
    }
    // A change after any read: written whole, read back.
    prefs.setInt("SensSlideData", static_cast<int>(size));
    hex::Prefs reread(path, log);
    if (readable && reread.getInt("SensSlideData") != static_cast<int>(size)) std::abort();
    return 0;
}
