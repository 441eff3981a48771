#pragma once
#include <functional>
#include <map>
#include <memory>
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

    /// Makers register from static initialisers (HEX_REGISTER_ASSET_KIND).
    static std::map<std::string, Maker>& makers();

private:
    Engine& engine_;
    std::map<std::string, std::map<std::string, std::shared_ptr<void>>> cache_;
};

}  // namespace hex

#define HEX_ASSET_CAT2(a, b) a##b
#define HEX_ASSET_CAT(a, b) HEX_ASSET_CAT2(a, b)
#define HEX_REGISTER_ASSET_KIND(kindName, makerFn)                                                    \
    namespace {                                                                                       \
    [[maybe_unused]] const bool HEX_ASSET_CAT(hexAssetKind_, __LINE__) =                             \
        (::hex::AssetLibrary::makers()[kindName] = (makerFn), true);                                 \
    }
