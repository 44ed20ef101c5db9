/*
 * Plays the game without a person, by clicking buttons and pressing keys. Each Step does one
 * thing: closes a full-screen ad, starts afresh after a scene load, clicks through the menus, or
 * hands over to PlayGame, which hunts monsters until a result dialog appears. Clicks are spaced by
 * nextActionFrame_, while hunting runs on each Step. Object lookups are kept between steps and
 * thrown away at a scene load. The run ends at the main menu once the game scene has been visited.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/ads/MobileAds.h"
#include "platform/ads/SandboxAdNetwork.h"
#include "platform/audio/OneShotLog.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/kit/LookInput.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/render/Camera.h"
#include "platform/script/SceneQuery.h"
#include "platform/ui/Text.h"
#include "progress/PrefsManager.h"

namespace app {
namespace {

// Half a second between clicks, so every screen is seen.
constexpr std::int64_t kFramesBetweenActions = 30;
// How often the bot looks around for the nearest monster.
constexpr std::int64_t kFramesBetweenTargets = 20;
// At the pace given above, 30 frames to half a second, this is about six reports a second.
constexpr std::int64_t kFramesBetweenReports = 10;
constexpr float kTurnPerFrame = 2.5F;  // degrees, like a thumb on the screen
constexpr float kFireCone = 1.0F;  // degrees off the aim that still fires
// Beyond this distance the bot walks; at 30 or less it stands and only aims.
constexpr float kShootingDistance = 30.0F;

// Brings an angle into -180 to 180, so the bot turns the short way. With the target at yaw 170 and
// the player at -170 the difference is 340, which becomes -20.
float Wrap(float degrees) {
  while (degrees > 180.0F) degrees -= 360.0F;
  while (degrees < -180.0F) degrees += 360.0F;
  return degrees;
}

}  // namespace

// Looks a path up once and keeps the object. A path that found nothing leaves an empty slot, so it
// is searched again on the next call; that is how dialogs or objects that appear later are
// noticed.
platform::GameObject* Autoplay::Find(const std::string& path) {
  platform::Ref<platform::GameObject>& kept = found_[path];
  if (!kept || kept->IsBeingDestroyed()) kept = engine_.FindPath(path);
  return kept.get();
}

// The destroy check is repeated because Find returns its fresh lookup as it is, even if that
// object is already on its way out.
bool Autoplay::IsActive(const std::string& path) {
  const platform::GameObject* object = Find(path);
  return object != nullptr && !object->IsBeingDestroyed() && object->activeInHierarchy();
}

// Walks Levels, then level, wave and character, skipping levels and waves that are switched off.
// Characters are passed on whether active or not, so a visitor that cares must check. The walk
// cannot be stopped early.
template <typename Visit>
void Autoplay::ForEachCharacter(Visit visit) {
  platform::GameObject* levels = Find("Levels");
  if (levels == nullptr) return;
  for (platform::Transform* level : levels->transform().children()) {
    if (!level->gameObject().activeInHierarchy()) continue;
    for (platform::Transform* wave : level->children()) {
      if (!wave->gameObject().activeInHierarchy()) continue;
      for (platform::Transform* character : wave->children()) visit(character->gameObject());
    }
  }
}

// Keeps a character's agent and head so the searches run once for each object. The test is on the
// stored object, not on the parts, so a character without a head is remembered as such and not
// searched again.
const Autoplay::Character& Autoplay::Parts(platform::GameObject& character) {
  Character& parts = characters_[&character];
  if (parts.object != &character) {
    parts.object = &character;
    parts.agent = character.GetComponent<platform::NpcAgent>();
    parts.head = character.Find("Head");
  }
  return parts;
}

// A living character has an enabled agent; a disabled one counts as dead, the same test
// ReportEvents uses for kills.
bool Autoplay::IsLivingCharacter(platform::GameObject& character, bool friendly) {
  if (!character.activeInHierarchy() || !character.CompareTag("NPC")) return false;
  // rfind from position 0 is a starts-with test: "Monster (3)" matches, "BigMonster" does not.
  const bool named = character.name().rfind(friendly ? "Friendly" : "Monster", 0) == 0;
  if (!named) return false;
  const platform::NpcAgent* agent = Parts(character).agent.get();
  return agent != nullptr && agent->enabled();
}

// Where to shoot a character: its head when it has one.
glm::vec3 Autoplay::AimPoint(platform::GameObject& character) {
  if (platform::GameObject* head = Parts(character).head.get()) return head->transform().position();
  // Without a head the aim goes 1.3 above the object's position, so a character at (2, 0, 5) is
  // aimed at (2, 1.3, 5).
  return character.transform().position() + glm::vec3(0.0F, 1.3F, 0.0F);
}

void Autoplay::Step() {
  if (done_) return;
  // A full-screen ad holds play until it is closed by its X, as a player does.
  auto* ads = dynamic_cast<platform::SandboxAdNetwork*>(platform::MobileAds::network());
  // The cast gives null when another ad network, or none, is in place, and the bot then plays on.
  // Returning here leaves a scene load unseen until the ad is closed, and the next Step picks it
  // up.
  if (ads != nullptr && ads->Shown().fullScreen) {
    ads->CloseFullScreen(false);
    return;
  }
  // A new screen gets a moment before the bot acts, as a player would look first.
  if (engine_.sceneLoadCount() != seenSceneLoads_) {
    // Keys are let go and cached objects dropped because they belong to the old scene.
    // visitedGame_ and levelsPlayed_ are kept, since they span the whole run.
    seenSceneLoads_ = engine_.sceneLoadCount();
    nextActionFrame_ = engine_.frameCount() + kFramesBetweenActions;
    ReleaseInputs();
    playing_ = false;
    outcomeReported_ = false;
    target_ = nullptr;
    found_.clear();
    characters_.clear();
  }
  const std::string& scene = engine_.activeScene().name();
  // Comes before the click delay because aiming has to go on between clicks; PlayGame applies the
  // delay to its own clicks.
  if (scene == "Gamesscene") {
    PlayGame();
    return;
  }
  if (engine_.frameCount() < nextActionFrame_) return;
  // From here on the first button that can be clicked wins. TryClick returns false for a hidden
  // one, so the order of these lines is the order of the screens.
  if (TryClick("Canvas/PrivacyPanel/Dialog/Accept", "accepted the privacy notice")) return;
  if (scene != "Main Menu") return;
  if (TryClick("Canvas/StartPanel/Play", "closed the start panel")) return;
  if (visitedGame_) {
    // Compares game time with real time: 600 game seconds in 20 real ones are logged as 30 a
    // second. The small lower limit on wall keeps the division away from zero.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
    const double played = engine_.clock().unscaledTime;
    platform::Debug::Log("autoplay: back in the menu after " + std::to_string(levelsPlayed_) + " level(s); done; " +
                         std::to_string(static_cast<int>(played)) + " game seconds in " + std::to_string(wall) +
                         " s of wall clock (" + std::to_string(static_cast<int>(played / std::max(wall, 1e-6))) +
                         " game seconds a second)");
    done_ = true;
    return;
  }
  // The player's road: play, the gun shop (the starting gun if the shown one is not owned), a level.
  if (TryClick("Canvas/MainMenu/PlayButton", "pressed play in the menu")) return;
  const std::string gun = "Canvas/GunSelection/Controls/Entries/Gun_" + std::to_string(game::PrefsManager::getSelectedGun());
  if (TryClick(gun + "/PlayButton", "chose the shown gun")) return;
  if (TryClick("Canvas/GunSelection/Controls/GunButton_1", "showed the starting gun")) return;
  // Levels are stored from 0, so level 3 on the screen is Level_2 here. If that button cannot be
  // clicked the first level is tried, and if that fails too the next Step starts over without a
  // delay.
  const std::string level = "Canvas/LevelSelection/Levels/Level_" + std::to_string(game::PrefsManager::getCurrentLevel());
  if (TryClick(level, "pressed the current level")) return;
  TryClick("Canvas/LevelSelection/Levels/Level_0", "pressed the first level");
}

void Autoplay::PlayGame() {
  visitedGame_ = true;
  const bool won = IsActive("Canvas/LevelCompleteDialog");
  const bool lost = IsActive("Canvas/GameOverDialog");
  // Kills and cleared waves are told a few times a second, and once more as the level ends.
  if (playing_ && (won || lost || engine_.frameCount() % kFramesBetweenReports == 0)) ReportEvents();
  // Runs after the last ReportEvents, because it clears playing_, which ReportEvents depends on.
  // The dialog stays up for many frames, and outcomeReported_ keeps the result from being counted
  // on each of them until a scene load clears it.
  if ((won || lost) && !outcomeReported_) ReportOutcome(won);
  if (playing_ && !won && !lost) {
    Hunt();
    return;
  }
  if (engine_.frameCount() < nextActionFrame_) return;
  if (won || lost) {
    const char* dialog = won ? "Canvas/LevelCompleteDialog" : "Canvas/GameOverDialog";
    // Lost levels count too: with two wanted, one loss and one win send the bot home.
    if (levelsPlayed_ >= levelsWanted_) {
      TryClick(std::string(dialog) + "/HomeButton", "went home");
      return;
    }
    if (won && TryClick("Canvas/LevelCompleteDialog/NextButton", "pressed next level")) return;
    TryClick(std::string(dialog) + "/ReplayButton", "pressed replay");
    return;
  }
  if (TryClick("Canvas/StartDialog/StartButton", "started level " +
                                                     std::to_string(game::PrefsManager::getCurrentLevel() + 1))) {
    // Sets the starting points for ReportEvents. The headshot count is taken as it stands, so
    // sounds played before this level are not logged as new.
    playing_ = true;
    kills_ = 0;
    headshots_ = platform::OneShotLog::Count("HeadShot");
    waveText_ = Text("Canvas/HUD/Wave/Value");
  }
}

// Compares current totals with what was already logged and writes one line for each step between.
// With kills_ at 2 and four dead monsters it logs kill 3 and kill 4.
void Autoplay::ReportEvents() {
  int dead = 0;
  ForEachCharacter([this, &dead](platform::GameObject& character) {
    if (character.name().rfind("Monster", 0) != 0) return;
    const platform::NpcAgent* agent = Parts(character).agent.get();
    if (agent != nullptr && !agent->enabled()) ++dead;
  });
  for (; kills_ < dead; ++kills_) platform::Debug::Log("autoplay: kill " + std::to_string(kills_ + 1));
  const int heard = platform::OneShotLog::Count("HeadShot");
  for (; headshots_ < heard; ++headshots_) platform::Debug::Log("autoplay: headshot");
  const std::string wave = Text("Canvas/HUD/Wave/Value");
  // A changed wave number on the display means the earlier wave is over, so the old text is the
  // one logged.
  if (wave != waveText_) {
    platform::Debug::Log("autoplay: wave " + waveText_ + " cleared");
    waveText_ = wave;
  }
}

// Lets go of the keys first, as Hunt no longer runs after this and would leave them held.
void Autoplay::ReportOutcome(bool won) {
  ReleaseInputs();
  outcomeReported_ = true;
  playing_ = false;
  ++levelsPlayed_;
  const int level = game::PrefsManager::getCurrentLevel() + 1;
  if (won) {
    platform::Debug::Log("autoplay: level " + std::to_string(level) + " won; cash " +
                         Text("Canvas/LevelCompleteDialog/Cash") + ", total cash " +
                         std::to_string(game::PrefsManager::getTotalCash()) + ", headshots " +
                         Text("Canvas/LevelCompleteDialog/Headshots") + ", time " +
                         Text("Canvas/LevelCompleteDialog/UsedTime"));
  } else {
    platform::Debug::Log("autoplay: level " + std::to_string(level) + " lost: " + Text("Canvas/GameOverDialog/Message") +
                         "; clock " + Text("Canvas/HUD/Time/Value"));
  }
  // Waits 90 frames instead of 30, so the result dialog stays in view longer.
  nextActionFrame_ = engine_.frameCount() + kFramesBetweenActions * 3;
}

platform::PlayerController* Autoplay::Player() {
  if (!player_) player_ = platform::Object::FindObjectOfType<platform::PlayerController>();
  return player_.get();
}

// Takes the nearest living monster in a straight line; on a tie the first one found stays. With no
// monster left target_ becomes null, which makes Hunt release the keys.
void Autoplay::ChooseTarget() {
  nextTargetFrame_ = engine_.frameCount() + kFramesBetweenTargets;
  platform::PlayerController* player = Player();
  if (player == nullptr) return;
  const glm::vec3 here = player->transform().position();
  float best = std::numeric_limits<float>::max();
  platform::GameObject* chosen = nullptr;
  ForEachCharacter([&](platform::GameObject& character) {
    if (!IsLivingCharacter(character, false)) return;
    const float distance = glm::length(character.transform().position() - here);
    if (distance < best) {
      best = distance;
      chosen = &character;
    }
  });
  target_ = chosen;
}

// Checks whether a living friend stands within 1.5 of the line of fire. For a shot 10 long, a
// friend 5 along it and 1 to the side blocks, while one 2 to the side does not. Friends behind the
// eye are ignored, and those up to 1 past the aim point still count.
bool Autoplay::FriendlyInTheWay(const glm::vec3& eye, const glm::vec3& aim) {
  const glm::vec3 line = aim - eye;
  const float length = glm::length(line);
  if (length < 1e-3F) return false;
  const glm::vec3 direction = line / length;
  bool blocked = false;
  ForEachCharacter([&](platform::GameObject& character) {
    if (blocked || !IsLivingCharacter(character, true)) return;
    const glm::vec3 toFriend = AimPoint(character) - eye;
    const float along = glm::dot(toFriend, direction);
    if (along <= 0.0F || along > length + 1.0F) return;
    blocked = glm::length(toFriend - direction * along) < 1.5F;
  });
  return blocked;
}

void Autoplay::Hunt() {
  // The null test must come first, since the last test dereferences target_. A target that dies is
  // replaced at once, without waiting for the next look around.
  if (!target_ || engine_.frameCount() >= nextTargetFrame_ ||
      !IsLivingCharacter(*target_, false)) {
    ChooseTarget();
  }
  platform::PlayerController* player = Player();
  if (!target_ || player == nullptr) {
    ReleaseInputs();
    return;
  }
  platform::Camera* view = player->camera();
  const glm::vec3 eye = view != nullptr ? view->transform().position() : player->transform().position();
  const glm::vec3 aim = AimPoint(*target_);
  const glm::vec3 line = aim - eye;
  // Yaw is 0 along z and 90 along x; pitch is measured against the level distance. A line of (5,
  // 5, 0) gives yaw 90 and pitch 45.
  const float flat = std::sqrt(line.x * line.x + line.z * line.z);
  const float yaw = glm::degrees(std::atan2(line.x, line.z));
  const float pitch = glm::degrees(std::atan2(line.y, flat));
  const float turn = Wrap(yaw - player->yaw());
  const float tilt = pitch - player->pitch();
  // Turn like a thumb on the screen: quickly, but not all at once.
  platform::LookInput::Add(std::clamp(turn, -kTurnPerFrame, kTurnPerFrame), std::clamp(tilt, -kTurnPerFrame, kTurnPerFrame));
  const float distance = glm::length(line);
  const bool walk = distance > kShootingDistance;
  // Input is sent only when the wish changes, so each press is matched by one release; firing
  // below works the same way.
  if (walk != walking_) {
    walk ? platform::Input::Press(platform::KeyCode::W) : platform::Input::Release(platform::KeyCode::W);
    walking_ = walk;
  }
  platform::WeaponRack* rack = player->weapons();
  // Without a weapon rack the range is 0, and since no distance is below 0 the bot never fires.
  const float range = rack != nullptr ? rack->current().range : 0.0F;
  const bool onTarget = std::abs(turn) < kFireCone && std::abs(tilt) < kFireCone && distance < range;
  // The friend check walks the characters, so it runs only once the aim is good.
  const bool fire = onTarget && !FriendlyInTheWay(eye, aim);
  if (fire != firing_) {
    fire ? platform::Input::Press(platform::KeyCode::Mouse0) : platform::Input::Release(platform::KeyCode::Mouse0);
    firing_ = fire;
  }
}

// Releases only keys the bot itself holds, so it can be called repeatedly.
void Autoplay::ReleaseInputs() {
  if (firing_) platform::Input::Release(platform::KeyCode::Mouse0);
  if (walking_) platform::Input::Release(platform::KeyCode::W);
  firing_ = false;
  walking_ = false;
}

// Searches anew on each call. A missing object or one without a text gives an empty string, which
// the log lines then show as a gap.
std::string Autoplay::Text(std::string_view path) const {
  platform::GameObject* object = platform::SceneQuery::Find(engine_, path);
  auto* text = object == nullptr ? nullptr : object->GetComponent<platform::Text>();
  return text == nullptr ? std::string() : text->text;
}

// Does not test the delay itself; callers do that first. Only a click that went through is logged
// and starts a new delay, so a failed try costs nothing and the caller can go on to the next
// button.
bool Autoplay::TryClick(std::string_view path, std::string_view what) {
  if (!platform::SceneQuery::IsActive(engine_, path)) return false;
  if (!platform::SceneQuery::Click(engine_, path)) return false;
  platform::Debug::Log("autoplay: " + std::string(what));
  nextActionFrame_ = engine_.frameCount() + kFramesBetweenActions;
  return true;
}

}  // namespace app
