#include "game/doors/DoorOpenClosed.h"

#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/doors/PlaysAnyOf.h"
#include "game/support/TagVocabulary.h"

namespace game {

namespace {
// The chaser is reached by its class and field names: the door works the same with or without one.
void clearBreakDoor(hex::SceneObject* monster) {
    hex::Component* chaser = monster ? monster->getComponent("AIfollow") : nullptr;
    if (!chaser) return;
    if (const hex::FieldInfo* f = chaser->type().field("breakDoor"); f && f->set)
        f->set(*chaser, false, hex::FieldContext{});
}
}  // namespace

void DoorOpenClosed::start() {
    if (!reopenTag.empty() && !tagVocabulary().count(reopenTag)) {
        log("DoorOpenClosed on '" + object().name() + "': no class knows the tag '" + reopenTag +
            "'; the door shuts as \"doorClosed\"");
        reopenTag.clear();
    }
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
    clearBreakDoor(monster.get());
    object().setTag(std::string(tags("doorOpen")));
}

hex::Routine DoorOpenClosed::timerDoorclosed() {
    co_await wait(1.0f);
    object().setTag(reopenTag.empty() ? std::string(tags("doorClosed")) : reopenTag);
}

HEX_REGISTER(DoorOpenClosed, Behaviour)

}  // namespace game
