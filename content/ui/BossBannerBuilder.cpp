/*
 * Builds the boss banner and its two sound sources under one full-size holder and hands them, with
 * the timings, to the BossBanner component on that holder. Nothing is shown or played from here.
 */
#include "content/ui/BossBannerBuilder.h"

#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "content/kit/SoundTuning.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "ui/BossBanner.h"
#include "ui/UIManager.h"

namespace content::ui {
namespace {

namespace P = Palette;
namespace S = content::tuning::sound;

// Over the sky, under the target icons and the bars, above the crosshair.
constexpr Place kBanner{anchor::centre, {0.0f, 200.0f}, {900.0f, 190.0f}};
// Seconds, passed on to BossBanner below; change the pace here and not in the component.
constexpr float kPopSeconds = 0.3f;
constexpr float kHoldSeconds = 1.8f;

}  // namespace

void buildBossBanner(UIManager&, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* holder = fill("BossMoments", &root);
    BossBanner* moments = holder->addComponent<BossBanner>();
    eng::UIImage* band = picture("Banner", holder, kBanner, kit.panelDark, glm::vec4(1.0f, 1.0f, 1.0f, 0.92f));
    // Sliced stretches the middle of the panel sprite and keeps its corners in shape on so wide a
    // band.
    band->type = eng::UIImage::Type::Sliced;
    moments->banner = &band->gameObject();
    // A child of the band, so hiding the band hides the title too.
    moments->title = label("Title", &band->gameObject(), {anchor::centre, {0.0f, 4.0f}, kBanner.size}, "BOSS!", 110, P::coral);
    moments->hornSource = sound("Horn", holder, SoundKit::get().bossHorn);
    moments->hornSource->setVolume(S::kBossHornVolume);
    moments->downSource = sound("Down", holder, SoundKit::get().bossDown);
    moments->downSource->setVolume(S::kBossDownVolume);
    moments->popSeconds = kPopSeconds;
    moments->holdSeconds = kHoldSeconds;
}

}  // namespace content::ui
