#include "platform/sdk/RecordingSdk.h"

#include <memory>

#include "platform/sdk/Sdk.h"

namespace eng {

struct RecordingSdk::Made {
    std::unique_ptr<RecordingAnalytics> analytics = std::make_unique<RecordingAnalytics>();
    std::unique_ptr<RecordingSocial> social = std::make_unique<RecordingSocial>();
    std::unique_ptr<RecordingAttribution> attribution = std::make_unique<RecordingAttribution>();
    std::unique_ptr<RecordingAds> ads = std::make_unique<RecordingAds>();
    std::unique_ptr<RecordingHaptics> haptics = std::make_unique<RecordingHaptics>();
    std::unique_ptr<RecordingDevice> device = std::make_unique<RecordingDevice>();
};

RecordingSdk::RecordingSdk() : RecordingSdk(Made{}) {}

RecordingSdk::RecordingSdk(Made made)
    : analytics(*made.analytics),
      social(*made.social),
      attribution(*made.attribution),
      ads(*made.ads),
      haptics(*made.haptics),
      device(*made.device) {
    // Moving a unique_ptr leaves its object where it is, so the references bound above stay good.
    Sdk::use(SdkServices{std::move(made.analytics), std::move(made.social), std::move(made.attribution),
                         std::move(made.ads), std::move(made.haptics), std::move(made.device)});
}

RecordingSdk::~RecordingSdk() { Sdk::reset(); }

}  // namespace eng
