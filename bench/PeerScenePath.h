#pragma once
// Where the benchmarks find the peer scene: $HEXHOUSE_PEER_SCENE when set, else the copy shipped in the
// repository (bench/data/house400.json).
#include <cstdlib>
#include <string>

namespace hexbench {

inline std::string peerScenePath() {
    if (const char* path = std::getenv("HEXHOUSE_PEER_SCENE"); path && *path) return path;
    return std::string(HEXHOUSE_BENCH_DATA_DIR) + "/house400.json";
}

}  // namespace hexbench
