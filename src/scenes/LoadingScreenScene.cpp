/*
 * Builds a canvas with a plain background, a title and a hint, then puts a Loadingscreen_maanger
 * on an object of its own; nothing here passes the manager any of the canvas's parts.
 */
#include "scenes/LoadingScreenScene.h"

#include "platform/core/GameObject.h"
#include "scenes/UiBuilder.h"
#include "shell/Loadingscreen_maanger.h"

namespace scenes {

void BuildLoadingScreenScene() {
  platform::GameObject& canvas = UiBuilder::Canvas("Canvas");
  UiBuilder::Panel(canvas, "Background", UiBuilder::Fill(), {0.04F, 0.06F, 0.04F, 1.0F});
  UiBuilder::Label(canvas, "Title", UiBuilder::At({0.5F, 0.6F}, {0, 0}, {900, 100}), "Loading...", 56);
  UiBuilder::Label(canvas, "Hint", UiBuilder::At({0.5F, 0.4F}, {0, 0}, {1000, 60}),
                   "Aim for the head: headshots pay extra.", 28);
  platform::GameObject::Create("LoadingScreenManager")->AddComponent<game::Loadingscreen_maanger>();
}

}  // namespace scenes
