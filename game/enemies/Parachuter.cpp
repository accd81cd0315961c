/*
 * Takes a soldier from the shared plane to his death through two routines that run side by side.
 * planeBehaviour() signs him onto the plane's list, hides his parts and, once the plane sets
 * deployed, lets him sink; enemyAttack() waits for the same flag and then alternates rests and
 * volleys. SideUpdate() ends each burst by clearing canfire, which enemyAttack() sets again after
 * a rest, and calls kill() when he drops below height 0.
 */
#include "game/enemies/Parachuter.h"

#include <algorithm>

#include "game/enemies/EnemyKind.h"
#include "game/enemies/ParachutePlane.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelEvents.h"
#include "game/flow/LoadManager.h"
#include "game/weapon/Bullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace {

GameManager* game() { return GameManager::instance.get(); }

// With no ship to find, callers get the world origin.
glm::vec3 shipPosition() {
    GameManager* gm = game();
    return gm && gm->shipObject ? gm->shipObject->transform().position() : glm::vec3(0.0f);
}

}  // namespace

void Parachuter::SideStart() { passedEntry = true; }

eng::Routine Parachuter::planeBehaviour() {
    // A plane that has flown its line drops no one: a wave made after it (again, after a second chance)
    // gets a plane of its own.
    if (!parachutePlane || !parachutePlane->takesAboard()) {
        eng::GameObject* plane = parachutePlanePrefab ? parachutePlanePrefab.instantiate() : nullptr;
        parachutePlane = eng::Ref<ParachutePlane>(plane ? plane->getComponent<ParachutePlane>() : nullptr);
    }
    if (parachutePlane) parachutePlane->parachuters.emplace_back(this);
    stowAboard();

    co_await waitForGame();
    co_await eng::waitUntil([this] { return deployed; });
    jumpOut();

    const GameManager* gm = game();
    glm::vec3 look = (gm && gm->bombingPoint ? gm->bombingPoint->transform().position() : glm::vec3(0.0f)) -
                     transform().position();
    // Flattened so that he turns about the vertical only and stays upright.
    look.y = 0.0f;
    transform().setRotation(eng::Rotation::lookRotation(look));

    // Drawn before dropspeed is overwritten on the next line, as his own speed is the base: 0.1
    // settles somewhere from 0.1 to 0.2.
    const float settle = eng::Random::global().range(dropspeed, dropspeed * 2.0f);
    dropspeed = tuning.openingDropSpeed;
    eng::Tweens::to(&gameObject(), [this] { return dropspeed; }, [this](float value) { dropspeed = value; }, settle,
                    tuning.openingSeconds);
    for (;;) {
        // A fixed fall per frame, as the parachute's drift reads the same at any frame time.
        transform().translate({0.0f, -dropspeed, 0.0f}, eng::Space::World);
        if (targeter) targeter->transform().lookAt(shipPosition());
        co_await eng::nextFrame();
    }
}

eng::Routine Parachuter::enemyAttack() {
    co_await eng::waitUntil([this] { return deployed; });
    // Whole numbers with the upper end left out, so the wait is 0 or 1 second and men dropped
    // together need not fire together.
    co_await eng::waitSeconds(eng::Random::global().range(0, 2));
    for (;;) {
        if (canfire) {
            fireVolley();
            co_await eng::waitSeconds(1.0f / fireRate);
        } else {
            co_await eng::waitSeconds(tuning.restSeconds);
            canfire = true;
        }
        co_await eng::nextFrame();
    }
}

void Parachuter::SideUpdate() {
    if (transform().position().y < 0.0f && !isDead) kill(true);
    if (deployed && canfire) {
        // The clock stands still during a rest. The first burst lasts as long as timer's starting
        // value, later ones burstSeconds.
        timer -= eng::Time::deltaTime();
        if (timer <= 0.0f) {
            canfire = false;
            timer = tuning.burstSeconds;
        }
    }
}

void Parachuter::kill(bool byPlayer) {
    removeFromPlanes();
    LevelEvents<EnemyKilled>::publish({LoadManager::instance ? LoadManager::instance->levelCount : 0, true});
    GameManager* gm = game();
    if (byPlayer && gm) {
        // The tally holds one entry per kind: the first parachuter counted adds an entry of 1, the
        // second raises it to 2.
        auto entry = std::find_if(gm->killed.begin(), gm->killed.end(),
                                  [this](const DestroyAmount& e) { return EnemyKind::same(e.targetPlane, *this); });
        if (entry != gm->killed.end()) {
            entry->amount += 1;
        } else {
            gm->killed.push_back(DestroyAmount{EnemyRef(eng::Ref<EnemyPlane>(this)), 1});
        }
        gm->killConfirmed();
    }
    isDead = true;
    if (exploded) {
        // Detached before his object is switched off, as a child would vanish with its parent.
        exploded->transform().setParent(nullptr);
        exploded->setActive(true);
    }
    gameObject().setActive(false);
    if (gm) gm->levelMoney += money;
}

void Parachuter::stowAboard() {
    // Only parts that were active go into stowed, so jumpOut() brings back exactly these; his own
    // object stays active.
    for (eng::Transform* child : transform().children()) {
        eng::GameObject& part = child->gameObject();
        if (!part.activeSelf()) continue;  // the wreck, kept for his death
        part.setActive(false);
        stowed.emplace_back(&part);
    }
}

void Parachuter::jumpOut() {
    for (const eng::Ref<eng::GameObject>& part : stowed) {
        if (part) part->setActive(true);
    }
    stowed.clear();
}

void Parachuter::fireVolley() {
    const Bullet* settings = bulletPrefab.prototypeComponent<Bullet>();
    if (!settings) return;
    const glm::vec3 aim = shipPosition() - glm::vec3(0.0f, tuning.aimBelow, 0.0f);
    // One direction, taken from his own position, serves all guns, so their shots set out
    // parallel.
    const glm::quat toward = eng::Rotation::lookRotation(aim - transform().position());
    for (const Guns& gun : guns) {
        if (gun.gunPoint) Bullet::fire(*settings, gun.gunPoint->transform().position(), toward);
    }
}
