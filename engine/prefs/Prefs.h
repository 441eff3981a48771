#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace hex {

class Log;

/// Integers by key, kept in a small JSON file. Every change is written at once, atomically (temporary
/// file, fsync, rename), so a crash never leaves a torn file; a temporary left by a killed writer is
/// removed by the next store that opens or writes the file. A symlinked file is written through to its
/// target.
///
/// A file whose content is bad (not a JSON object) is damaged: it reads as empty, with one warning, and
/// the next change replaces it. A file that cannot be read (no regular file, too large, an I/O or
/// permission error) is not damaged: it is kept as it is, and this run's changes stay in memory.
class Prefs {
public:
    /// Far above any real settings file; bigger ones are not read.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    enum class FileState {
        Memory,      // no file (path "")
        Absent,      // first run: nothing on disk yet
        Read,        // read (values that are no integers skipped, with a warning)
        Damaged,     // bad content; replaced by the next change
        Unreadable,  // kept untouched; changes are not saved
    };

    /// `path` "" keeps everything in memory only.
    Prefs(std::string path, Log& log);

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    /// Stores a float as an integer: truncated toward zero, clamped to the int range first. NaN is
    /// refused with a warning and nothing is stored.
    void setIntTruncated(const std::string& key, float value);
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    const std::string& path() const { return path_; }
    FileState fileState() const { return state_; }
    /// Reads the file again (tests, a second run).
    void reload();

    /// $XDG_CONFIG_HOME/hexhouse/prefs.json, or ~/.config/hexhouse/prefs.json.
    static std::string defaultPath();

    /// A stored value: an integer (or a float with an integral value) from INT_MIN to INT_MAX.
    static std::optional<int> storedInt(const nlohmann::json& v);

    struct Parsed {
        std::map<std::string, int> values;
        bool damaged = false;
        std::string problem;  // why it is damaged, or which keys were skipped
    };
    /// The content of a settings file; never throws.
    static Parsed parse(std::string_view text);
    /// What a save writes for these values.
    static std::string serialise(const std::map<std::string, int>& values);

private:
    bool save();
    bool writeOnce(const std::string& target, const std::string& text, bool& retry);
    std::string path_;
    Log& log_;
    std::map<std::string, int> values_;
    FileState state_ = FileState::Memory;
    bool toldNotSaved_ = false;
};

}  // namespace hex
