// A small stretch of sea for one test of the boats, towers, parachuters and barrels, run headless:
// the aircraft fixture's ship, pool and recorded rounds, plus a navigation surface baked over the sea
// around the ship with an island to sail round, and small templates of each kind that carry just
// what their behaviour reads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/battle/BattleLayers.h"
#include "game/enemies/EnemyBoat.h"
#include "game/enemies/EnemyTower.h"
#include "game/enemies/ParachutePlane.h"
#include "game/enemies/Parachuter.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/RigidBody.h"
#include "platform/sdk/RecordingSdk.h"
#include "tests/game/enemies/AircraftFixture.h"

namespace sea {

class SeaFixture : public aircraft::AircraftFixture {
protected:
    // The sea: a square of this half size around the ship (at the origin), at the ship's height.
    static constexpr float kSeaHalf = 300.0f;
    // An island west of the ship, on the way in from there.
    static inline const glm::vec2 kIslandCentre{-150.0f, 0.0f};
    static inline const glm::vec2 kIslandSize{40.0f, 80.0f};
    static constexpr float kBoatRadius = 3.0f;

    void SetUp() override {
        AircraftFixture::SetUp();
        eng::GameObject* sea = eng::GameObject::create("Sea");
        surface = sea->addComponent<eng::NavSurface>();
    }

    void bakeSea(const glm::vec2& centre = glm::vec2(0.0f), bool island = true) {
        eng::NavBakeSettings settings;
        const float h = kSeaHalf;
        settings.outline = {{centre.x - h, centre.y - h}, {centre.x + h, centre.y - h}, {centre.x + h, centre.y + h},
                            {centre.x - h, centre.y + h}};
        settings.height = 0.0f;
        settings.agentRadius = kBoatRadius;
        settings.cellSize = 2.0f;
        if (island) settings.obstacles.push_back(eng::NavObstacle::box(kIslandCentre, kIslandSize));
        ASSERT_TRUE(surface->bake(settings));
    }

    static bool inIsland(const glm::vec3& p) {
        return std::abs(p.x - kIslandCentre.x) < kIslandSize.x * 0.5f && std::abs(p.z - kIslandCentre.y) < kIslandSize.y * 0.5f;
    }

    // A gunboat: two turrets, each the parent of its gun point, and an agent that stops 30 short.
    static eng::Template boat(float speed = 20.0f, float fireRate = 2.0f) {
        return kind<EnemyBoat>("TestBoat", speed, [fireRate](EnemyBoat& b) {
            b.fireRate = fireRate;
            for (float z : {3.0f, -3.0f}) {
                eng::GameObject* turret = eng::GameObject::create("Turret", &b.transform());
                turret->transform().setLocalPosition({0.0f, 1.0f, z});
                eng::GameObject* point = eng::GameObject::create("GunPoint", &turret->transform());
                point->transform().setLocalPosition({0.0f, 0.0f, 1.5f});
                b.guns.push_back(EnemyPlane::Guns{eng::Ref<eng::GameObject>(point), {}});
            }
            auto* agent = b.gameObject().addComponent<eng::NavMeshAgent>();
            agent->speed = 15.0f;
            agent->angularSpeed = 120.0f;
            agent->acceleration = 8.0f;
            agent->stoppingDistance = 30.0f;
            b.agent = agent;
        });
    }

    // A tower on its ground, on the enemy layer, with one gun on a turret.
    static eng::Template tower(float distance = 100.0f, float attackTime = 0.5f, float waitTime = 1.0f,
                               float fireRate = 10.0f) {
        return kind<EnemyTower>(
            "TestTower", 0.0f,
            [=](EnemyTower& t) {
                t.gameObject().setLayer(eng::Layers::nameToLayer(content::battle::kEnemyLayer));
                t.distanceFromPlayer = distance;
                t.attackTime = attackTime;
                t.waitTime = waitTime;
                t.fireRate = fireRate;
                eng::GameObject* turret = eng::GameObject::create("Turret", &t.transform());
                turret->transform().setLocalPosition({0.0f, 8.0f, 0.0f});
                eng::GameObject* point = eng::GameObject::create("GunPoint", &turret->transform());
                point->transform().setLocalPosition({0.0f, 0.0f, 2.0f});
                t.guns.push_back(EnemyPlane::Guns{eng::Ref<eng::GameObject>(point), {}});
                eng::GameObject* ground = eng::GameObject::create("Ground", &t.transform());
                t.ground = ground;
            },
            glm::vec3(3.0f, 8.0f, 3.0f));
    }

    // The transport plane: the defaults but for its flight line.
    static eng::Template transport(float distance = 100.0f, float dropDistance = 50.0f, float speed = 20.0f) {
        return eng::Template("TestTransport", [=] {
            eng::GameObject* root = eng::GameObject::create("TestTransport");
            auto* plane = root->addComponent<ParachutePlane>();
            content::takeKindRow(*plane);
            plane->distanceFromShip = distance;
            plane->dropDistance = dropDistance;
            plane->planeSpeed = speed;
            return root;
        });
    }

    static eng::Template parachuter(const eng::Template& plane, float fireRate = 5.0f) {
        return kind<Parachuter>("TestParachuter", 0.0f, [plane, fireRate](Parachuter& p) {
            p.parachutePlanePrefab = plane;
            p.fireRate = fireRate;
            eng::GameObject* arms = eng::GameObject::create("Targeter", &p.transform());
            arms->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
            p.targeter = arms;
            eng::GameObject* point = eng::GameObject::create("Rifle", &arms->transform());
            point->transform().setLocalPosition({0.0f, 0.0f, 1.0f});
            p.guns.push_back(EnemyPlane::Guns{eng::Ref<eng::GameObject>(point), {}});
        });
    }

    bool inPlanes(const EnemyPlane* plane) const {
        return std::any_of(game->planes.begin(), game->planes.end(),
                           [plane](const eng::Ref<EnemyPlane>& p) { return p.get() == plane; });
    }

    static float horizontalDistance(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    int events(std::string_view name) const {
        return static_cast<int>(std::count_if(sdk->analytics.records.begin(), sdk->analytics.records.end(),
                                              [name](const eng::AnalyticsRecord& r) { return r.name == name; }));
    }

    // Copies of a pooled template out of the pool now.
    int activeCopies(std::string_view name) const {
        int count = 0;
        for (const auto& o : engine->objects()) {
            if (o->name() == name && o->activeSelf() && o->transform().parent() &&
                o->transform().parent()->gameObject().name() == std::string(name) + " Pool") {
                ++count;
            }
        }
        return count;
    }

    eng::NavSurface* surface = nullptr;
};

}  // namespace sea
