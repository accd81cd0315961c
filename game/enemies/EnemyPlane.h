// game/enemies/EnemyPlane: what every enemy is and does: it joins the level's live enemies, starts its
// movement and attack when the mission brings it in, spins its propellers, dies when no hit part has
// health left (wreck, explosion, reward), shrinks away when the level is lost, or just passes through.
// Owns its guns, parts list and movement tween; each kind overrides the six virtual operations below.
// Runs Init when spawned, then before its first frame and every frame; its routines resume after.
// Where a kind flies and when it fires is the kind's; the tally and markers are GameManager's.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/canvas/Sprite.h"
#include "platform/core/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/tween/Tween.h"

class HitPart;
class Bomb;  // carried by the strafing aircraft, which define it

namespace eng {
class Animator;
class ParticleSystem;
}  // namespace eng

class EnemyPlane : public eng::Component {
public:
    // One enemy gun. Transforms are held through their objects: a Ref needs something that can die.
    struct Guns {
        eng::Ref<eng::GameObject> gunPoint;      // bullets start at its position, with its rotation
        eng::Ref<eng::ParticleSystem> muzzle;
    };

    int money = 10;
    float health = 100.0f;
    eng::Ref<eng::GameObject> exploded;          // the hidden wreck; its direct children are debris
    eng::Ref<eng::GameObject> explosion;
    bool isDead = false;
    eng::Template bulletPrefab;                  // a Bullet template whose settings every shot copies
    bool isBoss = false;
    std::vector<Guns> guns;
    float fireRate = 0.0f;                       // volleys per second
    bool isPassThrought = false;
    std::vector<eng::Ref<Bomb>> bomb;
    glm::vec3 entryPoint{0.0f};
    eng::Sprite enemyIcon;                       // the kind's icon in the mission display
    std::vector<eng::Ref<eng::GameObject>> propellers;
    std::vector<eng::Ref<HitPart>> hitParts;
    glm::vec3 startPoint{0.0f};
    float speed = 30.0f;                         // units per second
    eng::Ref<eng::Animator> animator;
    bool completed = false;
    bool passedEntry = false;
    float spawnDegree = 0.0f;
    eng::Ref<EnemyPlane> nextPlane;
    eng::Tween tween;
    float margin = 0.0f;
    bool firstAproach = true;

    // Called by the spawning cycle right after it made the enemy and set its spawn fields.
    void Init();
    // Sums the legs from the enemy's position through `path`, which gets that position at its head.
    float pathDistance(std::vector<glm::vec3>& path);
    eng::Routine Passthrough();
    // Whether it has joined GameManager's planes, which it does before its first frame.
    bool isRegistered() const { return registered_; }

    // The six operations each kind may override, in their slot order.
    virtual eng::Routine enemyAttack();
    virtual void HitPartCollision(eng::GameObject& other, const eng::Collision& contact);
    virtual void kill(bool byPlayer);
    virtual void SideUpdate();
    virtual void SideStart();
    virtual eng::Routine planeBehaviour();

protected:
    void start() override;   // before the first frame: registers, records, turns, then SideStart
    void update() override;  // skip-waiting jump, entry, propellers, SideUpdate, death, defeat

    // The steps the kinds' routines are made of.
    eng::Routine waitForGame();
    eng::Routine entryApproach();
    // A path tween through `waypoints` from where the enemy is, kept in `tween`; add a completion to it.
    eng::Tween attackPath(std::vector<glm::vec3> waypoints);
    void scaleOut();
    void volley();

    void removeFromPlanes();

private:
    bool hasPartHealthLeft() const;
    bool isFirstLivePlane() const;
    bool inPlanes() const;

    bool registered_ = false;
};
