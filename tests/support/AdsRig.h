#pragma once
// A start-up scene holding just the ad manager, on the scripted ad network,
// for the ad tests. Every ad unit has a short readable name; the process-wide
// ad state is reset first, so each test starts like a fresh run.

#include <string>

#include "analytics/AdmobGAEvents.h"

#include "ads/AdmobAdsManager.h"
#include "support/ScriptedAdNetwork.h"
#include "support/TestEngine.h"

namespace testsupport {

class AdsRig {
 public:
  struct Options {
    int memoryMb = 4096;
    int removeAds = 0;
  };

  AdsRig();
  explicit AdsRig(Options options);
  ~AdsRig();

  // The identifiers every rig uses ("iad-H", "banner-M", "rad-L", ...).
  static game::AdmobId Units();

  // Runs the manager's start and the SDK's start-up with the default adapter map.
  void StartAndInitialize();
  // Answers the oldest pending request of `unit`, then runs a frame so the step lands.
  void Fill(const std::string& unit);
  void Fail(const std::string& unit, const std::string& error = "No fill");

  game::AdmobAdsManager& ads() { return *manager; }

  // Analytics: how many times the event's name was reported since the rig was made.
  static int EventCount(game::AdmobGAEvents event);
  static void ClearEvents();

  TestEngine t;
  ScriptedAdNetwork net{t.engine.mainThreadQueue()};
  game::AdmobAdsManager* manager = nullptr;
};

}  // namespace testsupport
