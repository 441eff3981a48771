#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hex {

class Engine;

/// Named assets made by our own code, one maker per kind ("Texture", "Mesh", "AudioClip", "Font"...).
/// A made asset is kept and shared; an unknown name gets the kind's stand-in and one log line.
class AssetLibrary {
public:
    using Maker = std::function<std::shared_ptr<void>(Engine&, const std::string& name)>;

    explicit AssetLibrary(Engine& engine) : engine_(engine) {}

    /// nullptr only when no maker exists for the kind.
    std::shared_ptr<void> find(const std::string& kind, const std::string& name);
    template <class T>
    std::shared_ptr<T> find(const std::string& name) {
        return std::static_pointer_cast<T>(find(T::kAssetType, name));
    }
    bool hasKind(const std::string& kind) const;

    /// Makers call this when they answer an unknown name with their stand-in, so a check can tell.
    void markStandIn(const std::string& kind, const std::string& name) { standIns_[kind].insert(name); }
    bool isStandIn(const std::string& kind, const std::string& name) const {
        auto it = standIns_.find(kind);
        return it != standIns_.end() && it->second.count(name) > 0;
    }

    /// Makes the named assets of a kind that are not made yet, side by side on a few threads, so a
    /// scene load pays for its textures once rather than one after another. Only kinds with a pure
    /// maker take part; names it does not know are left for find() (which logs them).
    void prefetch(const std::string& kind, const std::vector<std::string>& names);

    /// Makers register from static initialisers (HEX_REGISTER_ASSET_KIND).
    static std::map<std::string, Maker>& makers();
    /// A maker that touches nothing shared (no engine, no log): safe to call from any thread; nullptr
    /// for a name it does not know. Registered with HEX_REGISTER_ASSET_PREFETCH.
    using PureMaker = std::function<std::shared_ptr<void>(const std::string& name)>;
    static std::map<std::string, PureMaker>& pureMakers();

private:
    Engine& engine_;
    std::map<std::string, std::map<std::string, std::shared_ptr<void>>> cache_;
    std::map<std::string, std::set<std::string>> standIns_;
};

}  // namespace hex

#define HEX_ASSET_CAT2(a, b) a##b
#define HEX_ASSET_CAT(a, b) HEX_ASSET_CAT2(a, b)
#define HEX_REGISTER_ASSET_KIND(kindName, makerFn)                                                    \
    namespace {                                                                                       \
    [[maybe_unused]] const bool HEX_ASSET_CAT(hexAssetKind_, __LINE__) =                             \
        (::hex::AssetLibrary::makers()[kindName] = (makerFn), true);                                 \
    }
#define HEX_REGISTER_ASSET_PREFETCH(kindName, pureFn)                                                 \
    namespace {                                                                                       \
    [[maybe_unused]] const bool HEX_ASSET_CAT(hexAssetPrefetch_, __LINE__) =                         \
        (::hex::AssetLibrary::pureMakers()[kindName] = (pureFn), true);                              \
    }
