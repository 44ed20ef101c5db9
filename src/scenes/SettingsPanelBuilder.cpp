/*
 * Lays out the settings panel and binds its controls to two scripts. The panel script sits on the
 * shade and owns the switch between two boxes of equal size and place, options and controls; the
 * page script sits on the controls box. Labels are created empty and handed to the scripts as
 * pointers, through which the values get written. Positions are measured from a box's top or
 * bottom edge and its centre line, so the constants must be changed together to keep rows from
 * overlapping.
 */
#include "scenes/SettingsPanelBuilder.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiTheme.h"
#include "shell/ControlsPage.h"
#include "shell/SettingsPanel.h"

namespace scenes {
namespace {

using Panel = game::SettingsPanel;
using Handler = void (Panel::*)();
using Page = game::ControlsPage;

const glm::vec4 kHeaderColor{0.75F, 0.8F, 0.75F, 1.0F};
// Shared by the options and controls boxes, so one covers exactly the area of the other.
const glm::vec2 kBoxSize{920, 600};
// A little under the middle, clear of a banner ad across the top, and left of the
// medium banner a paused level shows at the bottom right, on any window.
const glm::vec2 kBoxCentre{-130, -25};

// The options: two columns of rows.
constexpr float kFirstRow = -115.0F;  // from the box's top
// Rows 0 to 4 have their middles at -115, -195, -275, -355 and -435. With 64 high buttons that
// leaves 16 between rows, and the last ends at -467, above the Back button's top at -518.
constexpr float kRowStep = 80.0F;
// A stepper reaches 215 either side of its column's centre, so the right column covers 15 to 445
// of the box's half width of 460.
constexpr float kColumn = 230.0F;  // each column's centre from the box's centre
// The value label is 270 wide, so it ends 135 from the column's centre, just where an 80 wide
// button centred at 175 begins.
constexpr float kStepperOffset = 175.0F;
constexpr glm::vec2 kSwitchSize{380, 64};

// The controls page: a header and a page of rows.
constexpr int kControlRows = 8;
// The headers go one step higher, at -86. The eight rows run from -132 down to -454.
constexpr float kFirstControlRow = -132.0F;
// Rows are 40 high, which leaves 6 between them.
constexpr float kControlRowStep = 46.0F;
constexpr float kControlRowWidth = 880.0F;
constexpr int kControlFont = 25;
constexpr float kActionWidth = 280.0F;
constexpr float kKeysColumn = 0.0F;  // from the row's centre
constexpr float kKeysWidth = 260.0F;
constexpr float kPadColumn = 290.0F;
constexpr float kPadWidth = 260.0F;

// Row 0 is the top one and x counts from the box's centre: row 2 lies at -115 - 160 = -275.
UiBuilder::Place Row(int row, float x, glm::vec2 size) {
  return UiBuilder::At({0.5F, 1.0F}, {x, kFirstRow - kRowStep * static_cast<float>(row)}, size);
}

UiBuilder::Place FromTop(float x, float y, glm::vec2 size) { return UiBuilder::At({0.5F, 1.0F}, {x, y}, size); }

// Makes a click handler that looks at its target when clicked, so a click after the script is gone
// has no effect.
template <typename Target>
std::function<void()> On(platform::Ref<Target> target, void (Target::*call)()) {
  return [target, call] {
    if (target) (target.get()->*call)();
  };
}

// "-" and "+" either side of the value they change.
platform::Text& Stepper(platform::GameObject& box, int row, float column, const std::string& name,
                        platform::Ref<Panel> panel, Handler down, Handler up) {
  // The name is the stem of three object names, as in VolumeDown, VolumeUp and Volume for the
  // value itself. Scene paths use these names, so renaming one breaks lookups by path.
  UiBuilder::Button(box, name + "Down", Row(row, column - kStepperOffset, {80, 64}), "-", On(panel, down));
  UiBuilder::Button(box, name + "Up", Row(row, column + kStepperOffset, {80, 64}), "+", On(panel, up));
  return UiBuilder::Label(box, name, Row(row, column, {270, 60}), "", 26);
}

// A button whose own label shows the state it switches.
platform::Text& Switch(platform::GameObject& box, int row, float column, const std::string& name,
                       platform::Ref<Panel> panel, Handler toggle) {
  platform::Button& button = UiBuilder::Button(box, name, Row(row, column, kSwitchSize), "", On(panel, toggle));
  // Relies on UiBuilder::Button giving its button a child called Text with a Text component;
  // neither lookup is checked.
  return *button.gameObject().Find("Text")->GetComponent<platform::Text>();
}

// x counts from the row's centre. The rows are centred in the box, so the same x lines a cell up
// with its header, which is placed from the box's centre.
platform::Text& Cell(platform::GameObject& row, const char* name, float x, float width, platform::Text::Alignment alignment) {
  platform::Text& text = UiBuilder::Label(row, name, UiBuilder::At({0.5F, 0.5F}, {x, 0}, {width, 38}), "", kControlFont);
  text.alignment = alignment;
  return text;
}

// Fills rows 0 to 4 of both columns and stores each value's label in the panel. The last place on
// the right is the way to the controls page, which has no value to show.
void BuildOptions(platform::GameObject& box, platform::Ref<Panel> ref, Panel& panel) {
  UiBuilder::Label(box, "Title", FromTop(0, -45, {700, 56}), "Settings", 38);
  const float left = -kColumn;
  const float right = kColumn;
  panel.sensitivityLabel = &Stepper(box, 0, left, "Sensitivity", ref, &Panel::SensitivityDown, &Panel::SensitivityUp);
  panel.invertYLabel = &Switch(box, 1, left, "InvertYButton", ref, &Panel::ToggleInvertY);
  panel.volumeLabel = &Stepper(box, 2, left, "Volume", ref, &Panel::VolumeDown, &Panel::VolumeUp);
  panel.effectsVolumeLabel =
      &Stepper(box, 3, left, "EffectsVolume", ref, &Panel::EffectsVolumeDown, &Panel::EffectsVolumeUp);
  panel.fullscreenLabel = &Switch(box, 4, left, "FullscreenButton", ref, &Panel::ToggleFullscreen);
  panel.fieldOfViewLabel = &Stepper(box, 0, right, "FieldOfView", ref, &Panel::FieldOfViewDown, &Panel::FieldOfViewUp);
  panel.vsyncLabel = &Switch(box, 1, right, "VsyncButton", ref, &Panel::ToggleVsync);
  panel.renderScaleLabel = &Stepper(box, 2, right, "RenderScale", ref, &Panel::RenderScaleDown, &Panel::RenderScaleUp);
  panel.showFpsLabel = &Switch(box, 3, right, "ShowFpsButton", ref, &Panel::ToggleShowFps);
  UiBuilder::Button(box, "ControlsButton", Row(4, right, kSwitchSize), "Controls", On(ref, &Panel::ShowControls));
  UiBuilder::Button(box, "BackButton", UiBuilder::At({0.5F, 0.0F}, {0, 50}, {260, 64}), "Back", On(ref, &Panel::Back));
}

// Makes a fixed set of eight rows with empty cells. The page script gets them as views, so turning
// a page can change texts without making new objects.
void BuildControlRows(platform::GameObject& box, platform::Ref<Page> ref, Page& page) {
  const auto header = [&box](const char* name, float x, float width, const char* text, platform::Text::Alignment alignment) {
    platform::Text& label = UiBuilder::Label(box, name, FromTop(x, kFirstControlRow + kControlRowStep, {width, 36}), text, kControlFont);
    label.alignment = alignment;
    label.color = kHeaderColor;
  };
  // -440 + 20 + 140 = -280, so the column covers -420 to -140. Keys cover -130 to 130 and the
  // controller column 160 to 420, which leaves 20 at both ends of the row.
  const float actionX = -kControlRowWidth * 0.5F + 20.0F + kActionWidth * 0.5F;
  header("ActionHeader", actionX, kActionWidth, "Action", platform::Text::Alignment::Left);
  header("KeysHeader", kKeysColumn, kKeysWidth, "Keys and mouse", platform::Text::Alignment::Center);
  header("PadHeader", kPadColumn, kPadWidth, "Controller", platform::Text::Alignment::Center);
  for (int i = 0; i < kControlRows; ++i) {
    const std::string name = "Row" + std::to_string(i);
    // The button's own caption stays empty because the three cells carry the row's text.
    platform::Button& button =
        UiBuilder::Button(box, name, FromTop(0, kFirstControlRow - kControlRowStep * static_cast<float>(i), {kControlRowWidth, 40}), "",
                          [ref, i] {
                            // i is the place on the visible page, 0 to 7, and equals the view's
                            // index in page.rows, so the views must be pushed in this order.
                            if (ref) ref->Choose(i);
                          });
    platform::GameObject& row = button.gameObject();
    UiTheme::Apply(UiTheme::Role::Badge, *row.GetComponent<platform::Image>());
    Page::RowView view;
    view.button = &button;
    view.action = &Cell(row, "Action", actionX, kActionWidth, platform::Text::Alignment::Left);
    view.keys = &Cell(row, "Keys", kKeysColumn, kKeysWidth, platform::Text::Alignment::Center);
    view.pad = &Cell(row, "Pad", kPadColumn, kPadWidth, platform::Text::Alignment::Center);
    page.rows.push_back(view);
  }
}

void BuildControls(platform::GameObject& box, platform::Ref<Panel> panel) {
  UiBuilder::Label(box, "Title", FromTop(0, -40, {700, 50}), "Controls", 36);
  auto& page = box.AddComponent<Page>();
  platform::Ref<Page> ref(&page);
  BuildControlRows(box, ref, page);
  // -132 - 8 * 46 = -500, one step below the last row. The message at -495 covers -477 to -513,
  // clear of that row's lower edge at -474.
  const float bottom = kFirstControlRow - kControlRowStep * static_cast<float>(kControlRows);
  page.message = &UiBuilder::Label(box, "Message", FromTop(0, bottom + 5.0F, {kControlRowWidth, 36}), "", 26);
  // Along the bottom, Back first.
  const glm::vec2 lowRow{0.5F, 0.0F};
  // The bottom row's spans are Back -420 to -260, Prev -245 to -135, the page number -125 to -25,
  // Next -15 to 95 and Reset 110 to 410. Widening one means moving its neighbours.
  UiBuilder::Button(box, "PreviousPage", UiBuilder::At(lowRow, {-190, 38}, {110, 54}), "Prev", On(ref, &Page::PreviousPage));
  page.pageLabel = &UiBuilder::Label(box, "Page", UiBuilder::At(lowRow, {-75, 38}, {100, 50}), "", 26);
  UiBuilder::Button(box, "NextPage", UiBuilder::At(lowRow, {40, 38}, {110, 54}), "Next", On(ref, &Page::NextPage));
  UiBuilder::Button(box, "ResetButton", UiBuilder::At(lowRow, {260, 38}, {300, 54}), "Reset to defaults",
                    On(ref, &Page::ResetToDefaults));
  // This Back returns to the options box through the panel script; the one on the options box
  // calls Panel::Back instead.
  UiBuilder::Button(box, "BackButton", UiBuilder::At(lowRow, {-340, 38}, {160, 54}), "Back", On(panel, &Panel::ShowOptions));
  // Over everything else, so no click reaches a button while a key is awaited.
  platform::GameObject& shade = UiBuilder::Panel(box, "Waiting", UiBuilder::Fill(), UiTheme::Role::Box).gameObject();
  page.waitingShade = &shade;
  page.waitingLabel = &UiBuilder::Label(shade, "Text", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {kControlRowWidth, 60}), "", 32);
  shade.SetActive(false);
}

}  // namespace

game::SettingsPanel& SettingsPanelBuilder::Build(platform::GameObject& canvas) {
  platform::GameObject& shade = UiBuilder::Panel(canvas, "SettingsPanel", UiBuilder::Fill(), UiTheme::Role::Shade).gameObject();
  const UiBuilder::Place centre = UiBuilder::At({0.5F, 0.5F}, kBoxCentre, kBoxSize);
  platform::GameObject& box = UiBuilder::Panel(shade, "Box", centre, UiTheme::Role::Box).gameObject();
  platform::GameObject& controls = UiBuilder::Panel(shade, "Controls", centre, UiTheme::Role::Box).gameObject();
  // Added before the buttons are built, since their handlers need a Ref to it.
  auto& panel = shade.AddComponent<Panel>();
  platform::Ref<Panel> ref(&panel);
  panel.options = &box;
  panel.controls = &controls;
  BuildOptions(box, ref, panel);
  BuildControls(controls, ref);
  // Hidden separately from the shade, so activating the shade for the first time shows the options
  // alone.
  controls.SetActive(false);
  shade.SetActive(false);
  return panel;
}

}  // namespace scenes
