#pragma once

#include "platform/core/Component.h"

// Nothing under this node is drawn, or takes the pointer, outside its rectangle.
class Mask final : public Component {};
