/*
 * Puts the ad manager into a scripted world and steps it frame by frame. The constructor clears
 * the shared state, installs the event recorder and sets memory and preferences, and opens the
 * scene last so that the manager meets them all. StartAndInitialize brings the manager and the
 * network up; Fill and Fail then answer single requests. Reported event names gather in one
 * process-wide list, which EventCount searches.
 */
#include "support/AdsRig.h"

#include "ads/AppOpenAdManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <vector>

#include "analytics/AdmobGA_Helper.h"
#include "analytics/Constant.h"

namespace testsupport {
namespace {

// Guards the list behind Events(), which hands out a bare reference: hold this for each access, as
// the recorder, EventCount and ClearEvents do.
std::mutex eventsMutex;
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

void RecordEvent(std::string_view name) {
  std::lock_guard lock(eventsMutex);
  // Stores a copy, because the view need not outlive the call.
  Events().emplace_back(name);
}

}  // namespace

AdsRig::AdsRig() : AdsRig(Options{}) {}

AdsRig::AdsRig(Options options) {
  game::AdmobAdsManager::ResetProcessState();
  game::AppOpenAdManager::ResetForTests();
  ClearEvents();
  game::Constant::SetDesignEventSink(&RecordEvent);
  t.device.memoryMb = options.memoryMb;
  t.prefs.SetInt("RemoveAds", options.removeAds);
  // The builder keeps `this`, so a rig has to stay where it was constructed. `manager` is null
  // until the scene is built.
  t.engine.SetBuildList({
      {"Startup",
       [this] {
         auto& made = platform::GameObject::Create("AdManager")->AddComponent<game::AdmobAdsManager>();
         made.enableTestAds = true;
         made.TestAdmob_ID = Units();
         manager = &made;
       }},
      {"Main Menu", {}},
  });
  t.engine.OpenScene(0);
}

AdsRig::~AdsRig() {
  // The sink goes first, so nothing reported during the resets is recorded. The members are
  // destroyed after this body, so the engine still exists while the state is cleared.
  game::Constant::SetDesignEventSink(nullptr);
  game::AdmobAdsManager::ResetProcessState();
  game::AppOpenAdManager::ResetForTests();
}

game::AdmobId AdsRig::Units() {
  game::AdmobId ids;
  ids.ADMOB_APP_ID = "app";
  ids.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM = "iad-H";
  ids.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM = "iad-M";
  ids.ADMOB_INTERTITIAL_AD_ID_LOW_ECPM = "iad-L";
  ids.ADMOB_VIDEO_AD_ID_HIGH_ECPM = "vad-H";
  ids.ADMOB_VIDEO_AD_ID_MEDIUM_ECPM = "vad-M";
  ids.ADMOB_VIDEO_AD_ID_LOW_ECPM = "vad-L";
  ids.ADMOB_BANNER_AD_ID_HIGH__ECPM = "banner-H";
  ids.ADMOB_BANNER_AD_ID_MEDIUM__ECPM = "banner-M";
  ids.ADMOB_BANNER_AD_ID_LOW__ECPM = "banner-L";
  ids.ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM = "mbanner-H";
  ids.ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM = "mbanner-M";
  ids.ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM = "mbanner-L";
  ids.ADMOB_REWARDED_AD_ID_High_ECPM = "rad-H";
  ids.ADMOB_REWARDED_AD_ID_Medium_ECPM = "rad-M";
  ids.ADMOB_REWARDED_AD_ID_Low_ECPM = "rad-L";
  ids.ADMOB_REWARDED_INTERSTITIAL_AD_ID = "riad";
  return ids;
}

void AdsRig::StartAndInitialize() {
  // The first frame lets the manager start before the network answers. The answer goes through the
  // engine's main-thread queue, so it takes a second frame to arrive.
  t.Tick();
  net.CompleteInitialization();
  t.Tick();
}

void AdsRig::Fill(const std::string& unit) {
  net.Fill(unit);
  t.Tick();
}

void AdsRig::Fail(const std::string& unit, const std::string& error) {
  net.Fail(unit, error);
  t.Tick();
}

}  // namespace testsupport

namespace testsupport {

int AdsRig::EventCount(game::AdmobGAEvents event) {
  std::string name(game::AdmobGA_Helper::EventName(event));
  // Recorded names have underscores where EventName has colons: "a:b" is counted as "a_b". An
  // event without a name counts as 0.
  std::replace(name.begin(), name.end(), ':', '_');
  if (name.empty()) return 0;
  std::lock_guard lock(eventsMutex);
  return static_cast<int>(std::count(Events().begin(), Events().end(), name));
}

void AdsRig::ClearEvents() {
  std::lock_guard lock(eventsMutex);
  Events().clear();
}

}  // namespace testsupport
