/*
 * Rasterises glyphs with FreeType, packs their coverage into the alpha channel of one atlas image,
 * and caches them by character, pixel size and outline width. The FreeType face holds a single
 * current size, so metrics and glyphs are read only after setSize() has selected the wanted one.
 * Failed lookups are cached as well, so a font that did not open yields empty glyphs and zero
 * metrics without trying again for the same key.
 */
#include "platform/canvas/Font.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "platform/core/Log.h"

#ifndef DECKGUN_FONT_PATH
#define DECKGUN_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace eng {
namespace {

constexpr int kAtlasWidth = 1024;
// A game's texts fill about this much: an atlas that never grows is never sent again whole, only the
// rows new glyphs go in.
constexpr int kFirstAtlasHeight = 2048;
constexpr int kLargestAtlasHeight = 4096;
constexpr int kLargestPixelSize = 1024;

FT_Face asFace(void* face) { return static_cast<FT_Face>(face); }

// Packs the character into bits 0 to 31, the size from bit 32 and the outline from bit 48. Callers
// clamp first, so the fields cannot overlap: size is at most 1024 and outline at most 254.
// Character 65 at size 32 with outline 2 gives 0x0002002000000041.
std::uint64_t glyphKey(char32_t character, int pixelSize, int outlinePixels) {
    return static_cast<std::uint64_t>(character) | (static_cast<std::uint64_t>(pixelSize) << 32) |
           (static_cast<std::uint64_t>(outlinePixels & 0xff) << 48);
}

}  // namespace

struct Font::Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
    }
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
    static std::shared_ptr<Library> shared() {
        // A weak pointer lets the library close with the last Font that uses it; a Font made later
        // opens a new one.
        static std::weak_ptr<Library> current;
        std::shared_ptr<Library> library = current.lock();
        if (!library) {
            library = std::make_shared<Library>();
            current = library;
        }
        return library;
    }
};

Font::Font(const std::string& path)
    : library_(Library::shared()), packer_(atlas_, kAtlasWidth, kFirstAtlasHeight, kLargestAtlasHeight) {

    FT_Face face = nullptr;
    if (!library_->handle || FT_New_Face(library_->handle, path.c_str(), 0, &face) != 0) {
        Log::error("canvas: font " + path + " could not be opened; texts stay empty");
        return;
    }
    face_ = face;
    FT_Stroker stroker = nullptr;
    // Without a stroker the font still works: fills are drawn and only outline rings come out
    // empty.
    if (FT_Stroker_New(library_->handle, &stroker) == 0) stroker_ = stroker;
}

Font::~Font() {
    // The stroker and face must go while the library is alive; library_ is a member, so it is
    // released only after this body has run.
    if (stroker_) FT_Stroker_Done(static_cast<FT_Stroker>(stroker_));
    if (face_) FT_Done_Face(asFace(face_));
}

Font& Font::defaultFont() {
    static Font font(DECKGUN_FONT_PATH);
    return font;
}

bool Font::setSize(int pixelSize) {
    if (!face_) return false;
    // currentSize_ starts at 0, which the clamped callers never ask for, so the first call does
    // set the face's size.
    if (pixelSize == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(asFace(face_), 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    currentSize_ = pixelSize;
    return true;
}

float Font::advance(char32_t character, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const std::uint64_t key = glyphKey(character, pixelSize, 0);
    if (auto found = advances_.find(key); found != advances_.end()) return found->second;
    float advance = 0;
    if (setSize(pixelSize)) {
        FT_Face face = asFace(face_);
        // FreeType gives advances in 1/64 pixel: 672 becomes 10.5 pixels.
        if (FT_Load_Char(face, character, FT_LOAD_DEFAULT) == 0) advance = face->glyph->advance.x / 64.0f;
    }
    advances_.emplace(key, advance);
    return advance;
}

const Font::Glyph& Font::glyph(char32_t character, int pixelSize, int outlinePixels) {
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    outlinePixels = std::clamp(outlinePixels, 0, 254);
    const std::uint64_t key = glyphKey(character, pixelSize, outlinePixels);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    Glyph g;
    if (setSize(pixelSize)) {
        FT_Face face = asFace(face_);
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Glyph ring = nullptr;
        const FT_Bitmap* bitmap = nullptr;
        if (outlinePixels == 0) {
            if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
                bitmap = &face->glyph->bitmap;
                g.left = static_cast<float>(face->glyph->bitmap_left);
                g.top = static_cast<float>(face->glyph->bitmap_top);
            }
        } else if (stroker_ && FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) == 0 &&
                   FT_Get_Glyph(face->glyph, &ring) == 0) {
            FT_Stroker stroker = static_cast<FT_Stroker>(stroker_);
            // The radius is in 1/64 pixel too, so an outline of 3 pixels is passed as 192.
            FT_Stroker_Set(stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The outside border only: the fill is drawn over it.
            if (FT_Glyph_StrokeBorder(&ring, stroker, 0, 1) == 0 &&
                FT_Glyph_To_Bitmap(&ring, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
                // The conversion replaced the outline glyph in ring with a bitmap glyph, which is
                // what makes this cast valid.
                const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(ring);
                bitmap = &drawn->bitmap;
                g.left = static_cast<float>(drawn->left);
                g.top = static_cast<float>(drawn->top);
            }
        }
        // Read from the face's slot, not from the stroked glyph, so a ring and its fill move the
        // pen equally and stay aligned.
        g.advance = face->glyph->advance.x / 64.0f;
        // A space has no pixels: it keeps its advance and takes no atlas room.
        if (bitmap && bitmap->width > 0 && bitmap->rows > 0 && bitmap->pixel_mode == FT_PIXEL_MODE_GRAY) {
            const int w = static_cast<int>(bitmap->width), h = static_cast<int>(bitmap->rows);
            if (packer_.place(w, h, g.x, g.y)) {
                g.width = w;
                g.height = h;
                for (int row = 0; row < h; ++row) {
                    // Rows are stepped by pitch because FreeType may pad them beyond the glyph's
                    // width.
                    const unsigned char* src = bitmap->buffer + static_cast<long>(row) * bitmap->pitch;
                    // Four bytes per pixel, with alpha at offset 3. In an atlas 1024 wide, column
                    // 10 of row 2 starts at (2 * 1024 + 10) * 4 = 8232.
                    std::uint8_t* dst = atlas_.rgba.data() + (static_cast<size_t>(g.y + row) * atlas_.width + g.x) * 4;
                    for (int col = 0; col < w; ++col) dst[col * 4 + 3] = src[col];
                }
                atlas_.changeRows(g.y, g.y + h);
            } else if (!reportedFull_) {
                reportedFull_ = true;
                Log::error("canvas: the glyph atlas is full; new glyphs are left out");
            }
        }
        // bitmap may point into ring, so it is freed only after the pixels have been copied.
        if (ring) FT_Done_Glyph(ring);
    }
    // A glyph that found no room is stored with zero width and height. The returned reference
    // outlasts later insertions, since unordered_map does not move its elements and nothing here
    // erases them.
    return glyphs_.emplace(key, g).first->second;
}

// Not cached: each call asks the face. A negative result pulls the pair together, and a face
// without kerning data gives 0.
float Font::kerning(char32_t left, char32_t right, int pixelSize) {
    if (!setSize(std::clamp(pixelSize, 1, kLargestPixelSize))) return 0;
    FT_Face face = asFace(face_);
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                       &delta) != 0) {
        return 0;
    }
    return delta.x / 64.0f;
}

float Font::ascender(int pixelSize) {
    if (!setSize(std::clamp(pixelSize, 1, kLargestPixelSize))) return 0;
    return asFace(face_)->size->metrics.ascender / 64.0f;
}

float Font::lineHeight(int pixelSize) {
    if (!setSize(std::clamp(pixelSize, 1, kLargestPixelSize))) return 0;
    return asFace(face_)->size->metrics.height / 64.0f;
}

}  // namespace eng
