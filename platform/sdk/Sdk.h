// platform/sdk/Sdk: the outside services the game reaches, one of each, for the whole process.
// Owns the current analytics, social, attribution, advertisement, haptics and device services and
// the mediation events. The app puts the desktop stand-ins in place at start-up; tests put recording ones.
// Until either does, memory-only desktop stand-ins serve, so nothing is written by accident.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdk/AdService.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/DeviceService.h"
#include "platform/sdk/HapticsService.h"
#include "platform/sdk/MediationEvents.h"
#include "platform/sdk/SocialService.h"
#include "platform/storage/DataFolder.h"

namespace eng {

struct SdkOptions {
    AdMode ads = AdMode::Fill;
    // How long a simulated ad runs, in real seconds; 0 gives its result at once (headless).
    double adSeconds = 0.0;
    bool editor = false;
    std::string packageIdentifier = "com.nuvoro.deckgun";
    std::string socialAppId = "deckgun-desktop";
    // --remote-config; empty: remote-config.json in the data folder, if any.
    std::filesystem::path remoteConfig;
};

struct SdkServices {
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<SocialService> social;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<HapticsService> haptics;
    std::unique_ptr<DeviceService> device;
};

class Sdk {
public:
    // The desktop stand-ins writing analytics.jsonl into the folder, and the remote settings chosen
    // from the options and the folder.
    static void useDesktop(const SdkOptions& options, const DataFolder& folder);
    // These services; a null one is served by a memory-only desktop stand-in.
    static void use(SdkServices services);
    // Back to memory-only desktop stand-ins with default options.
    static void reset();

    static AnalyticsService& analytics();
    static SocialService& social();
    static AttributionService& attribution();
    static AdService& ads();
    static HapticsService& haptics();
    static DeviceService& device();
    static MediationEvents& mediation();
    // The desktop stand-ins' log; null while other services are in place.
    static AnalyticsLog* analyticsLog();
};

}  // namespace eng
