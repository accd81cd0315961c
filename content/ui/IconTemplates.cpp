/*
 * Keeps two icon templates in function-local statics, so each is constructed at the first call and
 * the same reference comes back after that. The objects are made without a parent, from the
 * sprites of SpriteKit and the helpers of UiKit.
 */
#include "content/ui/IconTemplates.h"

#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "game/enemies/Target.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"

namespace content::ui {
namespace {

namespace P = Palette;

constexpr float kIconSize = 80.0f;

}  // namespace

// A round icon of the enemy's kind; a red cross covers it once that enemy is down.
const eng::Template& targetIconTemplate() {
    static const eng::Template icon("TargetUI", [] {
        const SpriteKit& kit = SpriteKit::get();
        eng::GameObject* root = node("TargetUI", nullptr, {anchor::centre, {0.0f, 0.0f}, glm::vec2(kIconSize)});
        eng::UIImage* back = root->addComponent<eng::UIImage>();
        back->sprite = kit.circle;
        back->color = P::withAlpha(glm::vec4(glm::vec3(P::navy), 1.0f), 0.75f);
        back->raycastTarget = false;
        Target* target = root->addComponent<Target>();
        // Icon and cross are shares of the 80-unit disc: the icon takes 64 units and the cross 72,
        // so the cross covers the icon and still leaves a rim of the disc.
        target->targetIcon = picture("Icon", root, {anchor::centre, {0.0f, 0.0f}, glm::vec2(kIconSize * 0.8f)}, kit.fighterIcon);
        eng::UIImage* dead = picture("Dead", root, {anchor::centre, {0.0f, 0.0f}, glm::vec2(kIconSize * 0.9f)}, kit.deadMark);
        // The cross starts hidden, and Target gets its object rather than its image, to switch it
        // as a whole.
        dead->gameObject().setActive(false);
        target->targetDead = &dead->gameObject();
        return root;
    });
    return icon;
}

const eng::Template& victorySkullTemplate() {
    static const eng::Template skull("VictorySkull", [] {
        return &picture("VictorySkull", nullptr, {anchor::centre, {0.0f, 0.0f}, {84.0f, 84.0f}}, SpriteKit::get().skull,
                        P::darkGrey)
                    ->gameObject();
    });
    return skull;
}

}  // namespace content::ui
