// Captions: where a sound comes from, in words, and which sounds get a line at all.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/atmosphere/SoundCaptions.h"
#include "game/support/SettingsKeys.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

TEST(SoundCaptions, SaysWhereASoundComesFromInTheListenersFrame) {
    struct Case {
        Vector3 direction;
        const char* expected;
    };
    const Case cases[] = {
        {{0, 0, 5}, "[a door slams ahead]"},
        {{0, 0, -5}, "[a door slams behind]"},
        {{-4, 0, 1}, "[a door slams to the left]"},
        {{4, 0.5f, -1}, "[a door slams to the right]"},
        {{0.3f, 0, 0.3f}, "[a door slams]"},              // right by the ear: no side
        {{0, 2.8f, 0}, "[a door slams upstairs]"},         // straight above, on the next floor
        {{3, -2.6f, 0}, "[a door slams downstairs, to the right]"},
        {{0, 1.5f, -3}, "[a door slams behind]"},          // a stair up is still this floor
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::SoundCaptions::placed("[a door slams]", c.direction), c.expected)
            << c.direction.x << " " << c.direction.y << " " << c.direction.z;
}

TEST(SoundCaptions, OnlyWhatTheListenerCanHearWhileSwitchedOn) {
    BehaviourWorld w;
    w.make("Ears", Vector3(0), [](SceneObject& o) { o.addComponent<AudioListener>(); });
    Text* line = nullptr;
    SceneObject& element = w.element("CaptionLine", {640, 60}, {600, 100});
    line = w.add<Text>(element);
    w.add<game::SoundCaptions>(element, [&](game::SoundCaptions& c) { c.captionText.reset(line); });
    auto source = [&](const char* name, Vector3 at, float volume, float blend) {
        AudioSource* s = nullptr;
        w.make(name, at, [&](SceneObject& o) {
            s = o.addComponent<AudioSource>();
            s->clip = w.clip(name);
            s->setVolume(volume);
            s->spatialBlend = blend;
            s->loop = true;
        });
        s->play();
        return s;
    };
    source("music_chase", Vector3(0), 0, 0);        // silent between chases
    source("baby_laugh", {-6, 0, 0}, 1, 1);         // to the left, near enough
    source("cat_yowl", {0, 0, 400}, 0.5f, 1);       // far off in the garden: too faint
    w.frames(2);
    EXPECT_EQ(line->text, "");  // off by default
    w.engine().prefs().setInt(game::settings::kCaptions, 1);
    w.frames(2);
    EXPECT_EQ(line->text, "[a child laughs to the left]");
    w.engine().system<AudioSystem>()->setPaused(true);
    w.frames(2);
    EXPECT_EQ(line->text, "");  // paused sound is not heard
}
