/*
 * Holds a text and its style as a graphic. Draw reads both each time, so a change needs no further
 * call.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/render/text/TextStyle.h"
#include "platform/ui/Graphic.h"

class Label final : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }
    void Draw(CanvasList& list, Rect area, const Transform& placement) const override;

    TextStyle style;

private:
    std::string text;
};
