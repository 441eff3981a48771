#include "game/session/WhenScenStarts.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "game/antagonists/AIfollow.h"
#include "game/antagonists/NPCMovement2.h"
#include "game/health/PlayerHealth.h"
#include "game/session/BetweenScenesValues.h"
#include "game/session/KeptSensitivity.h"
#include "game/support/SettingsKeys.h"
#include "game/support/TuningRow.h"

namespace game {

namespace {

// Typed rows for the tuned behaviours in the game; the others wait by name for their class.
const std::vector<TuningRow<WhenScenStarts>> kTuning = {
    HEX_TUNING(WhenScenStarts::playerHealth, PlayerHealth, BabyDamage, 10, 25, 45),
    HEX_TUNING(WhenScenStarts::hexmorra, NPCMovement, killTime, 10, 25, 50),
    HEX_TUNING(WhenScenStarts::hexmorra, NPCMovement, killTimeLong, 5, 12.5f, 25),
    HEX_TUNING(WhenScenStarts::thornelman, NPCMovement2, killTime, 10, 25, 50),
    HEX_TUNING(WhenScenStarts::thornelman, NPCMovement2, killTimeLong, 5, 12.5f, 25),
    HEX_TUNING(WhenScenStarts::hexmorra, NPCMovement, teleportRepeating, 40, 25, 10),
    HEX_TUNING(WhenScenStarts::thornelman, NPCMovement2, teleportRepeating, 40, 25, 10),
    HEX_TUNING(WhenScenStarts::baby, AIfollow, followSpeed, 2.5f, 3.2f, 3.8f),
};

const std::vector<AwaitedTuningRow<WhenScenStarts>> kAwaitedTuning = {};

void setAlphaKeepingColour(hex::Image* image) {
    if (!image) return;
    hex::Color c = image->color;
    c.a = 0;
    image->color = c;
}

}  // namespace

void WhenScenStarts::start() {
    // Every antagonist waits for a scripted event.
    for (auto* ref : {&diary, &hexmorra, &thornelman, &baby, &Bigbaby})
        if (auto* o = ref->get()) o->setActive(false);

    // The baby starts from its mark.
    if (auto* b = baby.get())
        if (auto* mark = babyStartPos.get()) b->transform().setPosition(mark->transform().position());

    // The level fades in from black over 4 s; the blood and bite overlays start see-through.
    if (auto* fade = fadeBlack.get()) fade->crossFadeAlpha(0, 4, false);
    setAlphaKeepingColour(bloodScreenHexmorra.get());
    setAlphaKeepingColour(fadeBiteScreen.get());

    // The chosen difficulty writes its column of tuning; the first flag that is set picks it.
    if (BetweenScenesValues::difficultyEasy)
        writeTuning(0);
    else if (BetweenScenesValues::difficultyMedium)
        writeTuning(1);
    else if (BetweenScenesValues::difficultyHard)
        writeTuning(2);

    // The look sensitivity comes from the settings; a stored 0 and an absent key both mean "not set".
    const int stored = engine().prefs().getInt(settings::kLookSensitivity);
    if (auto* holderObject = savedValue.get())
        if (auto* holder = holderObject->getComponent<saveSensitivityData>()) {
            if (stored != 0) {
                log("Get save");
                holder->sliderValue = static_cast<float>(stored);
            } else {
                holder->sliderValue = 150;
            }
        }
}

void WhenScenStarts::writeTuning(int column) {
    for (const TuningRow<WhenScenStarts>& row : kTuning)
        if (hex::SceneObject* holder = (this->*row.holder).get()) row.write(*holder, row.value(column));
}

std::vector<std::string> WhenScenStarts::tuningProblems() { return game::tuningProblems(kTuning, kAwaitedTuning); }

HEX_REGISTER(WhenScenStarts, Behaviour)

}  // namespace game
