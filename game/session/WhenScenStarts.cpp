#include "game/session/WhenScenStarts.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "game/session/BetweenScenesValues.h"
#include "game/session/saveSensitivityData.h"

namespace game {

namespace {

struct TuningRow {
    hex::Ref<hex::SceneObject> WhenScenStarts::*holder;
    const char* behaviour;
    const char* field;
    float easy, medium, hard;
};

// Rows are written through the type registry, so a row whose behaviour is not on its holder is skipped.
const TuningRow kTuning[] = {
    {&WhenScenStarts::playerHealth, "PlayerHealth", "BabyDamage", 10, 25, 45},
    {&WhenScenStarts::hexmorra, "NPCMovement", "killTime", 10, 25, 50},
    {&WhenScenStarts::hexmorra, "NPCMovement", "killTimeLong", 5, 12.5f, 25},
    {&WhenScenStarts::thornelman, "NPCMovement2", "killTime", 10, 25, 50},
    {&WhenScenStarts::thornelman, "NPCMovement2", "killTimeLong", 5, 12.5f, 25},
    {&WhenScenStarts::hexmorra, "NPCMovement", "teleportRepeating", 40, 25, 10},
    {&WhenScenStarts::thornelman, "NPCMovement2", "teleportRepeating", 40, 25, 10},
    {&WhenScenStarts::baby, "AIfollow", "followSpeed", 2.5f, 3.2f, 3.8f},
};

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
    const int stored = engine().prefs().getInt("SensSlideData");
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
    for (const TuningRow& row : kTuning) {
        hex::SceneObject* holder = (this->*row.holder).get();
        if (!holder) continue;
        hex::Component* c = holder->getComponent(row.behaviour);
        if (!c) continue;
        const hex::FieldInfo* f = c->type().field(row.field);
        if (!f || !f->setFloat) continue;
        f->setFloat(*c, column == 0 ? row.easy : column == 1 ? row.medium : row.hard);
    }
}

HEX_REGISTER(WhenScenStarts, Behaviour)

}  // namespace game
