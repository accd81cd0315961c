// tests/platform/physics/PhysicsFixture: a headless engine with its physics world, stepped by
// physics steps, and small builders for the boxes and balls the tests throw at each other.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Collision.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace test {

// Counts the engine's fixed steps: each one is followed by exactly one physics step.
class StepCounter : public eng::Component {
public:
    int steps = 0;

protected:
    void fixedUpdate() override { ++steps; }
};

// Keeps every contact it hears of.
class ContactLog : public eng::Component {
public:
    std::vector<eng::Collision> hits;

protected:
    void onCollisionEnter(const eng::Collision& collision) override { hits.push_back(collision); }
};

// Moves its object a little every frame, as a tween would.
class Mover : public eng::Component {
public:
    glm::vec3 perFrame{0.0f};

protected:
    void update() override { transform().translate(perFrame, eng::Space::World); }
};

// Sets its body's velocity every frame, as the game's bullets do.
class Flyer : public eng::Component {
public:
    glm::vec3 velocity{0.0f};

protected:
    void update() override {
        if (auto* body = gameObject().getComponent<eng::RigidBody>()) body->setVelocity(velocity);
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        counter = eng::GameObject::create("steps")->addComponent<StepCounter>();
        step();
    }

    // Frames until n more physics steps have run.
    void runSteps(int n) {
        const int target = counter->steps + n;
        while (counter->steps < target) step();
    }

    eng::PhysicsWorld& world() { return eng::Physics::world(); }

    eng::GameObject* box(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer = 0) {
        eng::GameObject* o = eng::GameObject::create(name);
        o->transform().setPosition(position);
        o->setLayer(layer);
        o->addComponent<eng::BoxCollider>(size);
        return o;
    }

    // A ball with a dynamic body, gravity off unless asked.
    eng::RigidBody* ball(const std::string& name, const glm::vec3& position, float radius, int layer = 0,
                         bool gravity = false) {
        eng::GameObject* o = eng::GameObject::create(name);
        o->transform().setPosition(position);
        o->setLayer(layer);
        o->addComponent<eng::SphereCollider>(radius);
        auto* body = o->addComponent<eng::RigidBody>();
        body->setUseGravity(gravity);
        return body;
    }

    StepCounter* counter = nullptr;
};

}  // namespace test
