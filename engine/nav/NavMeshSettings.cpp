/*
 * Copies the component's fields unchanged into the bake's parameter struct, so a cellSize of 0
 * leaves here as 0 and a new setting needs its line here.
 */
#include "engine/nav/NavMeshSettings.h"

#include "engine/core/Registration.h"

namespace hex {

NavBuildParams NavMeshSettings::params() const {
    NavBuildParams p;
    p.agentRadius = agentRadius;
    p.agentHeight = agentHeight;
    p.agentClimb = agentClimb;
    p.agentMaxSlope = agentMaxSlope;
    p.cellSize = cellSize;
    p.cellHeight = cellHeight;
    p.minRegionArea = minRegionArea;
    p.tileCells = tileCells;
    p.threads = threads;
    return p;
}

HEX_REGISTER(NavMeshSettings, Component)

}  // namespace hex
