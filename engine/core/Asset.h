#pragma once
#include <memory>
#include <string>

namespace hex {

/// A named procedural asset (texture, mesh, clip, font...), shared; T names its kind with kAssetType.
template <class T>
struct Asset {
    std::string name;
    std::shared_ptr<T> ptr;
    T* get() const { return ptr.get(); }
    T* operator->() const { return ptr.get(); }
    explicit operator bool() const { return static_cast<bool>(ptr); }
};

}  // namespace hex
