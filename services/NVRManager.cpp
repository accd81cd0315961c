/*
 * Keeps the one hub alive across scene loads and runs the overlay's timed display. awake claims
 * the instance before creating the database; start then prepares the overlay and schedules the
 * banner.
 */
#include "services/NVRManager.h"

#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/core/SingleInstance.h"
#include "services/Logger.h"

namespace Nuvoro {

void NVRManager::awake() {
    if (!eng::claimSingleInstance(instance, this)) {
        eng::destroy(&gameObject());
        return;
    }
    eng::dontDestroyOnLoad(&gameObject());
    database = std::make_unique<Database>();
    debug = false;
}

void NVRManager::start() {
    if (ui) {
        // Over every screen of the game, the rating popup's level included.
        if (auto* canvas = ui->getComponent<eng::Canvas>()) canvas->sortingOrder = 99;
        ui->setActive(false);
        const auto& children = ui->transform().children();
        // The title is taken from the second child; with fewer children it stays unset and ShowUI
        // leaves the text alone.
        if (children.size() > 1) title = children[1]->gameObject().getComponent<eng::Text>();
    }
    invoke("LoadBanner", 5.0f, [this] { LoadBanner(); });
}

void NVRManager::ShowUI(std::optional<std::string_view> text) {
    if (!ui) return;
    if (text && title) title->setText(*text);
    // Without this, a second ShowUI 0.6 s after the first would close at 1.0 s instead of 1.6 s.
    cancelInvoke("HideUI");
    invoke("HideUI", 1.0f, [this] { HideUI(); });
    ui->setActive(true);
}

void NVRManager::HideUI() {
    if (ui) ui->setActive(false);
    cancelInvoke("HideUI");
    Logger::Log(KorvelAdaptor::KEY, "ADS UI is closed.");
}

void NVRManager::LoadBanner() {
    if (ad) ad->LoadBanner();
}

}  // namespace Nuvoro
