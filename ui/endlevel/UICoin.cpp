#include "ui/endlevel/UICoin.h"

#include <algorithm>
#include <string>

#include "game/flow/LoadManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Text.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

void UICoin::awake() {
    money = -1;
    index = 0;
    if (!coinPrefab || !trnCoins) return;
    pool.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) {
        eng::GameObject* coin = coinPrefab.instantiate(&trnCoins->transform());
        if (!coin) break;
        coin->setActive(false);
        pool.emplace_back(coin);
    }
}

void UICoin::update() {
    const LoadManager* progress = LoadManager::instance.get();
    if (!progress) return;
    const std::int32_t shown = progress->currentMoney - heldBack;
    if (shown == money) return;
    money = shown;
    if (label) label->setText(std::to_string(money));
}

void UICoin::Animate(const glm::vec3& start, std::int32_t amount) {
    Pay(amount);
    Fly(start, amount);
}

void UICoin::Pay(std::int32_t amount) {
    LoadManager* progress = LoadManager::instance.get();
    if (!progress) return;
    progress->AddMoney(amount);
    progress->SaveGame();
    heldBack += amount;
}

void UICoin::Fly(const glm::vec3& start, std::int32_t amount) {
    animFrom = start;
    animMoney = amount;
    for (int i = 0; i < tuning.coinsPerPayout; ++i) AnimateItem();
    invoke("AnimateTotal", tuning.totalDelay, [this, amount] { AnimateTotal(amount); });
}

// One coin from the pool: it pops up where the payout starts, scatters a little, then flies to the
// counter's coin, shrinking, and goes back to the pool.
void UICoin::AnimateItem() {
    if (pool.empty()) return;
    const eng::Ref<eng::GameObject> coin = pool[static_cast<size_t>(index)];
    index = (index + 1) % static_cast<std::int32_t>(pool.size());
    if (!coin) return;
    eng::Transform& t = coin->transform();
    eng::Tweens::killAll(t);
    coin->setActive(false);
    t.setPosition(animFrom);
    t.setLocalScale(glm::vec3(0.0f));
    coin->setActive(true);
    eng::Tweens::scale(t, 1.0f, tuning.growSeconds);

    eng::Random& random = eng::Random::global();
    const glm::vec2 scatter = random.insideUnitCircle() * spread;
    const float delay = random.range(0.0f, tuning.scatterDelayMax);
    const eng::Ref<UICoin> self(this);
    eng::Tweens::move(t, animFrom + glm::vec3(scatter, 0.0f), tuning.scatterSeconds).setDelay(delay).onComplete([self, coin] {
        if (!self || !coin || !self->trnCoin) return;
        eng::Transform& flying = coin->transform();
        bool started = false;
        const UICoinTuning& row = self->tuning;
        eng::Tweens::move(flying, self->trnCoin->transform().position(), row.flightSeconds)
            .setDelay(row.flightDelay)
            .onUpdate([self, started]() mutable {
                if (started) return;
                started = true;
                if (self && self->asCoin) self->asCoin->play();
            });
        eng::Tweens::scale(flying, row.arrivedScale, row.shrinkSeconds).setDelay(row.shrinkDelay).onComplete([coin] {
            if (coin) coin->setActive(false);
        });
    });
}

// The payout has flown in: the label shows it from the next frame, and the counter's coin jumps.
void UICoin::AnimateTotal(std::int32_t amount) {
    heldBack = std::max(0, heldBack - amount);
    if (!trnCoin) return;
    // A jump still under way ends at its rest first, or the next would swing around a swollen coin.
    eng::Transform& icon = trnCoin->transform();
    eng::Tweens::killAll(icon, true);
    eng::Tweens::punchScale(icon, glm::vec3(0.5f), 0.5f, 10, 1.0f);
}
