/*
 * Loads one FreeType face and turns characters into cells of a shared distance atlas on demand.
 * GlyphOf finds a character's glyph index and has Render fill that slot if it is still empty.
 * Render claims a cell, walks the outline through Pen into the distance field, and encodes the
 * result into the atlas. The face's glyph slot and the field are reused for each glyph, so one
 * must be finished before the next is loaded.
 */
#include "platform/render/text/Font.h"

#include <stdexcept>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "platform/core/Application.h"
#include "platform/core/Host.h"
#include "platform/render/text/GlyphAtlas.h"

namespace {
constexpr int kAtlasSize = 1024;
constexpr float kReachInTexels = GlyphAtlas::kReach * GlyphAtlas::kTexelsPerEm;
constexpr unsigned kMissingGlyph = 0;

std::vector<std::uint8_t> PositioningTable(FT_Face face) {
    FT_ULong length = 0;
    // Without a buffer, this call only asks for the table's length.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> table(length);
    FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length);
    return table;
}

// The extra half rounds to nearest when the cast truncates: 0 gives 128, 0.5 gives 192, and 1
// gives 256.5, which is clamped to 255.
std::uint8_t Encode(float distance) { return std::uint8_t(std::clamp(128.5f + 128 * distance, 0.0f, 255.0f)); }

// Takes FreeType's walk of an outline, in font units, to a distance field. A step answers 0 to go on.
struct Pen {
    static Pen& Of(void* pen) { return *static_cast<Pen*>(pen); }

    int Move(const FT_Vector* to) {
        field.MoveTo(InTexels(to));
        return 0;
    }
    int Line(const FT_Vector* to) {
        field.LineTo(InTexels(to));
        return 0;
    }
    int Curve(const auto*... points) {
        field.CurveTo(InTexels(points)...);
        return 0;
    }
    // Subtracting the origin moves the outline from the glyph's own coordinates into the grid,
    // whose lower left corner is (0, 0).
    Vec2 InTexels(const FT_Vector* point) const { return Vec2(point->x, point->y) * texelsPerUnit - origin; }

    DistanceField& field;
    float texelsPerUnit;
    Vec2 origin;
};
}  // namespace

const GlyphAtlas& GlyphAtlas::Current() { return Font::Atlas(); }

GlyphAtlas& Font::Atlas() {
    static GlyphAtlas atlas{.size = kAtlasSize, .texels = std::vector<std::uint8_t>(kAtlasSize * kAtlasSize)};
    return atlas;
}

Font& Font::Get() {
    static Font font(Application::GetHost().fontFile);
    return font;
}

Font::Font(const std::filesystem::path& file) {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0) throw std::runtime_error("cannot start FreeType");
    library.reset(newLibrary, FT_Done_FreeType);

    FT_Face newFace = nullptr;
    if (FT_New_Face(newLibrary, file.c_str(), 0, &newFace) != 0) {
        throw std::runtime_error("no font at " + file.string());
    }
    // The face must be released before the library that made it. Members are destroyed in reverse
    // order, so `face` has to stay declared after `library`.
    face.reset(newFace, FT_Done_Face);
    if (!FT_IS_SCALABLE(face) || face->num_glyphs < 1) throw std::runtime_error("no outlines in " + file.string());

    emsPerUnit = 1.0f / face->units_per_EM;
    kerning = KerningTable(PositioningTable(face.get()));
    glyphs.resize(face->num_glyphs);
    // This slot must be filled before GlyphOf is called, which dereferences it as the fallback. It
    // holds a blank if even the question mark fails. Characters the font lacks have index 0 and so
    // land here directly.
    glyphs[kMissingGlyph] = Render(FT_Get_Char_Index(face.get(), '?')).value_or(Glyph{});
    FT_Load_Char(face.get(), 'H', FT_LOAD_NO_SCALE);
    capitalHeight = float(face->glyph->metrics.horiBearingY) * emsPerUnit;
}

// The vector keeps its size after construction, so the returned reference stays good while later
// glyphs are added.
const Font::Glyph& Font::GlyphOf(char32_t character) {
    const unsigned index = FT_Get_Char_Index(face.get(), character);
    std::optional<Glyph>& glyph = glyphs.at(index);
    // A failure stores a copy of the fallback, so the same glyph is not tried again at each use.
    if (!glyph) glyph = Render(index).value_or(*glyphs[kMissingGlyph]);
    return *glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    return float(kerning.Between(left.index, right.index)) * emsPerUnit;
}

std::optional<Font::Glyph> Font::Render(unsigned index) {
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    Glyph glyph{.index = index, .advance = float(face->glyph->metrics.horiAdvance) * emsPerUnit};
    // A blank such as a space succeeds with its advance alone and takes no cell; an empty optional
    // means failure.
    if (face->glyph->outline.n_points == 0) return glyph;

    FT_BBox ink;
    FT_Outline_Get_CBox(&face->glyph->outline, &ink);
    // Rounding outward to whole texels makes the cell match the grid one to one. Ink that starts
    // at 5.3 texels, less the reach of 10.24, gives -4.94 and so -5.
    const Vec2 low = glm::floor(Vec2(ink.xMin, ink.yMin) * emsPerUnit * GlyphAtlas::kTexelsPerEm - kReachInTexels);
    const Vec2 high = glm::ceil(Vec2(ink.xMax, ink.yMax) * emsPerUnit * GlyphAtlas::kTexelsPerEm + kReachInTexels);
    const glm::ivec2 size = high - low;
    const auto cell = ClaimCell(size);
    if (!cell) return std::nullopt;

    field.Reset(size.x, size.y, kReachInTexels);
    TraceOutline(low);
    GlyphAtlas& atlas = Atlas();
    field.ForEachTexel([&](int column, int row, float distance) {
        atlas.texels[(cell->y + row) * kAtlasSize + cell->x + column] = Encode(distance);
    });
    ++atlas.version;

    // Both rectangles include the margin and start at the lowest row, so `uv.min` matches
    // `area.min`.
    glyph.area = {low / GlyphAtlas::kTexelsPerEm, high / GlyphAtlas::kTexelsPerEm};
    glyph.uv = {Vec2(*cell) / float(kAtlasSize), Vec2(*cell + size) / float(kAtlasSize)};
    return glyph;
}

// Reads the outline that Render has just loaded into the face. FreeType closes each contour back
// at its start, as the distance field requires.
void Font::TraceOutline(Vec2 origin) {
    using Point = const FT_Vector*;
    static constexpr FT_Outline_Funcs kSteps{
        .move_to = [](Point to, void* pen) { return Pen::Of(pen).Move(to); },
        .line_to = [](Point to, void* pen) { return Pen::Of(pen).Line(to); },
        .conic_to = [](Point control, Point to, void* pen) { return Pen::Of(pen).Curve(control, to); },
        .cubic_to = [](Point first, Point second, Point to,
                       void* pen) { return Pen::Of(pen).Curve(first, second, to); },
    };
    Pen pen{field, emsPerUnit * GlyphAtlas::kTexelsPerEm, origin};
    FT_Outline_Decompose(&face->glyph->outline, &kSteps, &pen);
}

std::optional<glm::ivec2> Font::ClaimCell(glm::ivec2 size) {
    // A cell that would pass the right edge opens a new shelf above the tallest cell of this one:
    // at x = 1000, a width of 40 would reach 1040 of 1024. The exchange also resets the height for
    // the new shelf.
    if (nextCell.x + size.x > kAtlasSize) nextCell = {0, nextCell.y + std::exchange(shelfHeight, 0)};
    if (size.x > kAtlasSize || nextCell.y + size.y > kAtlasSize) return std::nullopt;
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(nextCell, {nextCell.x + size.x, nextCell.y});
}
