// platform/core/Random: the one seedable random source of gameplay (--seed), and the draws the game makes.
// Owns a 64-bit PCG state; the global instance is what gameplay draws from, tools may keep their own.
// Called from anywhere on the main thread; the same seed gives the same sequence on every build.
// Does not seed itself from the clock: the app passes a seed, so a replay can reproduce a run.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace eng {

class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0;

    explicit Random(std::uint64_t seed = kDefaultSeed) { setSeed(seed); }

    static Random& global();
    // Restarts the global sequence: every draw after this depends only on the seed.
    static void seed(std::uint64_t seed) { global().setSeed(seed); }

    void setSeed(std::uint64_t seed);

    // Uniform in [lo, hi): 95..260 gives 95 to 259. An empty range (lo >= hi) gives lo.
    int range(int lo, int hi);
    // Uniform between lo and hi, both included (either order).
    float range(float lo, float hi);
    // Uniform in [0, 1], both included.
    float value();

    glm::vec3 insideUnitSphere();
    glm::vec2 insideUnitCircle();
    glm::vec3 onUnitSphere();

private:
    std::uint32_t next();

    std::uint64_t state_ = 0;
};

}  // namespace eng
