#pragma once

#include "platform/core/Component.h"

class DrawList;

// A component that is drawn in the world while it is enabled.
class Drawable : public Component {
public:
    static void DrawAll(DrawList& list);

    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void Draw(DrawList& list) const = 0;

    RosterPlace drawPlace;
};
