#pragma once
// Weak handles. Every SceneObject and Component owns a Lifetime; a Ref shares it and reads empty once the
// owner has been destroyed (at the end of the frame in which destroy was asked for).
#include <memory>
#include <type_traits>

namespace hex {

struct Lifetime {
    bool alive = true;
};
using LifetimeToken = std::shared_ptr<Lifetime>;

class SceneObject;
class Component;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptrUnchecked()), life_(other.lifetime()) {}

    void reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? target->lifetime() : nullptr;
    }

    /// The target, or nullptr once it is gone (or was never set).
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

    T* ptrUnchecked() const { return ptr_; }
    const LifetimeToken& lifetime() const { return life_; }

private:
    T* ptr_ = nullptr;
    LifetimeToken life_;
};

}  // namespace hex
