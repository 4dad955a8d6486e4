/*
 * Draws the text in its style, with colour and tint multiplied.
 */
#include "platform/ui/Label.h"

#include "platform/render/CanvasList.h"

void Label::Draw(CanvasList& list, Rect area, const Transform& placement) const {
    list.AddText(text, style, area, placement, color * tint);
}
