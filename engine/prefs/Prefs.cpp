#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"  // FieldTraits.h needs it first
#include "engine/core/FieldTraits.h"
#include "engine/core/Log.h"

namespace hex {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

enum class ReadOutcome { Absent, Read, Unreadable };

/// The whole file, if it is a regular file of at most kMaxFileBytes. Opened without blocking, so a FIFO
/// in its place is refused instead of waited on.
ReadOutcome readSettingsFile(const std::string& path, std::string& text, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadOutcome::Absent;
        why = std::strerror(errno);
        return ReadOutcome::Unreadable;
    }
    struct stat st {};
    ReadOutcome outcome = ReadOutcome::Read;
    const std::string tooLarge = "larger than " + std::to_string(Prefs::kMaxFileBytes) + " bytes";
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        outcome = ReadOutcome::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        outcome = ReadOutcome::Unreadable;
    } else if (static_cast<unsigned long long>(st.st_size) > Prefs::kMaxFileBytes) {
        why = tooLarge;
        outcome = ReadOutcome::Unreadable;
    } else {
        // One byte past the limit tells a file that grew since fstat.
        text.resize(Prefs::kMaxFileBytes + 1);
        size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                outcome = ReadOutcome::Unreadable;
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
        if (outcome == ReadOutcome::Read && got > Prefs::kMaxFileBytes) {
            why = tooLarge;
            outcome = ReadOutcome::Unreadable;
        }
    }
    ::close(fd);
    return outcome;
}

/// The file a symlinked settings path stands for, so a save replaces the target and keeps the link.
std::string followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(path, ec)) return path;
        const fs::path to = fs::read_symlink(path, ec);
        if (ec) return path;
        path = (to.is_absolute() ? to : fs::path(path).parent_path() / to).lexically_normal().string();
    }
    return path;
}

/// Temporaries are "<file>.XXXXXX", as mkostemp makes them.
bool isOurTemporary(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + 7 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.')
        return false;
    for (size_t i = base.size() + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

/// A writer holds a lock on its temporary until the rename, so one we can lock was left by a writer
/// that died (a live writer whose file we take in the moment before it locks retries).
void removeStaleTemporaries(const std::string& target) {
    const fs::path t(target);
    const fs::path dir = t.has_parent_path() ? t.parent_path() : fs::path(".");
    const std::string base = t.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isOurTemporary(name, base)) continue;
        const std::string full = it->path().string();
        const int fd = ::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::lstat(full.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            ::unlink(full.c_str());
        ::close(fd);
    }
}

}  // namespace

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

std::optional<int> Prefs::storedInt(const Json& v) {
    if (!v.is_number()) return std::nullopt;  // true and false are no settings values
    try {
        return jsonToInt(v);
    } catch (const FieldError&) {
        return std::nullopt;
    }
}

Prefs::Parsed Prefs::parse(std::string_view text) {
    Parsed out;
    const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        out.damaged = true;
        out.problem = j.is_discarded() ? "not JSON" : "not a JSON object";
        return out;
    }
    std::string skipped;
    int count = 0;
    for (auto& [k, v] : j.items()) {
        if (auto i = storedInt(v)) {
            out.values[k] = *i;
        } else if (++count <= 3) {
            skipped += (skipped.empty() ? "" : ", ") + Json(k).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }
    if (count > 0)
        out.problem = std::to_string(count) + " value" + (count == 1 ? "" : "s") + " (" + skipped +
                      (count > 3 ? ", ..." : "") + ") not integers from -2147483648 to 2147483647; ignored";
    return out;
}

std::string Prefs::serialise(const std::map<std::string, int>& values) {
    Json j = Json::object();
    for (auto& [k, v] : values) j[k] = v;
    // Keys come from code and scripts; bytes that are no UTF-8 are written as U+FFFD, never thrown.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void Prefs::reload() {
    values_.clear();
    toldNotSaved_ = false;
    if (path_.empty()) {
        state_ = FileState::Memory;
        return;
    }
    removeStaleTemporaries(followLinks(path_));
    std::string text, why;
    switch (readSettingsFile(path_, text, why)) {
        case ReadOutcome::Absent: state_ = FileState::Absent; return;  // first run
        case ReadOutcome::Unreadable:
            state_ = FileState::Unreadable;
            log_.warn("settings file " + path_ + " cannot be read (" + why +
                      "); using defaults, and the file is kept as it is (this run's changes are not saved)");
            return;
        case ReadOutcome::Read: break;
    }
    Parsed p = parse(text);
    if (p.damaged) {
        state_ = FileState::Damaged;
        log_.warn("settings file " + path_ + " is damaged (" + p.problem +
                  "); using defaults (the next change replaces it)");
        return;
    }
    state_ = FileState::Read;
    values_ = std::move(p.values);
    if (!p.problem.empty()) log_.warn("settings file " + path_ + ": " + p.problem);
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

void Prefs::setIntTruncated(const std::string& key, float value) {
    if (std::isnan(value)) {
        log_.warn("setting " + key + " not stored: the value is not a number");
        return;
    }
    const double t = std::trunc(static_cast<double>(value));
    setInt(key, t <= INT_MIN ? INT_MIN : t >= INT_MAX ? INT_MAX : static_cast<int>(t));
}

bool Prefs::save() {
    if (path_.empty()) return true;
    if (state_ == FileState::Unreadable) {
        if (!toldNotSaved_)
            log_.warn("settings not saved: " + path_ + " could not be read, so it is left as it was");
        toldNotSaved_ = true;
        return false;
    }
    const std::string target = followLinks(path_);
    std::error_code ec;
    const fs::path t(target);
    if (t.has_parent_path()) fs::create_directories(t.parent_path(), ec);
    removeStaleTemporaries(target);
    const std::string text = serialise(values_);
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool retry = false;
        if (writeOnce(target, text, retry)) {
            state_ = FileState::Read;
            return true;
        }
        if (!retry) return false;
    }
    log_.warn("cannot replace settings file " + path_ + ": its temporary file kept disappearing");
    return false;
}

bool Prefs::writeOnce(const std::string& target, const std::string& text, bool& retry) {
    // A temporary file of its own: another writer of the same settings (a second copy of the game)
    // must not truncate ours before we rename it into place.
    std::string tmp = target + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        log_.warn("cannot write settings file " + path_ + ": " + std::strerror(errno));
        return false;
    }
    ::flock(fd, LOCK_EX);  // held until the rename: tells the cleaner this one is alive
    auto fail = [&](const std::string& what) {
        log_.warn(what + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        ::close(fd);
        return false;
    };
    ::fchmod(fd, 0644);
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write settings file " + tmp);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("cannot write settings file " + tmp);
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        // ENOENT: a cleaner took our temporary in the moment before we locked it.
        if (errno == ENOENT) {
            retry = true;
            ::close(fd);
            return false;
        }
        return fail("cannot replace settings file " + path_);
    }
    ::close(fd);
    // Make the rename itself durable.
    const fs::path t(target);
    const std::string dir = t.has_parent_path() ? t.parent_path().string() : ".";
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace hex
