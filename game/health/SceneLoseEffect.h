#pragma once
#include "engine/core/Behaviour.h"
#include "game/health/loseMenuState.h"

namespace hex {
class MeshRenderer;
}

namespace game {

/// A lose screen on its own: the enemy comes at the camera through noise, vanishes, the noise turns
/// red, shrinks behind the menu and fades, and the menu waits.
class SceneLoseEffect : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, enemyObject);
    HEX_FIELD(hex::Ref<hex::MeshRenderer>, staticObject);  // the noise plane
    HEX_FIELD(hex::Ref<hex::MeshRenderer>, btnMainMenu);
    HEX_FIELD(hex::Ref<hex::MeshRenderer>, btnOptions);
    HEX_FIELD(hex::Ref<hex::MeshRenderer>, btnQuit);
    HEX_FIELD(hex::Ref<hex::MeshRenderer>, labelTitle);
    loseMenuState currState = loseMenuState::SceneLoaded;
    HEX_PROPERTY(int, currState, stateCode, setStateCode);  // read and written as its number
    HEX_FIELD(float, timer) = 0;
    HEX_FIELD(float, enemyAppearTime) = 1.5f;
    HEX_FIELD(float, staticGoRedTime) = 2;
    HEX_FIELD(float, staticFadeAwayTime) = 2;
    HEX_FIELD(float, enemyAppearSpeed) = 1.5f;

    void start() override;
    void update() override;

    int stateCode() const { return static_cast<int>(currState); }
    void setStateCode(const int& v);

private:
    void go(loseMenuState next);
    void showMenu(bool shown);
    template <class T>
    void findIfMissing(hex::Ref<T>& ref, const char* field, const char* name);
};

}  // namespace game
