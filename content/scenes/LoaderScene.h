// content/scenes/LoaderScene: the small scene that comes first and loads the game scene.
// Owns nothing after the build: a loading bar on a canvas and the GameLoad that fills it.
// Built once at start-up; replaced by the game scene when that has loaded.
// Which game scene (normal or toon) is GameLoad's choice.
#pragma once

namespace content {

void buildLoaderScene();

}  // namespace content
