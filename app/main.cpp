// app/main: the deckgun executable: parses the command line and hands over to the driver.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Driver.h"
#include "app/LevelCheck.h"
#include "app/PlayerReport.h"
#include "app/Playtest.h"
#include "content/RenderTuning.h"
#include "content/demo/DemoScene.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/StateDump.h"

// The first argument alone can pick a tool, whose result becomes the exit code. Anything else goes
// to the option parser, where help wins over version and both return before the hooks are built.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The tuners' tools: each its own words after the program's name.
    if (!args.empty() && args[0] == "playtest") {
        // The link names the running binary whatever the working directory or argv[0] is;
        // read_symlink throws if it cannot be read.
        return app::playtestMain({args.begin() + 1, args.end()}, std::filesystem::read_symlink("/proc/self/exe"));
    }
    if (!args.empty() && args[0] == "levels") return app::levelsMain({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (!args.empty() && args[0] == "report") return app::reportMain({args.begin() + 1, args.end()});
    auto parsed = app::parseCommandLine(args);
    if (auto* error = std::get_if<app::ParseError>(&parsed)) {
        std::cerr << error->message << '\n';
        return 2;
    }
    // The error case must have returned by now, or this get would throw. The reference points into
    // parsed, which outlives the run.
    const app::Options& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "deckgun " << DECKGUN_VERSION << '\n';
        return 0;
    }
    app::GameHooks hooks;
    hooks.renderScale = content::tuning::renderScale();
    // The demo leaves dumpState at its default. The game's lambda takes the test level from the
    // options it is called with, not from a capture.
    if (options.demo) {
        hooks.registerScenes = [](eng::Engine& engine, const app::Options&) { content::registerDemoScene(engine); };
        hooks.firstScene = content::kDemoSceneName;
    } else {
        hooks.registerScenes = [](eng::Engine& engine, const app::Options& o) { content::registerScenes(engine, o.testLevel); };
        hooks.firstScene = content::firstScene();
        hooks.dumpState = content::dumpGameState;
    }
    return app::run(options, hooks);
}
