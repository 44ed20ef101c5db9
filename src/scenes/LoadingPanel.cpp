/*
 * Builds a full-screen cover with a progress bar and a percentage label, and gives both to a
 * game::Loading on the same object. The component is returned rather than the panel, so a caller
 * reaches the panel through its gameObject().
 */
#include "scenes/LoadingPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"
#include "shell/Loading.h"

namespace scenes {

game::Loading& BuildLoadingPanel(platform::GameObject& canvas) {
  platform::GameObject& panel =
      UiBuilder::Panel(canvas, "LoadingPanel", UiBuilder::Fill(), UiTheme::Role::Screen).gameObject();
  // Nothing of the screen it covers shows through; its parts sit on one box at the middle.
  const glm::vec2 middle{0.5F, 0.5F};
  UiBuilder::Panel(panel, "Box", UiBuilder::At(middle, {0, 0}, {900, 300}), UiTheme::Role::Box);
  UiBuilder::Label(panel, "Title", UiBuilder::At(middle, {0, 80}, {800, 80}), "Loading...", 48);
  UiBuilder::Panel(panel, "BarBack", UiBuilder::At(middle, {0, -5}, {800, 36}), UiTheme::Role::Track);
  // Same place and size as the track behind it, so the part not yet filled shows the track.
  auto& bar = UiBuilder::Panel(panel, "Bar", UiBuilder::At(middle, {0, -5}, {800, 36}), {0.3F, 0.8F, 0.2F, 1.0F});
  bar.type = platform::Image::Type::Filled;
  auto& counter = UiBuilder::Label(panel, "Counter", UiBuilder::At(middle, {0, -80}, {300, 50}), "0 %", 32);

  auto& loading = panel.AddComponent<game::Loading>();
  loading.loadingBar = &bar;
  loading.LoadingCounter = &counter;
  panel.SetActive(false);
  return loading;
}

}  // namespace scenes
