// The music behaviours: fades scaled by frame time, the tracks they restart, the speaker switch and
// its stored state, the global pause and the track list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/atmosphere/FadeSound.h"
#include "game/atmosphere/MusicFade.h"
#include "game/atmosphere/MusicManager.h"
#include "game/atmosphere/PlayBackgroundSound.h"
#include "game/atmosphere/PlayMusic.h"
#include "game/atmosphere/SoundEffectScript.h"
#include "game/atmosphere/StopAllSound.h"
#include "game/atmosphere/pressSpeaker.h"
#include "game/atmosphere/turnOnOffMusic.h"
#include "game/support/SettingsKeys.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Gives an empty string both for a stopped source and for one without a clip, so a single
// comparison checks that a track is the right one and that it is running. Volume plays no part: a
// track faded to 0 still gives its name.
std::string playing(const AudioSource& s) { return s.isPlaying() && s.clip ? s.clip->name : std::string(); }

/// A source with `clip` (none for ""), started as its object wakes when `playOnAwake`.
AudioSource* source(BehaviourWorld& w, SceneObject& o, const std::string& clip, float volume, bool loop = true,
                    bool playOnAwake = true) {
    return w.add<AudioSource>(o, [&](AudioSource& s) {
        if (!clip.empty()) s.clip = w.clip(clip);
        s.setVolume(volume);
        s.loop = loop;
        // Without a clip the flag stays off whatever the caller passed, so a source made with ""
        // is silent until a behaviour starts it.
        s.playOnAwake = playOnAwake && !clip.empty();
    });
}

// Both pointers are to components of one object in the world, which has to outlive them.
struct Background {
    AudioSource* source;
    game::MusicFade* fade;
};

Background background(BehaviourWorld& w) {
    SceneObject& o = w.make("BackgroundMusic");
    // The source goes on before the fade, so it is already there when MusicFade is added. The 0.3
    // is the level the fade-up is expected to come back to.
    Background b{source(w, o, "music_drone", 0.3f), nullptr};
    b.fade = w.add<game::MusicFade>(o, [&](game::MusicFade& f) {
        f.backgroundMusic = w.clip("music_drone");
        f.EndMusic = w.clip("music_end");
        f.DiaryMusic = w.clip("music_diary");
    });
    return b;
}

TEST(MusicFade, AChaseFadesTheMusicDownAndItComesBackFromItsStartUpToItsLevel) {
    BehaviourWorld w;
    Background m = background(w);
    w.advance(3);
    // The track must be well past its start here, or the check after the fade-up could not tell a
    // restart from plain playing on.
    const float before = m.source->time();
    EXPECT_GT(before, 2.9f);

    m.fade->musicFadeDown();
    w.advance(2);
    // The fade takes 0.1 off per second: 0.3 is at 0.1 after 2 s and used up after 3 s. The next 2
    // s therefore run past the end and show that the volume stops at exactly 0.
    EXPECT_NEAR(m.source->volume(), 0.1f, 0.01f);
    w.advance(2);
    EXPECT_FLOAT_EQ(m.source->volume(), 0);
    EXPECT_EQ(playing(*m.source), "music_drone") << "it keeps playing at volume 0";

    m.fade->musicFadeUp();
    w.frames(1);
    EXPECT_LT(m.source->time(), 0.1f) << "the fade-up restarts the track";
    EXPECT_TRUE(m.fade->fadingSound);
    // Rising by 0.1 per second, the volume is at 0.29 just before the top. Half a second more
    // would give 0.34 if nothing held it at 0.3 and cleared fadingSound.
    w.advance(2.9f);
    EXPECT_NEAR(m.source->volume(), 0.29f, 0.01f);
    w.advance(0.5f);
    EXPECT_FALSE(m.fade->fadingSound);
    EXPECT_NEAR(m.source->volume(), 0.3f, 0.01f);
    w.advance(2);
    EXPECT_NEAR(m.source->volume(), 0.3f, 0.01f) << "the fade-up stops at 0.3";
}

TEST(MusicFade, TheTrackAFadeUpRestarts) {
    struct Case {
        const char* what;
        bool endMusic, fadeDown;
        const char* expected;
        bool restarted;
    } cases[] = {
        {"no fade-down first: nothing", false, false, "music_drone", false},
        {"after a fade-down: the background track", false, true, "music_drone", true},
        {"once the end has begun: the end track", true, true, "music_end", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BehaviourWorld w;
        Background m = background(w);
        if (c.endMusic) m.fade->PlayEndMusic();
        w.advance(2);
        // One second later the background track has only come down from 0.3 to about 0.2, so the
        // restart does not depend on the fade-down having reached silence.
        if (c.fadeDown) m.fade->musicFadeDown();
        w.advance(1);
        m.fade->musicFadeUp();
        w.frames(1);
        EXPECT_EQ(playing(*m.source), c.expected);
        // The first two rows expect the same clip name, so the position decides: left alone, the
        // track is about 3 s in; restarted, it is one frame in.
        EXPECT_EQ(m.source->time() < 0.1f, c.restarted);
    }
}

TEST(MusicFade, TheDiaryTrackFadesUpFromWhereTheMusicWas) {
    BehaviourWorld w;
    Background m = background(w);
    m.fade->musicFadeDown();
    w.advance(3.5f);  // 0.3 down to none
    m.fade->musicFadeUpEnd();
    w.advance(1);
    EXPECT_EQ(playing(*m.source), "music_diary");
    // The fade starts from the volume the music had, here 0, and gains 0.1 in the one second since
    // the call.
    EXPECT_NEAR(m.source->volume(), 0.1f, 0.01f);
    EXPECT_FALSE(m.fade->soundPlaying);
}

TEST(PlayBackgroundSound, TheChaseTrackFadesInFastAndDiesAwaySlowly) {
    BehaviourWorld w;
    SceneObject& o = w.make("ChaseMusic");
    // The source has no clip of its own, so the name expected below can only come from
    // monsterHunting. Its 0.4 falls by 0.2 per second and is gone after 2 s, inside the 2.5 s
    // waited.
    AudioSource* s = source(w, o, "", 0.4f);
    auto* chase = w.add<game::PlayBackgroundSound>(o, [&](game::PlayBackgroundSound& p) { p.monsterHunting = w.clip("music_chase"); });
    w.advance(2.5f);
    EXPECT_FLOAT_EQ(s->volume(), 0) << "the scene's volume runs down before the first chase";

    chase->monsterFollowSound();
    w.advance(0.2f);
    // The way in is 1.5 per second: 0.3 after 0.2 s. Another 0.3 s would bring it to 0.75, so the
    // 0.5 expected next is the ceiling.
    EXPECT_NEAR(s->volume(), 0.3f, 0.03f);
    w.advance(0.3f);
    EXPECT_FALSE(chase->fadingSound);
    EXPECT_NEAR(s->volume(), 0.5f, 0.03f);
    EXPECT_EQ(playing(*s), "music_chase");
    const float t = s->time();
    chase->monsterFollowSound();
    w.frames(1);
    EXPECT_GT(s->time(), t) << "a second call does not restart it";

    chase->monsterFollowSoundStop();
    w.advance(1);
    // The way out is much slower, 0.2 per second: one second takes 0.5 down to 0.3, so the track
    // is still audible when the next chase begins.
    EXPECT_NEAR(s->volume(), 0.3f, 0.03f);
    // Back on before it died away: from the track's start, at the volume it had.
    chase->monsterFollowSound();
    w.frames(1);
    // Unlike the repeated call above, this one follows a stop, and that is what makes it restart
    // the track.
    EXPECT_LT(s->time(), 0.1f);
    EXPECT_NEAR(s->volume(), 0.3f + 1.5f / 60, 0.03f);
}

TEST(FadeSound, TheRumbleSwellsToFullInTwoAndAHalfSecondsAndDiesAway) {
    BehaviourWorld w;
    SceneObject& o = w.make("EarthquakeSound");
    AudioSource* s = source(w, o, "earthquake_rumble", 0, true, false);
    auto* quake = w.add<game::FadeSound>(o);
    quake->musicFadeUp();
    w.advance(1.25f);
    // The swell gains 0.4 per second: 0.5 after 1.25 s and full at 2.5 s. The later reading, at
    // 2.75 s, shows that it holds at 1. Dying away uses the same rate, 1 down to 0.6 in a second.
    EXPECT_NEAR(s->volume(), 0.5f, 0.02f);
    w.advance(1.5f);
    EXPECT_FLOAT_EQ(s->volume(), 1);
    EXPECT_FALSE(quake->fadingSound);
    quake->musicFadeDown();
    w.advance(1);
    EXPECT_NEAR(s->volume(), 0.6f, 0.02f);
}

TEST(PlayMusic, EachCallIsOneFramesStepWithinZeroAndOne) {
    BehaviourWorld w;
    SceneObject& o = w.make("ScareScreenSound");
    AudioSource* s = source(w, o, "scare_swell", 0, true, false);
    auto* swell = w.add<game::PlayMusic>(o);
    w.frames(1);
    // The source was made with playOnAwake off, so it is PlayMusic that starts it.
    EXPECT_EQ(playing(*s), "scare_swell") << "it plays from the start, silent";
    int frame = 0;
    // The callback stays registered for the rest of the test; the counter is what ends the calls
    // after 30 frames. Thirty steps of 1/60 s at 0.4 per second make 0.2.
    w.everyFrame([&] { if (frame++ < 30) swell->fadeUp(); });
    w.frames(30);
    EXPECT_NEAR(s->volume(), 0.2f, 0.01f) << "half a second of looking";
    w.frames(10);
    EXPECT_NEAR(s->volume(), 0.2f, 0.01f) << "no call, no change";
    // No frame passes in these loops, yet each call still moves the volume by one frame's step,
    // about 0.0067. From 0.2 some 120 calls reach 1, and 150 lead back to 0, so both loops run far
    // past their limit.
    for (int i = 0; i < 400; ++i) swell->fadeUp();
    EXPECT_FLOAT_EQ(s->volume(), 1);
    for (int i = 0; i < 800; ++i) swell->fadeDown();
    EXPECT_FLOAT_EQ(s->volume(), 0);
    swell->stopAudio();
    EXPECT_FALSE(s->isPlaying());
}

TEST(StopAllSound, PausesEverySoundWhereItIsAndResumesIt) {
    BehaviourWorld w;
    Background m = background(w);
    auto* pause = w.add<game::StopAllSound>(w.make("SoundPause"));
    w.advance(1);
    pause->stopSounds();
    EXPECT_TRUE(w.engine().system<AudioSystem>()->paused());
    // Read after the pause, so the comparisons do not depend on the exact frame in which the sound
    // stopped. The 0.02 allows for about one frame of 1/60 s.
    const float at = m.source->time();
    w.advance(1);
    EXPECT_NEAR(m.source->time(), at, 0.02f);
    pause->startSounds();
    w.advance(1);
    EXPECT_FALSE(w.engine().system<AudioSystem>()->paused());
    // A sound restarted instead of resumed would be near 1 s here, not near 2 s.
    EXPECT_NEAR(m.source->time(), at + 1, 0.05f);
}

TEST(MusicManager, PlaysTheFirstTrackLoopingAndSwitchesByNumber) {
    struct Case {
        std::vector<std::string> clips;
        bool warns;
        const char* first;
    } cases[] = {
        {{"music_drone", "music_chase", "music_end", "music_diary"}, false, "music_drone"},
        {{"music_end", "music_diary", "music_drone"}, true, "music_end"},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clips.size());
        BehaviourWorld w;
        SceneObject& o = w.make("MusicList");
        // Looping is passed as off, so the loop flag found below was set by MusicManager.
        AudioSource* s = source(w, o, "", 1, false);
        auto* list = w.add<game::MusicManager>(o, [&](game::MusicManager& m) {
            for (const auto& n : c.clips) m.musicClips.push_back(w.clip(n));
        });
        w.frames(1);
        // A list shorter than four is warned about but still used: the three-clip row plays its
        // first track, and the empty one plays nothing.
        EXPECT_EQ(w.logged("four music tracks are needed"), c.warns);
        EXPECT_EQ(playing(*s), c.first);
        EXPECT_TRUE(s->loop);
        list->PlayMusicTrack(1);
        EXPECT_EQ(playing(*s), c.clips.size() > 1 ? c.clips[1] : "");
        // Numbers count from 0, so the list's size is the first one past its end; for the empty
        // list that is 0 itself.
        list->PlayMusicTrack(int(c.clips.size()));
        EXPECT_FALSE(s->isPlaying()) << "a number off the list stops the music";
        list->PlayMusicTrack(-1);
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST(SoundEffectScript, PlaysWhileTheEnemySeesThePlayer) {
    BehaviourWorld w;
    SceneObject& o = w.make("PanicMusic");
    AudioSource* s = source(w, o, "", 1);
    // The clip is set afterwards because source() would start a named clip on waking, and the test
    // needs silence until EnemySeePlayer.
    s->clip = w.clip("music_chase");
    auto* panic = w.add<game::SoundEffectScript>(o);
    panic->EnemySeePlayer();
    EXPECT_TRUE(panic->fadeMusic);
    EXPECT_TRUE(w.logged("Music play"));
    EXPECT_EQ(playing(*s), "music_chase");
    panic->EnemyNotSeePlayer();
    EXPECT_FALSE(s->isPlaying());
}

// ---- the speaker ------------------------------------------------------------------------------

struct Menu {
    AudioSource* music;
    SceneObject* speaker;
    game::pressSpeaker* press;
    MeshRenderer* look;
};

/// The menu as its scene has it: camera at the origin looking down +z, the speaker 3 m in front.
Menu menu(BehaviourWorld& w, int stored, bool store = true) {
    // Written before the speaker exists, since its starting state depends on the stored value.
    // With `store` false the key stays unset, as on a first run.
    if (store) w.engine().prefs().setInt(game::settings::kMusicStatus, stored);
    w.add<Camera>(w.make("Main Camera", {0, 0, 0}, [](SceneObject& o) { o.setTag("MainCamera"); }));
    Menu m{};
    SceneObject& music = w.make("MenuMusic");
    m.music = source(w, music, "music_drone", 0.5f);
    w.add<game::turnOnOffMusic>(music);
    m.speaker = &w.make("Speaker", {0, 0, 3}, [&](SceneObject& o) {
        o.setTag("speaker");
        m.look = o.addComponent<MeshRenderer>();
        // A third name, different from both of the speaker's own textures, so a look that was
        // never touched can be told apart.
        m.look->mainTexture.name = "speaker_scene";
        o.addComponent<BoxCollider>();
        m.press = o.addComponent<game::pressSpeaker>();
        m.press->musicHolder.reset(&music);
        m.press->TextureOn.name = "speaker_on";
        m.press->TextureOff.name = "speaker_off";
    });
    // One frame lets the behaviours start and apply the stored choice before a test looks at them.
    w.frames(1);
    return m;
}

// The camera looks straight down +z, so the middle of the screen falls on the speaker.
const Vector2 kCentre{BehaviourWorld::kWidth / 2.0f, BehaviourWorld::kHeight / 2.0f};

TEST(pressSpeaker, StartsAsTheStoredChoiceSays) {
    struct Case {
        const char* what;
        bool store;
        int stored;
        bool music, on;
        const char* texture;
    } cases[] = {
        {"first run, nothing stored: on", false, 0, true, true, "speaker_on"},
        {"0: on", true, 0, true, true, "speaker_on"},
        {"1: off", true, 1, false, false, "speaker_off"},
        {"2, never written: as the scene has it", true, 2, true, true, "speaker_scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BehaviourWorld w;
        Menu m = menu(w, c.stored, c.store);
        EXPECT_EQ(m.music->isPlaying(), c.music);
        EXPECT_EQ(m.press->musicOnOff, c.on);
        EXPECT_EQ(m.look->mainTexture.name, c.texture);
        // The first tap always switches from what musicOnOff says.
        w.tap(kCentre);
        EXPECT_EQ(m.music->isPlaying(), !c.on);
        // The stored value is 1 for off and 0 for on. The row that starts with 2 counts as on, so
        // its first tap stores 1 and the odd value is gone.
        EXPECT_EQ(w.engine().prefs().getInt(game::settings::kMusicStatus), c.on ? 1 : 0);
        EXPECT_EQ(m.look->mainTexture.name, c.on ? "speaker_off" : "speaker_on");
    }
}

TEST(pressSpeaker, EachTouchThatBeginsOnTheSpeakerTogglesOnce) {
    BehaviourWorld w;
    Menu m = menu(w, 0);
    Input& in = w.engine().input();
    in.touchDown(1, kCentre);
    in.touchDown(2, kCentre + Vector2(5, 0));
    // Both touches begin in the same frame, 5 pixels apart and both on the speaker. A behaviour
    // that handled one touch per frame would end up off, with 1 stored.
    w.frames(1);
    EXPECT_TRUE(m.press->musicOnOff) << "two touches: off and on again";
    EXPECT_EQ(w.engine().prefs().getInt(game::settings::kMusicStatus), 0);
    w.frames(3);  // held fingers do not toggle
    EXPECT_TRUE(m.press->musicOnOff);
    in.touchUp(1, kCentre);
    in.touchUp(2, kCentre);
    w.frames(1);

    w.tap({40, 40});  // beside it
    EXPECT_TRUE(m.press->musicOnOff);
    // The same spot worked before, so the tag alone makes the difference.
    m.speaker->setTag("Untagged");
    w.tap(kCentre);
    EXPECT_TRUE(m.press->musicOnOff) << "another tag";
}

TEST(pressSpeaker, AMusicHolderThatIsGoneOnlyChangesTheLook) {
    BehaviourWorld w;
    Menu m = menu(w, 0);
    w.scene().destroy(*w.find("MenuMusic"));
    // A frame passes so that the holder is gone by the time of the tap.
    w.frames(1);
    w.tap(kCentre);
    EXPECT_FALSE(m.press->musicOnOff);
    EXPECT_EQ(m.look->mainTexture.name, "speaker_off");
}

}  // namespace
