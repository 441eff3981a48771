#pragma once
// Where the benchmarks find the peer scene: $HEXHOUSE_SHARED_DIR when set; else the shared folder beside
// the source tree (../shared from the repository root); else the first shared/ found going up from the
// program, which also covers a build inside a worktree one level further down.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace hexbench {

inline std::string peerScenePath() {
    namespace fs = std::filesystem;
    const fs::path rel = fs::path("bench") / "house400.json";
    if (const char* shared = std::getenv("HEXHOUSE_SHARED_DIR"); shared && *shared)
        return (fs::path(shared) / rel).string();
    const fs::path beside = fs::path(HEXHOUSE_SHARED_DIR) / rel;
    std::error_code ec;
    if (fs::exists(beside, ec)) return beside.string();
    for (fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path(); !ec && dir.has_relative_path();
         dir = dir.parent_path()) {
        const fs::path candidate = dir / "shared" / rel;
        if (fs::exists(candidate, ec)) return candidate.string();
    }
    return beside.string();  // named in the error when nothing is found
}

}  // namespace hexbench
