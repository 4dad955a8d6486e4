/*
 * Gives interface tests a canvas, helpers to put rectangles and buttons on it, and a pointer that
 * is aimed in canvas units. Buttons write their press, release and click to a shared journal,
 * which a test empties with TakeJournal after each action. The pointer helpers run a frame after
 * each change, so the journal is up to date when they return.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "support/GameTest.h"
#include "support/Probe.h"

// An empty canvas on a screen of 540 by 960, so a canvas unit is half a pixel.
class CanvasTest : public WorldTest {
protected:
    static Node& NewCanvas(int sortOrder = 0) {
        Node& node = Node::Create("Canvas");
        node.Add<UiRect>();
        node.Add<Canvas>().sortOrder = sortOrder;
        return node;
    }

    static UiRect& AddRect(Node& parent, std::string name, Vec2 position, Vec2 size) {
        UiRect& rect = parent.AddChild(std::move(name)).Add<UiRect>();
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }

    // It notes its events in the journal.
    Button& AddButton(Node& parent, const std::string& name, Vec2 position = {0, 0}, Vec2 size = {200, 200}) {
        Node& node = AddRect(parent, name, position, size).GetNode();
        Button& button = node.Add<Button>();
        button.targetGraphic = node.Add<Image>();
        // The image is what the pointer hits; it is also the button's target graphic.
        button.targetGraphic->takesPointer = true;
        button.onPress.Add(button, [this, name] { journal.push_back(name + ":press"); });
        button.onRelease.Add(button, [this, name] { journal.push_back(name + ":release"); });
        button.onClick.Add(button, [this, name] { journal.push_back(name + ":click"); });
        return button;
    }

    // The canvas origin is the middle of the screen, and a unit is half a pixel: (100, -200)
    // becomes (320, 380).
    static Vec2 OnScreen(Vec2 canvasPoint) { return Vec2(270, 480) + canvasPoint / 2.0f; }

    void PressAt(Vec2 canvasPoint) {
        game.Press(OnScreen(canvasPoint));
        game.Step();
    }
    void ReleaseAt(Vec2 canvasPoint) {
        // Moves and runs a frame before letting go, so a test can press in one place, slide away
        // and release in another.
        game.MoveTo(OnScreen(canvasPoint));
        game.Step();
        game.Release();
        game.Step();
    }
    void TapAt(Vec2 canvasPoint) {
        PressAt(canvasPoint);
        ReleaseAt(canvasPoint);
    }

    Journal TakeJournal() { return std::exchange(journal, {}); }

    // Created after the base class has launched its empty scene, which the node needs to live in.
    Node& canvas = NewCanvas();
    Journal journal;
};
