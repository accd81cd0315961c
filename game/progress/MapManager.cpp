/*
 * Builds the progress map as a chain of segments copied from a template. CreateNewMap works out a
 * segment's first level, places the copy, converts its route to world space, lays the markers and
 * records the segment in mapPaths. GetLevelPoint and ShowMap walk that list, so they reach only
 * recorded segments.
 */
#include "game/progress/MapManager.h"

#include <cmath>
#include <string>

#include "game/flow/LoadManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"
#include "platform/render/MeshRenderer.h"

void MapManager::awake() {
    if (!eng::claimSingleInstance(instance, this)) eng::destroy(this);
}

float MapManager::NearestRound(float x, float delX) {
    if (delX >= 1.0f) return std::floor(x / delX) * delX;
    // No step to take: stepping by nothing would never reach x.
    if (delX <= 0.0f) return x;
    // Steps are counted from floor(x), not from zero, and a tie goes to the upper one. For x 2.3
    // and delX 0.5, a climbs from 2 to 2.5; that is 0.2 away against 0.3 for 2, so 2.5 is
    // returned.
    float a = std::floor(x);
    while (a < x) a += delX;
    return (x - (a - delX) < a - x) ? a - delX : a;
}

void MapManager::CreateNewMap() {
    const float level = LoadManager::instance ? static_cast<float>(LoadManager::instance->levelCount) : 0.0f;
    int first = static_cast<int>(NearestRound(level, missionPerDistance));
    if (!mapPaths.empty()) first = static_cast<int>(static_cast<float>(first) + missionPerDistance);

    eng::GameObject* copy = mapPrefab.instantiate(&transform());
    MapPath* segment = copy ? copy->getComponentInChildren<MapPath>(true) : nullptr;
    if (!segment) {
        eng::Log::error("map: the segment template has no MapPath");
        return;
    }

    // Moves the copy before its vertices become world points below; otherwise worldPointPath would
    // keep the unshifted place. With a width of 200 and an overlap of 5, the second segment moves
    // 195 toward negative x.
    if (!mapPaths.empty() && segment->bound) {
        const eng::MeshRenderer* ground = segment->bound->getComponent<eng::MeshRenderer>();
        const float width = ground ? ground->bounds().extents.x * 2.0f : 0.0f;
        const float k = static_cast<float>(mapPaths.size());
        copy->transform().translate(glm::vec3(-(width * k - tuning.segmentOverlap), 0.0f, 0.0f), eng::Space::World);
    }

    const std::vector<glm::vec3>& vertices = segment->path.vertices();
    std::vector<glm::vec3> line;
    line.reserve(vertices.size());
    segment->worldPointPath.reserve(vertices.size());
    for (const glm::vec3& vertex : vertices) {
        const glm::vec3 world = segment->transform().transformPoint(vertex);
        segment->worldPointPath.push_back(world);
        line.emplace_back(world.x, tuning.routeHeight, world.z);
    }
    if (segment->pathRenderer) segment->pathRenderer->setPositions(line);

    if (missionPerDistance > 0.0f) layMarkers(*segment, first);
    // Recorded before the recursive call, which reads the list's emptiness and size to number and
    // shift the next segment.
    mapPaths.emplace_back(segment);

    // With 20 levels per segment and levelCount 53, first is 40 and 53 > 50 adds a segment. That
    // one starts at 60, so its own test, 53 > 70, ends the chain.
    if (level > missionPerDistance * 0.5f + static_cast<float>(first)) {
        eng::Log::info("extend map");
        CreateNewMap();
    }
}

void MapManager::layMarkers(MapPath& segment, int first) {
    if (!mapPointPrefab || !segment.pathRenderer) return;
    eng::Transform& routeLine = segment.pathRenderer->transform();
    const eng::GameObject* prototype = mapPointPrefab.prototype();
    const glm::quat templateRotation = prototype ? prototype->transform().rotation() : glm::quat(1, 0, 0, 0);
    const float length = segment.path.length();
    for (int i = 0; static_cast<float>(i) < missionPerDistance; ++i) {
        // Markers stand one unit further apart than an even split: on a route of 400 with 20
        // markers, i = 3 lands at 3 * 20 + 3 = 63.
        const float distance = static_cast<float>(i) * (length / missionPerDistance) + static_cast<float>(i);
        const glm::vec3 position = segment.transform().transformPoint(segment.path.getPointAtDistance(distance));
        eng::GameObject* copy = mapPointPrefab.instantiate(position, templateRotation, &routeLine);
        MapLevelPoint* marker = copy ? copy->getComponentInChildren<MapLevelPoint>(true) : nullptr;
        if (!marker) continue;
        marker->mapId = first + i;
        if (marker->levelId) marker->levelId->setText(std::to_string(first + i + 1));
        glm::vec3 local = copy->transform().localPosition();
        local.z = tuning.markerLift;
        copy->transform().setLocalPosition(local);
        copy->transform().setLocalRotation(templateRotation);
        copy->setActive(true);
        segment.points.emplace_back(marker);
    }
}

eng::Ref<MapLevelPoint> MapManager::GetLevelPoint(int level) const {
    for (const eng::Ref<MapPath>& segment : mapPaths) {
        if (!segment) continue;
        for (const eng::Ref<MapLevelPoint>& point : segment->points) {
            if (point && point->mapId == level) return point;
        }
    }
    return {};
}

void MapManager::ShowMap(bool isShowing) {
    for (const eng::Ref<MapPath>& segment : mapPaths) {
        if (segment && segment->mapOpjects) segment->mapOpjects->setActive(isShowing);
    }
}
