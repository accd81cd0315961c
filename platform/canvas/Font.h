// platform/canvas/Font: glyphs of one typeface, rasterised on demand into a shared atlas image.
// Owns the FreeType face and the atlas; a glyph, once drawn at a pixel size, stays for the run.
// Called by Text when its layout changes, never per frame in steady play.
// Where words go on a line is Text's; uploading the atlas is the renderer's (it follows version).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/canvas/ShelfPacker.h"
#include "platform/render/Image.h"

namespace eng {

class Font {
public:
    // Where one glyph's pixels sit in the atlas and how it stands on the line, in pixels.
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // in the atlas, row 0 at the top
        float left = 0, top = 0;                  // bitmap's top-left from the pen, y up
        float advance = 0;
    };

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans Bold, the game's one typeface; loaded on first use.
    static Font& defaultFont();

    bool loaded() const { return face_ != nullptr; }
    // outlinePixels > 0 gives the glyph's outline ring of that radius instead of its fill.
    const Glyph& glyph(char32_t character, int pixelSize, int outlinePixels = 0);
    // How far the pen moves past a character, without drawing it (for measuring a line).
    float advance(char32_t character, int pixelSize);
    float kerning(char32_t left, char32_t right, int pixelSize);
    float ascender(int pixelSize);
    float lineHeight(int pixelSize);

    // White pixels whose alpha is the glyph coverage, so a text's colour multiplies them.
    const Image& atlas() const { return atlas_; }

private:
    struct Library;
    bool setSize(int pixelSize);

    std::shared_ptr<Library> library_;
    void* face_ = nullptr;     // FT_Face, kept out of the header
    void* stroker_ = nullptr;  // FT_Stroker
    int currentSize_ = 0;
    Image atlas_;
    ShelfPacker packer_;
    bool reportedFull_ = false;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> advances_;
};

}  // namespace eng
