/*
 * Builds the first scene: a background with the game's title, the loader object, the privacy
 * panel, and then the ad and shell objects. The loader script is the link between them: it is
 * given the panel, and the panel's Accept button calls back into it to go on.
 */
#include "scenes/StartupScene.h"

#include "analytics/GAScreenLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/device/Application.h"
#include "platform/ui/Image.h"
#include "scenes/AdObjects.h"
#include "scenes/ShellObjects.h"
#include "scenes/UiBuilder.h"
#include "shell/load_menu.h"

namespace scenes {
namespace {

constexpr const char* kPrivacyText =
    "We keep your progress on this device only. The game shows ads; the ad network may use "
    "device identifiers to choose them. Read our privacy policy for the details.";

// Returns the panel active; showing or hiding it is left to whoever holds the pointer, here the
// loader. The shade fills the window.
platform::GameObject& BuildPrivacyPanel(platform::GameObject& canvas, platform::Ref<game::load_menu> loader) {
  platform::GameObject& panel =
      UiBuilder::Panel(canvas, "PrivacyPanel", UiBuilder::Fill(), {0.0F, 0.0F, 0.0F, 0.8F}).gameObject();
  platform::GameObject& box =
      UiBuilder::Panel(panel, "Dialog", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {760, 420}), UiTheme::Role::Box)
          .gameObject();
  UiBuilder::Label(box, "Title", UiBuilder::At({0.5F, 1.0F}, {0, -50}, {700, 60}), "Privacy Policy", 40);
  UiBuilder::Label(box, "Message", UiBuilder::At({0.5F, 0.5F}, {0, 20}, {680, 200}), kPrivacyText, 25);
  // Opens the policy without touching the loader, so the panel stays and the player still has to
  // accept. The link is looked up at each click.
  UiBuilder::Button(box, "ReadPolicy", UiBuilder::At({0.3F, 0.0F}, {0, 60}, {260, 70}), "Read Policy",
                    [] { platform::Application::OpenURL(platform::Application::Setting("links.privacy_policy")); });
  UiBuilder::Button(box, "Accept", UiBuilder::At({0.7F, 0.0F}, {0, 60}, {260, 70}), "Accept", [loader] {
    if (loader) loader->loadMe();
  });
  return panel;
}

}  // namespace

void BuildStartupScene() {
  platform::GameObject& canvas = UiBuilder::Canvas("Canvas");
  UiBuilder::Panel(canvas, "Background", UiBuilder::Fill(), {0.05F, 0.09F, 0.05F, 1.0F});
  UiBuilder::Label(canvas, "Title", UiBuilder::At({0.5F, 0.7F}, {0, 0}, {900, 120}),
                   platform::Application::Setting("app.name", "Monster Hunt"), 72);

  platform::GameObject& logic = *platform::GameObject::Create("LoadMenu");
  // Must exist before the panel is built, because the Accept handler captures a Ref to it.
  auto& loader = logic.AddComponent<game::load_menu>();
  logic.AddComponent<game::GAScreenLog>();
  loader.PrivacyPanel = &BuildPrivacyPanel(canvas, &loader);
  BuildAdObjects();
  BuildShellObjects();
}

}  // namespace scenes
