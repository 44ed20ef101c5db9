/*
 * Uses a static flag to tell the first start of the run from later ones, which hide the panel at
 * once. Back, play and the link all close it by deactivating its object.
 */
#include "shell/LoadingGame_Manager.h"

#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/input/Controls.h"

namespace game {

void LoadingGame_Manager::Start() {
  // Tested before it is set, or the first panel would hide itself too.
  if (isDisplayed) gameObject().SetActive(false);
  isDisplayed = true;
}

void LoadingGame_Manager::Update() {
  if (platform::Controls::Released(platform::Action::Back)) btnPlayClick();
}

void LoadingGame_Manager::OpenLink(std::string_view url) {
  platform::Application::OpenURL(url);
  gameObject().SetActive(false);
}

void LoadingGame_Manager::btnPlayClick() { gameObject().SetActive(false); }

}  // namespace game
