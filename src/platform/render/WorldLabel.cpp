#include "platform/render/WorldLabel.h"

#include "platform/core/Node.h"
#include "platform/core/PerLaunch.h"
#include "platform/render/DrawList.h"
#include "platform/render/text/TextLayout.h"

namespace {

// Keeps a number in front of its panel and of the hit bursts around it.
constexpr float kLead = 1.5f;

PerLaunch<std::vector<GlyphQuad>> scratchGlyphs;

WorldQuad QuadOf(const GlyphQuad& glyph, const Transform& placement, Color color, float outline) {
    const auto [min, max] = glyph.area;
    return {.corners = {placement.Apply({min, 0}), placement.Apply({min.x, max.y, 0}), placement.Apply({max, 0}),
                        placement.Apply({max.x, min.y, 0})},
            .bottomColor = color,
            .topColor = color,
            .uv = glyph.uv,
            .kind = CanvasQuad::Kind::Glyph,
            .amount = outline};
}

}  // namespace

void WorldLabel::Draw(DrawList& list) const {
    Transform placement = GetNode().Drawn();
    const float radius = glm::length(boxSize * Vec2(placement.scale));
    // A number comes out of the fog sooner than what it stands on, so that it can be read in time.
    const float fog = 1 - list.Visibility(placement.position, radius);
    const float opacity = color.a * materialAlpha * (1 - fog * fog * fog);
    if (opacity <= 0) return;
    if (facesCamera) placement.rotation = list.GetView().rotation;

    std::vector<GlyphQuad>& glyphs = *scratchGlyphs;
    glyphs.clear();
    LayOutText(text, style, {boxSize * -0.5f, boxSize * 0.5f}, glyphs);

    list.BeginQuads(placement.position, kLead);
    if (style.outline > 0) {
        // It lies under the whole glyph, so it must fade sooner or the text would darken as it goes.
        const Color outlineColor = style.outlineColor * kWhite.WithAlpha(opacity * opacity);
        for (const GlyphQuad& glyph : glyphs) list.AddQuad(QuadOf(glyph, placement, outlineColor, style.outline));
    }
    for (const GlyphQuad& glyph : glyphs) {
        list.AddQuad(QuadOf(glyph, placement, glyph.color * color.WithAlpha(opacity), 0));
    }
}
