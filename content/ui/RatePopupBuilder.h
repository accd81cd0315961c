// content/ui/RatePopupBuilder: the rating prompt as the hub holds it: RateAdaptor and its popup, a
// panel in the look of the end-of-level screens with five star buttons and a close button.
// Owns nothing after the build: the prompt belongs to the hub and survives the loads with it.
// Built once, with the first hub; what a star or the close button does is RateAdaptor's. The settings
// panel's star button opens it.
#pragma once

namespace eng {
class GameObject;
}  // namespace eng
namespace Nuvoro {
class RateAdaptor;
}  // namespace Nuvoro

namespace content::ui {

inline constexpr int kRatingStars = 5;

Nuvoro::RateAdaptor* buildRatePrompt(eng::GameObject* hub);

// Whether the hub still offers its rating prompt: once closed, it is gone until the next run.
bool ratePromptOffered();
// Opens the hub's rating prompt, when it is still offered.
void openRatePrompt();

}  // namespace content::ui
