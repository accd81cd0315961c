// services/RateAdaptor: the five-star rating popup, which can send the player to the store page.
// Owns the popup and its star highlights; gone for the rest of the run once it closes.
// Hidden before its first frame; shown on request; a star press rates, and closes it 0.5 s later.
// The store page is opened by the device, which may decline; the review request does nothing here.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Nuvoro {

class RateAdaptor : public eng::Component {
public:
    eng::Ref<eng::GameObject> popup;
    std::vector<eng::Ref<eng::GameObject>> goStar;
    int minStar = 4;
    int selectedStar = 0;

    // The platform's own review request; this program has none, so nothing happens.
    void RequestReview() {}
    void ShowAndroidRate();
    void OnClickStar(int id);
    void Submit();
    void OpenUrl();
    void OnClickClose();

protected:
    void start() override;
};

}  // namespace Nuvoro
