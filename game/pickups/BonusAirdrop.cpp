#include "game/pickups/BonusAirdrop.h"

#include <string>

#include <glm/glm.hpp>

#include "game/flow/GameManager.h"
#include "game/weapon/ExtensionMethods.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Random.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Time.h"

namespace {

bool gameStarted() { return GameManager::instance && GameManager::instance->gameStarted; }

}  // namespace

void BonusAirdrop::awake() {
    if (!eng::claimSingleInstance(instance, this)) eng::destroy(this);
}

void BonusAirdrop::start() {
    timerMax = timer;
    startRoutine(BonusAirdropCycle());
}

void BonusAirdrop::update() {
    if (!gameStarted()) return;
    // A bonus of no time at all has no share of it left to show.
    if (timerUI) timerUI->fillAmount = timerMax > 0.0f ? ExtensionMethods::Remap(timer, 0.0f, timerMax, 0.0f, 1.0f) : 0.0f;
    timer -= eng::Time::deltaTime();
    if (timer < 0.0f && !isEnd) isEnd = true;
    if (Canvas && !Canvas->activeSelf() && !isEnd) Canvas->setActive(true);
    if (shottedCount && shotCount != shownCount) {
        shownCount = shotCount;
        shottedCount->setText(std::to_string(shotCount) + "X");
    }
}

eng::Routine BonusAirdrop::BonusAirdropCycle() {
    co_await eng::waitUntil(gameStarted);
    if (timerUI) {
        if (eng::Transform* bar = timerUI->transform().parent()) bar->gameObject().setActive(true);
    }
    // The end is noticed at the first pass after the time ran out: the bonus may outlast its timer by
    // up to one interval, and the level cycle ends the level as soon as isEnd is set.
    for (;;) {
        if (isEnd) {
            if (Canvas) Canvas->setActive(false);
            co_return;
        }
        Drop();
        co_await eng::waitSeconds(dropBySecond);
    }
}

// A plane at the start of this pass's line, and a box somewhere along it.
void BonusAirdrop::Drop() {
    if (!startpos || !endpos) return;
    eng::Random& random = eng::Random::global();
    const float shift = static_cast<float>(random.range(shiftFrom, shiftTo));
    const glm::vec3 start = startpos->transform().position();
    const glm::vec3 end = endpos->transform().position();
    const glm::vec3 from{start.x + shift, start.y, start.z};
    const glm::vec3 to{start.x + shift, end.y, end.z};
    if (planePrefab) {
        const eng::GameObject* prototype = planePrefab.prototype();
        const glm::quat rotation = prototype ? prototype->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        planePrefab.instantiate(from, rotation, &transform());
    }
    if (airdropObject) {
        const float along = random.range(0.0f, 1.0f);
        if (eng::GameObject* box = airdropObject.instantiate(glm::mix(from, to, along), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
            box->setActive(true);
        }
    }
}
