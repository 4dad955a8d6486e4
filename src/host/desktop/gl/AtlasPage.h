#pragma once

#include <memory>
#include <optional>

#include "host/desktop/gl/GlObject.h"
#include "platform/render/Sprite.h"

// A square texture that hands out pieces of itself, for good.
class AtlasPage {
public:
    // Holds the glyphs and the whole interface of a window of the usual size.
    static constexpr int kSide = 2560;

    AtlasPage();
    ~AtlasPage();

    GLuint Texture() const { return texture; }
    // The top left corner of a free piece; none when there is no room.
    std::optional<glm::ivec2> Reserve(int width, int height);
    void Write(glm::ivec2 corner, const Bitmap& bitmap);

private:
    struct Packer;

    GlTexture texture;
    std::unique_ptr<Packer> packer;
};
