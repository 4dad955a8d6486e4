#pragma once

#include <optional>

#include "platform/core/Component.h"

class AiSolider;

// An enemy soldier that misses the squad is pooled while the camera still sees it, so its figure dwindles to nothing on
// the way there. Its body keeps its size.
class ShrinkBeforeVanishing final : public Component {
public:
    explicit ShrinkBeforeVanishing(AiSolider& solider);

    void OnEnable() override;
    void LateUpdate() override;

private:
    Ref<AiSolider> enemy;
    std::optional<float> shownSize;
};
