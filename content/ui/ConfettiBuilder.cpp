/*
 * Builds a UIConfetti burst at the parent's centre: the component gets the shared tuning and the
 * caller's radius, then a fixed set of small images to throw.
 */
#include "content/ui/ConfettiBuilder.h"

#include <glm/glm.hpp>

#include "content/kit/Palette.h"
#include "content/ui/ScreenTuning.h"
#include "content/ui/UiKit.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "ui/UIConfetti.h"

namespace content::ui {
namespace {

constexpr int kPieces = 18;

}  // namespace

UIConfetti* confetti(eng::GameObject* parent, float radius) {
    namespace P = Palette;
    const glm::vec4 colours[] = {P::yellow, P::pink, P::sky, P::lime, P::orange, P::purple};
    eng::GameObject* burst = node("Confetti", parent, {anchor::centre, {0.0f, 0.0f}, {10.0f, 10.0f}});
    UIConfetti* effect = burst->addComponent<UIConfetti>();
    effect->tuning = kConfettiRow;
    effect->radius = radius;
    for (int i = 0; i < kPieces; ++i) {
        // Every third bit is a square, the rest strips: 6 and 12 of the 18. With six colours
        // cycling, each appears three times, and the squares (0, 3, 6...) are all yellow or lime.
        const glm::vec2 size = i % 3 == 0 ? glm::vec2(18.0f, 18.0f) : glm::vec2(26.0f, 12.0f);
        eng::UIImage* bit = picture("Bit", burst, {anchor::centre, {0.0f, 0.0f}, size}, eng::Sprite(),
                                    colours[i % (sizeof colours / sizeof colours[0])]);
        // Hidden until the burst uses it.
        bit->gameObject().setActive(false);
        effect->pieces.emplace_back(bit);
    }
    return effect;
}

}  // namespace content::ui
