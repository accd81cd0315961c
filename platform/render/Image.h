// platform/render/Image: a CPU-side RGBA8 picture that the renderer uploads as a texture.
// Owned by whoever made it (a material, a canvas image, the font atlas); the renderer borrows it.
// The renderer re-uploads it on the next drawn frame after its version changes: only the changed
// rows, when every change since its copy said which.
// Loading and drawing pictures is left to others; this is only the pixels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct Image {
    // Rows [top, bottom) changed, making `version`.
    struct RowChange {
        std::uint64_t version;
        int top, bottom;
    };
    // A scene's first frame may lay out a few hundred new glyphs.
    static constexpr size_t kRowChangesKept = 1024;

    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width*height*4, row 0 at the TOP
    std::uint64_t version = 1;       // bump after changing pixels: the renderer re-uploads
    // The latest bumps made by changeRows, one version apart, oldest first.
    std::vector<RowChange> rowChanges;

    // Whether there is a picture to show: a size, and the bytes for it. One without is drawn white.
    bool hasPixels() const {
        return width > 0 && height > 0 && rgba.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }

    // Bumps the version for a change within rows [top, bottom): a picture drawn into a bit at a time
    // (a glyph atlas) then goes up a few rows at a time.
    void changeRows(int top, int bottom) {
        // A bump since that named no rows breaks the chain.
        if (!rowChanges.empty() && rowChanges.back().version != version) rowChanges.clear();
        if (rowChanges.size() == kRowChangesKept) rowChanges.erase(rowChanges.begin());
        rowChanges.push_back({++version, top, bottom});
    }

    // The rows every change after version `held` lies in, when each of them named its rows (else
    // false: all of it may have changed).
    bool rowsChangedSince(std::uint64_t held, int& top, int& bottom) const {
        if (rowChanges.empty() || rowChanges.back().version != version || rowChanges.front().version > held + 1) return false;
        top = height;
        bottom = 0;
        for (const RowChange& change : rowChanges) {
            if (change.version <= held) continue;
            top = std::min(top, change.top);
            bottom = std::max(bottom, change.bottom);
        }
        return true;
    }
};

}  // namespace eng
