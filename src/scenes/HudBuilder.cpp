#include "scenes/HudBuilder.h"

#include <string>

#include "levels/ContinueAfterAd.h"
#include "levels/GamePenals_controler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/kit/PlayerController.h"
#include "platform/render/HudOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/DialogButtonRow.h"
#include "scenes/GameSounds.h"
#include "scenes/IconArt.h"
#include "scenes/LoadingPanel.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/WaveReadout.h"
#include "shell/Loading.h"
#include "shell/SettingsPanel.h"

namespace scenes {
namespace {

using Hud = game::GamePenals_controler;
using Handler = void (Hud::*)();

// Still readable on a phone held upright, where the layout is at its smallest.
constexpr int kSmallestFont = 25;
constexpr float kTopRow = platform::HudOverlay::kTopRow;
// From the top row's centre line down to what sits under it: half a readout and a gap.
constexpr float kUnderTopRow = -48.0F;

// A button that calls the HUD's handlers in order, if the HUD still exists.
void Bind(platform::GameObject& parent, const char* name, const UiBuilder::Place& place, const char* label, Hud& hud,
          std::initializer_list<Handler> handlers) {
  platform::Ref<Hud> target(&hud);
  std::vector<Handler> calls(handlers);
  UiBuilder::Button(parent, name, place, label, [target, calls] {
    for (Handler call : calls) {
      if (!target) return;
      (target.get()->*call)();
    }
  });
}

platform::GameObject& Dialog(platform::GameObject& canvas, const char* name, const char* title) {
  // Narrow enough to clear the medium banner every dialog asks for at the bottom right.
  platform::GameObject& dialog = UiBuilder::Panel(canvas, name, UiBuilder::At({0.5F, 0.5F}, {0, 0}, {680, 560}), {0, 0, 0, 0}).gameObject();
  // The level beneath dims and takes no clicks while the dialog is up; far larger than any window.
  UiBuilder::Panel(dialog, "Shade", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {8000, 8000}), UiTheme::Role::Shade);
  UiBuilder::Panel(dialog, "Box", UiBuilder::Fill(), UiTheme::Role::Box);
  UiBuilder::Label(dialog, "Title", UiBuilder::At({0.5F, 0.9F}, {0, 0}, {640, 70}), title, 48);
  dialog.SetActive(false);
  return dialog;
}

// The dialog's sound each time it shows.
void SoundOnShow(platform::GameObject& dialog, const char* clip) {
  auto& source = dialog.AddComponent<platform::AudioSource>();
  source.clip = GameSounds::Clip(clip);
  source.spatialBlend = 0.0F;
  source.playOnEnable = true;
}

// A captioned value in a plate; a tool's counter has the tool's icon at its left.
platform::Text& Readout(platform::GameObject& parent, const char* name, glm::vec2 anchor, const char* caption,
                        const char* icon = nullptr) {
  platform::GameObject& box = UiBuilder::Panel(parent, name, UiBuilder::At(anchor, {0, 0}, {200, 70}), UiTheme::Role::Badge).gameObject();
  // With an icon, the texts take the room right of it.
  const float shift = icon != nullptr ? 25.0F : 0.0F;
  const float width = icon != nullptr ? 140.0F : 200.0F;
  if (icon != nullptr) UiBuilder::Icon(box, "Icon", UiBuilder::At({0.0F, 0.5F}, {30, 0}, {40, 40}), icon, UiTheme::kIcon);
  UiBuilder::Label(box, "Caption", UiBuilder::At({0.5F, 1.0F}, {shift, -17}, {width, 30}), caption, kSmallestFont);
  return UiBuilder::Label(box, "Value", UiBuilder::At({0.5F, 0.0F}, {shift, 19}, {width, 36}), "0", 30);
}

// A result of the level: its name on the left, the value the game writes on the right.
platform::Text& ResultRow(platform::GameObject& dialog, const char* name, float height, const char* caption) {
  auto& label = UiBuilder::Label(dialog, std::string(name) + "Label", UiBuilder::At({0.5F, height}, {-150, 0}, {280, 50}), caption, 32);
  label.alignment = platform::Text::Alignment::Right;
  label.color = {0.75F, 0.8F, 0.75F, 1.0F};
  auto& value = UiBuilder::Label(dialog, name, UiBuilder::At({0.5F, height}, {150, 0}, {280, 50}), "", 32);
  value.alignment = platform::Text::Alignment::Left;
  return value;
}

// Where a dialog's Replay and Home go: their row's height in the dialog (0 bottom, 1 top) under the button
// above them, and without it.
struct ButtonRowPlace {
  platform::GameObject* above;
  float rowUnderAbove;
  float rowAlone;
  float buttonHeight;
};

void ReplayAndHome(platform::GameObject& dialog, Hud& hud, const ButtonRowPlace& place) {
  const float row = place.rowUnderAbove;
  Bind(dialog, "ReplayButton", UiBuilder::At({0.5F, row}, {-150, 0}, {260, place.buttonHeight}), "Replay", hud,
       {&Hud::OnCLickReplay});
  Bind(dialog, "HomeButton", UiBuilder::At({0.5F, row}, {150, 0}, {260, place.buttonHeight}), "Home", hud,
       {&Hud::OnCLickHome});
  auto& buttons = dialog.AddComponent<DialogButtonRow>();
  buttons.above = place.above;
  for (const char* name : {"ReplayButton", "HomeButton"}) {
    buttons.row.emplace_back(dialog.Find(name)->GetComponent<platform::RectTransform>());
  }
  buttons.rowUnderAbove = place.rowUnderAbove;
  buttons.rowAlone = place.rowAlone;
}

void BuildStartDialog(platform::GameObject& canvas, Hud& hud) {
  platform::GameObject& dialog = Dialog(canvas, "StartDialog", "Hunt");
  hud.startLevelText = &UiBuilder::Label(dialog, "Message", UiBuilder::At({0.5F, 0.6F}, {0, 0}, {640, 160}), "", 30);
  Bind(dialog, "StartButton", UiBuilder::At({0.5F, 0.2F}, {0, 0}, {320, 90}), "Start", hud, {&Hud::OnCLickLevelStart});
  hud.levelsStartDialog = &dialog;
}

void BuildPauseDialog(platform::GameObject& canvas, Hud& hud) {
  platform::GameObject& dialog = Dialog(canvas, "PauseDialog", "Paused");
  // The settings panel comes right after the dialog, so it draws over it and the dialog stays up beneath.
  platform::Ref<platform::GameObject> settings(&SettingsPanelBuilder::Build(canvas).gameObject());
  Bind(dialog, "ResumeButton", UiBuilder::At({0.5F, 0.6F}, {0, 0}, {320, 90}), "Resume", hud, {&Hud::OnCLickUnPause});
  UiBuilder::Button(dialog, "SettingsButton", UiBuilder::At({0.5F, 0.4F}, {0, 0}, {320, 90}), "Settings",
                    [settings] {
                      if (settings) settings->SetActive(true);
                    });
  Bind(dialog, "HomeButton", UiBuilder::At({0.5F, 0.2F}, {0, 0}, {320, 90}), "Home", hud, {&Hud::OnCLickHome});
  hud.pauseDialog = &dialog;
}

void BuildGameOverDialog(platform::GameObject& canvas, Hud& hud) {
  platform::GameObject& dialog = Dialog(canvas, "GameOverDialog", "Level Failed");
  hud.gameOverMessage = &UiBuilder::Label(dialog, "Message", UiBuilder::At({0.5F, 0.7F}, {0, 0}, {640, 80}), "", 32);
  // The continue: the ad first, then the level goes on once the ad is closed.
  auto& continuer = dialog.AddComponent<game::ContinueAfterAd>();
  continuer.hud = &hud;
  platform::Ref<game::ContinueAfterAd> press(&continuer);
  hud.continueButton = &UiBuilder::Button(dialog, "ContinueButton", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {360, 80}),
                                          "Continue", [press] {
                                            if (press) press->Press();
                                          }).gameObject();
  // Without Continue, in the middle of the room under the message: its line ends 40 px under 0.7 of the dialog's 560.
  ReplayAndHome(dialog, hud, {hud.continueButton.get(), 0.22F, 0.314F, 80.0F});
  SoundOnShow(dialog, GameSounds::kLevelLost);
  hud.gameOverDialog = &dialog;
}

void BuildLevelCompleteDialog(platform::GameObject& canvas, Hud& hud) {
  platform::GameObject& dialog = Dialog(canvas, "LevelCompleteDialog", "Level Complete");
  hud.CashText = &ResultRow(dialog, "Cash", 0.72F, "Cash");
  hud.headshotText = &ResultRow(dialog, "Headshots", 0.6F, "Headshots");
  hud.usedTimeText = &ResultRow(dialog, "UsedTime", 0.48F, "Time");
  Bind(dialog, "NextButton", UiBuilder::At({0.5F, 0.3F}, {0, 0}, {320, 80}), "Next Level", hud, {&Hud::OnCLickNextLevel});
  hud.nextLevelButton = dialog.Find("NextButton");
  // Without Next Level, in the middle of the room under the results: the time's row ends 25 px under 0.48 of the
  // dialog's 560.
  ReplayAndHome(dialog, hud, {hud.nextLevelButton.get(), 0.12F, 0.22F, 70.0F});
  SoundOnShow(dialog, GameSounds::kLevelWon);
  hud.levelCompleteDialog = &dialog;
}

void BuildReadouts(platform::GameObject& canvas, Hud& hud) {
  platform::GameObject& bar = UiBuilder::Panel(canvas, "HUD", UiBuilder::Fill(), {0, 0, 0, 0}).gameObject();
  // The top row sits under the small banner the menu leaves showing at the top of the screen.
  hud.hudWaveText = &Readout(bar, "Wave", {0.08F, kTopRow}, "Wave");
  auto& wave = bar.AddComponent<WaveReadout>();
  wave.hud = &hud;
  wave.plate = bar.Find("Wave");
  hud.hudEnemyText = &Readout(bar, "Enemies", {0.24F, kTopRow}, "Monsters");
  hud.hudHeadshotText = &Readout(bar, "Headshots", {0.40F, kTopRow}, "Headshots");
  hud.hudTimeText = &Readout(bar, "Time", {0.56F, kTopRow}, "Time");
  hud.ammoText = &Readout(bar, "Ammo", {0.9F, 0.08F}, "Ammo");
  hud.cameraText = &Readout(bar, "Cameras", {0.1F, 0.08F}, "Cameras", IconArt::kCamera);
  hud.meatText = &Readout(bar, "Meat", {0.26F, 0.08F}, "Meat", IconArt::kMeat);
  hud.trapText = &Readout(bar, "Traps", {0.42F, 0.08F}, "Traps", IconArt::kTrap);
  // Under the top row, right of the minimap: clear of the gun in the lower right.
  const UiBuilder::Place healthPlace = UiBuilder::At({0.32F, kTopRow}, {0, kUnderTopRow - 16}, {360, 32});
  UiBuilder::Panel(bar, "HealthBack", healthPlace, UiTheme::Role::Track);
  platform::Image& health = UiBuilder::Panel(bar, "Health", healthPlace, {0.85F, 0.1F, 0.1F, 1.0F});
  health.type = platform::Image::Type::Filled;
  UiBuilder::Label(health.gameObject(), "Label", UiBuilder::Fill(), "Health", kSmallestFont);
  hud.playerHealth = &health;
  platform::GameObject& stars = UiBuilder::Panel(bar, "Stars", UiBuilder::At({0.8F, kTopRow}, {0, 0}, {240, 70}), {0, 0, 0, 0}).gameObject();
  for (int i = 0; i < 3; ++i) {
    const UiBuilder::Place slot = UiBuilder::At({0.2F + 0.3F * static_cast<float>(i), 0.5F}, {0, 0}, {60, 60});
    // An unlit star under each, so a star lost to the clock still shows as lost.
    UiBuilder::Icon(stars, "Slot_" + std::to_string(i), slot, IconArt::kStar, UiTheme::kUnlit);
    auto& star = UiBuilder::Icon(stars, "Star_" + std::to_string(i), slot, IconArt::kStar, UiTheme::kGold);
    hud.hudLevelStar.emplace_back(&star.gameObject());
  }
  // The reticle itself is drawn from the player's state; this marks its place for the camera views.
  UiBuilder::Panel(bar, "Crosshair", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {24, 24}), {1, 1, 1, 0});
  Bind(bar, "PauseButton", UiBuilder::At({0.95F, kTopRow}, {0, 0}, {90, 70}), "II", hud, {&Hud::OnCLickPause});
  UiBuilder::Button(bar, "PickupButton", UiBuilder::At({0.75F, 0.3F}, {0, 0}, {160, 90}), "Pick Up", [] {
    if (auto* player = platform::Object::FindObjectOfType<platform::PlayerController>()) player->UseAimed();
  });
  hud.pickupButton = bar.Find("PickupButton");
}

void BuildHealthBars(platform::GameObject& canvas, Hud& hud, int count) {
  // At the right under the top row; only the bars shown take a place, so a long level's bars never reach a readout.
  platform::Image& holder = UiBuilder::Panel(canvas, "EnemyBars", UiBuilder::At({1.0F, kTopRow}, {-146, kUnderTopRow - 56}, {264, 112}), {0, 0, 0, 0});
  holder.raycastTarget = false;
  platform::GameObject& bars = holder.gameObject();
  auto& grid = bars.AddComponent<platform::GridLayoutGroup>();
  grid.cellSize = {80, 10};
  grid.spacing = {12, 4};
  grid.columns = 3;
  for (int i = 0; i < count; ++i) {
    platform::GameObject& bar = UiBuilder::Panel(bars, "Bar_" + std::to_string(i), UiBuilder::At({0, 1}, {0, 0}, grid.cellSize), {0, 0, 0, 0}).gameObject();
    // Clicks go through to whatever is beneath.
    bar.GetComponent<platform::Image>()->raycastTarget = false;
    UiBuilder::Panel(bar, "Back", UiBuilder::Fill(), UiTheme::Role::Track).raycastTarget = false;
    platform::Image& fill = UiBuilder::Panel(bar, "Fill", UiBuilder::Fill(), {0.9F, 0.2F, 0.2F, 1.0F});
    fill.type = platform::Image::Type::Filled;
    fill.raycastTarget = false;
    bar.SetActive(false);
    hud.EnemyHeathBar.emplace_back(&bar);
  }
}

}  // namespace

game::GamePenals_controler& HudBuilder::Build(int healthBars) {
  platform::GameObject& canvas = UiBuilder::Canvas("Canvas");
  auto& hud = canvas.AddComponent<Hud>();
  BuildReadouts(canvas, hud);
  BuildHealthBars(canvas, hud, healthBars);
  BuildStartDialog(canvas, hud);
  BuildPauseDialog(canvas, hud);
  BuildGameOverDialog(canvas, hud);
  BuildLevelCompleteDialog(canvas, hud);
  // Built last, so it is drawn over everything.
  hud.loading = &BuildLoadingPanel(canvas).gameObject();
  return hud;
}

}  // namespace scenes
