/*
 * Runs three groups of tweens per bit: a move out and then down, a steady spin, and a fade that
 * waits for the flight to end. The angle, distance and spin direction come from the bit's index
 * alone. Lambdas hold a reference to the image and check it, since it may be gone before the tween
 * ends.
 */
#include "ui/UIConfetti.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

// Successive bits a golden angle apart spread evenly round the circle whatever their number.
constexpr float kGoldenAngle = 2.3999632f;
constexpr float kGoldenShare = 0.618034f;

}  // namespace

void UIConfetti::play() {
    for (size_t i = 0; i < pieces.size(); ++i) {
        const eng::Ref<eng::UIImage>& piece = pieces[i];
        if (!piece) continue;
        eng::Transform& bit = piece->transform();
        // A burst played again before the last one ended starts from the middle, so the old
        // movement must stop first.
        eng::Tweens::killAll(bit);
        const float k = static_cast<float>(i);
        const float angle = k * kGoldenAngle;
        // Distances lie between 45% of the radius and just under all of it. At radius 240, bit 0
        // flies 108 units, bit 1 about 190 and bit 2 about 139.
        const float reach = radius * (0.45f + 0.55f * std::fmod(k * kGoldenShare, 1.0f));
        bit.setLocalPosition(glm::vec3(0.0f));
        bit.setLocalEulerAngles(glm::vec3(0.0f, 0.0f, k * 37.0f));
        bit.setLocalScale(glm::vec3(1.0f));
        piece->color.a = 1.0f;
        piece->gameObject().setActive(true);

        const glm::vec3 out{std::cos(angle) * reach, std::sin(angle) * reach, 0.0f};
        const float fade = seconds * (1.0f - tuning.flyShare);
        const glm::vec3 fallen = out - glm::vec3(0.0f, tuning.fall, 0.0f);
        eng::Tweens::localMove(bit, out, seconds * tuning.flyShare).setEase(eng::Ease::OutQuad).onComplete([piece, fallen, fade] {
            if (piece) eng::Tweens::localMove(piece->transform(), fallen, fade);
        });
        // A spin of more than a turn: a rotation tween would take the short way round.
        const float start = k * 37.0f;
        const float spin = (i % 2 ? 1.0f : -1.0f) * tuning.spinDegrees;
        eng::Tweens::to(
            &piece->gameObject(), [] { return 0.0f; },
            [piece, start, spin](float t) {
                if (piece) piece->transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, start + spin * t));
            },
            1.0f, seconds)
            .setEase(eng::Ease::Linear);
        // Delay and fade together last exactly the burst's seconds, and the bit is hidden at the
        // end.
        eng::Tweens::to(
            &piece->gameObject(), [piece] { return piece ? piece->color.a : 0.0f; },
            [piece](float alpha) {
                if (piece) piece->color.a = alpha;
            },
            0.0f, fade)
            .setDelay(seconds * tuning.flyShare)
            .onComplete([piece] {
                if (piece) piece->gameObject().setActive(false);
            });
    }
}
