/*
 * Gathers the UI quads into one shared list that collect() refills from its two callbacks. The
 * overlay appends last, so its quads land on top.
 */
#include "platform/render/UiBatch.h"

#include <utility>

namespace eng {

UiBatch& UiBatch::instance() {
    static UiBatch batch;
    return batch;
}

// Keeps the vector's capacity: a steady frame re-fills it without allocating.
void UiBatch::clear() { quads_.clear(); }

void UiBatch::add(const UiQuad& quad) { quads_.push_back(quad); }

const std::vector<UiQuad>& UiBatch::quads() const { return quads_; }

void UiBatch::setCollector(std::function<void(UiBatch&)> collector) {
    collector_ = std::move(collector);
}

void UiBatch::setOverlay(std::function<void(UiBatch&)> overlay) { overlay_ = std::move(overlay); }

void UiBatch::collect() {
    clear();
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (collector_) collector_(*this);
    if (overlay_) overlay_(*this);
}

}  // namespace eng
