// The process-wide state one reset puts back as a fresh process starts.

#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "platform/audio/OneShotLog.h"
#include "platform/kit/LookInput.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/Preferences.h"
#include "scenes/GameContent.h"
#include "scenes/ProcessState.h"

namespace {

TEST(ProcessState, ResetForgetsLookSoundsDataFolderAndAdTiers) {
  // A first reset gives a known start whatever ran earlier in this process, so the folder kept in
  // fresh is the one a reset must bring back.
  scenes::ProcessState::Reset();
  platform::LookInput::Add(10.0F, 5.0F);
  platform::OneShotLog::Record({.clip = "shot"});
  const std::filesystem::path fresh = scenes::GameContent::DataDirectory();
  scenes::GameContent::SetDataDirectory("/somewhere/else");
  game::AdmobAdsManager::Interstitial_High = false;
  game::AdmobAdsManager::Interstitial_Low = true;

  scenes::ProcessState::Reset();

  // Both start at 1, so the zeros below can only come from Take writing them.
  float yaw = 1.0F;
  float pitch = 1.0F;
  platform::LookInput::Take(yaw, pitch);
  EXPECT_EQ(yaw, 0.0F);
  EXPECT_EQ(pitch, 0.0F);
  EXPECT_TRUE(platform::OneShotLog::Played().empty());
  EXPECT_EQ(scenes::GameContent::DataDirectory(), fresh);
  EXPECT_TRUE(game::AdmobAdsManager::Interstitial_High);
  EXPECT_FALSE(game::AdmobAdsManager::Interstitial_Low);
}

TEST(ProcessState, PreferencesAreReadAgainFromTheStoreInUseAfterAReset) {
  platform::MemoryPreferenceStore first;
  platform::PlayerPrefs::Use(&first);
  scenes::ProcessState::Reset();
  game::Preferences::Instance().UnlockLevel(3);

  platform::MemoryPreferenceStore second;
  platform::PlayerPrefs::Use(&second);
  // The second store is empty, yet 3 comes back: the instance made over the first store stays in
  // use until a reset.
  EXPECT_EQ(game::Preferences::Instance().UnlockLevel(), 3) << "one instance per run";
  scenes::ProcessState::Reset();
  EXPECT_EQ(game::Preferences::Instance().UnlockLevel(), 0);
  // Both stores are locals, so the pointer to the second is dropped and the state reset before
  // they are destroyed.
  platform::PlayerPrefs::Use(nullptr);
  scenes::ProcessState::Reset();
}

}  // namespace
