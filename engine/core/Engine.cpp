/*
 * Runs the game one frame at a time over lists of raw Behaviour pointers, and carries out destroys
 * in batches. A behaviour joins all_ when created, waits in pendingStart_ once live, and enters
 * the per-hook lists when it is started, so the frame loops only need to test live_. Destroying
 * kills an object first and moves its ownership to a graveyard; the memory goes after compactLists
 * has taken the dead pointers out of the lists. Those lists own nothing, so this order must hold
 * whenever objects are freed.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameDescription.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"

namespace hex {

// A function-local static is built on the first call, so registrations made by static initialisers
// in other source files find a ready vector, whatever order they run in.
std::vector<SystemFactory>& systemFactories() {
    static std::vector<SystemFactory> f;
    return f;
}

// Members are built in the order Engine.h declares them: config_ must precede random_, and log_
// must precede prefs_ and app_. SceneManager and AssetLibrary receive *this while the systems,
// schedulers and behaviour lists are not built yet.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      input_(std::make_unique<Input>()),
      prefs_(std::make_unique<Prefs>(config_.prefsPath, log_)),
      app_(std::make_unique<Application>(log_, config_.mode == EngineConfig::Mode::Window)),
      scenes_(std::make_unique<SceneManager>(*this)),
      assets_(*this),
      routines_(time_, log_),
      invokes_(time_, log_) {
    app_->screenWidth = config_.width;
    app_->screenHeight = config_.height;
    if (config_.game) scenes_->setBuildList(config_.game->scenes);
}

Engine::~Engine() {
    // Scenes go first (their components may talk to systems), then the systems. Destroys still asked
    // for are carried out while their objects exist, and every remaining object is destroyed the usual
    // way, so each component's onDestroy lets go of the systems it signed up with.
    routines_.clear();
    // requestDestroy only queues, so walking roots() below is not disturbed; the second flush does
    // the work.
    flushDestroys();
    for (Scene* scene : {&scenes_->current(), &scenes_->keptScene()})
        for (SceneObject* r : scene->roots()) requestDestroy(*r);
    flushDestroys();
    // Reset by hand because a scene's destructor calls forgetScene, which walks the behaviour
    // lists. Left to member order, those lists would be gone before scenes_.
    scenes_.reset();
    systems_.clear();
}

void Engine::createSystems() {
    for (auto& f : systemFactories()) addSystem(f.create(*this));
}

// Sorting on each add keeps systems_ ordered at all times. The sort is stable: orders 10, 0, 10
// become 0, then the two tens as they were added. It moves elements, so do not call this from
// inside a loop over systems_.
void Engine::addSystem(std::unique_ptr<EngineSystem> s) {
    if (!s) return;
    systems_.push_back(std::move(s));
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

bool Engine::quitRequested() const { return app_->quitRequested(); }

void Engine::behaviourCreated(Behaviour& b) {
    b.hookMask_ = b.type().hookMask;
    all_.push_back(&b);
}

// Going out of live needs no work, since the loops test live_. The queued flag keeps a behaviour
// that is switched on, off and on again before its start from being listed twice.
void Engine::behaviourLive(Behaviour& b, bool live) {
    if (live && !b.started_ && !b.queuedForStart_) {
        b.queuedForStart_ = true;
        pendingStart_.push_back(&b);
    }
}

// Erasing here could shift a list that a hook loop is walking, so the removal waits for the next
// flushDestroys.
void Engine::behaviourGone(Behaviour& b) { listsDirty_ = true; }

void Engine::requestDestroy(SceneObject& o) {
    if (o.destroyPending_) return;
    o.destroyPending_ = true;
    destroyObjects_.push_back(&o);
}

// The same component may be queued twice; flushDestroys skips the second entry because the first
// has already killed it.
void Engine::requestDestroy(Component& c) {
    if (c.destroyed()) return;
    destroyComponents_.push_back(&c);
}

void Engine::flushDestroys() {
    // A destroy hook may ask for more destroys; keep going until none are left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queue is moved out because kill can lead to new requests, which would otherwise grow
        // the vector being walked.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : comps) {
            if (c->destroyed()) continue;
            SceneObject& o = c->object();
            if (o.destroyPending_) continue;  // goes with its object
            c->kill();
            if (dynamic_cast<Behaviour*>(c)) listsDirty_ = true;
            auto& list = o.components_;
            // Looked up after kill, so a component list changed by the kill cannot leave a stale
            // iterator.
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                // Keep it alive until the lists are compacted.
                graveyard_.push_back(std::move(*it));
                list.erase(it);
            }
        }
        // Taken after the component loop, so objects requested by those kills go in this same
        // round.
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        // Kill every tree first (a child may be listed besides its parent), then free them.
        std::vector<SceneObject*> doomed;
        // If a parent and its child are both queued, the parent's walk collects both and the
        // child's own entry is then skipped, so each is killed and released once.
        std::unordered_set<SceneObject*> seen;
        for (SceneObject* root : objs) {
            std::vector<SceneObject*> stack{root};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                if (!seen.insert(o).second) continue;
                doomed.push_back(o);
                for (Transform* t : o->transform().children()) stack.push_back(&t->object());
            }
        }
        for (SceneObject* o : doomed) {
            // Marks descendants too, so a hook asking to destroy one of them again is ignored.
            o->destroyPending_ = true;
            // The size is read again each time, so a component added during a kill is killed as
            // well.
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->destroyed()) continue;
                c->kill();
                if (dynamic_cast<Behaviour*>(c)) listsDirty_ = true;
            }
            o->activeInHierarchy_ = false;
            o->kill();
        }
        for (SceneObject* o : doomed) {
            Transform* p = o->transform().parent();
            // Only links to a surviving parent are cut. Links inside a doomed tree can stay, as
            // both ends go together.
            if (p && !seen.count(&p->object())) {
                auto& sib = p->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), &o->transform()), sib.end());
                o->transform_.parent_ = nullptr;
            }
        }
        // One pass per scene rather than one per object: unloading a big scene stays linear.
        std::vector<std::pair<Scene*, std::vector<SceneObject*>>> byScene;
        for (SceneObject* o : doomed) {
            if (byScene.empty() || byScene.back().first != &o->scene()) {
                auto it = std::find_if(byScene.begin(), byScene.end(), [&](auto& e) { return e.first == &o->scene(); });
                if (it == byScene.end()) it = byScene.insert(byScene.end(), {&o->scene(), {}});
                it->second.push_back(o);
            } else {
                byScene.back().second.push_back(o);
            }
        }
        for (auto& [scene, list] : byScene)
            for (auto& owned : scene->release(list)) graveyardObjects_.push_back(std::move(owned));
    }
    // compactLists reads destroyed() through every pointer, so it must run before the graveyards
    // are emptied. Freeing after all rounds also keeps killed objects readable for requests queued
    // by later hooks.
    if (listsDirty_) compactLists();
    graveyard_.clear();
    graveyardObjects_.clear();
}

void Engine::compactLists() {
    auto dead = [](Behaviour* b) { return b->destroyed(); };
    for (auto* list : {&all_, &pendingStart_, &update_, &lateUpdate_, &fixedUpdate_, &gui_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    listsDirty_ = false;
}

// The filters follow each pointer to its object and scene, so this has to run while the scene's
// objects still exist.
void Engine::forgetScene(const Scene& scene) {
    auto inScene = [&](Behaviour* b) { return &b->object().scene() == &scene; };
    for (auto* list : {&all_, &pendingStart_, &update_, &lateUpdate_, &fixedUpdate_, &gui_})
        list->erase(std::remove_if(list->begin(), list->end(), inScene), list->end());
    destroyObjects_.erase(std::remove_if(destroyObjects_.begin(), destroyObjects_.end(),
                                         [&](SceneObject* o) { return &o->scene() == &scene; }),
                          destroyObjects_.end());
    destroyComponents_.erase(std::remove_if(destroyComponents_.begin(), destroyComponents_.end(),
                                            [&](Component* c) { return &c->object().scene() == &scene; }),
                             destroyComponents_.end());
}

// The count is fixed at the start, so behaviours created by fn are not visited; the second test
// guards against fn shrinking the list.
void Engine::forEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    const size_t n = all_.size();
    for (size_t i = 0; i < n && i < all_.size(); ++i)
        if (all_[i]->live_) fn(*all_[i]);
}

void Engine::notifyPause(bool paused) {
    forEachBehaviour([&](Behaviour& b) { b.onApplicationPause(paused); });
}

void Engine::sceneLoadedHooks(int buildIndex) {
    for (auto& s : systems_) s->sceneLoaded(buildIndex);
    forEachBehaviour([&](Behaviour& b) { b.onSceneLoaded(buildIndex); });
}

void Engine::runFixedSteps() {
    fixedAccumulator_ += static_cast<double>(time_.deltaTime);
    const double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    const float frameDelta = time_.deltaTime;
    time_.inFixedStep = true;
    // Code that reads deltaTime during a fixed step gets the step length; the frame's value is put
    // back afterwards.
    time_.deltaTime = time_.fixedDeltaTime;
    // Small tolerance so 0.02 s frames give exactly one step each.
    while (fixedAccumulator_ + 1e-9 >= step) {
        // The tolerance can leave this slightly below zero, which the next frame's time makes up.
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        const size_t n = fixedUpdate_.size();
        for (size_t i = 0; i < n; ++i)
            if (fixedUpdate_[i]->live_) fixedUpdate_[i]->fixedUpdate();
        for (auto& s : systems_) s->fixedStep(time_.fixedDeltaTime);
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

void Engine::runPendingStarts() {
    if (pendingStart_.empty()) return;
    // Starts may make new behaviours; those wait for the next frame.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Behaviour* b : batch) {
        if (b->destroyed()) continue;
        if (!b->live_) {
            // Its queued flag stays set, so becoming live later does not add a second entry.
            pendingStart_.push_back(b);  // starts once it is active and enabled
            continue;
        }
        // Both flags change before start(), so a behaviour that toggles itself there is not queued
        // again.
        b->queuedForStart_ = false;
        b->started_ = true;
        const uint32_t m = b->hookMask_;
        if (m & kHookStart) b->start();
        // This runs after the fixed steps and before the update loop, so a new behaviour gets its
        // first update in this frame but its first fixedUpdate in a later one.
        if (m & kHookUpdate) update_.push_back(b);
        if (m & kHookLateUpdate) lateUpdate_.push_back(b);
        if (m & kHookFixedUpdate) fixedUpdate_.push_back(b);
        if (m & kHookGUI) gui_.push_back(b);
    }
}

void Engine::frame(float realSeconds) {
    // Clock. A frame the clock could not measure (no number, or endless) counts as no time at all,
    // or it would stay in the game clock for good.
    if (!std::isfinite(realSeconds)) realSeconds = 0;
    // Limits the game clock only. With a maximum of 0.1, a 5 second stall moves time_ on by 0.1
    // before scaling, while realtimeSinceStartup gains the full 5. Negative input counts as zero
    // in both.
    const float unscaled = std::min(std::max(realSeconds, 0.0f), time_.maximumDeltaTime);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    time_.realtimeSinceStartup += std::max(realSeconds, 0.0f);
    time_.deltaTime = unscaled * time_.timeScale;
    time_.time += time_.deltaTime;

    for (auto& s : systems_) s->pollInput();
    input_->beginFrame();
    for (auto& s : systems_) s->beginFrame();

    runFixedSteps();
    runPendingStarts();

    // live_ is tested just before each call, so a behaviour switched off by an earlier update is
    // skipped in the same frame.
    for (size_t i = 0, n = update_.size(); i < n; ++i)
        if (update_[i]->live_) update_[i]->update();

    routines_.resumeDue();
    invokes_.runDue();

    for (auto& s : systems_) s->afterUpdate(time_.deltaTime);

    for (size_t i = 0, n = lateUpdate_.size(); i < n; ++i)
        if (lateUpdate_[i]->live_) lateUpdate_[i]->lateUpdate();

    for (auto& s : systems_) s->render();
    for (size_t i = 0, n = gui_.size(); i < n; ++i)
        if (gui_[i]->live_) gui_[i]->onGUI();
    for (auto& s : systems_) s->afterGUI();

    flushDestroys();
    for (auto& s : systems_) s->endFrame();
    // Comes last, when no loop over the behaviour lists is running that a scene change could
    // upset.
    scenes_->performPendingLoad();
}

}  // namespace hex
