// app/Autoplay: the bot that plays Deck Gun through the same input path as a person.
// Owns its scripted input source (installed on the engine's Input), its eyes, its choices and its
// finger (app/bot/), and the record of the levels it has played. Between two frames it looks at the
// scene, as a player looks at the screen, and pushes the next frame's pointer: a drag that starts the
// level, the aim dragged onto an enemy part and held while the crosshair is on it (falling keys and
// supply boxes first), taps on the buttons the screens name after a level: the videos offered when
// ads fill, else the declines. It spends as a player would: a gun from the shop whenever the coins
// reach its price, every key in the chest room. It never sets game state: what the drag and the taps
// do is the game's.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/bot/Finger.h"
#include "app/bot/Gunner.h"
#include "app/bot/LevelSight.h"
#include "app/bot/ScreenSight.h"
#include "app/bot/ScreenWalker.h"
#include "content/bot/BotHabits.h"
#include "platform/core/Ref.h"

class GameManager;
namespace eng {
class Engine;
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

    // A button a screen was found to lack, the bot being unable to go on without it; empty while
    // there is none.
    const std::string& fault() const { return screens_.fault(); }
    // The button the bot last wanted on a screen and could not tap; empty when none.
    std::string waitingFor() const { return walker_.waitingFor(); }

private:
    enum class Phase { Waiting, Starting, Playing, Ended };

    Autoplay(eng::Engine& engine, std::unique_ptr<eng::ScriptedInput> input, bool acceptOffers, float skill, unsigned seed);
    void followLevel(const GameManager& game);
    void startLevel(const GameManager& game);
    void followProgress();
    void endLevel(const GameManager& game, bool won);

    eng::Engine& engine_;
    const content::bot::HabitsRow& habits_;
    bot::Finger finger_;
    bot::ScreenSight screens_;
    bot::LevelSight levelSight_;
    bot::Gunner gunner_;
    bot::ScreenWalker walker_;

    eng::Ref<GameManager> game_;  // the level being followed
    Phase phase_ = Phase::Waiting;
    std::int32_t level_ = 0;
    std::string mission_;
    long long levelFrames_ = 0;
    long long playFrames_ = 0;
    long long screenFrames_ = 0;
    std::vector<LevelResult> results_;
    // The level that ended, reported once the next level loads (its payout known) and dropped if a
    // second chance takes it up again.
    std::optional<LevelResult> ended_;
    std::int32_t levelKeys_ = 0;  // keys shot down in the level being played
    std::int32_t levelHits_ = 0;  // falls of the ship's health in the level being played
    Ledger ledger_;
    std::int32_t moneySeen_ = 0;
    std::int32_t keysSeen_ = 0;
    int loadsAtResult_ = -1;
    float lastShipHealth_ = 0.0f;
};

// One level's result as one JSON line, for tools that read --results files.
std::string resultLine(const Autoplay::LevelResult& result);

// --autoplay: the bot plays until --levels N levels have ended (each one reported on `out` as it
// ends, then a total line), or --frames N frames have passed; with --screenshot it stops at
// --frames (60 by default) and saves the picture; --results FILE gets each level's result as a JSON
// line. Exit 0; 1 when a level stalls, a screen lacks a button the bot needs, the picture cannot be
// made or the saved progress disagrees with the levels won.
int runAutoplay(eng::Engine& engine, const Options& options, std::ostream& out);
int runAutoplay(eng::Engine& engine, const Options& options);

}  // namespace app
