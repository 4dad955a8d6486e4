/*
 * Keeps painted sprites and the glyphs' distance field on shared texture pages. PaintingOf starts
 * a sprite's painting on the worker, which also premultiplies and shrinks it; Find waits for the
 * result, halves it to suit the shown size, and has Pack frame and upload it once for each
 * reduction. UpdateGlyphs copies the glyph texels into a piece of its own whenever their version
 * changes. Both get their space from Reserve, which adds a page when the others are full.
 */
#include "host/desktop/gl/TextureAtlas.h"

#include <cstring>
#include <utility>

#include "platform/render/text/GlyphAtlas.h"

namespace {

// Each sprite is framed by a copy of its edge, so that filtering never reaches a neighbour.
constexpr int kFrame = 1;
// With its frame, a bitmap of this side fills a page exactly.
constexpr int kLargestSide = AtlasPage::kSide - 2 * kFrame;
constexpr int kChannels = 4, kAlpha = 3;

// Texels to a pixel. With more than one, an edge stays crisp wherever it falls; a large picture is not worth that.
constexpr float kCrispDensity = 1.2f, kPlainDensity = 0.9f;
constexpr float kLargestCrispArea = 512 * 512;

// Powers of two, so that resizing the window seldom paints anew.
float TexelsPerUnit(const Sprite& sprite, float pixelsPerUnit) {
    // At 108 pixels to a unit, crisp asks for 129.6 and gets 256, plain asks for 97.2 and gets
    // 128. A 2 by 1 sprite has 131072 texels at 256 and stays crisp; a 4 by 3 one would have
    // 786432 and falls back to 128.
    const auto atLeast = [&](float density) { return std::exp2(std::ceil(std::log2(pixelsPerUnit * density))); };
    const float crisp = atLeast(kCrispDensity);
    if (sprite.size.x * sprite.size.y * crisp * crisp <= kLargestCrispArea) return crisp;
    // The cap on the longer side may give a scale that is no power of two.
    return std::min(atLeast(kPlainDensity), kLargestSide / std::max(sprite.size.x, sprite.size.y));
}

// Stops at the edges.
const std::uint8_t* PixelAt(const Bitmap& bitmap, int x, int y) {
    const int index = std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1);
    return &bitmap.pixels[std::size_t(index) * kChannels];
}

Bitmap Blank(int width, int height) { return {width, height, std::vector<std::uint8_t>(width * height * kChannels)}; }

// An odd side rounds up, 5 to 3, and the last column is averaged with itself, as PixelAt repeats
// the edge. Adding 2 rounds to nearest. Needs premultiplied input, or the hidden colour of
// transparent pixels would bleed into their neighbours.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half = Blank((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < bitmap.height; y += 2) {
        for (int x = 0; x < bitmap.width; x += 2) {
            const std::uint8_t *a = PixelAt(bitmap, x, y), *b = PixelAt(bitmap, x + 1, y);
            const std::uint8_t *c = PixelAt(bitmap, x, y + 1), *d = PixelAt(bitmap, x + 1, y + 1);
            for (int i = 0; i < kChannels; ++i) *out++ = (a[i] + b[i] + c[i] + d[i] + 2) / 4;
        }
    }
    return half;
}

// Starts one pixel outside the bitmap and ends one beyond it; PixelAt turns those positions into
// copies of the edge.
Bitmap Framed(const Bitmap& bitmap) {
    Bitmap framed = Blank(bitmap.width + 2 * kFrame, bitmap.height + 2 * kFrame);
    std::uint8_t* out = framed.pixels.data();
    for (int y = -kFrame; y < bitmap.height + kFrame; ++y) {
        for (int x = -kFrame; x < bitmap.width + kFrame; ++x, out += kChannels) {
            std::memcpy(out, PixelAt(bitmap, x, y), kChannels);
        }
    }
    return framed;
}

Bitmap ReadyToPack(Bitmap bitmap) {
    // An empty painting becomes one transparent texel, so that there is something to pack.
    if (bitmap.pixels.empty()) return Blank(1, 1);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += kChannels) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        for (int channel = 0; channel < kAlpha; ++channel) {
            pixel[channel] = (pixel[channel] * pixel[kAlpha] + 127) / 255;
        }
    }
    while (std::max(bitmap.width, bitmap.height) > kLargestSide) bitmap = Halved(bitmap);
    return bitmap;
}

}  // namespace

void TextureAtlas::Prepare(const Sprite& sprite, float pixelsPerUnit) { PaintingOf(sprite, pixelsPerUnit); }

TextureAtlas::Region TextureAtlas::Find(const Sprite& sprite, float pixelsPerUnit, float shownPixelsPerUnit) {
    Painting& painting = PaintingOf(sprite, pixelsPerUnit);
    int halvings = 0;
    // Halves while the result keeps kCrispDensity texels to a shown pixel. With 256 texels to a
    // unit shown at 50 pixels, the need is 60: 128 and 64 suffice, 32 does not, so it stops at two
    // halvings.
    while (halvings < kMostHalvings && painting.texelsPerUnit / (2 << halvings) >= shownPixelsPerUnit * kCrispDensity) {
        ++halvings;
    }

    std::optional<Region>& region = painting.regionByHalvings[halvings];
    if (!region) {
        // Waits if the painter is not done. It works on a copy, since other reductions start from
        // the same full painting.
        Bitmap bitmap = painting.bitmap.get();
        for (int i = 0; i < halvings; ++i) bitmap = Halved(bitmap);
        region = Pack(bitmap);
    }
    return *region;
}

TextureAtlas::Region TextureAtlas::UpdateGlyphs() {
    const GlyphAtlas& glyphs = GlyphAtlas::Current();
    // Reserved once, so the glyph atlas has to keep the size it has on the first call.
    if (!glyphPiece) glyphPiece = Reserve(glyphs.size, glyphs.size);
    if (std::exchange(glyphVersion, glyphs.version) != glyphs.version) {
        // One row serves for all: its colour channels stay 0, and the glyph path of the quad
        // shader reads alpha alone.
        Bitmap row = Blank(glyphs.size, 1);
        const std::uint8_t* distance = glyphs.texels.data();
        for (int y = 0; y < glyphs.size; ++y) {
            for (int x = 0; x < glyphs.size; ++x) row.pixels[x * kChannels + kAlpha] = *distance++;
            glyphPiece->page->Write(glyphPiece->corner + glm::ivec2(0, y), row);
        }
    }
    return glyphPiece->RegionOf(Vec2(glyphs.size), 0);
}

TextureAtlas::Painting& TextureAtlas::PaintingOf(const Sprite& sprite, float pixelsPerUnit) {
    const float texelsPerUnit = TexelsPerUnit(sprite, pixelsPerUnit);
    // The key holds the sprite's address, so a sprite must stay where it is. Scales that round to
    // the same power of two share an entry.
    const auto [entry, isNew] = paintings.try_emplace({&sprite, texelsPerUnit});
    if (isNew) {
        // Takes its own copy of the paint function, since it runs later on the worker. No OpenGL
        // call belongs in here; uploading is left to Pack.
        const auto paint = [paint = sprite.paint, texelsPerUnit] { return ReadyToPack(paint(texelsPerUnit)); };
        entry->second = {texelsPerUnit, painter.Start(paint)};
    }
    return entry->second;
}

TextureAtlas::Region TextureAtlas::Pack(const Bitmap& bitmap) {
    const Bitmap framed = Framed(bitmap);
    const Piece piece = Reserve(framed.width, framed.height);
    piece.page->Write(piece.corner, framed);
    // The region leaves out the frame, which exists for filtering alone.
    return piece.RegionOf(Vec2(bitmap.width, bitmap.height), kFrame);
}

TextureAtlas::Piece TextureAtlas::Reserve(int width, int height) {
    for (AtlasPage& page : pages) {
        if (const auto corner = page.Reserve(width, height)) return {&page, *corner};
    }
    // A list keeps its elements in place, so the page pointers in earlier pieces survive this.
    AtlasPage& page = pages.emplace_back();
    // Throws if the piece does not fit even an empty page; ReadyToPack keeps sprites below that
    // size.
    return {&page, page.Reserve(width, height).value()};
}

TextureAtlas::Region TextureAtlas::Piece::RegionOf(Vec2 texels, int inset) const {
    return {page->Texture(), Vec2(corner + inset) / float(AtlasPage::kSide), texels / float(AtlasPage::kSide)};
}
