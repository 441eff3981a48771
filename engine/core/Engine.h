#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/AssetLibrary.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace hex {

class Behaviour;
class SceneObject;
class Component;
class SceneManager;
class Input;
class Prefs;
class Application;
class Scene;

/// Owns everything of a run: clock, random source, log, input, settings, application, scenes, the
/// systems, and the lists of hooks. One frame (Engine::frame) follows this order:
///   input -> fixed steps (fixedUpdate, systems' fixedStep) -> pending starts -> update ->
///   routines and invokes that are due -> systems' afterUpdate (animation, navigation) -> lateUpdate ->
///   systems' render, onGUI, systems' afterGUI -> end of frame: destroys, then a requested scene load.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return config_; }
    /// The game of this run (EngineConfig::game); nullptr when none was given.
    const GameDescription* game() const { return config_.game.get(); }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Input& input() { return *input_; }
    Prefs& prefs() { return *prefs_; }
    Application& app() { return *app_; }
    SceneManager& scenes() { return *scenes_; }
    AssetLibrary& assets() { return assets_; }

    /// Creates every registered system (call once, after construction).
    void createSystems();
    void addSystem(std::unique_ptr<EngineSystem> s);
    template <class T>
    T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return systems_; }

    /// Advances one frame of `realSeconds` (the step in headless runs, the measured time in a window).
    void frame(float realSeconds);

    /// Application focus changes, delivered to onApplicationPause.
    void notifyPause(bool paused);
    /// Calls `fn` on every live behaviour (active and enabled), in order of creation.
    void forEachBehaviour(const std::function<void(Behaviour&)>& fn);

    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

    // Called by SceneObject / Component bookkeeping.
    void behaviourLive(Behaviour& b, bool live);
    void behaviourCreated(Behaviour& b);
    void behaviourGone(Behaviour& b);
    void requestDestroy(SceneObject& o);
    void requestDestroy(Component& c);
    /// Runs the destroys asked for so far (end of frame; also used when unloading a scene).
    void flushDestroys();
    void sceneLoadedHooks(int buildIndex);
    /// Drops every list entry of a scene that goes away; its destructor calls this before its objects
    /// are freed (a load that failed and the scene check throw scenes away without running hooks).
    void forgetScene(const Scene& scene);

    /// Number of frames run, and whether a quit was asked for.
    bool quitRequested() const;

private:
    void runFixedSteps();
    void runPendingStarts();
    void compactLists();

    EngineConfig config_;
    Time time_;
    Random random_;
    Log log_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<SceneManager> scenes_;
    AssetLibrary assets_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;

    std::vector<Behaviour*> all_;           // every behaviour, in order of creation
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> update_, lateUpdate_, fixedUpdate_, gui_;
    std::vector<SceneObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    // Destroyed this frame; freed once no list points at them.
    std::vector<std::unique_ptr<Component>> graveyard_;
    std::vector<std::unique_ptr<SceneObject>> graveyardObjects_;
    bool listsDirty_ = false;
    double fixedAccumulator_ = 0;
};

}  // namespace hex
