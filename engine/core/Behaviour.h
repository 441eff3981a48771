#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace hex {

template <class T>
class TypeBuilder;  // every component class declares static void reflect(TypeBuilder<Self>&)
class Collider;
struct Collision;
struct PointerEvent;
struct Time;

/// Which frame hooks a class overrides; the engine calls only those.
enum HookBits : uint32_t {
    kHookStart = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookFixedUpdate = 1u << 3,
    kHookGUI = 1u << 4,
};

/// A component with game hooks. Contract of each hook:
///  start             once, before the first update, when first active and enabled
///  update            every frame, after fixed steps and pending starts
///  lateUpdate        every frame, after routines, animation and navigation
///  fixedUpdate       every fixed step (0.02 s of game time), before the physics step
///  onTrigger*        a trigger volume this object is part of met another collider (or vice versa)
///  onCollision*      a solid contact of this object's rigid body or collider
///  onGUI             during the interface pass, for immediate-mode drawing
///  onApplicationPause  the window lost (true) or regained (false) focus
///  onSceneLoaded     a scene finished loading, with its build index
///  pointer events    a touch pressed, dragged or lifted on this object's UI element
class Behaviour : public Component {
public:
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(const Collision& c) {}
    virtual void onCollisionStay(const Collision& c) {}
    virtual void onCollisionExit(const Collision& c) {}
    virtual void onGUI() {}
    virtual void onApplicationPause(bool paused) {}
    virtual void onSceneLoaded(int buildIndex) {}
    virtual void onPointerDown(const PointerEvent& e) {}
    virtual void onDrag(const PointerEvent& e) {}
    virtual void onPointerUp(const PointerEvent& e) {}
    virtual void onPointerClick(const PointerEvent& e) {}

    // Timed sequences, ended when the object is deactivated or destroyed (not when disabled).
    /// Runs the routine up to its first wait, then schedules the rest.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    /// Awaitables for routines.
    static WaitSeconds wait(float seconds) { return WaitSeconds{seconds}; }
    static WaitFrame nextFrame() { return WaitFrame{}; }

    // Repeated invocation of a parameterless operation by name, in game time.
    void invoke(const std::string& operation, float delay);
    void invokeRepeating(const std::string& operation, float firstDelay, float period);
    void cancelInvoke();
    void cancelInvoke(const std::string& operation);
    bool isInvoking(const std::string& operation) const;

    // Shortcuts used all over game code.
    const Time& time() const;
    void log(std::string_view line) const;

    bool started() const { return started_; }
    uint32_t hookMask() const { return hookMask_; }

protected:
    void activeChanged(bool active) override;

private:
    friend class Engine;
    friend class TypeRegistry;
    uint32_t hookMask_ = 0;
    bool started_ = false;
    bool queuedForStart_ = false;
};

/// Hook mask of a behaviour class, found at compile time by comparing member pointers.
template <class T>
constexpr uint32_t hookMaskOf() {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::start), decltype(&Behaviour::start)>) m |= kHookStart;
    if constexpr (!std::is_same_v<decltype(&T::update), decltype(&Behaviour::update)>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), decltype(&Behaviour::lateUpdate)>) m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Behaviour::fixedUpdate)>) m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onGUI), decltype(&Behaviour::onGUI)>) m |= kHookGUI;
    return m;
}

}  // namespace hex
