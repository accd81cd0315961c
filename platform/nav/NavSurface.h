// platform/nav/NavSurface: the sea's navigation surface, baked once when the scene is built.
// Owns the Detour mesh and its query; belongs to the scene object it sits on and dies with it.
// bake() lays Recast's cells over the sea outline at its height, cuts the obstacles out, keeps the
// agent's radius clear of every edge and hands the polygons to Detour. The last enabled surface is the
// current one, which agents use.
// Steering along a path is NavMeshAgent's; where the sea and its rocks are is content's.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng {

// Something boats sail around: a polygon on the sea plane (x, z), standing through every height.
struct NavObstacle {
    std::vector<glm::vec2> outline;

    // A box's footprint: centre and size in x and z, turned by yawDegrees (positive turns +z toward +x).
    static NavObstacle box(const glm::vec2& center, const glm::vec2& size, float yawDegrees = 0.0f);
};

struct NavBakeSettings {
    std::vector<glm::vec2> outline;   // the sea's edge, (x, z), either winding
    float height = 0.0f;              // the sea plane's y
    std::vector<NavObstacle> obstacles;
    float agentRadius = 0.5f;         // kept clear of the edge and of every obstacle
    float agentHeight = 2.0f;
    float cellSize = 0.5f;            // finer is truer to the outlines and slower to bake
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    // Where the path turns: from the start, snapped to the surface, to its end; empty when invalid.
    std::vector<glm::vec3> corners;
};

class NavSurface : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    // The surface agents and NavMesh queries use: the last one enabled, or none.
    static NavSurface* current();

    // Replaces what was baked before; false (and the reason in the log) when nothing could be baked.
    bool bake(const NavBakeSettings& settings);
    bool baked() const { return query_ != nullptr; }
    float height() const { return height_; }
    // How far a point may lie from the surface and still count as on it (a path's ends, an agent).
    float snapDistance() const { return snapDistance_; }

    // The surface point nearest to point, if one lies within maxDistance.
    std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance) const;
    // Complete when the path reaches `to`; partial when it ends at the reachable point nearest to it
    // (another basin, or `to` off the surface); invalid when `from` is not on the surface.
    NavPath calculatePath(const glm::vec3& from, const glm::vec3& to) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    static constexpr int kMaxPolys = 1024;
    static constexpr int kMaxCorners = 256;

    // The nearest polygon within the box; 0 when none.
    unsigned int nearest(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& onSurface) const;
    void clear();

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    float height_ = 0.0f;
    float snapDistance_ = 1.0f;
    float agentHeight_ = 2.0f;
    // Scratch for path queries, kept so that a query allocates only its answer.
    mutable std::array<unsigned int, kMaxPolys> polys_{};
    mutable std::array<float, kMaxCorners * 3> corners_{};
};

}  // namespace eng
