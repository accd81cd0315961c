// content/ui/UiKit: the pieces every screen of the game is built from: rectangles, pictures, outlined
// labels, glossy buttons that click with a sound, and the screens' backdrop.
// Owns nothing after a build: the objects belong to the scene being built.
// Called by the screen builders while the game scene is built; never during play.
// Where each piece stands and what its button does is the screen builders' choice.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/canvas/Sprite.h"

namespace eng {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class RectTransform;
class Text;
class UIImage;
}  // namespace eng

namespace content::ui {

// Anchors as fractions of the parent: one point for both anchors.
namespace anchor {
inline constexpr glm::vec2 top{0.5f, 1.0f};
inline constexpr glm::vec2 topLeft{0.0f, 1.0f};
inline constexpr glm::vec2 topRight{1.0f, 1.0f};
inline constexpr glm::vec2 centre{0.5f, 0.5f};
inline constexpr glm::vec2 left{0.0f, 0.5f};
inline constexpr glm::vec2 right{1.0f, 0.5f};
inline constexpr glm::vec2 bottom{0.5f, 0.0f};
}  // namespace anchor

// The phone the screens are laid out for: on it one canvas unit is one pixel.
inline constexpr glm::vec2 kReferenceScreen{1080.0f, 2340.0f};

// The strip along the foot of the screen that the advertisement banner covers (50 of its points at
// the phone's density): the screens keep their buttons and bars above it.
inline constexpr float kBannerClearance = 150.0f;
// The same strip on this screen, in canvas units: the banner keeps its points whatever the screen's
// width, so on a narrow view or a low one (a landscape desktop) it takes more of the layout.
float bannerClearance();
// Where this screen lies between a 16:9 phone (0) and the reference phone (1, or more for taller ones):
// the screens tall enough for their full layout use it, the shorter ones draw theirs closer together.
float screenRoom();
// The screen's height in canvas units (its width is always the reference's).
float canvasHeight();

// Where a piece stands: its anchor point in the parent, its pivot's offset from it, and its size.
struct Place {
    glm::vec2 anchor = anchor::centre;
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

// The source every button's click is heard on; set once per scene build.
void setClickSource(eng::AudioSource* source);

eng::GameObject* node(const std::string& name, eng::GameObject* parent, const Place& place);
// Stretched over the whole parent.
eng::GameObject* fill(const std::string& name, eng::GameObject* parent);

// A picture that lets taps through (a decoration); sliced when the sprite has a border.
eng::UIImage* picture(const std::string& name, eng::GameObject* parent, const Place& place, const eng::Sprite& sprite,
                      const glm::vec4& color = glm::vec4(1.0f));
// A label in the game's bold face, outlined dark so it reads over the sea and the sky.
eng::Text* label(const std::string& name, eng::GameObject* parent, const Place& place, const std::string& text,
                 int fontSize, const glm::vec4& color = glm::vec4(1.0f));
// A rounded glossy button; `caption` (may be empty) sits on it; the click plays the click sound first.
eng::Button* button(const std::string& name, eng::GameObject* parent, const Place& place, const eng::Sprite& sprite,
                    const std::string& caption, int fontSize, std::function<void()> onClick);
// A child that plays `clip` when asked: a screen's own sounds.
eng::AudioSource* sound(const std::string& name, eng::GameObject* parent, const eng::AudioClip& clip);
// A darkened full-screen backing that stops taps from reaching the game below.
eng::UIImage* backdrop(eng::GameObject* parent, float opacity = 0.6f);

}  // namespace content::ui
