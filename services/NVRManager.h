// services/NVRManager: the developer's service hub, and the short overlay shown while an ad starts.
// Owns the local database; holds the ad adaptor, the rating prompt and the notification adaptor,
// and the overlay. One instance for the whole run: it survives every scene load.
// The overlay hides itself 1 s after each ShowUI; the banner is asked for 5 s after the first frame.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/canvas/Text.h"
#include "services/Database.h"
#include "services/KorvelAdaptor.h"
#include "services/NotificationAdaptor.h"
#include "services/RateAdaptor.h"

namespace Nuvoro {

class NVRManager : public eng::Component {
public:
    static inline eng::Ref<NVRManager> instance;

    bool debug = false;
    eng::Ref<KorvelAdaptor> ad;
    eng::Ref<RateAdaptor> rate;
    eng::Ref<NotificationAdaptor> notification;
    std::unique_ptr<Database> database;
    eng::Ref<eng::GameObject> ui;
    eng::Ref<eng::Text> title;

    // Shows the overlay for a second, with this title when one is given.
    void ShowUI(std::optional<std::string_view> text = std::nullopt);
    void HideUI();
    void LoadBanner();

protected:
    void awake() override;  // the single instance, kept across loads; a second copy removes its object
    void start() override;  // overlay hidden and on top; the banner asked for in 5 s
};

}  // namespace Nuvoro
