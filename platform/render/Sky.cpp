/*
 * Holds the one current sky material in a function-local static; material() gives a null pointer
 * until setMaterial() has run.
 */
#include "platform/render/Sky.h"

#include <utility>

namespace eng::Sky {
namespace {

std::shared_ptr<Material>& current() {
    static std::shared_ptr<Material> sky;
    return sky;
}

}  // namespace

void setMaterial(std::shared_ptr<Material> material) { current() = std::move(material); }

const std::shared_ptr<Material>& material() { return current(); }

}  // namespace eng::Sky
