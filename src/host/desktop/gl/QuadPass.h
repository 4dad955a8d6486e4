#pragma once

#include <span>

#include "host/desktop/FrameCost.h"
#include "host/desktop/gl/GlProgram.h"
#include "host/desktop/gl/TextureAtlas.h"
#include "platform/render/Picture.h"

// Draws pictures and glyphs in the order given, as many to a draw call as share an atlas page and a clip.
class QuadPass {
public:
    explicit QuadPass(FrameCost& frameCost);

    // Before a frame's first quad.
    void SetUp(float canvasPixelsPerUnit);
    void Draw(std::span<const WorldQuad> quads, const View& view);
    // Pictures and glyphs only.
    void Draw(std::span<const CanvasQuad> quads, Vec2 screenSize);

    TextureAtlas& Atlas() { return atlas; }

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        // Premultiplied.
        std::array<std::uint8_t, 4> color;
        // The distance value at a glyph's edge; 0 for a picture.
        float edge;
    };

    void Begin(const glm::mat4& toClip);
    void Add(const WorldQuad& quad, float shownPixelsPerUnit);
    void Flush();

    FrameCost& cost;
    GlProgram program;
    GlVertexArray layout;
    GlBuffer vertexBuffer, indexBuffer;
    TextureAtlas atlas;
    TextureAtlas::Region glyphs{};
    float pixelsPerUnit = 1;

    std::vector<Vertex> vertices;
    // The page that the waiting vertices need.
    GLuint page = 0;
};
