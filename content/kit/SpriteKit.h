// content/kit/SpriteKit: every picture of the game's UI, drawn by code into one atlas at start-up.
// Owns the atlas and its sprites for the whole run; screens and templates copy the sprites they show.
// Built on first use (a fraction of a second; in a window the loader has a worker build it), never
// per frame.
// Icons and silhouettes are white over a soft shadow, to be tinted by an image's colour; buttons,
// coins, keys and chests carry their own colours. Where each picture goes is the scenes' choice.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/Sprite.h"
#include "platform/canvas/SpriteAtlas.h"

namespace content {

class SpriteKit {
public:
    static const SpriteKit& get();
    SpriteKit(const SpriteKit&) = delete;
    SpriteKit& operator=(const SpriteKit&) = delete;

    const eng::Image& atlas() const { return atlas_.image(); }
    // Every sprite by name, for the tests and a look at the whole sheet.
    std::vector<std::pair<std::string, eng::Sprite>> all() const;

private:
    SpriteKit();
    eng::SpriteAtlas atlas_;

public:
    // Icons, 128 x 128.
    eng::Sprite settings, shop, soundOn, soundOff, hapticOn, hapticOff, play, close, back;
    // Rounded glossy buttons, 192 x 96, sliced so they stretch to any width.
    eng::Sprite buttonGreen, buttonBlue, buttonOrange, buttonRed, buttonYellow, buttonGrey;
    // Rounded panels (white to tint, and a dark see-through backing), sliced.
    eng::Sprite panel, panelDark;
    // A bar: the frame, sliced, and the fill drawn in the same box, to fill over it (its end stays round).
    eng::Sprite barFrame, barFill;
    // Rewards and marks.
    eng::Sprite key, keySlot, coin, chestClosed, chestOpen, gift, medal, star, lock, rays;
    eng::Sprite skull, deadMark, crosshair, hitMarker, circle;
    // The enemies as their target icons show them.
    eng::Sprite fighterIcon, bomberIcon, kamikazeIcon, helicopterIcon, airshipIcon, boatIcon, towerIcon,
        parachuteIcon;
    eng::Sprite shipBadge, pause, finger;  // the HUD's ship, the pause button, the first level's fingertip
};

}  // namespace content
