// app/Driver: runs deckgun as the command line asks: in a window, or headless as fast as it goes.
// Owns the engine for the run, the data folder choice, the log file and the input source.
// Called once from main after the command line parsed; returns the process's exit code.
// What the game builds is content/'s: the driver only knows the hooks in GameHooks.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/CommandLine.h"
#include "platform/render/RenderScaler.h"

namespace eng {
class Engine;
}

namespace app {

// What the game gives the driver. Empty hooks run an empty scene.
struct GameHooks {
    std::function<void(eng::Engine&, const Options&)> registerScenes;
    std::string firstScene;
    std::function<void(nlohmann::ordered_json&)> dumpState;
    // How the window lowers and raises the scene's render scale; none keeps it where it is set.
    std::optional<eng::RenderScaleTuning> renderScale;
};

// What the flags ask for (the bot's summary, the state dump) goes to `out`; errors to standard error.
int run(const Options& options, const GameHooks& hooks, std::ostream& out);
int run(const Options& options, const GameHooks& hooks);

// The engine's part of --dump-state: frame, game time, scene name, object count.
nlohmann::ordered_json engineState(const eng::Engine& engine);

}  // namespace app
