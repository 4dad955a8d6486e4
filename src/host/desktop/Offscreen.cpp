/*
 * Renders a handset's frames in a hidden window of fixed size and reads them back as pixels or a
 * PNG. Draw has to come first, because the other two read what it left in the framebuffer, which
 * is never swapped.
 */
#include "host/desktop/Offscreen.h"

#include <fstream>

#include <stb_image_write.h>

#include "host/desktop/gl/GlRenderer.h"
#include "host/standins/Handset.h"

namespace {
constexpr int kChannels = 4;
}  // namespace

// The order of the members matters: size is declared first because the window is created from it,
// and the renderer follows the window's context.
Offscreen::Offscreen()
    : size(Input::ScreenSize()),
      window(GlWindow::Kind::Offscreen, "", size),
      renderer(std::make_unique<GlRenderer>()) {}

Offscreen::~Offscreen() = default;

FrameCost Offscreen::Draw(Handset& handset) {
    const FrameCost cost = renderer->Draw(handset.GetOverlay());
    glFinish();
    return cost;
}

Bitmap Offscreen::Pixels() const {
    Bitmap bitmap{int(size.x), int(size.y)};
    // Rows of four-byte pixels already meet OpenGL's default alignment, so there is no padding
    // between them.
    const std::size_t stride = bitmap.width * kChannels;
    bitmap.pixels.resize(stride * bitmap.height);
    std::uint8_t* pixels = bitmap.pixels.data();
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // OpenGL gives the bottom row first. Rows are swapped in pairs from the outside in: of five, 0
    // with 4 and 1 with 3, while 2 stays.
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels + top * stride, pixels + (top + 1) * stride, pixels + bottom * stride);
    }
    return bitmap;
}

void Offscreen::WritePng(const std::filesystem::path& file) const {
    const Bitmap bitmap = Pixels();
    std::ofstream out(file, std::ios::binary);
    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded =
        stbi_write_png_to_func(append, &out, bitmap.width, bitmap.height, kChannels, bitmap.pixels.data(), 0);
    // Flushing brings out errors that buffering would hide until the stream closes. A file that
    // did not open fails here too.
    if (!encoded || !out.flush()) throw std::runtime_error("cannot write " + file.string());
}
