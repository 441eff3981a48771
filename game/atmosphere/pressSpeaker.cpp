/*
 * Turns taps on the speaker into a music switch. `start` applies the stored choice and `update`
 * flips it on a tap; both go through `switchMusic`, which keeps the music, the speaker's texture
 * and `musicOnOff` in step. Only a tap writes the preference.
 */
#include "game/atmosphere/pressSpeaker.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/atmosphere/turnOnOffMusic.h"
#include "game/support/SettingsKeys.h"

namespace game {

namespace {
// On is 0 and off is 1, the reverse of a bool, so convert through these names and never store
// `musicOnOff` directly.
constexpr int kStoredOn = 0, kStoredOff = 1;
}

void pressSpeaker::switchMusic(bool on) {
    // A missing music holder or renderer skips just its own step; the flag below changes in either
    // case, so the next tap still flips.
    if (auto* music = hex::componentOf<turnOnOffMusic>(musicHolder.get())) on ? music->musicOn() : music->musicOff();
    if (auto* look = getComponent<hex::MeshRenderer>()) look->mainTexture = on ? TextureOn : TextureOff;
    musicOnOff = on;
}

void pressSpeaker::start() {
    // Any other stored value was not written by us: leave the music and the speaker as the scene has them.
    const int stored = engine().prefs().getInt(settings::kMusicStatus, kStoredOn);
    if (stored == kStoredOff) switchMusic(false);
    else if (stored == kStoredOn) switchMusic(true);
}

void pressSpeaker::update() {
    const hex::Input& input = engine().input();
    for (const hex::Touch& touch : input.touches()) {
        // A finger held down stays in the touch list for many frames; without this test it would
        // flip the music on each of them.
        if (touch.phase != hex::TouchPhase::Began) continue;
        hex::Camera* camera = hex::Camera::main(engine());
        if (!camera) return;
        const hex::Ray ray = camera->screenPointToRay(touch.position);
        hex::RaycastHit hit;
        if (!hex::Physics::raycast(engine(), ray.origin, ray.direction, kTapLength, hex::kDefaultRaycastLayers, hit))
            continue;
        if (!hit.object || hit.object->tag() != tags("speaker")) continue;
        // Read before `switchMusic` overwrites the field, so the same value drives both the switch
        // and the stored number: from true, `on` is false and 1 is stored.
        const bool on = !musicOnOff;
        switchMusic(on);
        engine().prefs().setInt(settings::kMusicStatus, on ? kStoredOn : kStoredOff);
    }
}

HEX_REGISTER(pressSpeaker, Behaviour)

}  // namespace game
