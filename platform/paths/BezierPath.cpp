#include "platform/paths/BezierPath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathUtil.h"

namespace eng {
namespace {

// Enough chords per segment that a route's measured length is within a few parts in a million.
constexpr int kSamplesPerSegment = 100;

// By repeated interpolation rather than the expanded polynomial: points that coincide stay exactly
// put, so a path of one point measures zero.
glm::vec3 evaluate(const BezierPath::Segment& s, float t) {
    const glm::vec3 a = MathUtil::lerpUnclamped(s.start, s.startHandle, t);
    const glm::vec3 b = MathUtil::lerpUnclamped(s.startHandle, s.endHandle, t);
    const glm::vec3 c = MathUtil::lerpUnclamped(s.endHandle, s.end, t);
    const glm::vec3 ab = MathUtil::lerpUnclamped(a, b, t);
    const glm::vec3 bc = MathUtil::lerpUnclamped(b, c, t);
    return MathUtil::lerpUnclamped(ab, bc, t);
}

glm::vec3 derivative(const BezierPath::Segment& s, float t) {
    const float u = 1.0f - t;
    return 3.0f * u * u * (s.startHandle - s.start) + 6.0f * u * t * (s.endHandle - s.startHandle) +
           3.0f * t * t * (s.end - s.endHandle);
}

glm::vec3 safeNormalize(const glm::vec3& v) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : glm::vec3(0.0f);
}

}  // namespace

BezierPath::BezierPath(const std::vector<glm::vec3>& anchors, const Options& options) : closed_(options.closed) {
    const size_t n = anchors.size();
    if (n == 1) segments_.push_back({anchors[0], anchors[0], anchors[0], anchors[0]});
    if (n >= 2) {
        const float s = options.smoothness;
        std::vector<glm::vec3> in(n), out(n);
        const auto isEnd = [&](size_t i) { return !closed_ && (i == 0 || i == n - 1); };
        for (size_t i = 0; i < n; ++i) {
            if (isEnd(i)) continue;
            const glm::vec3& prev = anchors[(i + n - 1) % n];
            const glm::vec3& next = anchors[(i + 1) % n];
            // The handles line up with the neighbours, so the route passes through without a kink;
            // two anchors on a loop are each other's neighbours on both sides, so aim at the next one.
            glm::vec3 dir = safeNormalize(next - prev);
            if (dir == glm::vec3(0.0f)) dir = safeNormalize(next - anchors[i]);
            out[i] = anchors[i] + dir * glm::distance(next, anchors[i]) * s;
            in[i] = anchors[i] - dir * glm::distance(prev, anchors[i]) * s;
        }
        if (!closed_) {
            // An open end has no tangent of its own: aim its handle halfway to the neighbour's handle,
            // or along the line to the neighbour when that is an end too.
            out[0] = n == 2 ? anchors[0] + (anchors[1] - anchors[0]) * s : anchors[0] + (in[1] - anchors[0]) * 0.5f;
            in[n - 1] = n == 2 ? anchors[1] + (anchors[0] - anchors[1]) * s
                               : anchors[n - 1] + (out[n - 2] - anchors[n - 1]) * 0.5f;
        }
        for (size_t i = 0; i + 1 < n; ++i) segments_.push_back({anchors[i], out[i], in[i + 1], anchors[i + 1]});
        if (closed_) segments_.push_back({anchors[n - 1], out[n - 1], in[0], anchors[0]});
    }
    measure(options.vertexSpacing);
}

BezierPath::BezierPath(std::vector<Segment> segments, float vertexSpacing) : segments_(std::move(segments)) {
    closed_ = !segments_.empty() && glm::distance(segments_.front().start, segments_.back().end) < 1e-5f;
    measure(vertexSpacing);
}

void BezierPath::measure(float vertexSpacing) {
    if (segments_.empty()) return;
    samples_.reserve(segments_.size() * kSamplesPerSegment + 1);
    samples_.push_back({0.0f, 0.0f, 0});
    double total = 0.0;
    glm::vec3 previous = segments_.front().start;
    for (size_t s = 0; s < segments_.size(); ++s) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const float t = static_cast<float>(k) / kSamplesPerSegment;
            const glm::vec3 p = evaluate(segments_[s], t);
            total += glm::distance(previous, p);
            previous = p;
            samples_.push_back({static_cast<float>(total), t, static_cast<int>(s)});
        }
    }
    length_ = static_cast<float>(total);

    if (length_ <= 0.0f) {
        vertices_.push_back(segments_.front().start);
        return;
    }
    const float spacing = vertexSpacing > 0.0f ? vertexSpacing : 1.0f;
    const int gaps = std::max(1, static_cast<int>(std::lround(length_ / spacing)));
    const int count = closed_ ? gaps : gaps + 1;
    vertices_.reserve(count);
    for (int k = 0; k < count; ++k) {
        vertices_.push_back(k == gaps ? segments_.back().end : getPointAtDistance(length_ * k / gaps));
    }
}

size_t BezierPath::bracket(float distance) const {
    const auto after = std::upper_bound(samples_.begin(), samples_.end(), distance,
                                        [](float d, const Sample& s) { return d < s.distance; });
    const size_t i = static_cast<size_t>(after - samples_.begin());
    return std::clamp<size_t>(i, 1, samples_.size() - 1) - 1;
}

void BezierPath::locate(float distance, int& segment, float& t) const {
    const size_t i = bracket(distance);
    const Sample& a = samples_[i];
    const Sample& b = samples_[i + 1];
    const float gap = b.distance - a.distance;
    const float share = gap > 0.0f ? std::clamp((distance - a.distance) / gap, 0.0f, 1.0f) : 0.0f;
    // The first sample of a segment follows the last of the one before, which sits at its t = 1.
    const float ta = a.segment == b.segment ? a.t : 0.0f;
    segment = b.segment;
    t = ta + (b.t - ta) * share;
}

glm::vec3 BezierPath::getPointAtDistance(float distance) const {
    if (segments_.empty()) return glm::vec3(0.0f);
    if (length_ <= 0.0f) return segments_.front().start;
    int segment = 0;
    float t = 0.0f;
    locate(MathUtil::repeat(distance, length_), segment, t);
    return evaluate(segments_[segment], t);
}

glm::vec3 BezierPath::getDirectionAtDistance(float distance) const {
    if (length_ <= 0.0f) return {0.0f, 0.0f, 1.0f};
    int segment = 0;
    float t = 0.0f;
    locate(MathUtil::repeat(distance, length_), segment, t);
    glm::vec3 dir = safeNormalize(derivative(segments_[segment], t));
    if (dir == glm::vec3(0.0f)) {
        // A handle that sits on its anchor leaves no tangent there; the nearby chord still has one.
        const float step = 1.0f / kSamplesPerSegment;
        const Segment& s = segments_[segment];
        dir = safeNormalize(evaluate(s, std::min(t + step, 1.0f)) - evaluate(s, std::max(t - step, 0.0f)));
    }
    return dir == glm::vec3(0.0f) ? glm::vec3(0.0f, 0.0f, 1.0f) : dir;
}

}  // namespace eng
