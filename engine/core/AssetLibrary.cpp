/*
 * Keeps one shared asset per kind and name. Makers sit in static tables shared by all libraries,
 * while the cache belongs to each library; prefetch fills it ahead of time through pure makers,
 * and find fills it on demand.
 */
#include "engine/core/AssetLibrary.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace hex {

std::map<std::string, AssetLibrary::Maker>& AssetLibrary::makers() {
    // Built on first use, so a static initialiser in another source file can register a maker
    // whatever the order of initialisation.
    static std::map<std::string, Maker> m;
    return m;
}

std::map<std::string, AssetLibrary::PureMaker>& AssetLibrary::pureMakers() {
    static std::map<std::string, PureMaker> m;
    return m;
}

void AssetLibrary::prefetch(const std::string& kind, const std::vector<std::string>& names) {
    auto pure = pureMakers().find(kind);
    if (pure == pureMakers().end()) return;
    auto& byName = cache_[kind];
    std::vector<std::string> todo;
    // The set drops duplicate names, so no asset is made twice.
    for (const std::string& n : std::set<std::string>(names.begin(), names.end()))
        if (!n.empty() && !byName.count(n)) todo.push_back(n);
    if (todo.empty()) return;
    std::vector<std::shared_ptr<void>> made(todo.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each index is handed out once, so the threads write to different elements of made and
        // need no lock. The cache is touched only after the joins.
        for (size_t i; (i = next++) < todo.size();) made[i] = pure->second(todo[i]);
    };
    // The calling thread works too: 3 names on 8 cores give 3 threads, 2 of them spawned.
    const size_t threads = std::min<size_t>(todo.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (size_t i = 0; i < todo.size(); ++i)
        if (made[i]) byName[todo[i]] = std::move(made[i]);
}

bool AssetLibrary::hasKind(const std::string& kind) const { return makers().count(kind) > 0; }

std::shared_ptr<void> AssetLibrary::find(const std::string& kind, const std::string& name) {
    auto& byName = cache_[kind];
    if (auto it = byName.find(name); it != byName.end()) return it->second;
    auto maker = makers().find(kind);
    if (maker == makers().end()) return nullptr;
    auto made = maker->second(engine_, name);
    // A null result is stored as well, so the maker runs once per name.
    byName[name] = made;
    return made;
}

}  // namespace hex
