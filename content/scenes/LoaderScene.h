// content/scenes/LoaderScene: the small scene that comes first and loads the game scene.
// Owns nothing after the build: a loading bar on a canvas, the GameLoad that fills it, and the
// SDKManager that starts the social and attribution SDKs. Built once at start-up; replaced by the game
// scene when that has loaded. In a window, starts the worker that makes the run's sounds and pictures
// meanwhile.
// Which game scene (normal or toon) is GameLoad's choice.
#pragma once

namespace content {

void buildLoaderScene();

}  // namespace content
