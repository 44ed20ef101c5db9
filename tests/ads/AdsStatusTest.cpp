// Whether ads are on: read from the ad manager a search of the loaded scenes
// finds first, however many managers there are and whatever state they are in.

#include <gtest/gtest.h>

#include <vector>

#include "ads/AdmobAdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "progress/PreferenceManager.h"
#include "support/TestEngine.h"

namespace {

using game::AdmobAdsManager;
using game::PreferenceManager;

// One manager as a scene builds it: its ads removed or not, on an active object or not.
struct Made {
  bool removeAds;
  bool active = true;
};

class AdsStatus : public ::testing::Test {
 protected:
  AdsStatus() { AdmobAdsManager::ResetProcessState(); }
  ~AdsStatus() override { AdmobAdsManager::ResetProcessState(); }

  // Opens a scene holding `made`, in that order, then an empty one after it.
  void Open(const std::vector<Made>& made) {
    managers.clear();
    t.engine.SetBuildList({{"Managers",
                            [this, made] {
                              for (const Made& one : made) {
                                platform::GameObject* object = platform::GameObject::Create("AdManager");
                                object->SetActive(one.active);
                                managers.push_back(&object->AddComponent<AdmobAdsManager>());
                              }
                            }},
                           {"Empty", {}}});
    t.engine.OpenScene(0);
    // Awake read the store; the flag as each case wants it.
    for (std::size_t i = 0; i < made.size(); ++i) managers[i]->removeAds = made[i].removeAds;
  }

  testsupport::TestEngine t;
  std::vector<AdmobAdsManager*> managers;
};

TEST_F(AdsStatus, WithNoManagerAdsAreOff) {
  Open({});
  EXPECT_FALSE(PreferenceManager::GetAdsStatus());
  EXPECT_EQ(AdmobAdsManager::Loaded(), nullptr);
}

TEST_F(AdsStatus, OneManagerSaysWhetherItsAdsAreRemoved) {
  Open({{false}});
  EXPECT_TRUE(PreferenceManager::GetAdsStatus());
  managers[0]->removeAds = true;
  EXPECT_FALSE(PreferenceManager::GetAdsStatus());
}

TEST_F(AdsStatus, AManagerOnAnInactiveObjectStillCounts) {
  Open({{false, false}});
  EXPECT_EQ(AdmobAdsManager::Loaded(), managers[0]);
  EXPECT_TRUE(PreferenceManager::GetAdsStatus());
}

TEST_F(AdsStatus, ADestroyedManagerNoLongerCountsFromTheMomentItIsDestroyed) {
  Open({{false}});
  platform::Object::Destroy(&managers[0]->gameObject());
  EXPECT_EQ(AdmobAdsManager::Loaded(), nullptr);
  EXPECT_FALSE(PreferenceManager::GetAdsStatus());
  t.Tick();
  EXPECT_EQ(AdmobAdsManager::Loaded(), nullptr);
}

TEST_F(AdsStatus, AnInactiveManagerGoesWithItsSceneWhileAnAwakeOnePersists) {
  // An awake manager keeps itself across loads; one that never woke stays in its scene.
  Open({{false, false}});
  platform::SceneManager::LoadScene(1);
  t.Tick();
  EXPECT_EQ(AdmobAdsManager::Loaded(), nullptr);
  EXPECT_FALSE(PreferenceManager::GetAdsStatus());

  Open({{false}});
  platform::SceneManager::LoadScene(1);
  t.Tick();
  EXPECT_EQ(AdmobAdsManager::Loaded(), managers.back());
  EXPECT_TRUE(PreferenceManager::GetAdsStatus());
}

TEST_F(AdsStatus, OfTwoManagersTheFirstTheSearchMeetsDecides) {
  Open({{true}, {false}});
  EXPECT_EQ(AdmobAdsManager::Loaded(), platform::Object::FindObjectOfType<AdmobAdsManager>(true));
  EXPECT_FALSE(PreferenceManager::GetAdsStatus());
  platform::Object::Destroy(&managers[0]->gameObject());
  EXPECT_EQ(AdmobAdsManager::Loaded(), managers[1]);
  EXPECT_TRUE(PreferenceManager::GetAdsStatus());
}

}  // namespace
