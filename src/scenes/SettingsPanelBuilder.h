#pragma once
// Builds the player's settings panel on a canvas: a shade over the whole
// window with a box holding the sensitivity and volume steppers, the invert-Y
// and fullscreen switches and Back, every button bound to game::SettingsPanel.
// Paths under the panel ("SettingsPanel/Box/SensitivityUp", ".../Sensitivity")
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
