#include "app/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/WatchedInput.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LoadManager.h"
#include "game/flow/Save.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "platform/storage/PreferencesStore.h"

namespace app {
namespace {

// After the last level the bot waits this long for the reload that pays out and saves.
constexpr long long kSettleFrames = 600;
// No level of the game lasts ten minutes of play.
constexpr long long kStalledLevelFrames = 60LL * 60 * 10;
// Nor does a player spend two minutes on the screens between two levels.
constexpr long long kStalledScreenFrames = 60LL * 60 * 2;
constexpr long long kDefaultScreenshotFrame = 60;
constexpr long long kDefaultFrames = 600;

// What the bot was waiting for, when it says.
std::string waitingNote(const Autoplay& bot) {
    const std::string waiting = bot.waitingFor();
    return waiting.empty() ? std::string() : " (waiting for " + waiting + " to take a tap)";
}

}  // namespace

Autoplay::Autoplay(eng::Engine& engine, bool acceptOffers, float skill, unsigned seed)
    : Autoplay(engine, std::make_unique<eng::ScriptedInput>(), acceptOffers, skill, seed) {}

Autoplay::Autoplay(eng::Engine& engine, std::unique_ptr<eng::ScriptedInput> input, bool acceptOffers, float skill,
                   unsigned seed)
    : engine_(engine),
      habits_(content::bot::habits()),
      finger_(*input, habits_.betweenTapsFrames),
      levelSight_(engine),
      gunner_(levelSight_, finger_, skill, seed),
      walker_(screens_, finger_, acceptOffers) {
    // With --record the bot's own input goes to the file, to be played back without the bot; in a
    // window it takes the person's place while the window still answers its close button.
    installPlayedInput(engine_.input(), std::move(input));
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
    if (!game || !screens_.up()) {
        finger_.release();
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
        finger_.rest(habits_.lookAtStartFrames);
        gunner_.newLevel();
        walker_.newLevel();
        finger_.release();
    }
    followLevel(*game);
}

void Autoplay::followLevel(const GameManager& game) {
    if (phase_ != Phase::Ended) ++levelFrames_;
    switch (phase_) {
        case Phase::Waiting:
            return;
        case Phase::Starting:
            if (walker_.visitShop(game)) return;
            startLevel(game);
            return;
        case Phase::Playing: {
            const bool won = screens_.shows("victory");
            const bool lost = screens_.shows("defeat");
            if (won || lost) {
                endLevel(game, won);
                return;
            }
            ++playFrames_;
            if (game.shipHealth < lastShipHealth_) ++levelHits_;
            lastShipHealth_ = game.shipHealth;
            if (game.gameOver) {
                finger_.release();
                return;
            }
            gunner_.play(game);
            return;
        }
        case Phase::Ended:
            // A watched second chance takes the level up again where it was lost.
            if (ended_ && !ended_->won && !game.gameOver && !screens_.shows("defeat")) {
                ended_.reset();
                walker_.resumed();
                phase_ = Phase::Playing;
                return;
            }
            ++screenFrames_;
            walker_.passScreens();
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
    // A player looks at a new screen for a moment before tapping it.
    finger_.rest(habits_.lookAtScreenFrames);
    finger_.release();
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
        mission_ = levelTypeName(game.currentLevel->levelType);
        phase_ = Phase::Playing;
        lastShipHealth_ = game.shipHealth;
        return;
    }
    walker_.startLevel();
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
        if (!bot.fault().empty()) {
            out << "autoplay: " << bot.fault() << '\n';
            exitCode = 1;
            break;
        }
        if (bot.framesOnScreens() > kStalledScreenFrames) {
            out << "autoplay: no way on from the screens after level " << bot.results().size() << waitingNote(bot) << '\n';
            exitCode = 1;
            break;
        }
        if (bot.framesInLevel() > kStalledLevelFrames) {
            out << "autoplay: level " << bot.results().size() + 1 << " stalled after " << bot.framesInLevel() << " frames"
                << waitingNote(bot) << '\n';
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
