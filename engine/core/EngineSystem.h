#pragma once
#include <memory>
#include <string>
#include <vector>

namespace hex {

class Engine;

/// A part of the platform that takes part in the frame (physics, navigation, animation, audio, UI,
/// rendering). Each hook has a fixed place in the frame; see Engine::frame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual const char* name() const = 0;
    /// Lower runs first within every hook.
    virtual int order() const { return 0; }

    virtual void pollInput() {}             // first: feed window events into Input before it is built
    virtual void beginFrame() {}            // after input, before fixed steps (UI pointer events)
    virtual void fixedStep(float dt) {}     // after fixedUpdate hooks (physics step, trigger reports)
    virtual void afterUpdate(float dt) {}   // after update, routines and invokes (animation, navigation)
    virtual void render() {}                // after lateUpdate (draw the frame)
    virtual void afterGUI() {}              // after onGUI hooks (interface overlay, present)
    virtual void endFrame() {}              // after destroys, before a scene load
    virtual void sceneLoaded(int buildIndex) {}
};

/// Systems register a factory; the engine creates them all, sorted by order().
struct SystemFactory {
    std::string name;
    std::unique_ptr<EngineSystem> (*create)(Engine&);
};
std::vector<SystemFactory>& systemFactories();

}  // namespace hex

#define HEX_REGISTER_SYSTEM_CAT2(a, b) a##b
#define HEX_REGISTER_SYSTEM_CAT(a, b) HEX_REGISTER_SYSTEM_CAT2(a, b)
/// Registers an EngineSystem subclass constructible from Engine&.
#define HEX_REGISTER_SYSTEM(Type)                                                                     \
    namespace {                                                                                       \
    [[maybe_unused]] const bool HEX_REGISTER_SYSTEM_CAT(hexSystem_, __LINE__) =                      \
        (::hex::systemFactories().push_back(                                                          \
             {#Type, [](::hex::Engine& e) -> std::unique_ptr<::hex::EngineSystem> {                  \
                  return std::make_unique<Type>(e);                                                   \
              }}),                                                                                    \
         true);                                                                                       \
    }
