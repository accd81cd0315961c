#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {
namespace {

// PCG32 (XSH-RR): a 64-bit linear congruential state, output permuted down to 32 bits.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;  // odd, so the period is the full 2^64

}  // namespace

Random& Random::global() {
    static Random instance;
    return instance;
}

void Random::setSeed(std::uint64_t seed) {
    // Step once before and after mixing in the seed so that nearby seeds start far apart.
    state_ = 0;
    next();
    state_ += seed;
    next();
}

std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::range(int lo, int hi) {
    if (lo >= hi) return lo;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    // Reject the few low draws that would make some results more likely than others.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    std::uint32_t draw = next();
    while (draw < threshold) draw = next();
    return static_cast<int>(static_cast<std::int64_t>(lo) + draw % span);
}

float Random::value() {
    return static_cast<float>(static_cast<double>(next()) / 4294967295.0);
}

float Random::range(float lo, float hi) {
    const float v = lo + (hi - lo) * value();
    // Rounding in lo + (hi - lo) can step just past hi; both bounds are promised.
    return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        const glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        const glm::vec2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::onUnitSphere() {
    // Uniform height and longitude give a uniform spread over the sphere's surface.
    const float z = range(-1.0f, 1.0f);
    const float longitude = value() * glm::two_pi<float>();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(longitude), ring * std::sin(longitude), z};
}

}  // namespace eng
