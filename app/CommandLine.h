// app/CommandLine: the deckgun command line, parsed into options or one clear error.
// Owns nothing but the parsed values; the driver acts on them.
// Parsed once at start-up, before any subsystem starts, so a bad argument changes nothing on disk.
// Whether a flag makes sense with the others (a screenshot and a window) is the driver's to decide.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string remoteConfig;
    std::optional<unsigned> seed;
    int screenWidth = 1080;
    int screenHeight = 2340;
    bool screenGiven = false;  // --screen was on the command line
    int windowWidth = 0;       // --window: the window's size in points for this run; 0 as kept
    int windowHeight = 0;
    float dpi = 420.0f;
    std::optional<long long> frames;
    bool autoplay = false;
    std::optional<int> levels;
    float skill = 1.0f;        // the bot's, from 0 (a first-time player) to 1 (its best)
    std::string resultsFile;   // the bot writes each level's result there as a JSON line
    bool dumpState = false;
    std::string recordFile;
    std::string replayFile;
    std::string screenshotFile;
    std::string ads = "fill";
    std::string testLevel;  // a mission kind's name: that kind's test level is played every time
    bool stats = false;        // the frame statistics over the game (F3 in the window)
    std::string frameLogFile;  // one line of frame times per frame
    std::optional<float> renderScale;  // the scene's share of its size; 0 is "auto"; none: as last kept
    bool verbose = false;
    bool editor = false;
    bool demo = false;
    bool help = false;
    bool version = false;
};

// The share of its size a screenshot draws the scene at: the one asked for, else whole.
inline float screenshotRenderScale(const Options& options) {
    return options.renderScale.value_or(0.0f) > 0.0f ? *options.renderScale : 1.0f;
}

struct ParseError {
    std::string message;  // one line naming the argument
};

std::variant<Options, ParseError> parseCommandLine(const std::vector<std::string>& args);

std::string usage();

}  // namespace app
