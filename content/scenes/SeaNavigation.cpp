/*
 * Bakes the level's navigable water a single time. buildSeaNavigation wires up the surface and the
 * game; start and then lateUpdate try bakeOncePlaced until the level and ship are there. It takes
 * the ship's pose, has seaAhead turn it into a rectangle and hands that to the surface.
 */
#include "content/scenes/SeaNavigation.h"

#include "content/enemies/SeaEnemyTuning.h"
#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"

namespace content {
namespace {

namespace T = tuning::seaEnemies;

}  // namespace

eng::NavBakeSettings SeaNavigation::seaAhead(const glm::vec3& ship, const glm::vec3& forward) {
    glm::vec2 ahead(forward.x, forward.z);
    // A heading with almost no horizontal part cannot be normalised, so it falls back to +z.
    ahead = glm::dot(ahead, ahead) > 1e-8f ? glm::normalize(ahead) : glm::vec2(0.0f, 1.0f);
    // A quarter turn from ahead: ahead (0, 1) gives side (1, 0).
    const glm::vec2 side(ahead.y, -ahead.x);
    const glm::vec2 at(ship.x, ship.z);
    const glm::vec2 near = at + ahead * T::kSeaAhead;
    const glm::vec2 far = at + ahead * (T::kSeaAhead + T::kSeaDepth);
    eng::NavBakeSettings settings;
    // The corners run round the rectangle in order; swapping two neighbours would make its sides
    // cross.
    settings.outline = {near - side * T::kSeaHalfWidth, near + side * T::kSeaHalfWidth, far + side * T::kSeaHalfWidth,
                        far - side * T::kSeaHalfWidth};
    settings.height = ship.y;
    settings.agentRadius = T::kBoatRadius;
    settings.agentHeight = T::kBoatHeight;
    settings.cellSize = T::kSeaCellSize;
    return settings;
}

void SeaNavigation::start() { bakeOncePlaced(); }

void SeaNavigation::lateUpdate() { bakeOncePlaced(); }

// An early return for a missing level or ship leaves baked_ false, so a later call tries again.
void SeaNavigation::bakeOncePlaced() {
    // The level's set-up puts the ship at its place on the map; until then the sea is nowhere yet.
    if (baked_ || !level || !level->currentLevel || !level->shipObject || !surface) return;
    baked_ = true;
    const eng::Transform& ship = level->shipObject->transform();
    surface->bake(seaAhead(ship.position(), ship.forward()));
    // Nothing more to do for this level's load.
    setEnabled(false);
}

SeaNavigation* buildSeaNavigation(GameManager& game) {
    eng::GameObject* sea = eng::GameObject::create("SeaNavigation");
    auto* baker = sea->addComponent<SeaNavigation>();
    baker->surface = sea->addComponent<eng::NavSurface>();
    baker->level = &game;
    return baker;
}

}  // namespace content
