// content/scenes/MapTemplates: the progress map's segment and level marker templates.
// Owns the two templates, made once per run so every load shares them (and their prototypes).
// A segment is a winding route on the sea over a sandy ground, with islands, two sea surfaces and
// the route line; a marker is a buoy disc with its number and a bonus crate. The map lays them out.
#pragma once

#include "content/scenes/Looks.h"
#include "platform/core/Template.h"

namespace content {

const eng::Template& mapSegmentTemplate(bool toony);
const eng::Template& mapMarkerTemplate(bool toony);

}  // namespace content
