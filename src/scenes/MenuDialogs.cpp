/*
 * Builds the menu's six panels on one canvas and wires them to the scripts that open them.
 * MakeDialog lays out a full-window shade, a box on it and two labels; five builders then put
 * scripts on the shade object, or none for rate-us, and buttons on the box. The shade object is
 * what gets shown and hidden, while the box inside it is what scales in. Clicks reach the scripts
 * through Refs that are tested first, so a button that outlives its script does nothing. The
 * settings panel comes from its own builder but shares the canvas.
 */
#include "scenes/MenuDialogs.h"

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/device/Application.h"
#include "platform/tween/EaseCurve.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "shell/EnablerScript.h"
#include "shell/FacebookPage.h"
#include "shell/Game_UIManager.h"
#include "shell/Menu_Managerss.h"
#include "shell/MoreGame.h"
#include "shell/MoreGamesScreen.h"
#include "shell/PrivacyPolicy.h"
#include "shell/QuitGame_Manager.h"
#include "shell/SettingsPanel.h"
#include "shell/SimpleScale.h"
#include "shell/_MoreGames.h"
#include "shell/facebook.h"
#include "shell/popupExit.h"

namespace scenes {
namespace {

// Below the 20 and 21 that the rate and update prompts use, so those prompts sort above an open
// menu dialog.
constexpr int kDialogSortingOrder = 10;
// A fraction of full size: the 680 by 460 box starts each showing at 408 by 276.
constexpr float kPopInFrom = 0.6F;
constexpr float kPopInSeconds = 0.25F;

// Plain pointers into the scene. root is the shade, which carries the dialog's scripts and is
// switched on and off; box is the parent for buttons; body is the label a popup script gets as its
// descriptionText.
struct Dialog {
  platform::GameObject* root;
  platform::GameObject* box;
  platform::Text* body;
};

// Each showing starts the box small and scales it up with a slight overshoot.
void AddPopIn(platform::GameObject& box) {
  // The handler runs at later enables, long after this function returns, so it holds a Ref and not
  // the bare reference.
  platform::Ref<platform::GameObject> ref(&box);
  // The previous showing leaves the box at its final scale of 1.0; without this reset the next one
  // would begin at full size.
  box.AddComponent<game::EnablerScript>().onEnable = {[ref] {
    if (ref) ref->transform().SetLocalScale(glm::vec3(kPopInFrom));
  }};
  auto& scale = box.AddComponent<game::SimpleScale>();
  scale.finalSize = glm::vec3(1.0F);
  scale.time = kPopInSeconds;
  scale.easeType = static_cast<int>(platform::Ease::easeOutBack);
}

// Returns the dialog still active. Each builder deactivates root itself as its last step, after
// adding scripts and buttons, and a new builder must do the same or its dialog starts open.
Dialog MakeDialog(platform::GameObject& canvas, std::string name, std::string_view title, std::string_view body) {
  platform::GameObject& shade = UiBuilder::Panel(canvas, std::move(name), UiBuilder::Fill(), UiTheme::Role::Shade).gameObject();
  // Narrow enough to clear the medium banner the quit dialog asks for at the bottom right.
  platform::GameObject& box =
      UiBuilder::Panel(shade, "Box", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {680, 460}), UiTheme::Role::Box).gameObject();
  UiBuilder::Label(box, "Title", UiBuilder::At({0.5F, 1.0F}, {0, -50}, {620, 60}), title, 40);
  // 0.6 of the 460 high box is 276 from its bottom, so the text covers 216 to 336. The answer
  // buttons cover 20 to 100, which leaves the band between for promoted games or slots.
  auto& text = UiBuilder::Label(box, "Description", UiBuilder::At({0.5F, 0.6F}, {0, 0}, {620, 120}), body, 28);
  AddPopIn(box);
  return {&shade, &box, &text};
}

// In a 680 wide box the two middles fall at 204 and 476. With 260 wide buttons that gives 74 to
// 334 and 346 to 606, a gap of 12, so wider buttons would touch.
UiBuilder::Place Left() { return UiBuilder::At({0.3F, 0.0F}, {0, 60}, {260, 80}); }
UiBuilder::Place Right() { return UiBuilder::At({0.7F, 0.0F}, {0, 60}, {260, 80}); }
// The more-games slots' middles, this far apart; the screen sets the ones shown about the box's middle.
constexpr float kSlotSpacing = 170.0F;
UiBuilder::Place SlotPlace() {
  return UiBuilder::At({0.5F, 0.4F}, {0, 0}, {game::MoreGame::kSlotWidth, game::MoreGame::kSlotHeight});
}

// Turns a method without arguments into a click handler. The Ref is checked at click time, not
// when the handler is made.
template <typename T>
std::function<void()> On(platform::Ref<T> target, void (T::*call)()) {
  return [target, call] {
    if (target) (target.get()->*call)();
  };
}

// The quit answers go to two receivers: the popup on the dialog, then the menu's UI manager. The
// promoted buttons go to a third, the manager on their parent object.
platform::GameObject& BuildQuitDialog(platform::GameObject& canvas, platform::Ref<game::Game_UIManager> ui) {
  Dialog dialog = MakeDialog(canvas, "QuitDialog", "Quit", "Are you sure you want to quit?");
  auto& popup = dialog.root->AddComponent<game::popupExit>();
  // The first line repeats the text given to MakeDialog, so the label reads sensibly before a line
  // is picked.
  popup.descritions = {"Are you sure you want to quit?", "Leaving already? The monsters will wait.",
                       "Quit now and come back for the next hunt?"};
  popup.showRandomDescriptions = true;
  popup.descriptionText = dialog.body;
  platform::Ref<game::popupExit> exit(&popup);

  auto& promoted = *platform::GameObject::Create("Promoted", dialog.box);
  auto& quitManager = promoted.AddComponent<game::QuitGame_Manager>();
  platform::Ref<game::QuitGame_Manager> manager(&quitManager);
  // Read once and copied into both handlers, so a later change of the setting does not reach these
  // buttons.
  const std::string developerPage = platform::Application::Setting("links.developer_page");
  // Both buttons take the same place and open the same page; they differ in name and label alone.
  // They cover each other when both are active, so one at a time should show.
  for (int i = 0; i < 2; ++i) {
    auto& button = UiBuilder::Button(promoted, "Game_" + std::to_string(i),
                                     UiBuilder::At({0.5F, 0.35F}, {0, 0}, {420, 70}),
                                     i == 0 ? "More Hunting Games" : "Our Other Games", [manager, developerPage] {
                                       if (manager) manager->OpenLink(developerPage);
                                     });
    quitManager.Games.emplace_back(&button.gameObject());
  }
  // The popup is told first, then the manager. The checks are separate, so a missing popup does
  // not keep the answer from the manager.
  UiBuilder::Button(*dialog.box, "YesButton", Left(), "Yes", [exit, ui] {
    if (exit) exit->btnYes();
    if (ui) ui->OnClickYes();
  });
  UiBuilder::Button(*dialog.box, "NoButton", Right(), "No", [exit, ui] {
    if (exit) exit->btnNo();
    if (ui) ui->OnClickNo();
  });
  dialog.root->SetActive(false);
  return *dialog.root;
}

// Has no script of its own: both buttons call the UI manager, and Later hands it this dialog's
// root to deactivate.
platform::GameObject& BuildRateUsDialog(platform::GameObject& canvas, platform::Ref<game::Game_UIManager> ui) {
  Dialog dialog = MakeDialog(canvas, "RateUsDialog", "Rate Us", "Enjoying the hunt? Rate the game in the store.");
  platform::Ref<platform::GameObject> root(dialog.root);
  UiBuilder::Button(*dialog.box, "RateButton", Left(), "Rate", On(ui, &game::Game_UIManager::OnRateUs));
  UiBuilder::Button(*dialog.box, "CloseButton", Right(), "Later", [ui, root] {
    if (ui) ui->objectDeactive(root.get());
  });
  dialog.root->SetActive(false);
  return *dialog.root;
}

platform::GameObject& BuildMoreGamesDialog(platform::GameObject& canvas) {
  Dialog dialog = MakeDialog(canvas, "MoreGamesDialog", "More Games", "Find more of our games in the store.");
  auto& popup = dialog.root->AddComponent<game::_MoreGames>();
  popup.descritions = {"Find more of our games in the store.", "More monsters wait in our other games."};
  popup.showRandomDescriptions = true;
  popup.descriptionText = dialog.body;
  platform::Ref<game::_MoreGames> ref(&popup);
  UiBuilder::Button(*dialog.box, "OpenButton", Left(), "Open", On(ref, &game::_MoreGames::btnYes));
  UiBuilder::Button(*dialog.box, "CloseButton", Right(), "Close", On(ref, &game::_MoreGames::btnNo));
  auto& screen = dialog.box->AddComponent<game::MoreGamesScreen>();
  screen.slotSpacing = kSlotSpacing;
  platform::Ref<game::MoreGamesScreen> screenRef(&screen);
  // The index ties three things together: slot i sits at screen.slots[i], opens OpenGame(i) and is
  // labelled i + 1, so slot 0 reads "Game 1". All slots start at one spot.
  for (std::size_t i = 0; i < game::MoreGame::kShownSlots; ++i) {
    auto& slot = UiBuilder::Button(*dialog.box, "Game_" + std::to_string(i), SlotPlace(),
                                   "Game " + std::to_string(i + 1), [screenRef, i] {
                                     if (screenRef) screenRef->OpenGame(i);
                                   });
    screen.slots.emplace_back(&slot.gameObject());
  }
  dialog.root->SetActive(false);
  return *dialog.root;
}

platform::GameObject& BuildPrivacyDialog(platform::GameObject& canvas) {
  Dialog dialog = MakeDialog(canvas, "PrivacyDialog", "Privacy Policy",
                             "Your progress stays on this device. Read how the ads use your data.");
  auto& popup = dialog.root->AddComponent<game::PrivacyPolicy>();
  popup.descriptionText = dialog.body;
  platform::Ref<game::PrivacyPolicy> ref(&popup);
  UiBuilder::Button(*dialog.box, "ReadButton", Left(), "Read", On(ref, &game::PrivacyPolicy::btnYes));
  UiBuilder::Button(*dialog.box, "CloseButton", Right(), "Close", On(ref, &game::PrivacyPolicy::btnNo));
  dialog.root->SetActive(false);
  return *dialog.root;
}

// Two scripts share the root: Open goes to the page component and Close to the popup.
platform::GameObject& BuildSocialDialog(platform::GameObject& canvas) {
  Dialog dialog = MakeDialog(canvas, "SocialDialog", "Follow Us", "Follow us for news of new hunts.");
  auto& popup = dialog.root->AddComponent<game::facebook>();
  popup.descriptionText = dialog.body;
  auto& page = dialog.root->AddComponent<game::FacebookPage>();
  platform::Ref<game::facebook> ref(&popup);
  platform::Ref<game::FacebookPage> pageRef(&page);
  UiBuilder::Button(*dialog.box, "OpenButton", Left(), "Open", On(pageRef, &game::FacebookPage::ButtonClick));
  UiBuilder::Button(*dialog.box, "CloseButton", Right(), "Close", On(ref, &game::facebook::btnNo));
  dialog.root->SetActive(false);
  return *dialog.root;
}

}  // namespace

// Both arguments receive pointers to the built dialogs. The privacy, social and settings panels
// are handed out through the returned struct alone, so the caller has to connect them.
MenuDialogs BuildMenuDialogs(game::Game_UIManager& ui, game::Menu_Managerss& menu) {
  platform::GameObject& canvas = UiBuilder::Canvas("DialogCanvas", kDialogSortingOrder);
  platform::Ref<game::Game_UIManager> uiRef(&ui);
  MenuDialogs dialogs;
  dialogs.quit = &BuildQuitDialog(canvas, uiRef);
  dialogs.rateUs = &BuildRateUsDialog(canvas, uiRef);
  dialogs.moreGames = &BuildMoreGamesDialog(canvas);
  dialogs.privacy = &BuildPrivacyDialog(canvas);
  dialogs.social = &BuildSocialDialog(canvas);
  // The builder returns the panel script, which sits on the shade, so its object is the one to
  // show or hide.
  dialogs.settings = &SettingsPanelBuilder::Build(canvas).gameObject();
  ui.quitDialog = dialogs.quit;
  ui.rateUsDialog = dialogs.rateUs;
  ui.moreGamesDialog = dialogs.moreGames;
  // The same object as ui.quitDialog, so both managers act on one quit dialog.
  menu.popupExit = dialogs.quit;
  return dialogs;
}

}  // namespace scenes
