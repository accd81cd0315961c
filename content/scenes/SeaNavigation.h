// content/scenes/SeaNavigation: the sea's navigation surface that the boats sail on, baked for the
// level being played: the open water ahead of the ship, within the gun's reach, at the ship's height.
// Owns the bake's settings; the surface itself is the NavSurface beside it, and dies with the scene.
// Made by the game scene's builder. It bakes as soon as the level is set up and the ship stands at its
// place: in its start on the first load, in the same frame's late update after a reload; in either
// case before the first boat takes its place on the water. Where and how the boats sail is theirs.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavSurface.h"

class GameManager;

namespace content {

class SeaNavigation : public eng::Component {
public:
    eng::Ref<eng::NavSurface> surface;
    eng::Ref<GameManager> level;  // its ship says where the level is played

    // The sea as the boats know it before a ship at `ship` heading `forward`: the tuned stretch of
    // water ahead of it, the boats' size, the cells.
    static eng::NavBakeSettings seaAhead(const glm::vec3& ship, const glm::vec3& forward);
    bool baked() const { return baked_; }

protected:
    void start() override;
    void lateUpdate() override;

private:
    void bakeOncePlaced();

    bool baked_ = false;
};

// The surface and its baker, for the game scene being built.
SeaNavigation* buildSeaNavigation(GameManager& game);

}  // namespace content
