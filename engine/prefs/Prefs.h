#pragma once
#include <map>
#include <string>

namespace hex {

class Log;

/// Integers by key, kept in a small JSON file. Every change is written at once, atomically (temporary
/// file, fsync, rename), so a crash never leaves a torn file. A damaged or unreadable file reads as
/// empty, with one warning, and is replaced by the next write.
class Prefs {
public:
    /// `path` "" keeps everything in memory only.
    Prefs(std::string path, Log& log);

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    const std::string& path() const { return path_; }
    /// Reads the file again (tests, a second run).
    void reload();

    /// $XDG_CONFIG_HOME/hexhouse/prefs.json, or ~/.config/hexhouse/prefs.json.
    static std::string defaultPath();

private:
    bool save();
    std::string path_;
    Log& log_;
    std::map<std::string, int> values_;
};

}  // namespace hex
