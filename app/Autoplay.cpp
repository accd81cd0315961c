#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/WatchedInput.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/flow/Save.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/Gun.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferencesStore.h"
#include "game/pickups/DropBox.h"
#include "game/pickups/KeyDrop.h"
#include "ui/UIManager.h"
#include "ui/chest/UIChest.h"
#include "ui/chest/UIChestItem.h"
#include "ui/endlevel/UIClaim.h"
#include "ui/endlevel/UISecondChance.h"
#include "ui/endlevel/UIUnlock.h"
#include "ui/shop/UIShop.h"

namespace app {
namespace {

// A player looks at a new screen for a moment before tapping it.
constexpr long long kLookAtScreenFrames = 45;
constexpr long long kBetweenTapsFrames = 30;
constexpr long long kLookAtStartFrames = 30;
// The starting drag: this far per frame, to the right, until the level starts.
constexpr float kStartDragStep = 14.0f;
// Pointer pixels per pixel of aim error on screen (the most the finger moves in one frame is the skill
// row's). A full screen's drag turns the aim by mouseSensivity degrees; the camera sees about 60
// degrees over its height.
constexpr float kAimGain = 0.3f;
// Keeps the finger on the glass: near an edge it lifts and goes down again in the middle.
constexpr float kEdgeMargin = 60.0f;
// How far toward a part's faces the bot looks for a point it can hit, as a share of the part's size.
constexpr float kFaceReach = 0.4f;
// Parts closer to the camera's plane than this are passing it; nearer the ship than this, overhead.
constexpr float kNearestAhead = 10.0f;
constexpr float kOverheadDistance = 25.0f;
// Targets a little past the turn limits come into reach as they fly on; each degree of turn the aim
// needs counts as this many metres of distance.
constexpr float kYawSlack = 3.0f;
constexpr float kMetresPerDegree = 2.0f;
// After the last level the bot waits this long for the reload that pays out and saves.
constexpr long long kSettleFrames = 600;
// No level of the game lasts ten minutes of play.
constexpr long long kStalledLevelFrames = 60LL * 60 * 10;
// Nor does a player spend two minutes on the screens between two levels.
constexpr long long kStalledScreenFrames = 60LL * 60 * 2;
// Falling keys and supply boxes go before any enemy at a like distance: they do not wait.
constexpr float kPickupShare = 0.5f;
// An offer whose decline never shows (a screen without one) is taken after a while on that screen.
constexpr long long kOfferOnlyFrames = 60 * 5;
constexpr long long kDefaultScreenshotFrame = 60;
constexpr long long kDefaultFrames = 600;
// How far along the line of sight the gun's shells are aimed.
constexpr float kSightDepth = 100.0f;

const char* missionName(Level::LevelType type) {
    switch (type) {
        case Level::LevelType::EliminateAllTargets: return "EliminateAllTargets";
        case Level::LevelType::DestroyAmountOf: return "DestroyAmountOf";
        case Level::LevelType::Survive: return "Survive";
        case Level::LevelType::BonusAirdrop: return "BonusAirdrop";
    }
    return "?";
}

glm::vec2 screenSize() { return {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())}; }

glm::vec2 screenCentre() { return screenSize() * 0.5f; }

bool shootable(const HitPart& part) {
    return !part.destroyed && part.PartHealth > 0.0f && part.gameObject().activeInHierarchy();
}

}  // namespace

Autoplay::Autoplay(eng::Engine& engine, bool acceptOffers, float skill, unsigned seed)
    : engine_(engine), acceptOffers_(acceptOffers), skill_(content::bot::skillAt(skill)), random_(seed) {
    auto scripted = std::make_unique<eng::ScriptedInput>();
    input_ = scripted.get();
    // With --record the bot's own input goes to the file, to be played back without the bot; in a
    // window it takes the person's place while the window still answers its close button.
    installPlayedInput(engine_.input(), std::move(scripted));
}

bool Autoplay::nextLevelLoaded() const {
    const GameManager* game = GameManager::instance.get();
    return engine_.scenes().loadsCompleted() > loadsAtResult_ && game && game->currentLevel;
}

std::string Autoplay::describe(const LevelResult& r) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "level %3d  %-19s  %-4s  kills %3d  coins %5d  keys %d  claimed %5d  frames %6lld  health %3.0f", r.level,
                  r.mission.c_str(), r.won ? "won" : "lost", r.kills, r.coins, r.keys, r.claimed, r.frames,
                  static_cast<double>(r.shipHealth));
    return line;
}

void Autoplay::think() {
    GameManager* game = GameManager::instance.get();
    if (!game || !UIManager::instance) {
        release();
        return;
    }
    followProgress();
    if (game != game_.get()) {
        // A new load of the game scene: the level before it is over, its payout made; a new level to follow.
        if (ended_) {
            results_.push_back(*ended_);
            ended_.reset();
            loadsAtResult_ = engine_.scenes().loadsCompleted() - 1;
        }
        game_ = eng::Ref<GameManager>(game);
        levelKeys_ = 0;
        levelHits_ = 0;
        phase_ = Phase::Starting;
        levelFrames_ = 0;
        playFrames_ = 0;
        waitFrames_ = kLookAtStartFrames;
        target_.reset();
        taps_.clear();
        shopVisited_ = false;
        shopTap_ = false;
        askedForKeys_ = false;
        release();
    }
    followLevel(*game);
}

void Autoplay::followLevel(const GameManager& game) {
    UIManager& ui = *UIManager::instance;
    if (phase_ != Phase::Ended) ++levelFrames_;
    switch (phase_) {
        case Phase::Waiting:
            return;
        case Phase::Starting:
            if (visitShop(game)) return;
            startLevel(game);
            return;
        case Phase::Playing: {
            const bool won = ui.victory && ui.victory->activeInHierarchy();
            const bool lost = ui.defeat && ui.defeat->activeInHierarchy();
            if (won || lost) {
                endLevel(game, won);
                return;
            }
            ++playFrames_;
            if (game.shipHealth < lastShipHealth_) ++levelHits_;
            lastShipHealth_ = game.shipHealth;
            if (game.gameOver) {
                release();
                return;
            }
            play(game);
            return;
        }
        case Phase::Ended:
            // A watched second chance takes the level up again where it was lost.
            if (ended_ && !ended_->won && !game.gameOver && !(ui.defeat && ui.defeat->activeInHierarchy())) {
                ended_.reset();
                offerScreen_.reset();
                phase_ = Phase::Playing;
                return;
            }
            ++screenFrames_;
            passScreens();
            return;
    }
}

void Autoplay::endLevel(const GameManager& game, bool won) {
    LevelResult result;
    result.level = level_;
    result.mission = mission_;
    result.won = won;
    for (const DestroyAmount& entry : game.killed) result.kills += entry.amount;
    result.coins = game.levelMoney;
    result.frames = playFrames_;
    result.shipHealth = std::max(0.0f, game.shipHealth);
    result.keys = levelKeys_;
    result.hits = levelHits_;
    ended_ = result;
    phase_ = Phase::Ended;
    screenFrames_ = 0;
    waitFrames_ = kLookAtScreenFrames;
    release();
}

// The coins and keys as the player sees them change: the keys shot go to the level being played, the
// coins paid on the screens after a level to that level.
void Autoplay::followProgress() {
    const LoadManager* progress = LoadManager::instance.get();
    const GameManager* game = GameManager::instance.get();
    if (!progress || !game || !game->currentLevel) return;
    if (!ledger_.known) {
        ledger_.known = true;
        ledger_.moneyAtStart = moneySeen_ = progress->currentMoney;
        ledger_.keysAtStart = keysSeen_ = progress->collectedKey;
        return;
    }
    const std::int32_t money = progress->currentMoney - moneySeen_;
    if (money > 0) {
        ledger_.moneyIn += money;
        if (ended_) ended_->claimed += money;
    } else {
        ledger_.moneyOut -= money;
    }
    const std::int32_t keys = progress->collectedKey - keysSeen_;
    if (keys > 0) {
        ledger_.keysIn += keys;
        (ended_ ? ended_->keys : levelKeys_) += keys;
    } else {
        ledger_.keysOut -= keys;
    }
    moneySeen_ = progress->currentMoney;
    keysSeen_ = progress->collectedKey;
}

void Autoplay::startLevel(const GameManager& game) {
    if (!game.currentLevel) return;
    if (game.gameStarted) {
        level_ = (LoadManager::instance ? LoadManager::instance->levelCount : 0) + 1;
        mission_ = missionName(game.currentLevel->levelType);
        phase_ = Phase::Playing;
        lastShipHealth_ = game.shipHealth;
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    const UIManager& ui = *UIManager::instance;
    const bool tapToPlay = ui.startButton && ui.startButton->interactable;
    if (tapToPlay) {
        if (held_) {
            release();
            waitFrames_ = kBetweenTapsFrames;
            return;
        }
        // The start button covers the screen; a tap away from the other buttons lands on it.
        const glm::vec2 spot{screenCentre().x, screenSize().y * 0.35f};
        if (eng::EventSystem::buttonAt(spot) == ui.startButton.get()) press(spot);
        return;
    }
    // Drag to play: the level starts once the drag has turned the aim far enough.
    if (!held_) {
        press({screenCentre().x - screenSize().x * 0.2f, screenSize().y * 0.35f});
        return;
    }
    moveTo(pointer_ + glm::vec2(kStartDragStep, 0.0f));
}

void Autoplay::play(const GameManager& game) {
    // Near an edge the finger lifts this frame and goes down in the middle the next.
    const glm::vec2 size = screenSize();
    if (held_ && (pointer_.x < kEdgeMargin || pointer_.y < kEdgeMargin || pointer_.x > size.x - kEdgeMargin ||
                  pointer_.y > size.y - kEdgeMargin)) {
        release();
        return;
    }
    const eng::Ref<HitPart> target = chooseTarget(game);
    if (!target) {
        target_.reset();
        lastTargetKnown_ = false;
        // Nobody ahead: turn toward the nearest enemy, wherever it is.
        const eng::Ref<EnemyPlane> nearest = nearestEnemy(game);
        if (!nearest) {
            release();
        } else if (!held_) {
            press(screenCentre());
        } else {
            turnToward(game, nearest->transform().position());
        }
        return;
    }
    if (target != target_) {
        target_ = target;
        lastTargetKnown_ = false;
        lastAimKnown_ = false;
        newTarget();
    }
    if (!held_) {
        press(screenCentre());
        return;
    }
    // A new target takes a moment to be seen: the finger stays where it is until then.
    if (reactionFrames_ > 0) {
        --reactionFrames_;
        return;
    }
    ++heldFrames_;

    // Aim where the part will be when the shot gets there.
    const glm::vec3 position = target->transform().transformPoint(aimLocal_);
    glm::vec3 velocity{0.0f};
    const float dt = eng::Time::deltaTime();
    if (lastTargetKnown_ && dt > 0.0f) velocity = (position - lastTargetPosition_) / dt;
    lastTargetPosition_ = position;
    lastTargetKnown_ = true;
    float flight = 0.0f;
    if (const Bullet* bullet = game.bulletPrefab ? game.bulletPrefab.prototypeComponent<Bullet>() : nullptr) {
        if (bullet->bulletSpeed > 0.0f) flight = glm::distance(muzzlePosition(game), position) / bullet->bulletSpeed;
    }
    aimAt(game, position + velocity * flight);
}

// The turn of the aim, in degrees about its rest direction, that points it at the point: its present
// turn, plus the angle from where the crosshair is to the point, seen from the aim's pivot.
float Autoplay::yawToward(const GameManager& game, const glm::vec3& world) {
    const eng::Transform& aim = game.targetRotator->transform();
    float current = aim.localEulerAngles().y;
    if (current > 180.0f) current -= 360.0f;
    if (!game.crosshairPosition || !aim.parent()) return current;
    const eng::Transform& frame = *aim.parent();
    const glm::vec3 to = frame.inverseTransformPoint(world) - aim.localPosition();
    const glm::vec3 sight = frame.inverseTransformPoint(game.crosshairPosition->transform().position()) - aim.localPosition();
    float turn = glm::degrees(std::atan2(to.x, to.z) - std::atan2(sight.x, sight.z));
    while (turn > 180.0f) turn -= 360.0f;
    while (turn < -180.0f) turn += 360.0f;
    return current + turn;
}

// The nearest shootable part ahead of the camera and within range; the one being shot keeps the aim
// unless another is clearly nearer. One that is diving right over the ship cannot be followed and one
// out of range cannot be hit yet: those count only when there is nothing better, to have the aim ready.
eng::Ref<HitPart> Autoplay::chooseTarget(const GameManager& game) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera || !game.bombingPoint) return {};
    if (!game.targetRotator) return {};
    const glm::vec3 centre = game.bombingPoint->transform().position();
    float currentYaw = game.targetRotator->transform().localEulerAngles().y;
    if (currentYaw > 180.0f) currentYaw -= 360.0f;
    HitPart* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    bool pickup = false;
    auto consider = [&](HitPart* part, float share) {
        glm::vec3 local{0.0f};
        if (!part || !shootable(*part) || !clearPoint(game, *part, local)) return;
        const glm::vec3 position = part->transform().transformPoint(local);
        if (camera->worldToScreenPoint(position).z < kNearestAhead) return;
        // Beyond the aim's turn it cannot be reached; a long turn costs time the others use.
        const float yaw = yawToward(game, position);
        if (yaw < game.limitMin.x - kYawSlack || yaw > game.limitMax.x + kYawSlack) return;
        float score = glm::distance(centre, position) + std::abs(yaw - currentYaw) * kMetresPerDegree;
        if (score >= game.shotRange) score += game.shotRange * 10.0f * skill_.rangeCare;
        if (score < kOverheadDistance) score += game.shotRange * 5.0f;
        score *= share;
        if (part == target_.get()) score *= skill_.keepTargetShare;
        if (score < bestScore) {
            bestScore = score;
            best = part;
            aimLocal_ = local;
            pickup = share != 1.0f;
        }
    };
    for (const eng::Ref<EnemyPlane>& plane : game.planes) {
        if (!plane || plane->isDead) continue;
        for (const eng::Ref<HitPart>& part : plane->hitParts) consider(part.get(), 1.0f);
    }
    for (KeyDrop* key : engine_.findObjectsOfType<KeyDrop>()) consider(key->hitpoint.get(), kPickupShare);
    for (DropBox* box : engine_.findObjectsOfType<DropBox>()) consider(box->hitpoint.get(), kPickupShare);
    targetIsPickup_ = pickup;
    return eng::Ref<HitPart>(best);
}

// A point of the part that a shell from the muzzle would reach, in the part's own space: its middle,
// else a point toward one of its faces. A shot-off part still stands in the way of the parts behind it,
// so only the edges that show can be hit.
bool Autoplay::clearPoint(const GameManager& game, const HitPart& part, glm::vec3& local) const {
    const eng::Transform& t = part.transform();
    const auto* box = part.gameObject().getComponent<eng::BoxCollider>();
    const glm::vec3 centre = box ? box->center() : glm::vec3(0.0f);
    const glm::vec3 reach = box ? box->size() * kFaceReach : glm::vec3(0.0f);
    const glm::vec3 offsets[] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const glm::vec3 from = muzzlePosition(game);
    for (const glm::vec3& offset : offsets) {
        const glm::vec3 candidate = centre + offset * reach;
        const glm::vec3 way = t.transformPoint(candidate) - from;
        const float length = glm::length(way);
        eng::RaycastHit hit;
        bool clear = length <= 0.0f || !eng::Physics::rayCast(from, way / length, hit, length + 1.0f, game.enemyLayer);
        if (!clear) {
            const HitPart* struck = hit.gameObject() ? hit.gameObject()->getComponent<HitPart>() : nullptr;
            clear = !struck || struck == &part || struck->PartHealth > 0.0f;
        }
        if (clear) {
            local = candidate;
            return true;
        }
        if (!box) break;
    }
    return false;
}

// The shells leave the muzzle toward the point of the line of sight 100 ahead of the camera, so the
// crosshair goes where the line from the muzzle through the target crosses that depth.
glm::vec3 Autoplay::sightPointFor(const GameManager& game, const glm::vec3& world) const {
    const eng::Camera* camera = eng::Camera::main();
    const glm::vec3 muzzle = muzzlePosition(game);
    const float muzzleDepth = camera->worldToScreenPoint(muzzle).z;
    const float targetDepth = camera->worldToScreenPoint(world).z;
    if (std::abs(targetDepth - muzzleDepth) < 1.0f) return world;
    const float t = (kSightDepth - muzzleDepth) / (targetDepth - muzzleDepth);
    return muzzle + (world - muzzle) * t;
}

glm::vec3 Autoplay::muzzlePosition(const GameManager& game) const {
    for (const eng::Ref<eng::GameObject>& model : game.goGuns) {
        if (!model || !model->activeInHierarchy()) continue;
        const Gun* gun = model->getComponent<Gun>();
        if (!gun) break;
        glm::vec3 sum{0.0f};
        int count = 0;
        for (const GameManager::Guns& barrel : gun->guns) {
            if (!barrel.muzzle) continue;
            sum += barrel.muzzle->transform().position();
            ++count;
        }
        if (count > 0) return sum / static_cast<float>(count);
        break;
    }
    return game.crosshairPosition ? game.crosshairPosition->transform().position() : glm::vec3(0.0f);
}

// Moves the finger so that the crosshair closes on the point.
void Autoplay::aimAt(const GameManager& game, const glm::vec3& world) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera || !game.crosshairPosition) return;
    const glm::vec3 crosshair = camera->worldToScreenPoint(game.crosshairPosition->transform().position());
    glm::vec2 aim = glm::vec2(camera->worldToScreenPoint(sightPointFor(game, world)));
    // A pickup is fired at only while the crosshair's own line rests on it, and the shells part from
    // that line past the sight's depth: half-way between the two, both cross the pickup.
    if (targetIsPickup_) aim = (aim + glm::vec2(camera->worldToScreenPoint(world))) * 0.5f;
    // Where the aim point is heading on screen, so the crosshair keeps up instead of trailing it.
    const glm::vec2 drift = lastAimKnown_ ? aim - lastAim_ : glm::vec2(0.0f);
    lastAim_ = aim;
    lastAimKnown_ = true;
    const glm::vec2 error = aim + drift + aimErrorNow() - glm::vec2(crosshair);
    glm::vec2 step = error * kAimGain;
    const float length = glm::length(step);
    if (length > skill_.dragPixels) step *= skill_.dragPixels / length;
    moveTo(pointer_ + step);
}

eng::Ref<EnemyPlane> Autoplay::nearestEnemy(const GameManager& game) const {
    if (!game.bombingPoint) return {};
    const glm::vec3 centre = game.bombingPoint->transform().position();
    EnemyPlane* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const eng::Ref<EnemyPlane>& plane : game.planes) {
        if (!plane || plane->isDead) continue;
        const float distance = glm::distance(centre, plane->transform().position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = plane.get();
        }
    }
    return eng::Ref<EnemyPlane>(best);
}

// Drags sideways by the turn the aim still needs toward the point: a drag across the whole screen
// turns it by mouseSensivity degrees.
void Autoplay::turnToward(const GameManager& game, const glm::vec3& world) {
    if (!game.targetRotator || game.mouseSensivity <= 0.0f) return;
    const float wanted = glm::clamp(yawToward(game, world), game.limitMin.x, game.limitMax.x);
    float current = game.targetRotator->transform().localEulerAngles().y;
    if (current > 180.0f) current -= 360.0f;
    const float step = glm::clamp((wanted - current) / game.mouseSensivity * screenSize().x, -skill_.dragPixels, skill_.dragPixels);
    moveTo(pointer_ + glm::vec2(step, 0.0f));
}

// The shop's badge tells the coins reach the next gun; the bot goes in once before each level, buys
// while it can, and comes out to play.
bool Autoplay::visitShop(const GameManager& game) {
    const UIManager& ui = *UIManager::instance;
    const bool open = ui.shop && ui.shop->activeInHierarchy();
    if (!open) {
        eng::Button* button = ui.goShopButton ? ui.goShopButton->getComponent<eng::Button>() : nullptr;
        if (shopTap_ && button) {
            // The finger is still on the shop button: it lifts, and the shop opens.
            tapButton(*button);
            shopTap_ = held_;
            return true;
        }
        const bool badge = ui.goShopRemark && ui.goShopRemark->activeInHierarchy();
        if (held_ || shopVisited_ || game.gameStarted || !badge || !button) return false;
        tapButton(*button);
        shopVisited_ = shopTap_ = held_;
        return true;
    }
    UIShop* shop = ui.shop->getComponent<UIShop>();
    if (!shop) return false;
    if (shop->isRandomSelecting) return true;
    eng::Button* unlock = shop->btnUnlockGun.get();
    if (unlock && unlock->gameObject().activeInHierarchy() && unlock->interactable) {
        tapButton(*unlock);
        return true;
    }
    if (eng::Transform* close = ui.shop->transform().find("Close")) {
        if (eng::Button* button = close->gameObject().getComponent<eng::Button>()) tapButton(*button);
    }
    return true;
}

// Every key opens the first chest still closed; the six more keys are taken when videos are watched.
void Autoplay::playChestRoom() {
    const UIManager& ui = *UIManager::instance;
    UIChest* room = ui.uiChest.get();
    if (!room) return;
    auto shownButton = [](const eng::Ref<eng::GameObject>& object) -> eng::Button* {
        return object && object->activeInHierarchy() ? object->getComponent<eng::Button>() : nullptr;
    };
    if (room->key > 0) {
        for (const eng::Ref<UIChestItem>& chest : room->items) {
            if (!chest || chest->isOpened) continue;
            if (eng::Button* button = chest->gameObject().getComponent<eng::Button>()) tapButton(*button);
            return;
        }
    }
    eng::Button* more = shownButton(room->goUnlockAll);
    eng::Button* next = shownButton(room->goContinue);
    eng::Button* decline = shownButton(room->goNoThanks);
    if (next) {
        tapButton(*next);
    } else if (more && acceptOffers_ && !askedForKeys_) {
        tapButton(*more);
        askedForKeys_ = held_;
    } else if (decline) {
        // Declined, or the video did not come.
        tapButton(*decline);
    } else if (held_) {
        release();
    }
}

void Autoplay::passScreens() {
    const UIManager& ui = *UIManager::instance;
    if (ui.chest && ui.chest->activeInHierarchy()) {
        playChestRoom();
        return;
    }
    for (const eng::Ref<eng::GameObject>* screen : {&ui.victory, &ui.defeat, &ui.unlock, &ui.shop}) {
        if (*screen && (*screen)->activeInHierarchy()) {
            if (!passOffer(**screen)) tapButtonIn(**screen);
            return;
        }
    }
}

bool Autoplay::passOffer(eng::GameObject& screen) {
    eng::GameObject* offer = nullptr;
    eng::GameObject* decline = nullptr;
    if (const UIClaim* claim = screen.getComponent<UIClaim>()) {
        offer = claim->trnButton.get();
        decline = claim->goNoThanks.get();
    } else if (const UISecondChance* chance = screen.getComponent<UISecondChance>()) {
        offer = chance->trnButton.get();
        decline = chance->goNoThanks.get();
    } else if (const UIUnlock* unlock = screen.getComponent<UIUnlock>()) {
        offer = unlock->trnButton.get();
        decline = unlock->goLoseIt.get();
    } else {
        return false;
    }
    auto shownButton = [](eng::GameObject* object) -> eng::Button* {
        return object && object->activeInHierarchy() ? object->getComponent<eng::Button>() : nullptr;
    };
    if (offerScreen_.get() != &screen) {
        offerScreen_ = eng::Ref<eng::GameObject>(&screen);
        offerFrames_ = 0;
    }
    ++offerFrames_;
    eng::Button* take = shownButton(offer);
    eng::Button* no = shownButton(decline);
    // Each video is asked for once; one that does not pay leaves the decline.
    const bool wanted = take && ((acceptOffers_ && tapsOf(*take) == 0) || (!no && offerFrames_ > kOfferOnlyFrames));
    eng::Button* choice = wanted ? take : no;
    if (!choice) {
        release();
        return true;
    }
    const bool pressedBefore = held_;
    tapButton(*choice);
    if (!pressedBefore && held_) countTap(*choice);
    return true;
}

// A tap is a press one frame and a release the next. Of the buttons of the screen that a tap at their
// middle would reach, the one tapped least this level: a button that leads nowhere (a video that does
// not come) gives way to the next.
void Autoplay::tapButtonIn(eng::GameObject& screen) {
    if (betweenTaps()) return;
    eng::Button* choice = nullptr;
    glm::vec2 spot{0.0f};
    int fewest = std::numeric_limits<int>::max();
    for (eng::Button* button : screen.getComponentsInChildren<eng::Button>()) {
        if (!button->interactable) continue;
        const auto* rect = button->gameObject().getComponent<eng::RectTransform>();
        if (!rect) continue;
        const glm::vec2 middle = rect->screenRect().center();
        if (eng::EventSystem::buttonAt(middle) != button) continue;
        const int taps = tapsOf(*button);
        if (taps < fewest) {
            fewest = taps;
            choice = button;
            spot = middle;
        }
    }
    if (!choice) return;
    countTap(*choice);
    press(spot);
}

// The finger lifts after a tap and rests a moment before the next one.
bool Autoplay::betweenTaps() {
    if (held_) {
        release();
        waitFrames_ = kBetweenTapsFrames;
        return true;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return true;
    }
    return false;
}

int Autoplay::tapsOf(const eng::Button& button) const {
    for (const auto& [tapped, taps] : taps_) {
        if (tapped.get() == &button) return taps;
    }
    return 0;
}

void Autoplay::countTap(eng::Button& button) {
    for (auto& [tapped, taps] : taps_) {
        if (tapped.get() == &button) {
            ++taps;
            return;
        }
    }
    taps_.emplace_back(eng::Ref<eng::Button>(&button), 1);
}

// A tap on this one button, the way tapButtonIn taps; nothing while something covers it.
void Autoplay::tapButton(eng::Button& button) {
    if (betweenTaps()) return;
    const auto* rect = button.gameObject().getComponent<eng::RectTransform>();
    if (!button.interactable || !rect) return;
    const glm::vec2 middle = rect->screenRect().center();
    if (eng::EventSystem::buttonAt(middle) == &button) press(middle);
}

// A new target: the reaction before the aim moves, and how far wide the first aim goes, both drawn.
void Autoplay::newTarget() {
    heldFrames_ = 0;
    reactionFrames_ = 0;
    aimError_ = glm::vec2(0.0f);
    if (skill_.reactionSeconds > 0.0f) {
        std::uniform_real_distribution<float> spread(0.5f, 1.5f);
        reactionFrames_ = std::lround(skill_.reactionSeconds * spread(random_) * 60.0f);
    }
    if (skill_.aimError > 0.0f) {
        std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
        std::uniform_real_distribution<float> reach(0.5f, 1.0f);
        const float angle = turn(random_);
        aimError_ = glm::vec2(std::cos(angle), std::sin(angle)) * (skill_.aimError * reach(random_) * screenSize().y);
    }
}

// The first aim's miss, shrinking to a third over each settle time the aim holds on the target.
glm::vec2 Autoplay::aimErrorNow() const {
    if (skill_.aimError <= 0.0f || skill_.settleSeconds <= 0.0f) return glm::vec2(0.0f);
    const float held = static_cast<float>(heldFrames_) / 60.0f;
    return aimError_ * std::pow(1.0f / 3.0f, held / skill_.settleSeconds);
}

void Autoplay::press(glm::vec2 at) {
    input_->pointerDown(at.x, at.y);
    pointer_ = at;
    held_ = true;
}

void Autoplay::moveTo(glm::vec2 at) {
    if (!held_) return;
    input_->pointerMove(at.x, at.y);
    pointer_ = at;
}

void Autoplay::release() {
    if (!held_) return;
    input_->pointerUp(pointer_.x, pointer_.y);
    held_ = false;
}

std::string resultLine(const Autoplay::LevelResult& r) {
    nlohmann::ordered_json line;
    line["level"] = r.level;
    line["mission"] = r.mission;
    line["won"] = r.won;
    line["health"] = r.shipHealth;
    line["frames"] = r.frames;
    line["kills"] = r.kills;
    line["hits"] = r.hits;
    line["coins"] = r.coins;
    line["keys"] = r.keys;
    line["claimed"] = r.claimed;
    return line.dump();
}

int runAutoplay(eng::Engine& engine, const Options& options, std::ostream& out) {
    Autoplay bot(engine, options.ads == "fill", options.skill, options.seed.value_or(0));
    std::ofstream results;
    if (!options.resultsFile.empty()) {
        results.open(options.resultsFile, std::ios::trunc);
        if (!results) {
            out << "autoplay: cannot write " << options.resultsFile << '\n';
            return 1;
        }
    }
    const bool screenshot = !options.screenshotFile.empty();
    // Without a number of levels the bot plays as long as a headless run lasts, in a window until it closes.
    const bool endless = options.levels || !engine.headless();
    const long long frames = options.frames.value_or(screenshot ? kDefaultScreenshotFrame : endless ? -1 : kDefaultFrames);
    const size_t levels = options.levels ? static_cast<size_t>(std::max(0, *options.levels)) : 0;
    size_t printed = 0;
    long long settling = 0;
    int exitCode = 0;

    for (long long frame = 0; frames < 0 || frame < frames; ++frame) {
        if (engine.quitRequested()) break;
        engine.step();
        bot.think();
        for (; printed < bot.results().size(); ++printed) {
            out << Autoplay::describe(bot.results()[printed]) << '\n';
            if (results.is_open()) results << resultLine(bot.results()[printed]) << '\n' << std::flush;
        }
        if (options.levels && bot.results().size() >= levels) {
            if (bot.nextLevelLoaded() || ++settling > kSettleFrames) break;
        }
        if (bot.framesOnScreens() > kStalledScreenFrames) {
            out << "autoplay: no way on from the screens after level " << bot.results().size() << '\n';
            exitCode = 1;
            break;
        }
        if (bot.framesInLevel() > kStalledLevelFrames) {
            out << "autoplay: level " << bot.results().size() + 1 << " stalled after " << bot.framesInLevel()
                << " frames\n";
            exitCode = 1;
            break;
        }
    }
    out.flush();

    if (screenshot && !eng::renderScreenshot(engine, options.screenshotFile, 0, screenshotRenderScale(options))) {
        exitCode = 1;
    }
    if (!options.levels) return exitCode;

    int won = 0, lost = 0, kills = 0, coins = 0, keys = 0, claimed = 0;
    long long playFrames = 0;
    for (const Autoplay::LevelResult& r : bot.results()) {
        (r.won ? won : lost) += 1;
        kills += r.kills;
        coins += r.coins;
        keys += r.keys;
        claimed += r.claimed;
        playFrames += r.frames;
    }
    Save saved;
    // What reached the disk, not what the game holds in memory: a save that failed shows here.
    const std::string stored = eng::PreferencesStore::readFromDisk(eng::DataFolder::current(), "save");
    const bool readable = static_cast<bool>(eng::Json::read(stored, saved));
    const int before = bot.results().empty() ? saved.levelCount : bot.results().front().level - 1;
    auto owned = [](const std::vector<bool>& flags) { return std::count(flags.begin(), flags.end(), true); };
    out << "total  levels " << bot.results().size() << "  won " << won << "  lost " << lost << "  kills " << kills
        << "  coins " << coins << "  keys " << keys << "  claimed " << claimed << "  frames " << playFrames
        << "  saved levelCount " << saved.levelCount << "  coins " << saved.currentMoney << "  keys " << saved.collectedKey
        << "  guns "
        << owned(saved.unlockedGun) << "  skins " << owned(saved.unlockedSkin) << "  themes " << owned(saved.unlockedTheme)
        << '\n';
    if (!readable || saved.levelCount != before + won) {
        out << "autoplay: the saved levelCount " << saved.levelCount << " disagrees with " << before << " + " << won
            << " levels won\n";
        exitCode = 1;
    }
    // Every coin paid and spent, and every key shot and spent, as the bot saw them, is in the save.
    const Autoplay::Ledger& ledger = bot.ledger();
    const std::int32_t money = ledger.moneyAtStart + ledger.moneyIn - ledger.moneyOut;
    const std::int32_t held = ledger.keysAtStart + ledger.keysIn - ledger.keysOut;
    if (ledger.known && (saved.currentMoney != money || saved.collectedKey != held)) {
        out << "autoplay: the saved coins " << saved.currentMoney << " and keys " << saved.collectedKey << " disagree with "
            << money << " and " << held << " seen\n";
        exitCode = 1;
    }
    return exitCode;
}

int runAutoplay(eng::Engine& engine, const Options& options) { return runAutoplay(engine, options, std::cout); }

}  // namespace app
