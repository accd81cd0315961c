// game/flow/GameLoad: the loader scene's one component: brings up the game scene behind a loading bar.
// Owns the choice between the normal and the toon-style game scene (remote flag "isToony").
// Before its first frame it sets the target frame rate and starts loadGame; the game scene replaces
// the loader holdSeconds after the load reaches 0.9. The bar runs over the whole wait: the load fills
// its first share, the hold the rest, so it never rests. What the game scene holds is content/'s.
#pragma once

#include <string>

#include "platform/canvas/UIImage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameLoad : public eng::Component {
public:
    std::string gameScene;
    std::string toonScene;
    eng::Ref<eng::UIImage> loadbar;
    float loadbarLoadShare = 0.9f;  // how much of the bar the load itself fills; the hold fills the rest
    float holdSeconds = 0.0f;       // the loaded game waits this long, the bar filling, before it shows
    int targetFrameRate = 0;

protected:
    void start() override;

private:
    eng::Routine loadGame();
};
