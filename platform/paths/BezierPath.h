// platform/paths/BezierPath: a smooth route through points in 3-D, walked by distance along it.
// Owns its cubic segments and a table of distances measured once when the path is built.
// Built by content code when a route is laid out; read every frame afterwards, without allocating.
// Works in the path's own space: placing it in the world is the owning object's transform's job.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace eng {

class BezierPath {
public:
    // One cubic piece: starts at `start`, leaves toward `startHandle`, arrives from `endHandle` at `end`.
    struct Segment {
        glm::vec3 start;
        glm::vec3 startHandle;
        glm::vec3 endHandle;
        glm::vec3 end;
    };

    struct Options {
        bool closed = false;
        // Distance between neighbouring vertices(), evened out so the end is a vertex; 0 or less means 1.
        float vertexSpacing = 1.0f;
        // How far handles reach toward the neighbouring anchors, as a share of the distance to them.
        // 1/3 keeps a straight run of anchors evenly paced; larger values swing wider round bends.
        float smoothness = 1.0f / 3.0f;
    };

    BezierPath() = default;
    // A route that passes through every anchor in order, with handles set so it bends smoothly through
    // each; closed, it also runs from the last anchor back to the first.
    BezierPath(const std::vector<glm::vec3>& anchors, const Options& options);
    // A route made of given cubic pieces, in order, for shapes the automatic handles cannot make.
    BezierPath(std::vector<Segment> segments, float vertexSpacing);

    const std::vector<Segment>& segments() const { return segments_; }
    bool closed() const { return closed_; }
    float length() const { return length_; }

    // Evenly spaced points from the start to the end; a closed path does not repeat its start.
    const std::vector<glm::vec3>& vertices() const { return vertices_; }

    // Any distance wraps round into [0, length), like a loop: length + 2 reads at 2, and -2 at
    // length - 2. An open path therefore jumps from its end back to its start.
    glm::vec3 getPointAtDistance(float distance) const;
    // The unit direction of travel there; forward (0, 0, 1) on a path of no length.
    glm::vec3 getDirectionAtDistance(float distance) const;

private:
    struct Sample {
        float distance;  // from the path's start to this sample
        float t;         // parameter within its segment
        int segment;
    };

    void measure(float vertexSpacing);
    // The sample pair that brackets a distance already wrapped into [0, length).
    size_t bracket(float distance) const;
    // Segment and parameter at a wrapped distance.
    void locate(float distance, int& segment, float& t) const;

    std::vector<Segment> segments_;
    std::vector<Sample> samples_;
    std::vector<glm::vec3> vertices_;
    float length_ = 0.0f;
    bool closed_ = false;
};

}  // namespace eng
