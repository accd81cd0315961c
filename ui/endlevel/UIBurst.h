// ui/endlevel/UIBurst: a burst of sparkles on the canvas, thrown out from the middle and fading.
// Owns nothing but its pieces, images laid out by the scene and hidden until played.
// Played by the gift box as it opens; each play starts every piece again from the middle.
// Particle systems are drawn under the canvas, so on a screen the sparkles are images.
#pragma once

#include <vector>

#include "platform/canvas/UIImage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIBurst : public eng::Component {
public:
    std::vector<eng::Ref<eng::UIImage>> pieces;
    float distance = 260.0f;  // canvas units the pieces fly out
    float seconds = 0.6f;

    void play();
    bool isPlaying() const { return playing; }

protected:
    void awake() override;  // pieces hidden

private:
    bool playing = false;
};
