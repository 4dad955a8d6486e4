#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

class Image final : public Graphic {
public:
    // Sizes the rectangle like the sprite.
    void SetNativeSize();
    void Draw(CanvasList& list, Rect area, const Transform& placement) const override;

    // Null is a plain rectangle.
    const Sprite* sprite = nullptr;
    bool preserveAspect = false;
    // With the shader "UI/Transition", the image is drawn by that.
    std::shared_ptr<Material> material;
};
