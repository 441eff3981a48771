/*
 * Stores byte blocks on disk under a 64-bit key and reads them back only if they match what was
 * written. Each file is a fixed header followed by the data, and read checks both against the key
 * and checksum that write put there. An empty dir_ turns the cache off: read reports Missing and
 * write fails.
 */
#include "engine/nav/NavCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace hex {

namespace {

constexpr char kMagic[8] = {'H', 'X', 'N', 'A', 'V', '0', '0', '1'};

// Written as raw bytes, 32 in all, so changing a field changes the file format and calls for a new
// kMagic.
struct Header {
    char magic[8];
    uint64_t hash;
    uint64_t size;
    uint64_t checksum;
};

// A variable that is set but empty counts as unset.
std::string defaultDir() {
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::string(x) + "/hexhouse";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/hexhouse";
    return {};
}

// write may take fewer bytes than asked, so this goes on from where it stopped.
bool writeAll(int fd, const void* data, size_t n) {
    auto* p = static_cast<const char*>(data);
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

uint64_t fnv1a(uint64_t h, const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

NavCache::NavCache(std::string dir) : dir_(dir.empty() ? defaultDir() : std::move(dir)) {}

std::string NavCache::pathFor(uint64_t hash) const {
    char name[40];
    std::snprintf(name, sizeof name, "nav-%016llx.bin", static_cast<unsigned long long>(hash));
    return dir_ + "/" + name;
}

NavCache::ReadResult NavCache::read(uint64_t hash, std::vector<unsigned char>& data) const {
    if (dir_.empty()) return ReadResult::Missing;
    std::ifstream in(pathFor(hash), std::ios::binary);
    if (!in) return ReadResult::Missing;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return ReadResult::Damaged;
    // The size limit of 256 MiB is tested before the resize, so a damaged header cannot demand a
    // huge allocation.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.hash != hash || h.size == 0 ||
        h.size > (256u << 20))
        return ReadResult::Damaged;
    data.resize(h.size);
    // The peek refuses a file with bytes after the announced size.
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(h.size)) ||
        in.peek() != std::char_traits<char>::eof() || fnv1a(kFnvBasis, data.data(), data.size()) != h.checksum) {
        data.clear();
        return ReadResult::Damaged;
    }
    return ReadResult::Hit;
}

bool NavCache::write(uint64_t hash, const std::vector<unsigned char>& data, std::string& error) const {
    if (dir_.empty()) {
        error = "no cache folder (neither XDG_CACHE_HOME nor HOME is set)";
        return false;
    }
    std::error_code ec;
    // The error code is not looked at: if the folder is missing, the open below fails and reports
    // it.
    std::filesystem::create_directories(dir_, ec);
    const std::string path = pathFor(hash);
    // The process id keeps two processes from writing the same temporary file.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp + ": " + std::strerror(errno);
        return false;
    }
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.hash = hash;
    h.size = data.size();
    h.checksum = fnv1a(kFnvBasis, data.data(), data.size());
    // fsync comes before the rename, so the final name does not appear ahead of its data.
    bool ok = writeAll(fd, &h, sizeof h) && writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace hex
