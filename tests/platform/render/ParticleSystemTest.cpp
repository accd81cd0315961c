#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"

namespace {

class ParticleSystemTest : public test::EngineFixture {
protected:
    // A one-second burst of 20 sparks that live half a second.
    eng::ParticleSystem* makeBurst(eng::StopAction stopAction) {
        eng::GameObject* object = eng::GameObject::create("Explosion");
        auto* system = object->addComponent<eng::ParticleSystem>();
        system->duration = 1.0f;
        system->burstCount = 20;
        system->startLifetime = {0.5f, 0.5f};
        system->stopAction = stopAction;
        system->play();
        return system;
    }
};

// A pooled explosion goes back to its pool by deactivating itself; nothing needs to draw for that.
TEST_F(ParticleSystemTest, DeactivatesItsObjectWhenDoneHeadless) {
    eng::ParticleSystem* system = makeBurst(eng::StopAction::Disable);
    step();
    EXPECT_TRUE(system->gameObject().activeSelf());
    EXPECT_EQ(system->particleCount(), 20);
    step(30);  // half a second: the sparks are gone, emission still runs
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->gameObject().activeSelf());
    step(32);
    EXPECT_FALSE(system->gameObject().activeSelf());
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, StopActionsDecideWhatHappensToTheObject) {
    eng::ParticleSystem* kept = makeBurst(eng::StopAction::None);
    eng::ParticleSystem* destroyed = makeBurst(eng::StopAction::Destroy);
    eng::Ref<eng::GameObject> destroyedObject(&destroyed->gameObject());
    eng::ParticleSystem* looping = makeBurst(eng::StopAction::Disable);
    looping->looping = true;
    step(75);
    EXPECT_TRUE(kept->gameObject().activeSelf());
    EXPECT_FALSE(kept->isPlaying());
    EXPECT_FALSE(destroyedObject);
    EXPECT_TRUE(looping->gameObject().activeSelf());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_GT(looping->particleCount(), 0);  // each lap bursts again
}

// Taken from the pool again, the effect plays from the start.
TEST_F(ParticleSystemTest, ReactivatingReplaysTheBurst) {
    eng::ParticleSystem* system = makeBurst(eng::StopAction::Disable);
    step(90);
    ASSERT_FALSE(system->gameObject().activeSelf());
    system->gameObject().setActive(true);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticleSystemTest, EmitAddsParticlesUpToTheLimit) {
    eng::ParticleSystem* system = makeBurst(eng::StopAction::None);
    system->maxParticles = 50;
    system->emit(25);
    EXPECT_EQ(system->particleCount(), 45);
    system->emit(25);
    EXPECT_EQ(system->particleCount(), 50);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndChangeOverTheirLife) {
    eng::GameObject* object = eng::GameObject::create("Fountain");
    object->transform().setPosition({0, 10, 0});
    object->transform().setEulerAngles({-90, 0, 0});  // forward is up
    auto* system = object->addComponent<eng::ParticleSystem>();
    system->playOnEnable = false;
    system->shapeAngle = 0.0f;
    system->startSpeed = {10.0f, 10.0f};
    system->startLifetime = {2.0f, 2.0f};
    system->startSize = {1.0f, 1.0f};
    system->endSize = 3.0f;
    system->startColor = {{1, 0, 0, 1}, {1, 0, 0, 1}};
    system->endColor = {0, 0, 1, 0};
    system->gravityModifier = 1.0f;
    system->emit(1);
    step(60);  // one second

    const eng::ParticleSystem::Particle& p = system->particles().at(0);
    EXPECT_NEAR(p.position.y, 10.0f + 10.0f - 0.5f * 9.81f, 0.25f);
    EXPECT_NEAR(p.position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(system->sizeOf(p), 2.0f, 0.05f);
    const glm::vec4 color = system->colorOf(p);
    EXPECT_NEAR(color.r, 0.5f, 0.02f);
    EXPECT_NEAR(color.b, 0.5f, 0.02f);
    EXPECT_NEAR(color.a, 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, EmissionRateKeepsASteadyCount) {
    eng::GameObject* object = eng::GameObject::create("Smoke");
    auto* system = object->addComponent<eng::ParticleSystem>();
    system->looping = true;
    system->emissionRate = 100.0f;
    system->startLifetime = {1.0f, 1.0f};
    system->play();
    step(180);
    EXPECT_NEAR(system->particleCount(), 100, 3);
}

// Motion nobody reads is worked out when it is read: it must land where moving every frame lands,
// over short lives (the early steps are dropped as they die) and over lives longer than the
// steps kept (worked through on the way), in the world and in a turning object's own space.
TEST_F(ParticleSystemTest, ReadingLateMovesThemAsReadingEachFrame) {
    struct Case {
        const char* name;
        float lifetime;
        int frames;
        bool worldSpace;
    };
    const Case cases[] = {
        {"short lives", 3.0f, 400, true},
        {"long lives", 30.0f, 1300, true},
        {"own space", 3.0f, 400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::ParticleSystem* systems[2];
        for (eng::ParticleSystem*& system : systems) {
            system = eng::GameObject::create("Fountain")->addComponent<eng::ParticleSystem>();
            system->looping = true;
            system->emissionRate = 20.0f;
            system->shapeAngle = 0.0f;  // straight ahead, the same path for both
            system->startSpeed = {8.0f, 8.0f};
            system->startLifetime = {c.lifetime, c.lifetime};
            system->gravityModifier = 0.5f;
            system->drag = 0.3f;
            system->worldSpace = c.worldSpace;
            system->play();
        }
        for (int frame = 0; frame < c.frames; ++frame) {
            for (eng::ParticleSystem* system : systems) system->transform().setLocalEulerAngles({0.0f, frame * 0.5f, 0.0f});
            step();
            (void)systems[0]->particles();
        }
        const auto& watched = systems[0]->particles();
        const auto& unwatched = systems[1]->particles();
        ASSERT_EQ(watched.size(), unwatched.size());
        ASSERT_FALSE(watched.empty());
        for (size_t i = 0; i < watched.size(); ++i) {
            EXPECT_EQ(watched[i].position, unwatched[i].position) << i;
            EXPECT_EQ(watched[i].velocity, unwatched[i].velocity) << i;
        }
        for (eng::ParticleSystem* system : systems) eng::destroy(&system->gameObject());
    }
}

}  // namespace
