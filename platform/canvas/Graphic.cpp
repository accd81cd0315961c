/*
 * Maps a rectangle's four corners through a matrix and keeps their x and y, so a rotated or scaled
 * graphic becomes one matching screen quad.
 */
#include "platform/canvas/Graphic.h"

namespace eng {

UiQuad Graphic::quad(const glm::mat4& toScreen, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
                     const Image* image, glm::vec4 color) {
    UiQuad q;
    const glm::vec2 local[4] = {rect.min(), {rect.x + rect.width, rect.y}, rect.max(), {rect.x, rect.y + rect.height}};
    for (int i = 0; i < 4; ++i) q.corners[i] = glm::vec2(toScreen * glm::vec4(local[i], 0.0f, 1.0f));
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    q.image = image;
    q.color = color;
    return q;
}

}  // namespace eng
