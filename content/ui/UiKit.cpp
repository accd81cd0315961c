/*
 * Supplies the pieces the screen builders put together: placed nodes, pictures, labels, buttons,
 * sounds and backdrops, plus measures of the canvas in reference units. The visible pieces rest on
 * node() or fill(), which create the object and its RectTransform. Buttons share one click source,
 * looked up at each tap, so it may be set or replaced after they are built.
 */
#include "content/ui/UiKit.h"

#include <algorithm>

#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/sdk/AdScreen.h"

namespace content::ui {
namespace {

// The outline is this share of the font size: thick enough to read, thin enough to keep the letters open.
constexpr float kOutlineShare = 0.09f;
constexpr float kCaptionShadow = 4.0f;
// Between the banner's top and what stands above it.
constexpr float kBannerGap = 18.0f;
// A phone's points: 160 of them to the inch.
constexpr float kPointsPerInch = 160.0f;

// A Ref rather than a bare pointer, since this static outlives the scene that owns the source; a
// tap finds it empty and stays silent.
eng::Ref<eng::AudioSource>& clickSource() {
    static eng::Ref<eng::AudioSource> source;
    return source;
}

}  // namespace

// Turns the banner's height from points into canvas units. On a screen as many pixels wide as the
// reference, at 320 dpi, a 50-point banner takes 100 units, and the gap makes it 118. The result
// never falls below kBannerClearance.
float bannerClearance() {
    const float unitsPerPixel = kReferenceScreen.x / static_cast<float>(eng::Screen::width());
    const float banner = eng::AdScreen::bannerDp * eng::Screen::dpi() / kPointsPerInch * unitsPerPixel;
    return std::max(kBannerClearance, banner + kBannerGap);
}

// The canvas keeps the reference width on every screen, so its height follows from the
// proportions: a screen twice as tall as wide gives twice that width.
float canvasHeight() {
    return kReferenceScreen.x * static_cast<float>(eng::Screen::height()) / static_cast<float>(eng::Screen::width());
}

// Gives 0 on a 16:9 screen and 1 at the reference proportions. It is not clamped: with a reference
// taller than 16:9, a 4:3 tablet gives a negative value and a screen taller than the reference
// more than 1.
float screenRoom() {
    const float shortest = kReferenceScreen.x * 16.0f / 9.0f;
    return (canvasHeight() - shortest) / (kReferenceScreen.y - shortest);
}

void setClickSource(eng::AudioSource* source) { clickSource() = eng::Ref<eng::AudioSource>(source); }

// A null parent makes a root object, as the icon templates need. Both anchors are the same point,
// so the size delta is the actual size and does not stretch with the parent.
eng::GameObject* node(const std::string& name, eng::GameObject* parent, const Place& place) {
    eng::GameObject* object = eng::GameObject::create(name, parent ? &parent->transform() : nullptr);
    eng::RectTransform* rect = object->addComponent<eng::RectTransform>();
    rect->setAnchors(place.anchor, place.anchor);
    rect->setSizeDelta(place.size);
    rect->setAnchoredPosition(place.position);
    return object;
}

// Unlike node(), this needs a parent: the pointer is dereferenced unchecked.
eng::GameObject* fill(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* object = eng::GameObject::create(name, &parent->transform());
    object->addComponent<eng::RectTransform>()->fillParent();
    return object;
}

eng::UIImage* picture(const std::string& name, eng::GameObject* parent, const Place& place, const eng::Sprite& sprite,
                      const glm::vec4& color) {
    eng::UIImage* image = node(name, parent, place)->addComponent<eng::UIImage>();
    image->sprite = sprite;
    image->color = color;
    // Pictures let taps through, so an icon or badge on a button does not block it.
    image->raycastTarget = false;
    // A sprite with a border is stretched in its middle while the corners keep their shape.
    if (sprite.border != glm::vec4(0.0f)) image->type = eng::UIImage::Type::Sliced;
    return image;
}

eng::Text* label(const std::string& name, eng::GameObject* parent, const Place& place, const std::string& text,
                 int fontSize, const glm::vec4& color) {
    eng::Text* label = node(name, parent, place)->addComponent<eng::Text>();
    label->setText(text);
    label->setFontSize(fontSize);
    label->color = color;
    label->raycastTarget = false;
    // The outline grows with the letters: a font size of 64 gets 5.76 units.
    const float outline = static_cast<float>(fontSize) * kOutlineShare;
    label->setEffect(eng::Text::Effect::Outline, glm::vec4(glm::vec3(Palette::navy) * 0.6f, 0.95f), {outline, outline});
    return label;
}

eng::Button* button(const std::string& name, eng::GameObject* parent, const Place& place, const eng::Sprite& sprite,
                    const std::string& caption, int fontSize, std::function<void()> onClick) {
    eng::GameObject* object = node(name, parent, place);
    eng::UIImage* face = object->addComponent<eng::UIImage>();
    face->sprite = sprite;
    if (sprite.border != glm::vec4(0.0f)) face->type = eng::UIImage::Type::Sliced;
    eng::Button* button = object->addComponent<eng::Button>();
    button->targetGraphic = face;
    button->onClick.addListener([] {
        if (eng::AudioSource* source = clickSource().get()) source->playOneShot(SoundKit::get().click);
    });
    button->onClick.addListener(std::move(onClick));
    // Without a caption no child is added and fontSize goes unused, which is why icon buttons pass
    // 0.
    if (!caption.empty()) {
        // The caption sits a little high: the button's rim is at its foot.
        eng::Text* text = label("Caption", object, {anchor::centre, {0.0f, place.size.y * 0.04f}, place.size}, caption,
                                fontSize);
        // Replaces the outline that label() has just set.
        text->setEffect(eng::Text::Effect::Shadow, glm::vec4(0.0f, 0.0f, 0.0f, 0.35f), {0.0f, kCaptionShadow});
    }
    return button;
}

eng::AudioSource* sound(const std::string& name, eng::GameObject* parent, const eng::AudioClip& clip) {
    eng::GameObject* object = eng::GameObject::create(name, &parent->transform());
    eng::AudioSource* source = object->addComponent<eng::AudioSource>();
    source->clip = clip;
    return source;
}

// Call it before adding the rest of a screen, so that the content lies on top. Unlike picture(),
// it leaves raycastTarget alone, so taps stop here instead of reaching what is underneath.
eng::UIImage* backdrop(eng::GameObject* parent, float opacity) {
    eng::GameObject* object = fill("Backdrop", parent);
    eng::UIImage* image = object->addComponent<eng::UIImage>();
    image->color = Palette::withAlpha(glm::vec4(glm::vec3(Palette::navy) * 0.5f, 1.0f), opacity);
    return image;
}

}  // namespace content::ui
