// The real scenes' sound holders: every clip a bank or a music behaviour there can play is set and is
// one of the library's own sounds (a misspelt name would give the short stand-in beep instead).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/SceneLoader.h"

using namespace hex;

namespace {

// The behaviours that play clips from their fields, and those that play their own source's clip.
const std::set<std::string> kBanks = {"PlaySounds",   "playSoundEffects", "soundEffectCam2",  "SoundHolder",
                                      "MenuSounds",   "MenuButtonSounds", "soundEffectsMenu", "SoundEffects",
                                      "KnarrIHus",    "ScreamSound",      "MusicFade",        "PlayBackgroundSound",
                                      "FlightCues"};
// SoundHolder, SoundEffects and MusicFade are in both sets, so their clip fields and their
// AudioSource are both looked at.
const std::set<std::string> kOwnSource = {"SoundHolder", "SoundEffects", "FadeSound", "PlayMusic", "turnOnOffMusic",
                                          "MusicFade"};

struct Found {
    int banks = 0, clips = 0;
};

// Loads the scene without running a frame, so the clips are judged as the scene sets them. Checks
// here are EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
Found checkScene(const std::string& scene, const std::set<std::string>& holders) {
    EngineConfig cfg;
    cfg.mode = EngineConfig::Mode::Headless;
    cfg.dataDir = HEXHOUSE_DATA_DIR;
    Engine engine(cfg);
    engine.log().setEcho(false);
    SceneLoader::install(engine, cfg.dataDir);
    EXPECT_TRUE(engine.scenes().loadNow(scene));
    Found found;
    std::set<std::string> seen;
    // Returns void, so the ASSERT inside leaves only this lambda and the sweep goes on to the next
    // clip.
    auto real = [&](const std::string& where, const std::string& name) {
        SCOPED_TRACE(where);
        EXPECT_FALSE(name.empty()) << "no clip set";
        if (name.empty()) return;
        auto clip = engine.assets().find<AudioClip>(name);
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->standIn) << name << " is not a clip of the library";
        ++found.clips;
    };
    for (SceneObject* o : engine.scenes().current().objects()) {
        for (auto* c : o->getComponents<Component>()) {
            const std::string& type = c->typeName();
            if (!kBanks.count(type) && !kOwnSource.count(type)) continue;
            seen.insert(o->name());
            ++found.banks;
            // Fields are found by their registered kind, so a new single-clip field on a listed
            // behaviour is checked with no change here.
            if (kBanks.count(type))
                for (const FieldInfo* f : c->type().allFields())
                    if (f->kind() == "Asset<AudioClip>") {
                        // A value that is not a string becomes an empty name and fails as "no clip
                        // set"; calling get on it directly would throw.
                        const nlohmann::json v = f->get(*c);
                        real(o->name() + "." + type + "." + f->name, v.is_string() ? v.get<std::string>() : "");
                    }
            if (kOwnSource.count(type)) {
                auto* source = o->getComponent<AudioSource>();
                EXPECT_NE(source, nullptr) << o->name();
                // MusicFade must have a source, but that source's own clip is not checked, only
                // the clips in its fields.
                if (source && type != "MusicFade") real(o->name() + ".AudioSource.clip", source->clip.name);
            }
        }
    }
    // An object of the right name is not enough: it must carry a behaviour from one of the two
    // sets.
    for (const std::string& h : holders) EXPECT_TRUE(seen.count(h)) << scene << " has no holder " << h;
    return found;
}

TEST(SceneSoundHolders, EveryClipTheLevelsHoldersPlayIsARealSound) {
    const Found f = checkScene("Scen", {"BackgroundMusic", "ChaseMusic", "EarthquakeSound", "ScareScreenSound",
                                        "HexmorraSounds", "HouseSounds", "EndCameraSounds", "GunSounds", "KnarrStairs",
                                        "KnarrUpperHall", "ScreamYard"});
    // A floor under the whole scene's count: if the field kind stopped matching, no field would be
    // checked and none would fail.
    EXPECT_GE(f.clips, 39);  // the holders above hold 39 between them
}

TEST(SceneSoundHolders, EveryClipTheMenusHoldersPlayIsARealSound) {
    const Found f = checkScene("Menu", {"MenuMusic", "MenuButtonSound", "MenuClickSounds", "MenuScreenSounds"});
    EXPECT_GE(f.clips, 8);
}

}  // namespace
