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

void NavMeshSettings::reflect(TypeBuilder<NavMeshSettings>& t) {
    t.field("agentRadius", &NavMeshSettings::agentRadius)
        .field("agentHeight", &NavMeshSettings::agentHeight)
        .field("agentClimb", &NavMeshSettings::agentClimb)
        .field("agentMaxSlope", &NavMeshSettings::agentMaxSlope)
        .field("cellSize", &NavMeshSettings::cellSize)
        .field("cellHeight", &NavMeshSettings::cellHeight)
        .field("minRegionArea", &NavMeshSettings::minRegionArea)
        .field("tileCells", &NavMeshSettings::tileCells)
        .field("threads", &NavMeshSettings::threads);
}

HEX_REGISTER(NavMeshSettings, Component)

}  // namespace hex
