/*
 * Turns the argument list into an Options value, stopping at the first argument that does not fit.
 * Two tables drive the parse: one maps a switch to the bool it sets, the other maps a flag that
 * takes a value to a function that checks and stores it. One loop splits each argument into flag
 * and value and looks the flag up in both. The rules between flags run after the loop, so the
 * order on the command line does not matter to them. The help text is written by hand beside the
 * tables and has to be changed along with them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

// Succeeds only when the whole text is one number that fits T. Reaching the end of the text is
// part of the test: "12abc" stops at 'a' and fails, although out already holds 12. Empty text, a
// leading space or plus sign, and a minus sign for an unsigned T fail as well, as does a number
// too large for T.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x', so "1080x2340" gives 1080 and 2340, while "1080x2340x3" fails because
// "2340x3" is not a whole number. Both sides must lie between 64 and 16384. On failure w and h may
// already have been overwritten; the callers drop the options then.
bool parseScreen(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 16384 && h <= 16384;
}

}  // namespace

// The defaults quoted here are plain text: the screen size and density repeat the initial values
// in Options, the frame counts repeat constants in the driver and the bot's run. The playtest,
// report and levels forms have no entry in the parser's tables, so parseCommandLine answers them
// with an unknown argument error.
std::string usage() {
    return "usage: deckgun [--headless] [--data-dir DIR] [--remote-config FILE] [--seed N] [--screen WxH]\n"
           "               [--window WxH] [--dpi N] [--frames N] [--autoplay] [--levels N] [--skill S]\n"
           "               [--results FILE] [--dump-state] [--record FILE] [--replay FILE] [--screenshot FILE]\n"
           "               [--ads MODE] [--test-level MISSION] [--stats] [--frame-log FILE] [--render-scale S]\n"
           "               [--verbose] [--editor] [--demo] [--help] [--version]\n"
           "       deckgun playtest FILE [--seeds N] [--skills S,S,...] [--levels K] [--jobs J] [--out DIR]\n"
           "                        [--against OTHER]\n"
           "       deckgun report DIR [--out DIR]\n"
           "       deckgun levels check FILE | deckgun levels built-in\n"
           "\n"
           "  --headless          no window, GL or audio; 60 frames a second of game time, as fast as it goes\n"
           "  --data-dir DIR      where saves, settings and logs live (default $XDG_DATA_HOME/deckgun)\n"
           "  --remote-config F   remote settings as a JSON object (default remote-config.json in the data dir)\n"
           "  --seed N            seed of the gameplay random source\n"
           "  --screen WxH        the virtual phone screen (default 1080x2340); one wider than 9:16, landscape\n"
           "                      or square, shows the portrait game whole in its middle, bars either side\n"
           "  --dpi N             its density (default 420)\n"
           "  --window WxH        open the window this size in points (default: as the last run left it)\n"
           "  --frames N          stop after N frames (headless default 600)\n"
           "  --autoplay          a bot plays through the same input path as a person (in a window too)\n"
           "  --levels N          with --autoplay: stop after N levels and print a summary\n"
           "  --skill S           with --autoplay: how well the bot plays, 0 to 1 (default 1, its best):\n"
           "                      0 a first-time player (slow to see a new enemy, wide of it, a slow drag,\n"
           "                      hopping between targets), 0.5 a player of a few evenings, 1 no delay, no\n"
           "                      miss, the fastest drag; its draws follow --seed\n"
           "  --results FILE      with --autoplay: each level's result as a JSON line in FILE\n"
           "  --dump-state        print the game's state as one JSON object at exit: the progress, the\n"
           "                      level, every live enemy and pickup, the screen on top\n"
           "  --record FILE       write every frame's input to FILE\n"
           "  --replay FILE       play the input in FILE instead of the mouse, frame by frame; Escape in\n"
           "                      it ends the run\n"
           "  --screenshot FILE   render frame N (--frames, default 60) to a PNG and exit\n"
           "  --ads MODE          what the advertisement simulator does: fill, nofill, fail or skip\n"
           "  --test-level M      play the test level of one mission kind every time: EliminateAllTargets,\n"
           "                      DestroyAmountOf, Survive or BonusAirdrop\n"
           "  --stats             show fps and where a frame's time goes (game, scene, ui, present, wait);\n"
           "                      F3 shows and hides them in the window\n"
           "  --frame-log FILE    write one line per frame: its number and each part's milliseconds\n"
           "  --render-scale S    draw the 3-D scene at S (0.25 to 1) of its size, the UI staying sharp, or\n"
           "                      'auto' (the default): lowered while frames run late; kept for next runs\n"
           "  --verbose           echo the whole log (always in deckgun.log) to the terminal, not only errors\n"
           "  --editor            report the engine's editor as running\n"
           "  --demo              show the renderer's demo scene instead of the game\n"
           "  --help, --version\n"
           "\n"
           "In the window: drag to aim, hold to fire; F11 full screen; F3 frame statistics; Escape quits. The\n"
           "window can take any size or shape, the game stays portrait in it; its size is kept for the next run.\n";
}

std::variant<Options, ParseError> parseCommandLine(const std::vector<std::string>& args) {
    Options o;
    // The pointers lead into o, so o has to stay in place while the loop runs.
    const std::map<std::string, bool*> switches = {
        {"--headless", &o.headless}, {"--autoplay", &o.autoplay}, {"--dump-state", &o.dumpState},
        {"--editor", &o.editor},     {"--demo", &o.demo},         {"--help", &o.help},
        {"--version", &o.version},   {"--verbose", &o.verbose},   {"--stats", &o.stats},
    };
    using Setter = std::function<bool(const std::string&)>;
    // Each setter returns whether the value was acceptable. It may store a bad value before saying
    // no, which does no harm because the parse then returns the error instead of o. The optional
    // fields are filled only after a successful parse, so a given "--seed 0" stays distinct from
    // no seed.
    const std::map<std::string, Setter> valued = {
        {"--data-dir", [&](const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--remote-config", [&](const std::string& v) { o.remoteConfig = v; return !v.empty(); }},
        {"--seed", [&](const std::string& v) { unsigned s; return parseNumber(v, s) && (o.seed = s, true); }},
        {"--screen", [&](const std::string& v) { return (o.screenGiven = parseScreen(v, o.screenWidth, o.screenHeight)); }},
        {"--window", [&](const std::string& v) { return parseScreen(v, o.windowWidth, o.windowHeight); }},
        {"--dpi", [&](const std::string& v) { return parseNumber(v, o.dpi) && o.dpi > 0 && o.dpi < 10000; }},
        {"--frames", [&](const std::string& v) { long long n; return parseNumber(v, n) && n > 0 && (o.frames = n, true); }},
        {"--levels", [&](const std::string& v) { int n; return parseNumber(v, n) && n > 0 && (o.levels = n, true); }},
        {"--skill", [&](const std::string& v) { return parseNumber(v, o.skill) && o.skill >= 0.0f && o.skill <= 1.0f; }},
        {"--results", [&](const std::string& v) { o.resultsFile = v; return !v.empty(); }},
        {"--record", [&](const std::string& v) { o.recordFile = v; return !v.empty(); }},
        {"--replay", [&](const std::string& v) { o.replayFile = v; return !v.empty(); }},
        {"--screenshot", [&](const std::string& v) { o.screenshotFile = v; return !v.empty(); }},
        {"--ads", [&](const std::string& v) {
             // The driver dereferences the result of parseAdMode on this string without a check,
             // so a mode accepted here must be one that parseAdMode knows.
             o.ads = v;
             return v == "fill" || v == "nofill" || v == "fail" || v == "skip";
         }},
        {"--frame-log", [&](const std::string& v) { o.frameLogFile = v; return !v.empty(); }},
        {"--render-scale", [&](const std::string& v) {
             // For "auto" s stays 0, which is how Options marks the automatic scale. A typed "0"
             // is below 0.25 and refused, so the two cannot be confused.
             float s = 0.0f;
             if (v != "auto" && !(parseNumber(v, s) && s >= 0.25f && s <= 1.0f)) return false;
             o.renderScale = s;
             return true;
         }},
        {"--test-level", [&](const std::string& v) {
             o.testLevel = v;
             return v == "EliminateAllTargets" || v == "DestroyAmountOf" || v == "Survive" || v == "BonusAirdrop";
         }},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool hasInlineValue = false;
        // "--seed=7" becomes the flag "--seed" and the value "7". Only the first '=' splits, so a
        // value such as a path may contain more of them.
        if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            hasInlineValue = true;
        }
        if (auto s = switches.find(flag); s != switches.end()) {
            if (hasInlineValue) return ParseError{"deckgun: " + flag + " takes no value"};
            *s->second = true;
            continue;
        }
        auto v = valued.find(flag);
        if (v == valued.end()) return ParseError{"deckgun: unknown argument '" + args[i] + "' (see --help)"};
        // "--data-dir=" counts as having a value, an empty one, which its setter refuses; without
        // the separate bool the next argument would be swallowed instead.
        if (!hasInlineValue) {
            if (i + 1 >= args.size()) return ParseError{"deckgun: " + flag + " needs a value"};
            // The next argument is taken whatever it looks like, so "--levels -3" is reported as a
            // bad value for --levels. Advancing i keeps the loop from reading it again as a flag.
            value = args[++i];
        }
        // A flag given twice keeps its last value, since each setter overwrites.
        if (!v->second(value)) return ParseError{"deckgun: bad value '" + value + "' for " + flag};
    }
    // Both names are empty by default and therefore equal; the size test lets a run without either
    // flag through.
    if (o.recordFile.size() && o.recordFile == o.replayFile) {
        return ParseError{"deckgun: --record and --replay cannot name the same file"};
    }
    if (o.levels && !o.autoplay) {
        return ParseError{"deckgun: --levels counts the bot's levels and needs --autoplay"};
    }
    // The bot installs its own scripted input as the source being played, which leaves no place
    // for a replay.
    if (o.autoplay && !o.replayFile.empty()) {
        return ParseError{"deckgun: --replay cannot be used with --autoplay: the bot plays its own input"};
    }
    return o;
}

}  // namespace app
