/*
 * Carries one sensitivity value between the slider, the camera and the store. start() takes it
 * from SaveSensitivityData, onGUI() lets the player move it, and update() writes it to the look
 * control on "Main Camera" and back to the store.
 */
#include "game/menus/OptionMenuSlider.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Gui.h"
#include "game/player/CameraFollowExample.h"
#include "game/session/SaveSensitivityData.h"

namespace game {

void OptionMenuSlider::start() {
    // A stored value under kMin, such as 0, lies outside the slider's range and is replaced by
    // kFirstRun, 150.
    hSliderValue = SaveSensitivityData::sliderValue >= kMin ? SaveSensitivityData::sliderValue : kFirstRun;
}

void OptionMenuSlider::update() {
    auto* camera = engine().scenes().find("Main Camera");
    auto* look = camera ? camera->getComponent<CameraFollowExample>() : nullptr;
    // With no look control in the scene, the stored value is left as it was too.
    if (!look) return;
    look->YawSpeed = hSliderValue;
    // Pitch gets half the yaw speed: a slider at 150 gives 150 and 75.
    look->PitchSpeed = hSliderValue * 0.5f;
    SaveSensitivityData::sliderValue = hSliderValue;
}

void OptionMenuSlider::onGUI() {
    const int halfW = engine().app().screenWidth / 2, halfH = engine().app().screenHeight / 2;
    // The slider scales with the screen: at 1000 by 600 the halves are 500 and 300, and the four
    // numbers come to 345, 300, about 304 and about 31.
    const hex::Rect r(float(halfW) * 0.69f, float(halfH), float(halfW) * 0.60732985f, float(halfH) * 0.10240964f);
    hSliderValue = hex::Gui::horizontalSlider(r, hSliderValue, kMin, kMax, style, style1);
}

HEX_REGISTER(OptionMenuSlider, Behaviour)

}  // namespace game
