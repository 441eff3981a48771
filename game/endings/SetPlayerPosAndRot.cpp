/*
 * Runs in two halves. Once started, it waits 2 s, places the player and the head, then 2 s later
 * shows the family and takes the tag that lets a tap find it. The second half, `clickPaperAnim`,
 * is started by the tap script and runs on waits to the menu, driving the overlays only through
 * the two flags of LookAtHexmorraFamily.
 */
#include "game/endings/SetPlayerPosAndRot.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/endings/LookAtHexmorraFamily.h"
#include "game/player/CameraFollowExample.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"
#include "game/support/TapHits.h"

namespace game {

void SetPlayerPosAndRot::start() { startRoutine(placement()); }

hex::Routine SetPlayerPosAndRot::placement() {
    co_await wait(2);
    if (auto* body = player.get()) {
        body->transform().setPosition(kPlayerPosition);
        body->transform().setEulerAngles(kPlayerEuler);
    }
    // The head bends down to the paper. The look control keeps the head's tilt as its own and turns
    // any head yaw into roll, so the bend is its tilt and the body carries the heading.
    if (auto* camera = tapCamera(engine())) {
        hex::SceneObject& head = camera->object();
        head.transform().setLocalEulerAngles({kLookDown, 0, 0});
        // The look control holds the tilt with the opposite sign: 50 degrees down on the transform
        // is -50 here.
        if (auto* look = head.getComponent<CameraFollowExample>()) look->rotationx = -kLookDown;
    }
    startRoutine(clickPaper());
}

hex::Routine SetPlayerPosAndRot::clickPaper() {
    co_await wait(2);
    steps::setActive(family, true);
    steps::setActive(touchText, true);
    // The tap script compares this tag, so it is given only when the family and the prompt are on.
    object().setTag(std::string(tags("secretPaperClick")));
}

hex::Routine SetPlayerPosAndRot::clickPaperAnim() {
    steps::setActive(touchText, false);
    // The tag is taken back at once, so the paper no longer matches as a tap target while its exit
    // plays.
    object().setTag(std::string(tags("null")));
    steps::playClipAt(*this, seeFamilyLjud);
    hex::Ref<hex::SceneObject> self(&object());
    steps::playClip(self, "SecretPaperExitAnim");
    if (auto* camera = tapCamera(engine())) steps::playClip(hex::Ref<hex::SceneObject>(&camera->object()), "EndRotation");
    co_await wait(1);
    steps::setActive(self, false);
    co_await wait(2);
    auto* overlays = componentOn<LookAtHexmorraFamily>(scriptHolder);
    // The overlays darken through the 4.5 s wait below: at their default 20 a second from 100 they
    // reach an alpha of 0.9.
    if (overlays) overlays->ifEnd = true;
    co_await wait(4.5f);
    steps::setActive(blackScreen, true);
    // Looked up afresh after the wait, because a raw pointer kept across it could outlive its
    // component.
    overlays = componentOn<LookAtHexmorraFamily>(scriptHolder);
    if (overlays) {
        overlays->ifEndfadeDown = true;
        // Both flags change with no wait between them, so the sound is not faded up and down in
        // the same frame.
        overlays->ifEnd = false;
    }
    steps::setActive(optionButton, false);
    steps::setActive(mapButton, false);
    co_await wait(2);
    steps::setActive(congratulationsText, true);
    co_await wait(6);
    steps::setActive(congratulationsText, false);
    co_await wait(1);
    steps::setActive(theEndText, true);
    co_await wait(6);
    // Reached 22.5 s after the tap, the sum of the waits above.
    engine().scenes().loadScene("Menu");
}

HEX_REGISTER(SetPlayerPosAndRot, Behaviour)

}  // namespace game
