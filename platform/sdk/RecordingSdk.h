// platform/sdk/RecordingSdk: puts recording stand-ins in place of every outside service for one test.
// Owns nothing: the services belong to Sdk; the references here are borrowed while this object lives.
// Made at the start of a test, before the game's objects; put back to the quiet defaults when it goes.
// Remote settings are separate: a test sets them with RemoteSettings::setCurrent.
#pragma once

#include "platform/sdk/RecordingAds.h"
#include "platform/sdk/RecordingAnalytics.h"
#include "platform/sdk/RecordingAttribution.h"
#include "platform/sdk/RecordingDevice.h"
#include "platform/sdk/RecordingHaptics.h"
#include "platform/sdk/RecordingSocial.h"

namespace eng {

class RecordingSdk {
public:
    RecordingSdk();
    ~RecordingSdk();
    RecordingSdk(const RecordingSdk&) = delete;
    RecordingSdk& operator=(const RecordingSdk&) = delete;

    RecordingAnalytics& analytics;
    RecordingSocial& social;
    RecordingAttribution& attribution;
    RecordingAds& ads;
    RecordingHaptics& haptics;
    RecordingDevice& device;

private:
    struct Made;
    explicit RecordingSdk(Made made);
};

}  // namespace eng
