/*
 * Creates two prompts and the object that reads remote values for the shell. Each prompt is a
 * script on an active canvas with a hidden panel under it, so the script can run while nothing
 * shows, and its popUp or upgradePopUp pointer names the panel to reveal. PromptPanel makes the
 * common layout and each builder adds two buttons. The remote values object has no visuals; it
 * carries the connector and the more-games feed, set up from the application's settings.
 */
#include "scenes/ShellObjects.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Settings.h"
#include "platform/device/Application.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuilder.h"
#include "shell/MoreGame.h"
#include "shell/RateUS_Popup.h"
#include "shell/SheetDataConnector.h"
#include "shell/UpDateGame.h"

namespace scenes {
namespace {

// The update prompt takes the next number, 21, so it sorts above the rate prompt when both are
// open.
constexpr int kPromptSortingOrder = 20;

// A hidden full-screen panel with a message box; returns the box.
platform::GameObject& PromptPanel(platform::GameObject& canvas, std::string_view title, std::string_view message,
                                  platform::GameObject*& panel) {
  // The panel goes back through the reference parameter and the box through the return value:
  // callers put buttons on the box but need the panel to show or hide the whole prompt.
  panel = &UiBuilder::Panel(canvas, "Panel", UiBuilder::Fill(), UiTheme::Role::Shade).gameObject();
  platform::GameObject& box =
      UiBuilder::Panel(*panel, "Box", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {760, 400}), UiTheme::Role::Box).gameObject();
  UiBuilder::Label(box, "Title", UiBuilder::At({0.5F, 1.0F}, {0, -50}, {700, 60}), title, 40);
  UiBuilder::Label(box, "Message", UiBuilder::At({0.5F, 0.55F}, {0, 0}, {700, 120}), message, 28);
  // Already hidden here, so the callers add their buttons under an inactive panel and need no
  // hiding step.
  panel->SetActive(false);
  return box;
}

// The addresses and names are read through Application, the timings through the engine's settings,
// which may be absent.
void BuildRemoteValues() {
  platform::GameObject& object = *platform::GameObject::Create("RemoteValues");
  auto& connector = object.AddComponent<game::SheetDataConnector>();
  connector.webServiceUrl = platform::Application::Setting("feed.url");
  connector.spreadsheetId = platform::Application::Setting("feed.spreadsheet_id");
  connector.worksheetName = platform::Application::Setting("feed.worksheet");
  connector.password = platform::Application::Setting("feed.password");
  auto& feed = object.AddComponent<game::MoreGame>();
  const platform::Engine* engine = platform::Engine::CurrentOrNull();
  const platform::Settings* settings = engine != nullptr ? engine->settings() : nullptr;
  // Both components are attached by now, so without an engine or settings they stay and keep their
  // own default timings and debug flag.
  if (settings == nullptr) return;
  connector.maxWaitTime = static_cast<float>(settings->GetDouble("feed.max_wait", 10.0, 0.1, 600.0));
  connector.debugMode = settings->GetBool("feed.debug", false);
  feed.moreGameLoadingTime = settings->GetInt("feed.image_delay", 8, 0, 600);
}

void BuildRatePrompt() {
  platform::GameObject& canvas = UiBuilder::Canvas("RatePrompt", kPromptSortingOrder);
  auto& prompt = canvas.AddComponent<game::RateUS_Popup>();
  platform::Ref<game::RateUS_Popup> ref(&prompt);
  platform::GameObject* panel = nullptr;
  platform::GameObject& box = PromptPanel(canvas, "Rate Us", "Enjoying the hunt? Tell others in the store.", panel);
  UiBuilder::Button(box, "RateButton", UiBuilder::At({0.3F, 0.0F}, {0, 60}, {260, 80}), "Rate", [ref] {
    if (ref) ref->btnRateClick();
  });
  UiBuilder::Button(box, "NoButton", UiBuilder::At({0.7F, 0.0F}, {0, 60}, {260, 80}), "Not Now", [ref] {
    if (ref) ref->btnNoClick();
  });
  // The script sits on the canvas and knows its panel through this pointer alone, so it must be
  // set before the prompt is first shown.
  prompt.popUp = panel;
}

void BuildUpdatePrompt() {
  platform::GameObject& canvas = UiBuilder::Canvas("UpdatePrompt", kPromptSortingOrder + 1);
  auto& update = canvas.AddComponent<game::UpDateGame>();
  platform::Ref<game::UpDateGame> ref(&update);
  platform::GameObject* panel = nullptr;
  platform::GameObject& box = PromptPanel(canvas, "Update", "A new version of the game is out.", panel);
  UiBuilder::Button(box, "UpdateButton", UiBuilder::At({0.3F, 0.0F}, {0, 60}, {260, 80}), "Update", [ref] {
    if (ref) ref->btnUpdate();
  });
  UiBuilder::Button(box, "CancelButton", UiBuilder::At({0.7F, 0.0F}, {0, 60}, {260, 80}), "Later", [ref] {
    if (ref) ref->btnCancel();
  });
  update.upgradePopUp = panel;
}

}  // namespace

void BuildShellObjects() {
  // The update prompt starts first: it judges the version stored by an earlier run, and a fast
  // answer to this run's fetch must not reach it in the same frame.
  BuildUpdatePrompt();
  BuildRatePrompt();
  BuildRemoteValues();
}

}  // namespace scenes
