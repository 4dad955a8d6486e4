/*
 * Adds readouts to a node, a number label and a health bar, with the same ink for the outline of
 * one and the back of the other.
 */
#include "content/models/kit/Readouts.h"

#include "content/models/kit/ModelColors.h"
#include "platform/core/Node.h"
#include "platform/render/WorldBar.h"
#include "platform/render/WorldLabel.h"

namespace {
constexpr float kOutline = 0.075f;
constexpr Color kHealthColor = Color::Hex(0xFF5340);
}  // namespace

WorldLabel& AddNumberLabel(Node& node, float size, float width) {
    WorldLabel& label = node.Add<WorldLabel>();
    label.style = {.size = size, .outline = kOutline, .outlineColor = ModelColors::kInk};
    // Half an em to spare in height: a size of 2 gives 3.
    label.boxSize = {width, size * 1.5f};
    return label;
}

WorldBar& AddHealthBar(Node& node, Vec2 size) {
    WorldBar& bar = node.Add<WorldBar>();
    bar.size = size;
    bar.backColor = ModelColors::kInk;
    bar.fillColor = kHealthColor;
    return bar;
}
