#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The crawling ghost comes after the player ("Crawling" on `crawlAnimation`, a little fast): reaching
/// this volume within 7 s of its first being switched on hands over to the crawl attack's close
/// (`HexmorraCrawlAttackEnd.crawlEnd` on `EndCrawl`); missing it switches `stopHexmorra` on. Either way
/// the volume is then gone.
class TriggerCrawlHexmorra : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, stopHexmorra);
    HEX_FIELD(hex::Ref<hex::SceneObject>, EndCrawl);
    HEX_FIELD(hex::Ref<hex::SceneObject>, crawlAnimation);

    void start() override;
    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine countdown();
};

}  // namespace game
