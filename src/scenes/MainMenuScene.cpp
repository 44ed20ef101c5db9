#include "scenes/MainMenuScene.h"

#include "ads/MenuSmallBanner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Application.h"
#include "platform/ui/Image.h"
#include "progress/PrefsManager.h"
#include "scenes/UiBuilder.h"
#include "shell/LoadingGame_Manager.h"

namespace scenes {
namespace {

void BuildStartPanel(platform::GameObject& canvas) {
  platform::GameObject& panel =
      UiBuilder::Panel(canvas, "StartPanel", UiBuilder::Fill(), {0.0F, 0.0F, 0.0F, 0.85F}).gameObject();
  auto& manager = panel.AddComponent<game::LoadingGame_Manager>();
  platform::Ref<game::LoadingGame_Manager> ref(&manager);
  UiBuilder::Label(panel, "Title", UiBuilder::At({0.5F, 0.65F}, {0, 0}, {900, 80}), "Welcome, hunter!", 48);
  UiBuilder::Button(panel, "Play", UiBuilder::At({0.5F, 0.4F}, {-170, 0}, {300, 80}), "Play", [ref] {
    if (ref) ref->btnPlayClick();
  });
  UiBuilder::Button(panel, "Link", UiBuilder::At({0.5F, 0.4F}, {170, 0}, {300, 80}), "More Info", [ref] {
    if (ref) ref->OpenLink(platform::Application::Setting("links.start_panel"));
  });
}

}  // namespace

void BuildMainMenuScene() {
  platform::GameObject& canvas = UiBuilder::Canvas("Canvas");
  UiBuilder::Panel(canvas, "Background", UiBuilder::Fill(), {0.06F, 0.1F, 0.06F, 1.0F});
  UiBuilder::Label(canvas, "Title", UiBuilder::At({0.5F, 0.75F}, {0, 0}, {900, 100}), "Main Menu", 64);
  UiBuilder::Button(canvas, "PlayButton", UiBuilder::At({0.5F, 0.4F}, {0, 0}, {360, 90}), "Play", [] {
    game::PrefsManager::setCurrentLevel(0);
    platform::SceneManager::LoadScene(2);
  });
  BuildStartPanel(canvas);
  canvas.AddComponent<game::MenuSmallBanner>();
}

}  // namespace scenes
