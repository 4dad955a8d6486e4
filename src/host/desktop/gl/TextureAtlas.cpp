#include "host/desktop/gl/TextureAtlas.h"

#include <cstring>

#include "platform/render/Text.h"

namespace {

// Each sprite is framed by a copy of its edge, so that filtering never reaches a neighbour.
constexpr int kFrame = 1;
constexpr int kLargestSide = TextureAtlas::kPageSize - 2 * kFrame;
constexpr int kChannels = 4;

// Texels to a pixel. With more than one, an edge stays crisp wherever it falls; a large picture is not worth that.
constexpr float kCrispDensity = 1.2f, kPlainDensity = 0.9f;
constexpr float kLargestCrispArea = 512 * 512;

// Powers of two, so that resizing the window seldom paints anew.
float TexelsPerUnit(const Sprite& sprite, float pixelsPerUnit) {
    const auto atLeast = [&](float density) { return std::exp2(std::ceil(std::log2(pixelsPerUnit * density))); };
    const float crisp = atLeast(kCrispDensity);
    if (sprite.size.x * sprite.size.y * crisp * crisp <= kLargestCrispArea) return crisp;
    return std::min(atLeast(kPlainDensity), kLargestSide / std::max(sprite.size.x, sprite.size.y));
}

// Stops at the edges.
const std::uint8_t* PixelAt(const Bitmap& bitmap, int x, int y) {
    const int index = std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1);
    return &bitmap.pixels[std::size_t(index) * kChannels];
}

Bitmap Blank(int width, int height) { return {width, height, std::vector<std::uint8_t>(width * height * kChannels)}; }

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
    if (bitmap.pixels.empty()) return Blank(1, 1);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += kChannels) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    while (std::max(bitmap.width, bitmap.height) > kLargestSide) bitmap = Halved(bitmap);
    return bitmap;
}

void Upload(const Bitmap& bitmap, const TextureAtlas::Region& region) {
    const Vec2 corner = region.origin * float(TextureAtlas::kPageSize);
    glBindTexture(GL_TEXTURE_2D, region.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace

void TextureAtlas::Prepare(const Sprite& sprite, float pixelsPerUnit) { PaintingOf(sprite, pixelsPerUnit); }

TextureAtlas::Region TextureAtlas::Find(const Sprite& sprite, float pixelsPerUnit, float shownPixelsPerUnit) {
    Painting& painting = PaintingOf(sprite, pixelsPerUnit);
    int halvings = 0;
    while (halvings < kMostHalvings && painting.texelsPerUnit / (2 << halvings) >= shownPixelsPerUnit * kCrispDensity) {
        ++halvings;
    }

    std::optional<Region>& region = painting.regionByHalvings[halvings];
    if (!region) {
        Bitmap bitmap = painting.bitmap.get();
        for (int i = 0; i < halvings; ++i) bitmap = Halved(bitmap);
        region = Pack(bitmap);
    }
    return *region;
}

TextureAtlas::Region TextureAtlas::UpdateGlyphs() {
    const GlyphAtlas& glyphs = GlyphAtlas::Current();
    if (!glyphRegion) glyphRegion = Reserve(glyphs.size, glyphs.size);
    if (std::exchange(glyphVersion, glyphs.version) != glyphs.version) {
        Bitmap bitmap = Blank(glyphs.size, glyphs.size);
        std::uint8_t* pixel = bitmap.pixels.data();
        for (const std::uint8_t distance : glyphs.texels) pixel = std::fill_n(pixel, kChannels, distance);
        Upload(bitmap, *glyphRegion);
    }
    return *glyphRegion;
}

TextureAtlas::Painting& TextureAtlas::PaintingOf(const Sprite& sprite, float pixelsPerUnit) {
    const float texelsPerUnit = TexelsPerUnit(sprite, pixelsPerUnit);
    const auto [entry, isNew] = paintings.try_emplace({&sprite, texelsPerUnit});
    if (isNew) {
        const auto paint = [paint = sprite.paint, texelsPerUnit] { return ReadyToPack(paint(texelsPerUnit)); };
        entry->second = {texelsPerUnit, painter.Start(paint)};
    }
    return entry->second;
}

TextureAtlas::Region TextureAtlas::Pack(const Bitmap& bitmap) {
    const Bitmap framed = Framed(bitmap);
    const Region whole = Reserve(framed.width, framed.height);
    Upload(framed, whole);
    constexpr float kInset = float(kFrame) / kPageSize;
    return {whole.texture, whole.origin + kInset, whole.size - 2 * kInset};
}

TextureAtlas::Region TextureAtlas::Reserve(int width, int height) {
    Shelf& shelf = ShelfFor(width, height);
    const int left = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
    return {shelf.texture, Vec2(left, shelf.top) / float(kPageSize), Vec2(width, height) / float(kPageSize)};
}

TextureAtlas::Shelf& TextureAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        const bool isSnug = height <= shelf.height && shelf.height <= 2 * height;
        if (isSnug && shelf.usedWidth + width <= kPageSize) return shelf;
    }

    int top = shelves.empty() ? kPageSize : shelves.back().top + shelves.back().height;
    if (top + height > kPageSize) {
        glBindTexture(GL_TEXTURE_2D, pages.emplace_back());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPageSize, kPageSize);
        top = 0;
    }
    return shelves.emplace_back(Shelf{pages.back(), top, height});
}
