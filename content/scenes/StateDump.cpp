/*
 * Turns the state of the running game into JSON for a test or a maintainer to read. dumpGameState
 * writes the two manager singletons first, then, if an engine is running, the live enemies, the
 * pickups and the visible screens, each gathered by its own helper. The helpers build fresh values
 * and only read the game, so a dump changes nothing in play. A default-constructed ordered_json is
 * null and stands for "there is none", whereas lists start as arrays, so an empty list reads as []
 * and not as null. Keys keep the order in which they are assigned.
 */
#include "content/scenes/StateDump.h"

#include <typeinfo>
#include <utility>

#include "content/GameTuning.h"
#include "game/enemies/AirShip.h"
#include "game/enemies/Attacker.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/EnemyBoat.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/EnemyTower.h"
#include "game/enemies/Helicopter.h"
#include "game/enemies/HitPart.h"
#include "game/enemies/Kamikaze.h"
#include "game/enemies/Parachuter.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/pickups/DropBox.h"
#include "game/pickups/KeyDrop.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AdScreen.h"
#include "platform/storage/Json.h"
#include "ui/UIManager.h"

namespace content {
namespace {

// Starts from an explicit array so that an empty list still gives []. The position in the array is
// the index of the skin, gun or theme: {true, false} becomes [true, false].
nlohmann::ordered_json flags(const std::vector<bool>& values) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (bool value : values) out.push_back(value);
    return out;
}

// Three plain numbers in braces make a JSON array, [x, y, z], not an object.
nlohmann::ordered_json vec3(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Copies the progress fields under their own names. The two level lists are reduced to their sizes
// to keep the dump short.
nlohmann::ordered_json progressState(const LoadManager& p) {
    nlohmann::ordered_json out;
    out["gameSpeedMultiplier"] = p.gameSpeedMultiplier;
    out["currentMoney"] = p.currentMoney;
    out["enemyNames"] = p.enemyNames;
    out["defaultLevel"] = p.defaultLevel.size();
    out["collectedKey"] = p.collectedKey;
    out["keyDropAngle"] = p.keyDropAngle;
    out["keyPassedLevel"] = p.keyPassedLevel;
    out["bonusPerMission"] = p.bonusPerMission;
    out["bonusCounter"] = p.bonusCounter;
    out["isUsedRewardedBonus"] = p.isUsedRewardedBonus;
    out["levels"] = p.levels.size();
    // Holds ids, not positions, in the order of the level list; levels that aren't completed leave
    // no gap.
    nlohmann::ordered_json completed = nlohmann::ordered_json::array();
    for (const auto& level : p.levels) {
        if (level->completed) completed.push_back(level->levelId);
    }
    out["completedLevels"] = completed;
    out["targetKeyAmount"] = p.targetKeyAmount;
    out["keyPerLevel"] = p.keyPerLevel;
    out["levelCount"] = p.levelCount;
    out["unlockedSkin"] = flags(p.unlockedSkin);
    out["unlockedGun"] = flags(p.unlockedGun);
    out["unlockedTheme"] = flags(p.unlockedTheme);
    out["currentSkin"] = p.currentSkin;
    out["currentGun"] = p.currentGun;
    out["currentTheme"] = p.currentTheme;
    out["showMapIngame"] = p.showMapIngame;
    out["newWater"] = p.newWater;
    out["skipPlaneWaiting"] = p.skipPlaneWaiting;
    out["progressionMapEnabled"] = p.progressionMapEnabled;
    out["tapToPlay"] = p.tapToPlay;
    out["cursorScale"] = p.cursorScale;
    return out;
}

// Takes the controller by reference, so the caller must have checked that one exists.
nlohmann::ordered_json levelState(const GameManager& g) {
    nlohmann::ordered_json out;
    // The cast is there only to call transform() on a const controller; the position is read and
    // nothing is written.
    out["shipPosition"] = vec3(const_cast<GameManager&>(g).transform().position());
    out["planes"] = g.planes.size();
    out["shipHealth"] = g.shipHealth;
    out["gameOver"] = g.gameOver;
    out["gameStarted"] = g.gameStarted;
    out["levelMoney"] = g.levelMoney;
    // Null when no level is set, so a reader can tell that from a level with empty fields.
    out["currentLevel"] = g.currentLevel ? eng::Json::toValue(*g.currentLevel) : nlohmann::ordered_json();
    out["lastShipHealth"] = g.lastShipHealth;
    // Tells only whether a part is aimed at, not which one.
    out["targetedPart"] = static_cast<bool>(g.targetedPart);
    nlohmann::ordered_json killed = nlohmann::ordered_json::array();
    for (const DestroyAmount& entry : g.killed) killed.push_back(eng::Json::toValue(entry));
    out["killed"] = killed;
    out["isSecondChange"] = g.isSecondChange;
    out["shot"] = g.shot;
    return out;
}


// The kind of an enemy is its class; the dump names it as the code does.
const char* kindName(const EnemyPlane& plane) {
    // typeid on a reference to a polymorphic object gives its runtime class, so the base reference
    // is enough to tell a Bomber from a Kamikaze.
    const std::type_info& type = typeid(plane);
    const std::pair<const std::type_info*, const char*> kinds[] = {
        {&typeid(Attacker), "Attacker"},     {&typeid(Bomber), "Bomber"},       {&typeid(Kamikaze), "Kamikaze"},
        {&typeid(Helicopter), "Helicopter"}, {&typeid(AirShip), "AirShip"},     {&typeid(EnemyBoat), "EnemyBoat"},
        {&typeid(EnemyTower), "EnemyTower"}, {&typeid(Parachuter), "Parachuter"},
    };
    // The match is exact and ignores inheritance: a class derived from Bomber would not be found
    // here and would be named "EnemyPlane", like a plain EnemyPlane. A new enemy class needs its
    // own row in the table.
    for (const auto& [kind, name] : kinds) {
        if (type == *kind) return name;
    }
    return "EnemyPlane";
}

nlohmann::ordered_json partState(const HitPart& part) {
    nlohmann::ordered_json out;
    out["name"] = part.gameObject().name();
    out["health"] = part.PartHealth;
    out["destroyed"] = part.destroyed;
    return out;
}

// Every enemy still in the world and not dead: those the level counts, and those on their way in or out.
nlohmann::ordered_json enemiesState(const eng::Engine& engine) {
    // May be null; the enemies are then still listed, each with "counted" false.
    const GameManager* game = GameManager::instance.get();
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (EnemyPlane* plane : engine.findObjectsOfType<EnemyPlane>()) {
        if (plane->isDead) continue;
        nlohmann::ordered_json enemy;
        enemy["kind"] = kindName(*plane);
        // A copy of a template carries the template's name.
        enemy["name"] = plane->gameObject().name();
        enemy["position"] = vec3(plane->transform().position());
        enemy["isBoss"] = plane->isBoss;
        // True when this very object is in the controller's planes list, compared by address. With
        // planes A and B listed and A, B and C alive, C is dumped with "counted" false.
        bool counted = false;
        if (game) {
            for (const eng::Ref<EnemyPlane>& listed : game->planes) counted = counted || listed.get() == plane;
        }
        enemy["counted"] = counted;
        nlohmann::ordered_json parts = nlohmann::ordered_json::array();
        // Empty references are skipped, so "parts" can be shorter than hitParts and its indices
        // need not match.
        for (const eng::Ref<HitPart>& part : plane->hitParts) {
            if (part) parts.push_back(partState(*part));
        }
        enemy["parts"] = parts;
        out.push_back(enemy);
    }
    return out;
}

// Appends to the caller's array, so pickups of several types share one list and "kind" tells them
// apart. Pickup must be a component with a hitpoint reference.
template <class Pickup>
void addPickups(const eng::Engine& engine, const char* kind, nlohmann::ordered_json& out) {
    for (Pickup* pickup : engine.findObjectsOfType<Pickup>()) {
        nlohmann::ordered_json item;
        item["kind"] = kind;
        item["name"] = pickup->gameObject().name();
        item["position"] = vec3(pickup->transform().position());
        // Null when the pickup has no hitpoint, which keeps it distinct from a health of 0.
        item["health"] = pickup->hitpoint ? nlohmann::ordered_json(pickup->hitpoint->PartHealth) : nlohmann::ordered_json();
        out.push_back(item);
    }
}

// Asks for the state in the hierarchy, so a screen whose own flag is on but whose parent is off
// doesn't count; an unset reference doesn't either.
bool shows(const eng::Ref<eng::GameObject>& screen) { return screen && screen->activeInHierarchy(); }

// Bottom first: the start screen or the HUD, the end-of-level screens, the shop and the chest room
// over them, an advertisement over everything.
nlohmann::ordered_json screensState(const eng::Engine& engine) {
    // The order of the push_back calls is the stacking order: dumpGameState takes the last entry
    // as the top screen, so a new screen must be added at its right depth.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    if (engine.scenes().activeSceneName() == tuning::kLoaderScene) out.push_back("loading");
    const GameManager* game = GameManager::instance.get();
    if (const UIManager* ui = UIManager::instance.get()) {
        if (shows(ui->goDrag2Play)) out.push_back("start");
        // An active HUD alone is not enough: it is reported only once the level has started.
        if (game && game->gameStarted && shows(ui->ingameUI)) out.push_back("game");
        // Listed bottom to top. The table points at the manager's references instead of copying
        // them.
        const std::pair<const eng::Ref<eng::GameObject>*, const char*> screens[] = {
            {&ui->victory, "victory"}, {&ui->defeat, "defeat"}, {&ui->unlock, "unlock"},
            {&ui->shop, "shop"},       {&ui->chest, "chest"},
        };
        for (const auto& [screen, name] : screens) {
            if (shows(*screen)) out.push_back(name);
        }
    }
    // Comes last so that an advertisement ends up on top; the break keeps it to one entry however
    // many are playing.
    for (const eng::AdScreen* ad : engine.findObjectsOfType<eng::AdScreen>()) {
        if (ad->playing()) {
            out.push_back("advertisement");
            break;
        }
    }
    return out;
}

}  // namespace

void dumpGameState(nlohmann::ordered_json& state) {
    state["LoadManager"] = LoadManager::instance ? progressState(*LoadManager::instance) : nlohmann::ordered_json();
    state["GameManager"] = GameManager::instance ? levelState(*GameManager::instance) : nlohmann::ordered_json();
    // Without an engine there are no objects to search, so the remaining keys are left out
    // altogether, not set to null.
    if (!eng::Engine::running()) return;
    const eng::Engine& engine = eng::Engine::current();
    state["enemies"] = enemiesState(engine);
    nlohmann::ordered_json pickups = nlohmann::ordered_json::array();
    addPickups<KeyDrop>(engine, "KeyDrop", pickups);
    addPickups<DropBox>(engine, "DropBox", pickups);
    state["pickups"] = pickups;
    nlohmann::ordered_json screens = screensState(engine);
    // back() must not be called on an empty array, hence the test. For ["game", "victory"] the
    // value is "victory".
    state["screen"] = screens.empty() ? nlohmann::ordered_json() : screens.back();
    state["screens"] = screens;
}

}  // namespace content
