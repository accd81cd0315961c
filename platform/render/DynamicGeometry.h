// platform/render/DynamicGeometry: the vertices of this frame's lines, trails and particles for one camera.
// Owns its vertex list and scratch space, reused: once grown to the scene's size a frame allocates nothing.
// Rebuilt by the scene pass for each camera just before drawing; plain CPU work, no GL.
// Reads the components and never changes them.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace eng {

class Camera;
class LineRenderer;
class ParticleSystem;
class TrailRenderer;

struct DynamicVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 uv;
};

class DynamicGeometry {
public:
    // Lines, then trails, then particles, of the enabled components the camera sees.
    void build(const Camera& camera, double now);

    const std::vector<DynamicVertex>& vertices() const { return vertices_; }
    // Vertices before this index are ribbons; from it on, particles (drawn round).
    int particleStart() const { return particleStart_; }

    void addLine(const LineRenderer& line, const glm::vec3& eye, const glm::vec3& viewForward, bool orthographic);
    void addTrail(const TrailRenderer& trail, double now, const glm::vec3& eye, const glm::vec3& viewForward,
                  bool orthographic);
    void addParticles(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up);
    void clear();

private:
    struct RibbonPoint {
        glm::vec3 position;
        float width;
        glm::vec4 color;
    };
    // Two triangles per span between neighbouring points; `flatUp` lays it flat instead of facing the eye.
    void addRibbon(bool loop, bool flatUp, const glm::vec3& eye, const glm::vec3& viewForward, bool orthographic);

    std::vector<DynamicVertex> vertices_;
    std::vector<RibbonPoint> ribbon_;
    std::vector<glm::vec3> sides_;
    int particleStart_ = 0;
};

}  // namespace eng
