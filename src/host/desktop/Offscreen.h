#pragma once

#include <filesystem>
#include <memory>

#include "host/desktop/FrameCost.h"
#include "host/desktop/GlWindow.h"
#include "platform/render/Sprite.h"

class GlRenderer;
class Handset;

// Draws a handset's frames as the window would, with no display. Only one exists at a time.
class Offscreen {
public:
    // At the screen size of the running launch. Throws when there is no OpenGL ES 3.
    Offscreen();
    ~Offscreen();

    // Returns once the last pixel is drawn.
    FrameCost Draw(Handset& handset);
    // Of the last frame drawn.
    Bitmap Pixels() const;
    // Throws when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

private:
    Vec2 size;
    GlWindow window;
    std::unique_ptr<GlRenderer> renderer;
};
