// The caption of every clip of the library, beside the clip table: what a player who cannot hear it
// would want to read.
#include <map>

#include "engine/assets/sound/SoundLibrary.h"

namespace hex {

namespace {

// Maps clip names to the bracketed text shown in place of the sound. The table is built once, on
// the first lookup, from a literal list plus loops for the numbered takes, and is only read
// afterwards. soundClipCaption is the way in from outside and searches it by exact name. The keys
// have to be spelled as the names in recipes() in SoundClips.cpp, since a clip without a matching
// key gets an empty caption rather than an error.
const std::map<std::string, std::string>& captions() {
    // The lambda lets the map be filled by loops and still be const afterwards. Being a function
    // static, it is initialised once even if several threads make the first call together.
    static const std::map<std::string, std::string> all = [] {
        std::map<std::string, std::string> m = {
            {"door_creak_1", "[a door creaks open]"},
            {"door_creak_2", "[a door creaks]"},
            {"door_slam", "[a door slams]"},
            {"door_locked", "[a locked door rattles]"},
            {"door_unlock", "[a key turns in a lock]"},
            {"drawer_open", "[a drawer slides open]"},
            {"cabinet_open", "[a cupboard door clicks open]"},
            {"safe_open", "[the safe's bolt clunks open]"},
            {"wardrobe_open", "[wardrobe doors creak open]"},
            {"wardrobe_shut", "[wardrobe doors pulled softly shut]"},
            {"prison_door_open", "[an iron door squeals open]"},
            {"prison_door_locked", "[an iron door rattles against its lock]"},
            {"prison_door_unlock", "[a heavy key turns and an iron door squeals open]"},
            {"cellar_door_open", "[a heavy door groans open]"},
            {"cellar_door_locked", "[a heavy door thuds against its bolt]"},
            {"cellar_door_unlock", "[a bolt slides back and a heavy door groans open]"},
            {"door_unlock_open", "[a key turns and a door creaks open]"},
            {"door_unlock_open_long", "[a key turns and a door creaks slowly open]"},
            {"vitrine_open", "[a glass cabinet door rattles open]"},
            {"safe_locked", "[the safe's handle clunks against its bolts]"},
            {"floor_creak", "[a floorboard creaks]"},
            {"pickup_key", "[keys jingle]"},
            {"pickup_item", "[paper rustles]"},
            {"button_click", "[click]"},
            {"whisper_1", "[someone whispers]"},
            {"whisper_2", "[someone whispers]"},
            {"scream_girl", "[a girl screams]"},
            {"scream_woman", "[a woman screams]"},
            {"breath_calm", "[slow breathing]"},
            {"breath_hunting", "[something breathes hard, growling]"},
            {"cat_yowl", "[a cat yowls]"},
            {"ghost_steps", "[slow footsteps]"},
            {"monster_roar", "[a roar]"},
            {"monster_bite", "[teeth snap and crunch]"},
            {"baby_cry", "[a baby cries]"},
            {"baby_laugh", "[a child laughs]"},
            {"door_smash", "[a door is smashed in]"},
            {"door_bash", "[something throws itself against a door]"},
            {"object_fall", "[something heavy crashes down]"},
            {"painting_fall", "[a painting falls and its glass breaks]"},
            {"cockroach_scuttle", "[cockroaches scuttle]"},
            {"dust_fall", "[plaster trickles from the ceiling]"},
            {"bed_thump", "[something lands on a bed]"},
            {"light_switch", "[a light switch clicks]"},
            {"flicker_buzz", "[a bulb buzzes and crackles]"},
            {"earthquake_rumble", "[the house rumbles and shakes]"},
            {"heart_beat", "[a heartbeat]"},
            {"scare_sting", "[a harsh screech]"},
            {"gun_fire", "[gunfire]"},
            {"gun_fire_end", "[the last shot rings out]"},
            {"gun_reload", "[a gun is reloaded]"},
            {"gun_click", "[an empty gun clicks]"},
            {"music_drone", "[music: dark drone]"},
            {"music_chase", "[music: chase]"},
            {"music_end", "[music: slow, sad chords]"},
            {"music_diary", "[music: a music box]"},
            {"scare_swell", "[static and screeching swell]"},
        };
        // Three floors with four takes each add twelve keys, footstep_wood_1 to footstep_sand_4.
        // The floor names and the count of takes must follow the floors table in recipes(); a
        // fifth take there would have no caption until this loop is widened too.
        for (const char* floor : {"wood", "concrete", "sand"})
            for (int i = 1; i <= 4; ++i)
                m["footstep_" + std::string(floor) + "_" + std::to_string(i)] = "[footsteps]";
        // Adds monster_crawl_1 to monster_crawl_4, matching the four takes that recipes()
        // generates.
        for (int i = 1; i <= 4; ++i) m["monster_crawl_" + std::to_string(i)] = "[something crawls]";
        return m;
    }();
    return all;
}

}  // namespace

// The returned reference stays valid until the program shuts down, because it points either into
// the static map or at the static empty string.
const std::string& soundClipCaption(const std::string& name) {
    // Gives the not-found case something lasting to refer to; a temporary string would be gone
    // once the function returned.
    static const std::string none;
    const auto& all = captions();
    // Uses find because the map is const, and operator[] would add an entry for each unknown name.
    const auto it = all.find(name);
    return it == all.end() ? none : it->second;
}

}  // namespace hex
