/*
 * Scatters a ring of canvas images with tweens alone: play() starts them all, and their completion
 * callbacks hide them again.
 */
#include "ui/endlevel/UIBurst.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

void UIBurst::awake() {
    for (const eng::Ref<eng::UIImage>& piece : pieces) {
        if (piece) piece->gameObject().setActive(false);
    }
}

// The pieces leave in a ring, a little unevenly, and shrink away on the last part of their flight.
void UIBurst::play() {
    const size_t count = pieces.size();
    eng::Random& random = eng::Random::global();
    playing = count > 0;
    const eng::Ref<UIBurst> self(this);
    for (size_t i = 0; i < count; ++i) {
        const eng::Ref<eng::UIImage> piece = pieces[i];
        if (!piece) continue;
        eng::Transform& t = piece->transform();
        // A replay must drop the earlier tweens, or their completion would hide the piece in the
        // middle of its new flight.
        eng::Tweens::killAll(t);
        // With 8 pieces the slots are 45 degrees apart and each strays up to 13.5, so neighbours
        // keep at least 18 degrees between them.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + random.range(-0.3f, 0.3f)) / static_cast<float>(count);
        const float reach = distance * random.range(0.7f, 1.0f);
        t.setLocalPosition(glm::vec3(0.0f));
        t.setLocalScale(glm::vec3(random.range(0.6f, 1.0f)));
        piece->gameObject().setActive(true);
        eng::Tweens::localMove(t, {std::cos(angle) * reach, std::sin(angle) * reach, 0.0f}, seconds);
        eng::Tweens::scale(t, 0.0f, seconds * 0.5f).setDelay(seconds * 0.5f).onComplete([self, piece, last = i + 1 == count] {
            if (piece) piece->gameObject().setActive(false);
            if (last && self) self->playing = false;
        });
    }
}
