#pragma once
// Builds the player's settings panel on a canvas: a shade over the whole
// window with the options' box (steppers and switches in two columns, the
// Controls button and Back) and, in its place when Controls is clicked, the
// controls page (a page of binding rows, paging, Reset to defaults and Back),
// every button bound to game::SettingsPanel or game::ControlsPage. Paths
// under the panel ("SettingsPanel/Box/SensitivityUp", ".../Controls/Row0/Keys")
// are the same in every scene that has one. Built inactive.

namespace platform {
class GameObject;
}

namespace game {
class SettingsPanel;
}

namespace scenes {

class SettingsPanelBuilder {
 public:
  static game::SettingsPanel& Build(platform::GameObject& canvas);
};

}  // namespace scenes
