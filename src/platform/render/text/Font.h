#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/text/DistanceField.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/KerningTable.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// The game's one typeface, measured in ems. A glyph is drawn into the atlas when it is first asked for.
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
        // From the pen, on the baseline: the ink and GlyphAtlas::kReach all round it. Empty for a blank.
        Rect area;
        Rect uv;
    };

    // Loads the host's font at the first call, and throws if it cannot. An asset: it outlasts the launch.
    static Font& Get();

    // A character that the font lacks, or that the atlas has no room for, is drawn as a question mark.
    const Glyph& GlyphOf(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapitalHeight() const { return capitalHeight; }

private:
    friend struct GlyphAtlas;

    explicit Font(const std::filesystem::path& file);
    static GlyphAtlas& Atlas();

    std::optional<Glyph> Render(unsigned index);
    void TraceOutline(Vec2 origin);
    std::optional<glm::ivec2> ClaimCell(glm::ivec2 size);

    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    KerningTable kerning;
    float emsPerUnit = 0;
    float capitalHeight = 0;
    // By index.
    std::vector<std::optional<Glyph>> glyphs;
    DistanceField field;
    // Cells are handed out from left to right along shelves.
    glm::ivec2 nextCell{0, 0};
    int shelfHeight = 0;
};
