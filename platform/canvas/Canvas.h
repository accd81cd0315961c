// platform/canvas/Canvas: a layer of UI drawn over the 3-D scene, with its sorting order.
// Owns no graphics: it marks the root of a subtree whose graphics the collector draws together.
// A root canvas places itself over the whole virtual screen each time the layout is read.
// Drawing order across canvases and the quads themselves are CanvasCollector's.
#pragma once

#include <vector>

#include "platform/canvas/Rect.h"
#include "platform/core/Component.h"

namespace eng {

class Canvas : public Component {
public:
    // Overlay draws straight onto the screen. A camera canvas is laid out the same way, in the plane
    // z = 0 with one world unit per screen pixel, so a camera that draws 3-D things among it looks at
    // that plane orthographically over the screen.
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher draws later, on top. Equal orders draw in hierarchy order.
    int sortingOrder = 0;

    // Screen pixels per canvas unit: from the CanvasScaler beside it, else the value set here.
    // A nested canvas uses its root's.
    float scaleFactor() const;
    void setScaleFactor(float factor) { scaleFactor_ = factor; }

    bool isRootCanvas() const;
    const Canvas& rootCanvas() const;
    // A root canvas covers the screen: its rectangle in its own units, about its centre.
    Rect rootRect() const;
    // Puts a root canvas's object over the screen: centred, unrotated, scaled by scaleFactor.
    void placeRoot() const;

    // Enabled canvases in the order they were created; the collector sorts them for drawing.
    static const std::vector<Canvas*>& enabledCanvases();
    // Creation order, for canvases in different trees that share a sorting order.
    unsigned long long sequence() const { return sequence_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float scaleFactor_ = 1.0f;
    unsigned long long sequence_;
};

}  // namespace eng
