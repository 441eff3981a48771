/*
 * Builds the description through which the engine learns about this game: plain data such as scene
 * names and tags, plus callbacks to be called later. Each call returns a fresh object, but the
 * intro switch is a static, so it is shared by every engine in the process.
 */
#include "game/GameDescription.h"

#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/menus/StartCameraAnimation.h"
#include "game/player/PlayerScriptHooks.h"
#include "game/session/BetweenScenesValues.h"
#include "game/session/WhenScenStarts.h"
#include "game/support/TagVocabulary.h"

namespace game {

std::shared_ptr<const hex::GameDescription> describeGame() {
    auto game = std::make_shared<hex::GameDescription>();
    game->name = "hexhouse";
    game->scenes = {"Menu", "Scen"};
    game->startScene = "Menu";
    game->tags = tagVocabulary();
    game->checkCode = WhenScenStarts::tuningProblems;
    game->difficulties.assign(std::begin(BetweenScenesValues::kDifficulties),
                              std::end(BetweenScenesValues::kDifficulties));
    game->chooseDifficulty = [](const std::string& d) { BetweenScenesValues::chooseDifficulty(d); };
    game->chooseIntro = [](bool play) { StartCameraAnimation::playsAtLevelStart = play; };
    game->selfPlaySummary = "walks the house from waypoint to waypoint, stairs up and down, then ends";
    // Self-play walks the house: from the menu it goes in as the play sign would.
    game->startSelfPlay = [](hex::Engine& engine) {
        // The level is loaded before AutoPlayer starts, so the walk does not begin in the menu.
        // With another scene current, nothing is loaded and it starts there.
        if (engine.scenes().current().name() == "Menu") engine.scenes().loadNow("Scen");
        AutoPlayer::startOn(engine);
    };
    game->addHarnessHooks = addPlayerHarnessHooks;
    return game;
}

}  // namespace game
