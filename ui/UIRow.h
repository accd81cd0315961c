// ui/UIRow: lays its active children out in centred rows, left to right, top row first.
// The rows stand centred on the row's own point, or, growing up, the top row's foot on it.
// Owns only the cell size and the row length; the children are whoever is placed under it.
// Lays out after the routines of a frame, and only when the number of active children changes,
// so the target icons and the victory skulls line up however many a level makes.
// What the children show is theirs.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

class UIRow : public eng::Component {
public:
    glm::vec2 cellSize{100.0f, 100.0f};  // from one child's centre to the next, canvas units
    int maxPerRow = 10;
    // A row at the foot of the screen grows upwards, away from what stands below it.
    bool growUp = false;

    // Places the active children now.
    void Arrange();

protected:
    void lateUpdate() override;

private:
    int arranged = -1;  // active children at the last arrangement
};
