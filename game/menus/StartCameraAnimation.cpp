#include "game/menus/StartCameraAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/player/FPSControllerNEW.h"
#include "game/support/ComponentOn.h"

namespace game {

namespace {
constexpr const char* kFlightClip = "StartCameraAnim";
constexpr float kSkipShownAfter = 3;    // seconds from the level start
constexpr float kControlAfterSkip = 18;  // ... and from then to control: 21 s in all
constexpr float kSpiderShownFor = 9;

void setActive(const hex::Ref<hex::SceneObject>& o, bool on) {
    if (auto* obj = o.get()) obj->setActive(on);
}
}  // namespace

void StartCameraAnimation::start() {
    if (playsAtLevelStart) {
        startRoutine(intro());
        return;
    }
    // Straight into play: nothing of the intro is left standing, and the controls stay as the scene has them.
    setActive(cameraAnim, false);
    setActive(skipButton, false);
    destroySpider();
}

hex::Routine StartCameraAnimation::intro() {
    setControls(false);
    if (auto* anim = componentOn<hex::Animation>(cameraAnim)) anim->play(kFlightClip);
    startRoutine(spiderWalk());
    co_await wait(kSkipShownAfter);
    setActive(skipButton, true);
    co_await wait(kControlAfterSkip);
    setActive(cameraAnim, false);
    // After a skip the player has had control for a while: something may have hidden a control since
    // (a scare, a wardrobe, death), and it must stay hidden.
    if (!skipButtonPressed) setControls(true);
    setActive(skipButton, false);
    log("intro: control to the player");
}

hex::Routine StartCameraAnimation::spiderWalk() {
    if (skipButtonPressed) co_return;
    setActive(spider, true);
    co_await wait(kSpiderShownFor);
    destroySpider();
}

void StartCameraAnimation::SkipIntro() {
    skipButtonPressed = true;
    setActive(cameraAnim, false);
    setControls(true);
    destroySpider();
    log("intro: skipped");
}

void StartCameraAnimation::setControls(bool on) {
    for (const auto* o : {&player, &optionButton, &keyPlate, &healthMeter, &joystick, &touchArea, &keyCounter})
        setActive(*o, on);
}

void StartCameraAnimation::destroySpider() {
    if (auto* s = spider.get()) scene().destroy(*s);
}

void StartCameraAnimation::changeView(float fovRate, float speedRate) {
    const float dt = time().deltaTime;
    if (auto* camera = hex::Camera::main(engine())) camera->fieldOfView += dt * fovRate;
    if (auto* walk = componentOn<FPSControllerNEW>(player)) walk->forwardSpeed += dt * speedRate;
}

void StartCameraAnimation::changeCameraViewUp() { changeView(viewSpeed, -1); }
void StartCameraAnimation::changeCameraViewDown() { changeView(-viewSpeed2, 1); }

HEX_REGISTER(StartCameraAnimation, Behaviour)

}  // namespace game
