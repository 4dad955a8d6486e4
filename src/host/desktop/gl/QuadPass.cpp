/*
 * Gathers quads into one vertex array and draws them in as few calls as their order allows. Each
 * Draw sets the matrix with Begin, passes its quads to Add and ends with Flush; Add also flushes
 * when the atlas page changes or the array is full, and the canvas Draw when the clip changes.
 * World and canvas quads share one shader, in which an edge above 0 marks a glyph. SetUp must run
 * first in a frame, since Add uses its scale and glyph region.
 */
#include "host/desktop/gl/QuadPass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/text/GlyphAtlas.h"

namespace {

// The locations match the SetAttribute calls in the constructor. `edge` is flat because it also
// chooses between glyph and picture.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in float cornerEdge;

uniform mat4 toClip;

out vec2 uv;
out vec4 color;
flat out float edge;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = cornerUv;
    color = cornerColor;
    edge = cornerEdge;
})";

// A software rasteriser pays for every branch, so pictures and glyphs share one texture and one look-up.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
uniform float distancePerUv;

in vec2 uv;
in vec4 color;
flat in float edge;
out vec4 pixel;

void main() {
    vec4 texel = textureLod(atlas, uv, 0.0);
    vec2 alongX = dFdx(uv), alongY = dFdy(uv);
    float perPixel = distancePerUv * sqrt(0.5 * (dot(alongX, alongX) + dot(alongY, alongY)));
    // The ramp ends before the field does, or tiny glyphs would show their boxes.
    float coverage = clamp((texel.a - edge) / min(perPixel, 2.0 * edge) + 0.5, 0.0, 1.0);
    pixel = color * (edge > 0.0 ? vec4(coverage) : texel);
})";

// Keeps a glyph's edge above 0, which the shader takes for a picture, and its divisor 2 * edge
// away from 0.
constexpr float kOutermostEdge = 0.04f;
// As many as 16-bit indices reach.
constexpr std::size_t kMostVertices = 1 << 16;

// Stands in for a missing sprite, so that a plain quad takes the same path and shows its bare
// colour.
const Sprite kPlainWhite{.size = {1, 1}, .paint = [](float) { return Bitmap{1, 1, {255, 255, 255, 255}}; }};

// The second quad gets 4, 5, 6, 4, 6, 7. The last vertex is 65535, which still fits 16 bits.
std::vector<std::uint16_t> QuadIndices() {
    std::vector<std::uint16_t> indices;
    for (std::size_t first = 0; first < kMostVertices; first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    return indices;
}

// Red at half alpha becomes 128, 0, 0, 128. Clamping each share keeps every channel at or below
// alpha.
ColorBytes Premultiplied(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    const auto byte = [alpha](float share) { return std::uint8_t(Clamp01(share) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// No outline puts the edge at 0.5, the glyph's own contour. Half of kReach moves it out to 0.25,
// and the whole of kReach would give 0, so the lower limit applies.
float GlyphEdge(float outline) { return std::max(0.5f - 0.5f * outline / GlyphAtlas::kReach, kOutermostEdge); }

// Pixels to a unit of the sprite, along the axis that is stretched more.
float ShownScale(const CanvasQuad& quad) {
    if (!quad.sprite) return 1;
    const auto& corners = quad.corners;
    const Vec2 pixels{glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1])};
    // The uv rectangle may run backwards, hence the abs. A 2 by 1 sprite shown whole on 100 by 50
    // pixels gives 50; with half its width on the same pixels, x gives 100 and wins.
    const Vec2 scale = pixels / (glm::abs(quad.uv.Size()) * quad.sprite->size);
    return std::max(scale.x, scale.y);
}

void ClipTo(Rect clip, Vec2 screenSize) {
    const Vec2 min = glm::round(glm::clamp(clip.min, Vec2(0), screenSize));
    const Vec2 size = glm::round(glm::clamp(clip.max, min, screenSize)) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

QuadPass::QuadPass(FrameCost& frameCost) : cost(frameCost), program(kVertexShader, kFragmentShader) {
    glBindVertexArray(layout);
    // The index buffer's binding belongs to the bound vertex array, so `layout` has to be bound
    // first.
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, QuadIndices(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute<Vertex>(3, 1, GL_FLOAT, offsetof(Vertex, edge));
    glBindVertexArray(0);

    program.Use();
    // Turns a step in uv into a step in the distance field: times kSide gives texels, over
    // kTexelsPerEm gives ems, and the field runs from 0 to 1 over twice kReach.
    program.Set("distancePerUv", AtlasPage::kSide / (2 * GlyphAtlas::kReach * GlyphAtlas::kTexelsPerEm));
}

void QuadPass::SetUp(float canvasPixelsPerUnit) {
    pixelsPerUnit = canvasPixelsPerUnit;
    glyphs = atlas.UpdateGlyphs();
}

void QuadPass::Draw(std::span<const WorldQuad> quads, const View& view) {
    Begin(view.WorldToClip());
    // With the canvas scale as the shown scale, Find settles on the unreduced copy.
    for (const WorldQuad& quad : quads) Add(quad, pixelsPerUnit);
    Flush();
}

void QuadPass::Draw(std::span<const CanvasQuad> quads, Vec2 screenSize) {
    Begin(glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y));
    glEnable(GL_SCISSOR_TEST);
    const Rect* clip = nullptr;
    for (const CanvasQuad& quad : quads) {
        // Skipped before the clip is compared, so an invisible quad cannot split a batch.
        if (quad.color.a <= 0) continue;
        if (!clip || clip->min != quad.clip.min || clip->max != quad.clip.max) {
            // The waiting vertices belong to the old clip and must be drawn before the scissor
            // moves.
            Flush();
            clip = &quad.clip;
            ClipTo(*clip, screenSize);
        }
        const auto corner = [&](int index) { return Vec3(quad.corners[index], 0); };
        Add({{corner(0), corner(1), corner(2), corner(3)},
             quad.color,
             quad.color,
             quad.sprite,
             quad.uv,
             quad.kind,
             quad.amount},
            ShownScale(quad));
    }
    Flush();
    // Left on, the scissor would also cut later clears and framebuffer copies.
    glDisable(GL_SCISSOR_TEST);
}

// Expects no waiting vertices, as they would be drawn with the new matrix. Both Draws see to that
// by ending with Flush.
void QuadPass::Begin(const glm::mat4& toClip) {
    program.Use();
    program.Set("toClip", toClip);
}

void QuadPass::Add(const WorldQuad& quad, float shownPixelsPerUnit) {
    // The limit is a multiple of four and each quad adds four, so the size cannot step over it.
    if (vertices.size() == kMostVertices) Flush();

    const bool isGlyph = quad.kind == CanvasQuad::Kind::Glyph;
    const TextureAtlas::Region region =
        isGlyph ? glyphs : atlas.Find(quad.sprite ? *quad.sprite : kPlainWhite, pixelsPerUnit, shownPixelsPerUnit);
    // Flush binds `page`, so it has to run before `page` changes.
    if (region.texture != page) Flush();
    page = region.texture;

    // From shares of the sprite to shares of the page: with origin 0.25 and size 0.5, a uv of 0.5
    // becomes 0.5.
    const Rect uv{region.origin + quad.uv.min * region.size, region.origin + quad.uv.max * region.size};
    const float edge = isGlyph ? GlyphEdge(quad.amount) : 0;
    const auto bottom = Premultiplied(quad.bottomColor), top = Premultiplied(quad.topColor);
    vertices.insert(vertices.end(), {{quad.corners[0], uv.min, bottom, edge},
                                     {quad.corners[1], {uv.min.x, uv.max.y}, top, edge},
                                     {quad.corners[2], uv.max, top, edge},
                                     {quad.corners[3], {uv.max.x, uv.min.y}, bottom, edge}});
}

void QuadPass::Flush() {
    if (vertices.empty()) return;
    // Four vertices make two triangles, hence six indices.
    const int triangles = vertices.size() / 2;
    glBindTexture(GL_TEXTURE_2D, page);
    glBindVertexArray(layout);
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    cost.CountCall(triangles);
    vertices.clear();
}
