#include "platform/sdk/Sdk.h"

#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/DesktopAnalytics.h"
#include "platform/sdk/DesktopAttribution.h"
#include "platform/sdk/DesktopDevice.h"
#include "platform/sdk/DesktopHaptics.h"
#include "platform/sdk/DesktopSocial.h"
#include "platform/sdk/RemoteSettings.h"

namespace eng {
namespace {

struct SdkState {
    // Declared before the services, so it is destroyed after them: the ad simulator is built with
    // a reference to it. Installing does not touch it, so subscriptions outlast a change of
    // services.
    MediationEvents mediation;
    std::shared_ptr<AnalyticsLog> log;
    bool ownLog = false;  // the desktop analytics or social stand-in writes to it
    SdkServices services;
    bool ready = false;
};

SdkState& state() {
    static SdkState s;
    return s;
}

// The desktop stand-ins fill every place left empty; they share one log.
void install(SdkServices services, const SdkOptions& options, std::filesystem::path logFile) {
    SdkState& s = state();
    // The device goes in first: the log's clock reads it.
    if (!services.device) services.device = std::make_unique<DesktopDevice>(options.editor, options.packageIdentifier);
    s.services = SdkServices{};
    s.services.device = std::move(services.device);
    // The clock looks the device up at each call instead of holding on to one.
    s.log = std::make_shared<AnalyticsLog>(std::move(logFile), [] { return Sdk::device().unixTimeSeconds(); });
    s.ownLog = !services.analytics || !services.social;
    if (!services.analytics) services.analytics = std::make_unique<DesktopAnalytics>(s.log);
    if (!services.social) services.social = std::make_unique<DesktopSocial>(s.log, options.socialAppId);
    if (!services.attribution) services.attribution = std::make_unique<DesktopAttribution>();
    if (!services.ads) services.ads = std::make_unique<AdSimulator>(options.ads, options.adSeconds, s.mediation);
    if (!services.haptics) services.haptics = std::make_unique<DesktopHaptics>();
    s.services.analytics = std::move(services.analytics);
    s.services.social = std::move(services.social);
    s.services.attribution = std::move(services.attribution);
    s.services.ads = std::move(services.ads);
    s.services.haptics = std::move(services.haptics);
    s.ready = true;
}

SdkServices& services() {
    if (!state().ready) install({}, SdkOptions{}, {});
    return state().services;
}

}  // namespace

void Sdk::useDesktop(const SdkOptions& options, const DataFolder& folder) {
    install({}, options, folder.path(AnalyticsLog::fileName));
    // Only this route changes the remote settings; use and reset leave them alone.
    RemoteSettings::setCurrent(RemoteSettings::choose(options.remoteConfig, folder));
}

void Sdk::use(SdkServices services) { install(std::move(services), SdkOptions{}, {}); }

void Sdk::reset() { install({}, SdkOptions{}, {}); }

AnalyticsService& Sdk::analytics() { return *services().analytics; }
SocialService& Sdk::social() { return *services().social; }
AttributionService& Sdk::attribution() { return *services().attribution; }
AdService& Sdk::ads() { return *services().ads; }
HapticsService& Sdk::haptics() { return *services().haptics; }
DeviceService& Sdk::device() { return *services().device; }
// Reads the state directly, so subscribing does not install any services.
MediationEvents& Sdk::mediation() { return state().mediation; }

AnalyticsLog* Sdk::analyticsLog() {
    // Called for its effect: it makes sure an install has set the log and ownLog.
    services();
    return state().ownLog ? state().log.get() : nullptr;
}

}  // namespace eng

