// A panel with the handler shows the medium banner for as long as it is visible.

#include "ads/MediumBannerHandler.h"

#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "platform/ads/BannerView.h"
#include "platform/core/GameObject.h"
#include "support/AdsRig.h"

namespace {

using game::AdPosition;

// No Tick is needed: adding the handler to an active panel shows the banner at once, and each
// SetActive call takes effect before it returns. The single request is the one from start-up, so
// repeated showing and hiding must not load again.
TEST(MediumBannerHandler, ShowsAndHidesTheSameBannerWithItsPanel) {
  testsupport::AdsRig rig;
  rig.StartAndInitialize();
  platform::GameObject* panel = platform::GameObject::Create("Panel");
  auto& handler = panel->AddComponent<game::MediumBannerHandler>();
  EXPECT_EQ(handler.mediationHandler, rig.manager);
  const auto banner = rig.ads().MediumBannerHighEcpm;
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_EQ(banner->position(), AdPosition::BottomLeft);
    panel->SetActive(false);
    EXPECT_FALSE(banner->IsVisible());
    panel->SetActive(true);
  }
  EXPECT_EQ(rig.ads().MediumBannerHighEcpm, banner);
  EXPECT_EQ(rig.net.RequestCount("mbanner-H"), 1);
}

// Just the engine is set up, so the handler's search finds no manager. Both adding it and
// deactivating its panel must get by with a null mediationHandler.
TEST(MediumBannerHandler, WithoutAnAdManagerDoesNothing) {
  testsupport::TestEngine t;
  platform::GameObject* panel = platform::GameObject::Create("Panel");
  auto& handler = panel->AddComponent<game::MediumBannerHandler>();
  panel->SetActive(false);
  EXPECT_EQ(handler.mediationHandler, nullptr);
}

}  // namespace
