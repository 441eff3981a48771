#include "game/GameDescription.h"

#include <iterator>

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
    // The menu's screens are not built yet, so a run starts in the level.
    game->scenes = {"Menu", "Scen"};
    game->startScene = "Scen";
    game->tags = tagVocabulary();
    game->checkCode = WhenScenStarts::tuningProblems;
    game->difficulties.assign(std::begin(BetweenScenesValues::kDifficulties),
                              std::end(BetweenScenesValues::kDifficulties));
    game->chooseDifficulty = [](const std::string& d) { BetweenScenesValues::chooseDifficulty(d); };
    game->chooseIntro = [](bool play) { StartCameraAnimation::playsAtLevelStart = play; };
    game->selfPlaySummary = "walks the house from waypoint to waypoint, stairs up and down, then ends";
    game->startSelfPlay = AutoPlayer::startOn;
    game->addHarnessHooks = addPlayerHarnessHooks;
    return game;
}

}  // namespace game
