// platform/sdk/DesktopAttribution: the attribution SDK on the desktop: a start is noted, nothing sent.
// Owns the configuration it was started with.
// Started once; a second start is noted again, as a real SDK would ignore it.
// Attributes nothing: there is no install to attribute on a desktop.
#pragma once

#include <optional>

#include "platform/sdk/AttributionService.h"

namespace eng {

class DesktopAttribution : public AttributionService {
public:
    void start(const AttributionConfig& config) override;
    const std::optional<AttributionConfig>& started() const { return started_; }

private:
    std::optional<AttributionConfig> started_;
};

}  // namespace eng
