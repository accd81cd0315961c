/*
 * Runs the rating popup from hidden, through one star press, to the destruction of its object.
 * OnClickStar records and highlights the choice, then Submit acts on it.
 */
#include "services/RateAdaptor.h"

#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/sdk/Sdk.h"

namespace Nuvoro {

void RateAdaptor::start() {
    if (popup) {
        popup->setActive(false);
        if (auto* canvas = popup->getComponent<eng::Canvas>()) canvas->sortingOrder = 99;
    }
    selectedStar = 0;
    for (auto& star : goStar) {
        if (star) star->setActive(false);
    }
}

void RateAdaptor::ShowAndroidRate() {
    if (popup) popup->setActive(true);
}

void RateAdaptor::OnClickStar(int id) {
    selectedStar = id;
    for (size_t i = 0; i < goStar.size(); ++i) {
        // A press with id 3 lights indexes 0, 1 and 2 and turns the rest off.
        if (goStar[i]) goStar[i]->setActive(static_cast<int>(i) < id);
    }
    Submit();
}

void RateAdaptor::Submit() {
    // With the default minStar, 4 and 5 open the store; fewer stars only close the popup.
    if (selectedStar >= minStar) OpenUrl();
    invoke("OnClickClose", 0.5f, [this] { OnClickClose(); });
}

void RateAdaptor::OpenUrl() {
    eng::DeviceService& device = eng::Sdk::device();
    device.openUrl("market://details?id=" + device.packageIdentifier());
}

void RateAdaptor::OnClickClose() { eng::destroy(&gameObject()); }

}  // namespace Nuvoro
