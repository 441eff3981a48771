#pragma once
#include "game/scares/GhostEnd.h"

namespace game {

/// The crawling one of the last rooms: "GhostCrawlEnd" with `Ghostljud` when first switched on.
class GhostEnd2 : public GhostEnd {
protected:
    std::string_view endClip() const override { return "GhostCrawlEnd"; }
};

}  // namespace game
