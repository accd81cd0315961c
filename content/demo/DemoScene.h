// content/demo/DemoScene: a scene that shows every renderer feature at once: `deckgun --demo`.
// Owns nothing after it is built: the scene holds its objects, the shared meshes and materials are
// held by their renderers.
// Built by the scene manager when "Demo" is loaded; sets the rendering resolution as the game does.
// Sea and sky, low-poly planes with trails, a boat, tracers, a tower, smoke, sparks, splashes,
// a painted route, clouds; over it a canvas with a title, a filling gauge and a button.
#pragma once

namespace eng {
class Engine;
}

namespace content {

struct DemoOptions {
    int trails = 12;       // two per plane up to six planes; the rest are tracers thrown from the boat
    int particles = 500;   // live particles in steady play: smoke, sparks and splashes
};

inline constexpr const char* kDemoSceneName = "Demo";

// Registers the scene "Demo" on the engine's scene manager.
void registerDemoScene(eng::Engine& engine, const DemoOptions& options = {});
// Builds the demo into the scene being built now (the registered builder calls this).
void buildDemoScene(const DemoOptions& options);

}  // namespace content
