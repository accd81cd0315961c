/*
 * Hands every caller the same registry, built on first use.
 */
#include "platform/render/RenderRegistry.h"

namespace eng {

RenderRegistry& RenderRegistry::instance() {
    static RenderRegistry registry;
    return registry;
}

}  // namespace eng
