// ui/UIRow: lays its active children out in centred rows, left to right, top row first.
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

    // Places the active children now.
    void Arrange();

protected:
    void lateUpdate() override;

private:
    int arranged = -1;  // active children at the last arrangement
};
