/*
 * Runs the lose screen as a timed state machine. start fills unset references, hides the menu and
 * enters EnemyAppear; update then jitters the noise, advances timer and lets the current state
 * act. Changes of state in the sequence pass through go, which zeroes timer, so each state
 * measures its own time. The sequence ends in WaitingForInput, where only the noise and the timer
 * keep moving.
 */
#include "game/health/SceneLoseEffect.h"

#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// A reference that is already set is kept without a word; otherwise the lookup is logged whether
// it succeeds or not. For a component type, "not found" also covers an object that exists but
// lacks that component.
template <class T>
void SceneLoseEffect::findIfMissing(hex::Ref<T>& ref, const char* field, const char* name) {
    if (ref) return;
    hex::SceneObject* found = engine().scenes().find(name);
    // A scene object is stored as found, while other types need the component fetched from it; the
    // constexpr test compiles just the branch that fits T.
    if constexpr (std::is_same_v<T, hex::SceneObject>)
        ref.reset(found);
    else
        ref.reset(found ? found->getComponent<T>() : nullptr);
    engine().log().warn(std::string("SceneLoseEffect: ") + field + " was not set; looked up \"" + name + "\"" +
                        (ref ? "" : ", not found"));
}

void SceneLoseEffect::start() {
    findIfMissing(enemyObject, "enemyObject", "golem");
    findIfMissing(staticObject, "staticObject", "StaticObject");
    findIfMissing(btnMainMenu, "btnMainMenu", "BtnMainMenu");
    findIfMissing(btnOptions, "btnOptions", "BtnOptions");
    findIfMissing(btnQuit, "btnQuit", "BtnQuit");
    findIfMissing(labelTitle, "labelTitle", "Title");
    // The last state fades this alpha down from 1, so it has to begin opaque.
    if (auto* noise = staticObject.get()) noise->color.a = 1;
    // Comes after the lookups, since showMenu skips references that are still empty.
    showMenu(false);
    go(loseMenuState::EnemyAppear);
}

void SceneLoseEffect::update() {
    const float dt = time().deltaTime;
    auto* noise = staticObject.get();
    if (noise) {
        hex::Random& random = engine().random();
        const float u = random.value();
        noise->textureOffset = {u, random.value()};
    }
    timer += dt;
    switch (currState) {
        case loseMenuState::EnemyAppear:
            if (auto* enemy = enemyObject.get()) {
                hex::Vector3 p = enemy->transform().localPosition();
                // At 1.5 units a second for 1.5 s the enemy covers about 2.25 units along its
                // local z.
                p.z -= enemyAppearSpeed * dt;
                enemy->transform().setLocalPosition(p);
            }
            if (timer > enemyAppearTime) go(loseMenuState::EnemyDisappear);
            break;
        case loseMenuState::EnemyDisappear:
            if (auto* enemy = enemyObject.get()) {
                hex::Vector3 p = enemy->transform().localPosition();
                p.z = -10;
                enemy->transform().setLocalPosition(p);
            }
            // Lasts a single frame: the enemy is put at z = -10 and the next state follows at
            // once.
            go(loseMenuState::StaticGoRed);
            break;
        case loseMenuState::StaticGoRed:
            // Green and blue sink together while red is left alone: 1 s into a 2 s phase both
            // stand at 0.5.
            if (noise) noise->color.g = noise->color.b = 1 - timer / staticGoRedTime;
            if (timer > staticGoRedTime) {
                if (noise) {
                    hex::Transform& t = noise->object().transform();
                    hex::Vector3 p = t.localPosition();
                    p.z = 0.6f;
                    t.setLocalPosition(p);
                    t.setLocalScale({0.2f, 1, 0.15f});
                }
                // The menu is switched on as the fade begins, so it comes into view through the
                // thinning noise.
                showMenu(true);
                go(loseMenuState::StaticFadeAway);
            }
            break;
        case loseMenuState::StaticFadeAway:
            if (noise) noise->color.a = 1 - timer / staticFadeAwayTime;
            if (timer > staticFadeAwayTime) go(loseMenuState::WaitingForInput);
            break;
        case loseMenuState::SceneLoaded:
        case loseMenuState::WaitingForInput:
            break;
    }
}

// Numbers outside 0 to 5 become 0, so the cast yields no state from beyond that range. Unlike go,
// this leaves timer running from its present value.
void SceneLoseEffect::setStateCode(const int& v) {
    currState = static_cast<loseMenuState>(v < 0 || v > 5 ? 0 : v);
}

void SceneLoseEffect::go(loseMenuState next) {
    currState = next;
    timer = 0;
}

// Colliders are switched along with the renderers, so a hidden button has no active collider
// either; the title has just its renderer switched.
void SceneLoseEffect::showMenu(bool shown) {
    for (auto* item : {&btnMainMenu, &btnOptions, &btnQuit, &labelTitle})
        if (auto* r = item->get()) r->setEnabled(shown);
    for (auto* button : {&btnMainMenu, &btnOptions, &btnQuit})
        if (auto* r = button->get())
            if (auto* c = r->object().getComponent<hex::Collider>()) c->setEnabled(shown);
}

HEX_REGISTER(SceneLoseEffect, Behaviour)

}  // namespace game
