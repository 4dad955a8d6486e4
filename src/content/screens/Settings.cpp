/*
 * Builds the settings and pause dialogs from rows of one size, placed by index from the top. Each
 * switch row is an image that carries a Button and a Toggle, with the on and off looks lying in
 * the same place. AddSwitches runs for both dialogs and appends, so the manager's toggle lists
 * gain an entry from each, while the quality lists are replaced by a single choice.
 */
#include "content/screens/Settings.h"

#include "content/art/Icons.h"
#include "content/screens/kit/Widgets.h"
#include "platform/reflection/EnumNames.h"
#include "presentation/hud/QuailtyToggle.h"
#include "presentation/hud/Toggle.h"
#include "presentation/hud/UiManager.h"

using namespace Widgets;

namespace {

constexpr float kDialogWidth = 880;
constexpr Vec2 kRowSize{760, 148};
constexpr float kFirstRowDrop = 190;
constexpr float kRowPitch = 166;
constexpr Vec2 kSwitchSize{220, 100};

// Rows are 148 high and 166 apart, which leaves 18 between them. Row 3 is centred 190 + 3 * 166 =
// 688 below the dialog's top.
Place RowPlace(int row) { return Place::Top(kFirstRowDrop + kRowPitch * float(row), kRowSize); }

Image& AddRow(Node& dialog, std::string name, int index, const Sprite& icon, std::string_view title) {
    Image& row = AddImage(dialog, std::move(name), RowPlace(index), &Art::kRounded, Palette::kRow);
    AddIcon(row.GetNode(), icon, Place::At(Anchor::kLeft, {78, 0}, icon.size));
    AddText(row.GetNode(), "Title", Place::Inside(150, 0, 260, 0), title, 56).style.align = TextStyle::Align::Left;
    return row;
}

Node& AddSwitchState(Node& row, bool isOn) {
    // Mirrors the layout: when on, the knob is 62 to the right and the word 46 to the left, and
    // when off the other way round.
    const float side = isOn ? 1 : -1;
    const Place place = Place::At(Anchor::kRight, {-kSwitchSize.x / 2 - 28, 0}, kSwitchSize);
    Node& track = AddImage(row, isOn ? "On" : "Off", place, &Art::ButtonDown(isOn ? Hue::Green : Hue::Steel)).GetNode();
    AddLabel(track, "State", Place::Middle({-46 * side, -3}, {100, 60}), isOn ? "ON" : "OFF", 40);
    AddImage(track, "Knob", Place::Middle({62 * side, 0}, {100, 112}), &Art::ButtonUp(Hue::Paper));
    return track;
}

// The whole row is the control.
Toggle& AddSwitch(Node& dialog, ToggleType type, const Sprite& icon) {
    // The enumerator's name is both the title that the player sees and part of the node's name, so
    // renaming it changes both. Its value picks the row, and row 3 is taken by quality in the
    // settings.
    const std::string title(EnumName(type));
    Image& row = AddRow(dialog, "ToggleValue." + title, int(type), icon, title);
    row.takesPointer = true;

    auto& toggle = row.GetNode().Add<Toggle>();
    toggle.toggleType = type;
    toggle.Button = row.GetNode().Add<Button>();
    toggle.Button->targetGraphic = row;
    toggle.On = AddSwitchState(row.GetNode(), true);
    toggle.Off = AddSwitchState(row.GetNode(), false);
    return toggle;
}

void AddSwitches(Node& dialog, UiManager& ui) {
    ui.soundToggle.emplace_back(AddSwitch(dialog, ToggleType::Sound, Art::kSound));
    ui.MusicToggle.emplace_back(AddSwitch(dialog, ToggleType::Music, Art::kMusic));
    ui.vibrationToggle.emplace_back(AddSwitch(dialog, ToggleType::Vibration, Art::kVibration));
}

QuailtyToggle& AddQualityChoice(Node& row, bool isSD) {
    const std::string title = isSD ? "SD" : "HD";
    // The two buttons are 148 wide and 160 apart. The right one ends 28 from the row's edge, in
    // line with the switches above.
    const Place place = Place::At(Anchor::kRight, {isSD ? -262 : -102, 0}, {148, 120});
    const auto [button, face] = AddButton(row, "ToggleValue." + title, place, Hue::Steel);

    auto& choice = button.GetNode().Add<QuailtyToggle>();
    choice.IsSD = isSD;
    choice.Button = button;
    // The green face covers the steel one and reaches lower by the lip, to cover that too. The
    // caption is added later, so that it is not hidden under the green.
    choice.Tick =
        AddImage(face, "Tick", Place::Inside(0, -Art::kButtonLip, 0, 0), &Art::ButtonUp(Hue::Green)).GetNode();
    AddIcon(*choice.Tick, Art::kTick, Place::At(Anchor::kTopRight, {-14, -10}, {64, 64}));
    AddLabel(face, "Caption", Place::Whole(), title, 52);
    return choice;
}

}  // namespace

void AddSettingsPanel(Node& canvas, UiManager& ui) {
    ui.Setting = AddModal(canvas, "Setting");
    Node& dialog = AddDialog(*ui.Setting, "Settings", {kDialogWidth, 1010});
    AddCloseButton(dialog, "OnClickSettingBackBtn").onClick.Bind(ui, &UiManager::OnClickSettingBackBtn);
    AddSwitches(dialog, ui);

    Node& quality = AddRow(dialog, "Quality", 3, Art::kQuality, "Quality").GetNode();
    ui.SdQuailtyToggle = {AddQualityChoice(quality, true)};
    ui.HdQuailtyToggle = {AddQualityChoice(quality, false)};

    AddTextButton(dialog, "OnCLickPrivacyPolicy", Place::Bottom(136, {560, 130}), Hue::Blue, "Privacy policy")
        .onClick.Bind(ui, &UiManager::OnCLickPrivacyPolicy);
}

void AddPausePanel(Node& canvas, UiManager& ui) {
    ui.pause = AddModal(canvas, "pause");
    Node& dialog = AddDialog(*ui.pause, "Paused", {kDialogWidth, 1040});
    AddSwitches(dialog, ui);
    AddTextButton(dialog, "OnClickResumeBtn", Place::Bottom(312, {620, 160}), Hue::Green, "Resume", &Art::kPlay)
        .onClick.Bind(ui, &UiManager::OnClickResumeBtn);
    AddTextButton(dialog, "OnClickHomeBtn", Place::Bottom(136, {620, 140}), Hue::Blue, "Home", &Art::kHome)
        .onClick.Bind(ui, &UiManager::OnClickHomeBtn);
}
