#include "content/ui/SaveNoticeBuilder.h"

#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "ui/UISaveNotice.h"

namespace content::ui {
namespace {

namespace P = Palette;

// Low on the deck, between the start prompt and the ship's health bar: clear of the mission texts
// and of the sky the enemies come from. It takes no taps.
constexpr Place kPanel{anchor::bottom, {0.0f, 420.0f}, {860.0f, 130.0f}};

}  // namespace

void buildSaveNotice(eng::GameObject& root) {
    eng::GameObject* notice = fill("SaveNotice", &root);
    eng::GameObject* panel = &picture("Panel", notice, kPanel, SpriteKit::get().panelDark)->gameObject();
    label("Title", panel, {anchor::centre, {0.0f, 24.0f}, {820.0f, 64.0f}}, "PROGRESS NOT SAVED", 48, P::orange);
    label("Reason", panel, {anchor::centre, {0.0f, -32.0f}, {820.0f, 46.0f}}, "The disk refused it. Trying again soon.",
          32);
    panel->setActive(false);
    notice->addComponent<UISaveNotice>()->panel = panel;
}

}  // namespace content::ui
