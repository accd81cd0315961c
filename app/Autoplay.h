// app/Autoplay: the bot that plays Deck Gun through the same input path as a person.
// Owns its scripted input source (installed on the engine's Input) and the record of the levels it
// has played. Between two frames it looks at the scene, as a player looks at the screen, and pushes
// the next frame's pointer: a drag that starts the level, the aim dragged onto an enemy part and held
// while the crosshair is on it (falling keys and supply boxes first), taps on the buttons of the
// screens after a level: the videos offered when ads fill, else the declines. It spends as a
// player would: a gun from the shop whenever the coins reach its price, every key in the chest room.
// It never sets game state: what the drag and the taps do is the game's.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/CommandLine.h"
#include "content/bot/BotSkill.h"
#include "platform/core/Ref.h"

class EnemyPlane;
class GameManager;
class HitPart;
namespace eng {
class Button;
class Engine;
class GameObject;
class ScriptedInput;
}  // namespace eng

namespace app {

class Autoplay {
public:
    struct LevelResult {
        std::int32_t level = 0;  // the level number shown to the player (levels won before it + 1)
        std::string mission;
        bool won = false;
        std::int32_t kills = 0;
        std::int32_t coins = 0;  // earned in the level
        long long frames = 0;    // from the start of play to the end screen
        float shipHealth = 0.0f;
        std::int32_t keys = 0;     // keys shot down in the level
        std::int32_t claimed = 0;  // coins paid into the player's money on the screens after it
        std::int32_t hits = 0;     // times the ship's health fell during the level
    };

    // With `acceptOffers` it watches the videos the screens offer (the claim's x3, the second chance,
    // the unlock offer, the chest room's six more keys); without, it declines them.
    // `skill` from 0 (a first-time player) to 1 (the bot at its best) picks its row of the skill table;
    // its reaction times and aim errors are drawn from a source of its own seeded with `seed`, so a run
    // plays the same every time and the game's own random draws are left as they are.
    explicit Autoplay(eng::Engine& engine, bool acceptOffers = false, float skill = 1.0f, unsigned seed = 0);

    // Looks at the frame just stepped and pushes the input of the next one.
    void think();
    const std::vector<LevelResult>& results() const { return results_; }
    // Frames since the current level was set up and not yet ended.
    long long framesInLevel() const { return levelFrames_; }
    // Frames on the screens since the last level ended.
    long long framesOnScreens() const { return phase_ == Phase::Ended ? screenFrames_ : 0; }
    // The level now being played has loaded since the last result (or there was none yet).
    bool nextLevelLoaded() const;
    // What the bot saw happen to the player's coins and keys since it started; the saved progress must
    // come to the same.
    struct Ledger {
        bool known = false;
        std::int32_t moneyAtStart = 0, keysAtStart = 0;
        std::int32_t moneyIn = 0, moneyOut = 0;  // every rise and fall of currentMoney
        std::int32_t keysIn = 0, keysOut = 0;    // keys shot down; keys spent in the chest room
    };
    const Ledger& ledger() const { return ledger_; }

    static std::string describe(const LevelResult& result);

private:
    enum class Phase { Waiting, Starting, Playing, Ended };

    void followLevel(const GameManager& game);
    void startLevel(const GameManager& game);
    void play(const GameManager& game);
    void passScreens();
    // The claim, the second chance and the unlock offer: the offer's video when offers are accepted,
    // else the decline once it shows.
    bool passOffer(eng::GameObject& screen);
    void followProgress();
    void endLevel(const GameManager& game, bool won);
    // Before a level starts: into the shop when the coins buy a gun, the coin unlock, out again.
    bool visitShop(const GameManager& game);
    void playChestRoom();
    void tapButton(eng::Button& button);
    eng::Ref<HitPart> chooseTarget(const GameManager& game);
    eng::Ref<EnemyPlane> nearestEnemy(const GameManager& game) const;
    bool clearPoint(const GameManager& game, const HitPart& part, glm::vec3& local) const;
    void aimAt(const GameManager& game, const glm::vec3& world);
    glm::vec3 sightPointFor(const GameManager& game, const glm::vec3& world) const;
    glm::vec3 muzzlePosition(const GameManager& game) const;
    void turnToward(const GameManager& game, const glm::vec3& world);
    static float yawToward(const GameManager& game, const glm::vec3& world);
    void tapButtonIn(eng::GameObject& screen);
    bool betweenTaps();  // true while the finger lifts or rests after a tap
    int tapsOf(const eng::Button& button) const;
    void countTap(eng::Button& button);
    void newTarget();
    glm::vec2 aimErrorNow() const;
    void press(glm::vec2 at);
    void moveTo(glm::vec2 at);
    void release();

    eng::Engine& engine_;
    eng::ScriptedInput* input_ = nullptr;

    eng::Ref<GameManager> game_;  // the level being followed
    Phase phase_ = Phase::Waiting;
    std::int32_t level_ = 0;
    std::string mission_;
    long long levelFrames_ = 0;
    long long playFrames_ = 0;
    long long screenFrames_ = 0;
    long long waitFrames_ = 0;  // frames to let pass before the next tap or drag
    bool held_ = false;
    glm::vec2 pointer_{0.0f};
    eng::Ref<HitPart> target_;
    glm::vec3 aimLocal_{0.0f};  // the point of the target aimed at, in the target's own space
    bool targetIsPickup_ = false;  // a falling key or box: fired at only while the crosshair's line is on it
    glm::vec3 lastTargetPosition_{0.0f};
    bool lastTargetKnown_ = false;
    bool acceptOffers_ = false;
    bool shopVisited_ = false;  // this level's start screen has been to the shop once
    bool shopTap_ = false;      // the finger is down on the start screen's shop button
    bool askedForKeys_ = false; // the chest room's video has been asked for this level
    glm::vec2 lastAim_{0.0f};
    bool lastAimKnown_ = false;
    std::vector<std::pair<eng::Ref<eng::Button>, int>> taps_;  // the buttons tapped this level, how often
    std::vector<LevelResult> results_;
    // The level that ended, reported once the next level loads (its payout known) and dropped if a
    // second chance takes it up again.
    std::optional<LevelResult> ended_;
    std::int32_t levelKeys_ = 0;  // keys shot down in the level being played
    std::int32_t levelHits_ = 0;  // falls of the ship's health in the level being played
    eng::Ref<eng::GameObject> offerScreen_;  // the offer on screen, and the frames it has been up
    long long offerFrames_ = 0;
    Ledger ledger_;
    std::int32_t moneySeen_ = 0;
    std::int32_t keysSeen_ = 0;
    int loadsAtResult_ = -1;
    content::bot::SkillRow skill_;
    std::mt19937 random_;
    long long reactionFrames_ = 0;  // frames still to pass before the aim moves onto the new target
    long long heldFrames_ = 0;      // frames the aim has been on the present target
    glm::vec2 aimError_{0.0f};      // the first aim's miss on the present target, in screen pixels
    float lastShipHealth_ = 0.0f;
};

// One level's result as one JSON line, for tools that read --results files.
std::string resultLine(const Autoplay::LevelResult& result);

// --autoplay: the bot plays until --levels N levels have ended (each one reported on `out` as it
// ends, then a total line), or --frames N frames have passed; with --screenshot it stops at
// --frames (60 by default) and saves the picture; --results FILE gets each level's result as a JSON
// line. Exit 0; 1 when a level stalls, the picture cannot
// be made or the saved progress disagrees with the levels won.
int runAutoplay(eng::Engine& engine, const Options& options, std::ostream& out);
int runAutoplay(eng::Engine& engine, const Options& options);

}  // namespace app
