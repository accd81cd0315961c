// platform/render/ParticleSystem: sparks, smoke and confetti: many small billboards with a short life.
// Owns its particles in storage sized once (maxParticles), so steady play allocates nothing.
// Advances in update, headless too; finished, with StopAction::Disable, it deactivates its object (pools).
// Ages advance each frame (they end lives and plays); motion is kept as a log of the frames' steps and
// worked through when the particles are read, so a run nobody watches never moves them.
// The renderer draws the live particles as round camera-facing dots and never changes them.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Random.h"

namespace eng {

// A value drawn uniformly between two bounds for each new particle.
struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
};
struct ColorRange {
    glm::vec4 a{1.0f};
    glm::vec4 b{1.0f};
};

enum class StopAction { None, Disable, Destroy };

class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};  // world space, or the object's space when !worldSpace
        glm::vec3 velocity{0.0f};
        glm::vec4 startColor{1.0f};
        float startSize = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
        std::uint64_t moved = 0;  // the steps of motion it has taken (see particles())
    };

    // Settings, read when particles are made and each frame.
    float duration = 1.0f;          // seconds of emission per play
    bool looping = false;
    bool playOnEnable = true;       // each activation restarts it: pooled effects replay
    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{5.0f, 5.0f};
    FloatRange startSize{0.5f, 0.5f};
    ColorRange startColor;          // each particle picks a colour between the two
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  // colour over life: from the start colour to this
    float endSize = 1.0f;           // size over life: from 1 to this share of the start size
    float gravityModifier = 0.0f;   // share of 9.81 m/s² pulling down
    float drag = 0.0f;              // share of speed lost per second
    float emissionRate = 0.0f;      // particles per second while emitting
    int burstCount = 0;             // emitted at once on play
    float shapeAngle = 25.0f;       // degrees around forward the particles leave in; 180 for all ways
    float shapeRadius = 0.0f;       // they start inside a sphere of this radius
    int maxParticles = 500;
    bool worldSpace = true;         // false: particles move with the object
    StopAction stopAction = StopAction::None;

    ParticleSystem();

    // From the start: clears what is alive, emits the burst and starts emitting.
    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    void clear();
    // Emits `count` particles now, playing or not.
    void emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles, moved up to the last frame.
    const std::vector<Particle>& particles() const;
    float time() const { return elapsed_; }

    // The particle's colour and size at its age.
    glm::vec4 colorOf(const Particle& particle) const;
    float sizeOf(const Particle& particle) const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // One frame's motion, as it was that frame.
    struct Step {
        float dt = 0.0f;
        glm::vec3 gravity{0.0f};
        float keep = 1.0f;
    };

    void emitOne();
    void simulate(float dt);
    void finish();
    void catchUp() const;
    void forgetSteps();

    mutable std::vector<Particle> particles_;
    // The steps not yet taken by every particle; steps_[0] is step number firstStep_.
    mutable std::vector<Step> steps_;
    std::uint64_t firstStep_ = 0;
    Random random_;
    float elapsed_ = 0.0f;
    float emissionDebt_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace eng
