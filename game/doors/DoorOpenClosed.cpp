/*
 * Polls the door's animation each frame and turns a clip into a state change: flag, tag and
 * obstacle switch at once, and a routine sets the final tag a second later. `doorOpen` guards both
 * checks, so an opening or closing clip that goes on playing does not trigger its change again.
 */
#include "game/doors/DoorOpenClosed.h"

#include <iterator>

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "game/antagonists/AIfollow.h"
#include "game/doors/PlaysAnyOf.h"
#include "game/support/TagVocabulary.h"

namespace game {

void DoorOpenClosed::start() {
    if (!reopenTag.empty() && !tagVocabulary().count(reopenTag)) {
        log("DoorOpenClosed on '" + object().name() + "': no class knows the tag '" + reopenTag +
            "'; the door shuts as \"doorClosed\"");
        // Clearing it lets `timerDoorclosed` treat an empty string as the one sign for the default
        // tag.
        reopenTag.clear();
    }
    // The obstacle is the inverse of the door: on while shut, off while open.
    setStop(!doorOpen);
}

void DoorOpenClosed::setStop(bool on) {
    if (auto* stop = doorStop.get()) stop->setEnabled(on);
}

void DoorOpenClosed::update() {
    if (!doorOpen && playsAnyOf(*this, kOpeningClips, std::size(kOpeningClips))) {
        doorOpen = true;
        object().setTag(std::string(tags("Untagged")));
        setStop(false);
        startRoutine(timerDooropen());
    }
    if (doorOpen && playsAnyOf(*this, kClosingClips, std::size(kClosingClips))) {
        doorOpen = false;
        object().setTag(std::string(tags("Untagged")));
        setStop(true);
        startRoutine(timerDoorclosed());
    }
}

hex::Routine DoorOpenClosed::timerDooropen() {
    co_await wait(1.0f);
    // The chaser is told after the wait, together with the new tag, not when the clip starts.
    if (auto* chaser = hex::componentOf<AIfollow>(monster.get())) chaser->breakDoor = false;
    object().setTag(std::string(tags("doorOpen")));
}

hex::Routine DoorOpenClosed::timerDoorclosed() {
    co_await wait(1.0f);
    object().setTag(reopenTag.empty() ? std::string(tags("doorClosed")) : reopenTag);
}

HEX_REGISTER(DoorOpenClosed, Behaviour)

}  // namespace game
