// content/demo/DemoScene: sea, sky, planes with trails, tracers, a boat, smoke, sparks, a route and a canvas.
// Owns nothing after it is built: the scene holds its objects, the renderers hold meshes and materials.
// Built when "Demo" is loaded (`deckgun --demo`); it sets the rendering resolution as the game does.
// Shows every renderer feature at once; what the game's scenes look like is their builders' choice.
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
