#pragma once

#include <vector>

#include "platform/core/Math.h"

class Node;
struct CanvasList;

namespace Ui {

// The topmost node that takes the pointer at a screen position, or null.
Node* HitTest(Vec2 screenPosition);
// The node of the control (button, input field or drop-down) that a press there would reach, or null.
Node* ControlAt(Vec2 screenPosition);
// Every active node under the canvases, back to front.
std::vector<Node*> ShownNodes();
// Whether an input field has the keyboard.
bool HasTextFocus();

// For the engine: a new screen size, then pointer and widget events.
void Update();
// Appends the canvases.
void Draw(CanvasList& list);

}  // namespace Ui
