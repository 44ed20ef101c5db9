#include "scenes/SettingsPanelBuilder.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"
#include "shell/SettingsPanel.h"

namespace scenes {
namespace {

using Panel = game::SettingsPanel;
using Handler = void (Panel::*)();

constexpr float kFirstRow = -135.0F;  // from the box's top
constexpr float kRowStep = 85.0F;
constexpr float kStepperOffset = 280.0F;

UiBuilder::Place Row(int row, float x, glm::vec2 size) {
  return UiBuilder::At({0.5F, 1.0F}, {x, kFirstRow - kRowStep * static_cast<float>(row)}, size);
}

std::function<void()> On(platform::Ref<Panel> panel, Handler call) {
  return [panel, call] {
    if (panel) (panel.get()->*call)();
  };
}

// "-" and "+" either side of the value they change.
platform::Text& Stepper(platform::GameObject& box, int row, const std::string& name, platform::Ref<Panel> panel,
                        Handler down, Handler up) {
  UiBuilder::Button(box, name + "Down", Row(row, -kStepperOffset, {90, 70}), "-", On(panel, down));
  UiBuilder::Button(box, name + "Up", Row(row, kStepperOffset, {90, 70}), "+", On(panel, up));
  return UiBuilder::Label(box, name, Row(row, 0.0F, {420, 60}), "", 32);
}

// A button whose own label shows the state it switches.
platform::Text& Switch(platform::GameObject& box, int row, const std::string& name, platform::Ref<Panel> panel,
                       Handler toggle) {
  platform::Button& button = UiBuilder::Button(box, name, Row(row, 0.0F, {420, 70}), "", On(panel, toggle));
  return *button.gameObject().Find("Text")->GetComponent<platform::Text>();
}

}  // namespace

game::SettingsPanel& SettingsPanelBuilder::Build(platform::GameObject& canvas) {
  platform::GameObject& shade = UiBuilder::Panel(canvas, "SettingsPanel", UiBuilder::Fill(), UiTheme::Role::Shade).gameObject();
  platform::GameObject& box =
      UiBuilder::Panel(shade, "Box", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {760, 560}), UiTheme::Role::Box).gameObject();
  UiBuilder::Label(box, "Title", UiBuilder::At({0.5F, 1.0F}, {0, -50}, {700, 60}), "Settings", 40);
  auto& panel = shade.AddComponent<Panel>();
  platform::Ref<Panel> ref(&panel);
  panel.sensitivityLabel = &Stepper(box, 0, "Sensitivity", ref, &Panel::SensitivityDown, &Panel::SensitivityUp);
  panel.invertYLabel = &Switch(box, 1, "InvertYButton", ref, &Panel::ToggleInvertY);
  panel.volumeLabel = &Stepper(box, 2, "Volume", ref, &Panel::VolumeDown, &Panel::VolumeUp);
  panel.fullscreenLabel = &Switch(box, 3, "FullscreenButton", ref, &Panel::ToggleFullscreen);
  UiBuilder::Button(box, "BackButton", UiBuilder::At({0.5F, 0.0F}, {0, 60}, {260, 80}), "Back", On(ref, &Panel::Back));
  shade.SetActive(false);
  return panel;
}

}  // namespace scenes
