/*
 * Holds one fixed set of tag strings, grouped by the part of the game that uses them, and hands
 * out a read-only reference to it.
 */
#include "game/session/TagVocabulary.h"

namespace game {

// The set is built on the first call and lives until the program ends, so a caller may keep the
// reference instead of copying the set.
const std::set<std::string>& tagVocabulary() {
    // Lookups are case-sensitive, which is why "ExitDoor" and "exitdoor" are separate entries;
    // "null" is an ordinary tag string, not a missing value.
    static const std::set<std::string> tags = {
        // engine
        "Untagged", "MainCamera",
        // the sample table
        "Player", "AlarmLight", "Siren", "GameController", "MainLight", "Fader", "Enemy",
        // footsteps
        "Island", "golv", "concrete", "havsbotten",
        // tap dispatcher
        "dooropenL", "dooropenR", "dooropenLWide", "dooropenRWide", "dooropenLLocked", "dooropenRLocked",
        "dooropenRWideLocked", "kitchendoorL", "kitchendoorR", "cabinetdoorL", "cabinetdoorR", "vitrindoorL",
        "vitrindoorR", "cellardoor", "cellardoorLocked", "prisondoor2", "prisondoorLocked", "safedoor",
        "byroloda", "halldrawerloda", "ExitDoor",
        // doors and passages
        "cabinet", "Gate", "doorOpen", "doorClosed",
        // items
        "key", "keyPiece", "doorkey", "diary", "babyWatch", "boxOverKey", "hyllaRasar", "MetalCan", "spruta",
        // antagonists and hiding
        "Terrain", "House", "garderob", "monsterHand", "monsterHandDoor", "doorSmash",
        // endings
        "exitdoor", "secretPaperClick", "null",
        // menu
        "play", "help", "back1", "back2", "highscore", "ok",
        // scares and sound
        "Head", "girlhang", "hexmorra", "selfClosedDoor", "speaker", "cattrigger", "femaletrigger",
    };
    return tags;
}

}  // namespace game
