#include "scenes/GameScene.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "scenes/LoadingPanel.h"
#include "scenes/UiBuilder.h"
#include "shell/Loading.h"

namespace scenes {

void BuildGameScene() {
  platform::GameObject& canvas = UiBuilder::Canvas("Canvas");
  UiBuilder::Panel(canvas, "Background", UiBuilder::Fill(), {0.1F, 0.2F, 0.1F, 1.0F});
  UiBuilder::Label(canvas, "Title", UiBuilder::At({0.5F, 0.7F}, {0, 0}, {900, 100}), "Gamesscene", 64);
  auto loading = std::make_shared<platform::Ref<game::Loading>>();
  UiBuilder::Button(canvas, "HomeButton", UiBuilder::At({0.5F, 0.4F}, {0, 0}, {360, 90}), "Home", [loading] {
    if (*loading) (*loading)->LoadLevel("Main Menu", 0.5F);
  });
  // Built last, so it is drawn over the button.
  *loading = &BuildLoadingPanel(canvas);
}

}  // namespace scenes
