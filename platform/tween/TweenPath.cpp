/*
 * Turns a list of points into a curve that can be walked by distance. build stores the points,
 * works out the cubic coefficients, then samples the curve into a table of running lengths; that
 * order matters because the sampling calls evaluate, which reads both. pointAt finds a distance in
 * the table and gives evaluate the matching parameter, while endDirection asks evaluate directly.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace eng {

void TweenPath::build(const glm::vec3& start, std::span<const glm::vec3> waypoints, PathType type,
                      int resolution) {
    type_ = type;
    // At least one sample, since this number divides in build and pointAt. On a straight segment
    // length grows evenly with the parameter, so one is exact.
    samplesPerSegment_ = type == PathType::Linear ? 1 : std::max(1, resolution);
    points_.clear();
    points_.push_back(start);
    points_.insert(points_.end(), waypoints.begin(), waypoints.end());

    cubic_.clear();
    if (type == PathType::CatmullRom) {
        const size_t last = points_.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            const glm::vec3& p1 = points_[i];
            const glm::vec3& p2 = points_[i + 1];
            // Past either end the missing neighbour is mirrored, so the curve leaves and arrives straight.
            const glm::vec3 p0 = i > 0 ? points_[i - 1] : p1 * 2.0f - p2;
            const glm::vec3 p3 = i + 2 <= last ? points_[i + 2] : p2 * 2.0f - p1;
            cubic_.push_back(p1);
            cubic_.push_back(0.5f * (p2 - p0));
            cubic_.push_back(0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3));
            cubic_.push_back(0.5f * (3.0f * p1 - p0 - 3.0f * p2 + p3));
        }
    }

    lengths_.clear();
    lengths_.push_back(0.0f);
    const int samples = static_cast<int>(points_.size() - 1) * samplesPerSegment_;
    glm::vec3 previous = points_.front();
    for (int i = 1; i <= samples; ++i) {
        const glm::vec3 p = evaluate(static_cast<float>(i) / static_cast<float>(samplesPerSegment_));
        lengths_.push_back(lengths_.back() + glm::length(p - previous));
        previous = p;
    }
}

glm::vec3 TweenPath::pointAt(float fraction, int& cursor) const {
    if (points_.size() < 2) return points_.empty() ? glm::vec3(0.0f) : points_.front();
    const float total = length();
    if (total <= 0.0f) return points_.front();
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * total;
    // The sample interval that holds this distance, walked to from the last one; then the curve's
    // own parameter inside it.
    const int lastInterval = static_cast<int>(lengths_.size()) - 2;
    // A cursor kept from a longer path may lie past this table, so it is clamped before use.
    int sample = std::clamp(cursor, 0, lastInterval);
    while (sample < lastInterval && lengths_[static_cast<size_t>(sample + 1)] < distance) ++sample;
    while (sample > 0 && lengths_[static_cast<size_t>(sample)] > distance) --sample;
    cursor = sample;
    const float from = lengths_[static_cast<size_t>(sample)];
    const float span = lengths_[static_cast<size_t>(sample + 1)] - from;
    // With lengths 0, 4, 10 and distance 7, sample is 1 and within 0.5, so the parameter is 1.5
    // samples along.
    const float within = span > 0.0f ? std::min(1.0f, (distance - from) / span) : 0.0f;
    return evaluate((static_cast<float>(sample) + within) / static_cast<float>(samplesPerSegment_));
}

glm::vec3 TweenPath::endDirection() const {
    if (points_.size() < 2) return glm::vec3(0.0f);
    const float segments = static_cast<float>(points_.size() - 1);
    const glm::vec3 d = evaluate(segments) - evaluate(segments - 0.01f);
    const float len = glm::length(d);
    return len > 0.0f ? d / len : glm::vec3(0.0f);
}

float TweenPath::measure(const glm::vec3& start, std::span<const glm::vec3> waypoints, PathType type,
                         int resolution) {
    TweenPath path;
    path.build(start, waypoints, type, resolution);
    return path.length();
}

// Needs two points or more. At u equal to the segment count the clamp picks the last segment with
// t = 1, its end point.
glm::vec3 TweenPath::evaluate(float u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const int segment = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
    const float t = std::clamp(u - static_cast<float>(segment), 0.0f, 1.0f);
    if (type_ == PathType::Linear) {
        const glm::vec3& p1 = points_[static_cast<size_t>(segment)];
        const glm::vec3& p2 = points_[static_cast<size_t>(segment + 1)];
        return p1 + (p2 - p1) * t;
    }
    const glm::vec3* c = &cubic_[static_cast<size_t>(segment) * 4];
    return c[0] + t * (c[1] + t * (c[2] + t * c[3]));
}

}  // namespace eng
