#include "services/NVRManager.h"

#include <string>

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
    if (ui) ui->setActive(false);
    invoke("LoadBanner", 5.0f, [this] { LoadBanner(); });
}

void NVRManager::ShowUI(std::optional<std::string_view> text) {
    if (!ui) return;
    (void)text;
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
