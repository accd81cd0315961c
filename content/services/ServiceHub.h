// content/services/ServiceHub: the developer's service hub as the game scene holds it: NVRManager with
// its ad adaptor, rating prompt and notification record, the short overlay shown while an ad starts,
// and the banner's canvas with the strip behind the banner.
// Owns nothing after the build; the first hub survives every load, and later builds make none.
// Called once per build of the game scene. What the hub does is services/'.
#pragma once

namespace content {

void buildServiceHub();

}  // namespace content
