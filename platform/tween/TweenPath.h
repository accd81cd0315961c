// platform/tween/TweenPath: a path through points, straight or Catmull-Rom, walked by distance.
// Owns its points and a table of lengths sampled along it; rebuilding keeps the storage.
// Built once when a path tween starts; read at every advance of that tween.
// Where the path comes from and what walks it are the caller's; this is only the curve.
#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace eng {

enum class PathType { Linear, CatmullRom };

class TweenPath {
public:
    // The path runs from `start` through every waypoint; `resolution` is samples per segment
    // (a straight path is exact and ignores it).
    void build(const glm::vec3& start, std::span<const glm::vec3> waypoints, PathType type, int resolution);

    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // The point at this fraction of the path's length, 0..1 (clamped). `cursor` remembers where the
    // last look-up landed, so a walker that moves a little each frame finds its place at once.
    glm::vec3 pointAt(float fraction, int& cursor) const;
    glm::vec3 pointAt(float fraction) const {
        int cursor = 0;
        return pointAt(fraction, cursor);
    }
    // The direction of travel at the end of the path, unit length (zero for a path of one point).
    glm::vec3 endDirection() const;

    // The length a path through these points would have: for callers that set a duration by speed.
    static float measure(const glm::vec3& start, std::span<const glm::vec3> waypoints, PathType type,
                         int resolution);

private:
    glm::vec3 evaluate(float u) const;  // u runs from 0 at the start to one per segment

    PathType type_ = PathType::Linear;
    int samplesPerSegment_ = 1;
    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> cubic_;  // four coefficients per curved segment, worked out once
    std::vector<float> lengths_;    // length along the path at each sample
};

}  // namespace eng
