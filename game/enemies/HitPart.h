// game/enemies/HitPart: one damageable piece of an enemy, a pickup or a barrel, with its own health.
// Owns its health, its on-screen marker and, once shot off, the swap for its broken version.
// Runs before its first frame (records full health, makes its marker) and every frame after;
// forwards its contacts to its enemy. Bullets lower PartHealth; what a dead part means is the enemy's.
#pragma once

#include "platform/core/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class EnemyPlane;

class HitPart : public eng::Component {
public:
    float PartHealth = 100.0f;
    bool destroyed = false;                    // shot off; set by the kinds that shed parts
    float max = 0.0f;                          // PartHealth before the first frame
    eng::Ref<eng::GameObject> hitMarker;
    bool hitmarkerEnabled = false;
    eng::Ref<EnemyPlane> connected;            // empty for parts that belong to no enemy
    eng::Ref<eng::GameObject> fractured;       // hidden broken version, shown in the part's place

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;
};
