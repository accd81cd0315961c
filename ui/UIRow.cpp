/*
 * Counts the active children each frame and, when the count differs from the last arrangement,
 * gives each one a place in a centred grid. Inactive children take no cell.
 */
#include "ui/UIRow.h"

#include <algorithm>

#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"

namespace {

int activeChildren(const eng::Transform& row) {
    int count = 0;
    for (const eng::Transform* child : row.children()) count += child->gameObject().activeSelf() ? 1 : 0;
    return count;
}

}  // namespace

void UIRow::lateUpdate() {
    if (activeChildren(transform()) != arranged) Arrange();
}

void UIRow::Arrange() {
    const int count = activeChildren(transform());
    arranged = count;
    if (count == 0) return;
    const int perRow = std::max(1, maxPerRow);
    // Rounds up: 7 children at 3 per row make (7 + 2) / 3 = 3 rows, the last holding 7 - 2 * 3 =
    // 1.
    const int rows = (count + perRow - 1) / perRow;
    int index = 0;
    for (eng::Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        const int row = index / perRow;
        const int column = index % perRow;
        // The last row may be short; it is centred on its own.
        const int inRow = row == rows - 1 ? count - row * perRow : perRow;
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * cellSize.x;
        // With two rows growing up, the centres lie 1.5 and 0.5 cells above the point; otherwise
        // at 0.5 and -0.5.
        const float firstRow = growUp ? static_cast<float>(rows) - 0.5f : static_cast<float>(rows - 1) * 0.5f;
        const float y = (firstRow - static_cast<float>(row)) * cellSize.y;
        if (auto* rect = child->gameObject().getComponent<eng::RectTransform>()) {
            rect->setAnchoredPosition({x, y});
        } else {
            child->setLocalPosition({x, y, 0.0f});
        }
        ++index;
    }
}
