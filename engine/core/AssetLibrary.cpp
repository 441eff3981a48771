#include "engine/core/AssetLibrary.h"

namespace hex {

std::map<std::string, AssetLibrary::Maker>& AssetLibrary::makers() {
    static std::map<std::string, Maker> m;
    return m;
}

bool AssetLibrary::hasKind(const std::string& kind) const { return makers().count(kind) > 0; }

std::shared_ptr<void> AssetLibrary::find(const std::string& kind, const std::string& name) {
    auto& byName = cache_[kind];
    if (auto it = byName.find(name); it != byName.end()) return it->second;
    auto maker = makers().find(kind);
    if (maker == makers().end()) return nullptr;
    auto made = maker->second(engine_, name);
    byName[name] = made;
    return made;
}

}  // namespace hex
