// ui/endlevel/UICoin: the coin counter and its flying coins: the only place where earned coins reach
// the player's money.
// Owns the amount it last wrote, a pool of 50 coin images and the payout being flown in; the money
// itself is LoadManager's currentMoney. A payout is added and saved the moment it is made, and the
// label holds it back until the coins have flown in, so a game closed mid-flight loses nothing.
// Checks every frame and lays the label out only on a change. Paid by the claim panel, shop, chest room.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace eng {
class AudioSource;
class Text;
}  // namespace eng

// How a payout's coins fly, in seconds unless said; one row from content.
struct UICoinTuning {
    int coinsPerPayout = 0;        // coins that fly, whatever the sum
    float totalDelay = 0.0f;       // before the label shows the new total
    float growSeconds = 0.0f;      // each coin grows in,
    float scatterSeconds = 0.0f;   // scatters after a random delay up to the next,
    float scatterDelayMax = 0.0f;
    float flightDelay = 0.0f;      // waits, flies to the counter
    float flightSeconds = 0.0f;
    float shrinkDelay = 0.0f;      // and shrinks to this scale on the way
    float shrinkSeconds = 0.0f;
    float arrivedScale = 0.0f;
};

class UICoin : public eng::Component {
public:
    UICoinTuning tuning;
    static constexpr int kPoolSize = 50;

    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> trnCoin;   // the counter's coin icon, where the coins fly to
    eng::Template coinPrefab;            // one flying coin, looking like trnCoin
    eng::Ref<eng::GameObject> trnCoins;  // where the flying coins live, over every screen
    eng::Ref<eng::AudioSource> asCoin;
    std::int32_t money = -1;             // the amount last written; -1 at creation
    std::int32_t index = 0;              // the next pool slot
    std::vector<eng::Ref<eng::GameObject>> pool;
    glm::vec3 animFrom{0.0f};            // where the coins start, on the canvas
    std::int32_t animMoney = 0;          // the payout being flown in
    float spread = 150.0f;               // how far the coins scatter before they fly, in canvas units

    // Pays `amount` and flies ten coins from `start` to the counter; the label counts it in after 1 s.
    void Animate(const glm::vec3& start, std::int32_t amount);
    // Adds `amount` to the money and saves it now; the label keeps showing the old total until a
    // flight of the same amount arrives (Fly).
    void Pay(std::int32_t amount);
    // The coins of a payout already made fly in; the label shows it after 1 s.
    void Fly(const glm::vec3& start, std::int32_t amount);

protected:
    void awake() override;   // the pool of coins, hidden
    void update() override;  // the label follows the money, less what is still flying

private:
    void AnimateItem();
    void AnimateTotal(std::int32_t amount);  // each flight counts in its own amount

    std::int32_t heldBack = 0;  // paid, but not yet flown in
};
