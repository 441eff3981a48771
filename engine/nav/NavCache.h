#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hex {

constexpr uint64_t kFnvBasis = 1469598103934665603ull;
/// 64-bit FNV-1a over `n` bytes, continuing from `h`. The cache checksum and the bake key both use it,
/// so any change here orphans every cache file on disk.
uint64_t fnv1a(uint64_t h, const void* data, size_t n);

/// Baked tiles on disk, one file per geometry hash, so a second start skips the bake.
class NavCache {
public:
    /// `dir` empty = $XDG_CACHE_HOME/hexhouse, else ~/.cache/hexhouse, else no disk cache.
    explicit NavCache(std::string dir = {});

    const std::string& dir() const { return dir_; }
    std::string pathFor(uint64_t hash) const;

    enum class ReadResult { Hit, Missing, Damaged };
    /// Damaged covers short files, a wrong header, a hash mismatch and a bad checksum.
    ReadResult read(uint64_t hash, std::vector<unsigned char>& data) const;
    /// Temporary file, fsync, rename; false with `error` set when the folder cannot be written.
    bool write(uint64_t hash, const std::vector<unsigned char>& data, std::string& error) const;

private:
    std::string dir_;
};

}  // namespace hex
