// game/progress/MapManager: the progress map: a winding route on the sea with a marker per level.
// Owns the segments it builds in this load (children of its object); each carries a fixed number of
// level markers. Rebuilt from nothing at every load: the segment holding the current level, and the
// next one once the player is past its middle. Placing and sailing the ship are the level's.
#pragma once

#include <cstdint>
#include <vector>

#include "game/progress/MapLevelPoint.h"
#include "game/progress/MapPath.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

// How the route is laid over the segments; one row from content.
struct MapManagerTuning {
    float routeHeight = 0.0f;     // route points are drawn at this height;
    float markerLift = 0.0f;      // markers sit this far out of the route line's plane
    float segmentOverlap = 0.0f;  // neighbouring segments overlap by this much, so the route runs on without a gap
};

class MapManager : public eng::Component {
public:
    MapManagerTuning tuning;
    static inline eng::Ref<MapManager> instance;

    eng::Template mapPointPrefab;
    eng::Template mapPrefab;
    float missionPerDistance = 20.0f;
    std::vector<eng::Ref<MapPath>> mapPaths;

    // Builds the segment for LoadManager's levelCount, and the next one past the middle.
    void CreateNewMap();
    // The first marker, over the segments in building order, whose mapId is `level`; empty if none.
    eng::Ref<MapLevelPoint> GetLevelPoint(int level) const;
    // Shows or hides every segment's scenery.
    void ShowMap(bool isShowing);
    // x rounded down to a multiple of delX when delX is 1 or more; below that, to the nearer step.
    static float NearestRound(float x, float delX);

protected:
    void awake() override;

private:
    void layMarkers(MapPath& segment, int first);
};
