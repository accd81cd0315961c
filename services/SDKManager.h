// services/SDKManager: starts the social SDK and the attribution SDK when the game starts.
// Owns nothing; the SDKs are outside the game. Runs once, in the first scene.
// While the social SDK's own screens cover the game, game time stands still.
// A failing SDK is logged and start-up goes on: nothing in the game waits for either.
#pragma once

#include "platform/core/Component.h"

namespace Nuvoro {

class SDKManager : public eng::Component {
public:
    // The attribution SDK's app token: a setting of the build.
    static inline const char* const attributionAppToken = "d3ckgun2nvro";

protected:
    void awake() override;  // the social SDK: activate, or initialise and then activate
    void start() override;  // the attribution SDK

private:
    static void InitCallback();
    static void VisibilityCallback(bool isGameShown);
};

}  // namespace Nuvoro
