/*
 * Emits particles and puts off moving them: simulate() ages them and logs the frame's step, and
 * catchUp() replays the steps each has missed when particles() is read or the log grows long.
 * Steps are numbered across the system's life: firstStep_ is the number of steps_[0], and a
 * particle's moved is the next step it needs. A step may therefore leave the log only once no
 * living particle still needs it. update() emits before it simulates, and finishes when emission
 * has ended and the last particle is gone.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderRegistry.h"

namespace eng {
namespace {

// Effects draw from their own sequences, so a spark never shifts the gameplay's random numbers.
std::uint64_t nextEffectSeed() {
    static std::uint64_t seed = 0x5eed;
    return seed++;
}

constexpr float kGravity = 9.81f;
// Beyond this many steps the log is worked through anyway: long lives keep it small.
constexpr std::size_t kMostSteps = 1024;

}  // namespace

ParticleSystem::ParticleSystem() : random_(nextEffectSeed()) {}

void ParticleSystem::onEnable() {
    RenderRegistry::instance().particles.add(this);
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() { RenderRegistry::instance().particles.remove(this); }

void ParticleSystem::play() {
    clear();
    elapsed_ = 0.0f;
    emissionDebt_ = 0.0f;
    playing_ = true;
    emitting_ = true;
    emit(burstCount);
}

// Living particles play out; update() calls finish() once they are gone.
void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() {
    particles_.clear();
    forgetSteps();
}

void ParticleSystem::forgetSteps() {
    // Numbering runs on past the dropped steps; call with no particles left or all caught up.
    firstStep_ += steps_.size();
    steps_.clear();
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::particles() const {
    catchUp();
    return particles_;
}

void ParticleSystem::catchUp() const {
    const std::uint64_t now = firstStep_ + steps_.size();
    for (Particle& p : particles_) {
        // With firstStep_ 10, five steps logged and moved 12, this replays steps_[2] to steps_[4].
        for (std::uint64_t i = p.moved; i < now; ++i) {
            const Step& step = steps_[static_cast<std::size_t>(i - firstStep_)];
            p.velocity = (p.velocity + step.gravity * step.dt) * step.keep;
            p.position += p.velocity * step.dt;
        }
        p.moved = now;
    }
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::emitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // Sized once, at the first emission: steady play reuses the storage.
    if (particles_.capacity() < static_cast<size_t>(maxParticles)) particles_.reserve(static_cast<size_t>(maxParticles));
    // Leave within shapeAngle of forward: pick a point on the cap of the unit sphere around +z.
    const float cosMax = std::cos(glm::radians(std::clamp(shapeAngle, 0.0f, 180.0f)));
    // Even heights give even cover of the cap, as a sphere's area grows evenly with height; 90
    // degrees spans 0 to 1.
    const float z = random_.range(cosMax, 1.0f);
    const float around = random_.range(0.0f, glm::two_pi<float>());
    const float side = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 localDirection{side * std::cos(around), side * std::sin(around), z};
    const glm::vec3 localStart = shapeRadius > 0.0f ? random_.insideUnitSphere() * shapeRadius : glm::vec3(0.0f);

    Particle p;
    const float speed = random_.range(startSpeed.min, startSpeed.max);
    if (worldSpace) {
        const Transform& t = transform();
        p.position = t.position() + t.rotation() * localStart;
        p.velocity = t.rotation() * localDirection * speed;
    } else {
        p.position = localStart;
        p.velocity = localDirection * speed;
    }
    p.startColor = glm::mix(startColor.a, startColor.b, random_.value());
    p.startSize = random_.range(startSize.min, startSize.max);
    p.lifetime = std::max(1e-3f, random_.range(startLifetime.min, startLifetime.max));
    // Born after the logged steps, so earlier ones never move it.
    p.moved = firstStep_ + steps_.size();
    particles_.push_back(p);
}

void ParticleSystem::update() {
    const float dt = Time::deltaTime();
    if (emitting_) {
        elapsed_ += dt;
        if (!looping && elapsed_ >= duration) {
            emitting_ = false;
        } else if (emissionRate > 0.0f) {
            // The fraction carries over: 10 a second at 0.25 s owes 2.5, emits 2, and the next
            // frame emits 3.
            emissionDebt_ += emissionRate * dt;
            const int due = static_cast<int>(emissionDebt_);
            emissionDebt_ -= static_cast<float>(due);
            emit(due);
        }
        if (looping && elapsed_ >= duration) {
            elapsed_ -= duration;
            emit(burstCount);
        }
    }
    simulate(dt);
    if (playing_ && !emitting_ && particles_.empty()) finish();
}

void ParticleSystem::simulate(float dt) {
    if (particles_.empty()) {
        forgetSteps();
        return;
    }
    glm::vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    // Particles that move with the object still fall toward the world's ground.
    if (!worldSpace) gravity = glm::conjugate(transform().rotation()) * gravity;
    // Strong drag stops a particle instead of reversing it: drag 2 over 0.6 s would give -0.2.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    // Holds this frame's gravity and drag, so a late replay ignores later changes to either.
    steps_.push_back({dt, gravity, keep});
    for (Particle& p : particles_) p.age += dt;
    // remove_if keeps emission order, so front() stays the particle with the lowest moved.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (particles_.empty()) {
        forgetSteps();
    } else if (steps_.size() > kMostSteps) {
        // Catch up first: afterwards each moved equals the number forgetSteps() sets as
        // firstStep_.
        catchUp();
        forgetSteps();
    } else if (const std::uint64_t oldest = particles_.front().moved; oldest - firstStep_ > kMostSteps / 4) {
        // The oldest particle lives longest behind: steps before its place are taken by all.
        steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(oldest - firstStep_));
        // With firstStep_ 600 and oldest 900, 300 steps go and steps_[0] is now step 900; waiting
        // for more than 256 saves shifting the log each frame.
        firstStep_ = oldest;
    }
}

void ParticleSystem::finish() {
    // Cleared so that the stop action runs once per play().
    playing_ = false;
    switch (stopAction) {
        case StopAction::None: break;
        case StopAction::Disable: gameObject().setActive(false); break;
        case StopAction::Destroy: destroy(&gameObject()); break;
    }
}

glm::vec4 ParticleSystem::colorOf(const Particle& particle) const {
    return glm::mix(particle.startColor, endColor, std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::sizeOf(const Particle& particle) const {
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    // endSize is a share of startSize: from 2 with endSize 0.5, half a life gives 1.5.
    return particle.startSize * (1.0f + (endSize - 1.0f) * t);
}

}  // namespace eng
