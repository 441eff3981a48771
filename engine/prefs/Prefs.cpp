#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hex {

namespace fs = std::filesystem;

Prefs::Prefs(std::string path, Log& log) : path_(std::move(path)), log_(log) { reload(); }

std::string Prefs::defaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/hexhouse/prefs.json";
}

void Prefs::reload() {
    values_.clear();
    if (path_.empty()) return;
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;  // first run
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        log_.warn("settings file " + path_ + " cannot be read; using defaults");
        return;
    }
    const auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log_.warn("settings file " + path_ + " is damaged; using defaults (it will be replaced)");
        return;
    }
    bool skipped = false;
    for (auto& [k, v] : j.items()) {
        if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
            values_[k] = static_cast<int>(v.get<int64_t>());
        else
            skipped = true;
    }
    if (skipped) log_.warn("settings file " + path_ + " has values that are not integers; they were ignored");
}

int Prefs::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Prefs::setInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    save();
}

bool Prefs::save() {
    if (path_.empty()) return true;
    std::error_code ec;
    const fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    const std::string text = j.dump(2) + "\n";
    // A temporary file of its own: another writer of the same settings (a second copy of the game)
    // must not truncate ours before we rename it into place.
    std::string tmp = path_ + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        log_.warn("cannot write settings file " + path_ + ": " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            log_.warn("cannot write settings file " + tmp + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        log_.warn("cannot write settings file " + tmp + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        log_.warn("cannot replace settings file " + path_ + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace hex
