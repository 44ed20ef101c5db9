/*
 * Runs the gun shop against an in-memory engine and preference store, from first-run seeding
 * through browsing and buying to reopening. The fixture registers Build as the scene's builder;
 * OpenShop loads the scene, activates the panel and ticks so that the shop can start. Tests then
 * call the shop's click handlers directly and compare what is stored through PrefsManager with
 * what the entries, popups and cash text show. The stored values outlive a scene reload, and the
 * reopening tests rely on that.
 */
#include "hunting/WeaponSelection.h"

#include <gtest/gtest.h>

#include "hunting/WeaponStatus.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/OneShotLog.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/PrefsManager.h"
#include "progress/StoredKeys.h"
#include "support/CrashingStore.h"
#include "support/TestEngine.h"

namespace {

constexpr int kGuns = 3;
constexpr int kPrice = 2500;

// A shop of three guns (gun 2 costs kPrice), built inactive like the menu's
// panel, with one control under the shop's canvas group.
class WeaponSelectionTest : public ::testing::Test {
 protected:
  // Build runs again on each scene load and overwrites panel, shop and control, so a pointer
  // copied from them before a reload must not be used after it.
  WeaponSelectionTest() { t.engine.SetBuildList({{"Menu", [this] { Build(); }}}); }
  // The instance pointer is static and outlives the fixture. Clearing it keeps the next test from
  // finding a shop whose engine is gone.
  ~WeaponSelectionTest() override { game::WeaponSelection::instance = nullptr; }

  void Build() {
    panel = platform::GameObject::Create("GunSelection");
    shop = &panel->AddComponent<game::WeaponSelection>();
    shop->totalCash = &platform::GameObject::Create("Cash", panel)->AddComponent<platform::Text>();
    platform::GameObject& controls = *platform::GameObject::Create("Controls", panel);
    shop->mainCanvas = &controls.AddComponent<platform::CanvasGroup>();
    control = &platform::GameObject::Create("Control", &controls)->AddComponent<platform::Button>();
    shop->gunBuyPopUp = platform::GameObject::Create("BuyPopup", panel);
    shop->notEnoughCash = platform::GameObject::Create("NotEnoughCash", panel);
    shop->gunBuyPopUp->SetActive(false);
    shop->notEnoughCash->SetActive(false);
    shop->clicksound = platform::AudioClip::Named("click");
    // Each gun's ID equals its index in guns, and Entry relies on that. The entries sit under the
    // controls' canvas group and start hidden, leaving it to the shop to show one.
    for (int id = 0; id < kGuns; ++id) {
      platform::GameObject& entry = *platform::GameObject::Create("Gun_" + std::to_string(id), &controls);
      auto& status = entry.AddComponent<game::WeaponStatus>();
      status.gunID = id;
      status.gunPrice = id == 2 ? kPrice : 0;
      status.buyBtn = platform::GameObject::Create("Buy", &entry);
      status.playBtn = platform::GameObject::Create("Play", &entry);
      status.pricePanel = platform::GameObject::Create("Price", &entry);
      entry.SetActive(false);
      shop->guns.emplace_back(&entry);
    }
    // Done last, so that the panel is inactive until OpenShop switches it on, when the shop's
    // fields are already filled in.
    panel->SetActive(false);
  }

  // The first tick lets the scene load and fill in panel, which is null before that. The second
  // lets the newly activated shop start and refresh its display.
  void OpenShop() {
    t.engine.OpenScene(0);
    t.Tick();
    panel->SetActive(true);
    t.Tick();
  }

  game::WeaponStatus& Entry(int id) const { return *shop->guns[static_cast<std::size_t>(id)]->GetComponent<game::WeaponStatus>(); }
  // The buy button and the price panel belong together, so one without the other does not count as
  // an offer.
  bool ShowsBuy(int id) const { return Entry(id).buyBtn->activeSelf() && Entry(id).pricePanel->activeSelf(); }
  bool ShowsPlay(int id) const { return Entry(id).playBtn->activeSelf(); }

  testsupport::TestEngine t;
  platform::GameObject* panel = nullptr;
  game::WeaponSelection* shop = nullptr;
  platform::Button* control = nullptr;
};

TEST_F(WeaponSelectionTest, TheFirstOpeningSeedsTheStartingValues) {
  OpenShop();
  EXPECT_EQ(game::PrefsManager::getGunStatus(1), "Unlocked");
  EXPECT_EQ(game::PrefsManager::getCurrentLevelStatus(0), "Unlocked");
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 0);
  EXPECT_EQ(game::PrefsManager::getSelectedGun(), 1);
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 10000);
  EXPECT_EQ(game::PrefsManager::getFirstTimePlay(), "No");
  EXPECT_EQ(shop->totalCash->text, "10000");
}

TEST_F(WeaponSelectionTest, ASecondCreationChangesNothing) {
  OpenShop();
  // setTotalCash adds its argument to the stored amount: 10000 and -300 make 9700. Seeding a
  // second time would bring back 10000 and level 0.
  game::PrefsManager::setTotalCash(-300);
  game::PrefsManager::setCurrentLevel(3);
  t.engine.OpenScene(0);
  t.Tick();
  panel->SetActive(true);
  t.Tick();
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 9700);
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 3);
}

TEST_F(WeaponSelectionTest, OpensOnTheSelectedGunWithOnlyThatEntryShown) {
  OpenShop();
  EXPECT_FALSE(shop->guns[0]->activeSelf());
  EXPECT_TRUE(shop->guns[1]->activeSelf());
  EXPECT_EQ(shop->selectedWeapon.get(), &Entry(1));
  EXPECT_TRUE(ShowsPlay(1));
  EXPECT_FALSE(Entry(1).buyBtn->activeSelf());
}

// A cash balance and whether it is enough to open the confirmation instead of the refusal.
struct BuyCase {
  int cash;
  bool confirms;
};

class WeaponSelectionBuyTest : public WeaponSelectionTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(WeaponSelectionBuyTest, BuyingOpensTheConfirmationOnlyWithEnoughCash) {
  OpenShop();
  // Passes the difference, because the setter adds. For a balance of 2500 out of the seeded 10000
  // that is -7500.
  game::PrefsManager::setTotalCash(GetParam().cash - game::PrefsManager::getTotalCash());
  shop->OnClickGunButton(2);
  shop->OnClickBuy();
  EXPECT_EQ(shop->gunBuyPopUp->activeSelf(), GetParam().confirms);
  EXPECT_EQ(shop->notEnoughCash->activeSelf(), !GetParam().confirms);
  EXPECT_FALSE(control->Click()) << "the shop's controls wait for the popup";
}

// The limits around the price: exactly 2500 is enough, 2499 is refused and 2501 is accepted.
INSTANTIATE_TEST_SUITE_P(Cash, WeaponSelectionBuyTest,
                         ::testing::Values(BuyCase{kPrice, true}, BuyCase{kPrice - 1, false}, BuyCase{kPrice + 1, true}));

TEST_F(WeaponSelectionTest, YesSpendsExactlyThePriceAndShowsThePlayButton) {
  OpenShop();
  shop->OnClickGunButton(2);
  EXPECT_TRUE(ShowsBuy(2));
  shop->OnClickBuy();
  shop->OnClickYes();
  // The exact sum, 7500, also shows that the price is taken once.
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 10000 - kPrice);
  EXPECT_EQ(game::PrefsManager::getGunStatus(2), "Unlocked");
  EXPECT_TRUE(ShowsPlay(2));
  EXPECT_FALSE(Entry(2).buyBtn->activeSelf());
  EXPECT_FALSE(shop->gunBuyPopUp->activeSelf());
  EXPECT_TRUE(control->Click());
}

// However far the purchase's saves got before a crash, the next start finds
// the price paid with the gun unlocked, or neither.
TEST_F(WeaponSelectionTest, ACrashDuringAPurchaseNeverKeepsThePriceWithoutTheGun) {
  OpenShop();
  shop->OnClickGunButton(2);
  shop->OnClickBuy();
  // Tries the purchase with zero, one and two saves getting through before the crash. The crashing
  // store is swapped in just for the click on Yes, so opening the shop and choosing the gun use up
  // none of those saves.
  for (int saves = 0; saves <= 2; ++saves) {
    testsupport::CrashingStore crashing(t.prefs, saves);
    platform::PlayerPrefs::Use(&crashing);
    shop->OnClickYes();
    // The normal store goes back before crashing leaves scope, since PlayerPrefs would otherwise
    // keep a pointer to a destroyed store.
    platform::PlayerPrefs::Use(&t.prefs);
    const int cash = crashing.saved().GetInt(game::StoredKeys::TotalCash);
    const std::string gun = crashing.saved().GetString(game::StoredKeys::GunStatus(2));
    // Two outcomes pass: 7500 with the gun unlocked, or 10000 with it still locked. A purchase
    // whose cash and unlock were saved separately would fail at a crash between them.
    EXPECT_TRUE((cash == 10000 - kPrice && gun == "Unlocked") || (cash == 10000 && gun != "Unlocked"))
        << saves << " save(s) before the crash left cash " << cash << " and gun 2 \"" << gun << "\"";
  }
}

TEST_F(WeaponSelectionTest, RefusedPurchasesWriteNothing) {
  OpenShop();
  // Empties the seeded 10000, so gun 2 is out of reach and the refusal popup opens.
  game::PrefsManager::setTotalCash(-10000);
  shop->OnClickGunButton(2);
  shop->OnClickBuy();
  shop->OnClickNotEnoughCashOK();
  EXPECT_FALSE(shop->notEnoughCash->activeSelf());
  EXPECT_TRUE(control->Click());
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 0);
  EXPECT_NE(game::PrefsManager::getGunStatus(2), "Unlocked");
}

TEST_F(WeaponSelectionTest, ALockedGunLeftSelectedIsWhereTheShopOpensNextTime) {
  OpenShop();
  shop->OnClickGunButton(2);
  // Choosing an entry stores it at once, without a purchase; the reopened shop reads it back and
  // still offers gun 2 for sale.
  EXPECT_EQ(game::PrefsManager::getSelectedGun(), 2);
  t.engine.OpenScene(0);
  t.Tick();
  panel->SetActive(true);
  t.Tick();
  EXPECT_TRUE(shop->guns[2]->activeSelf());
  EXPECT_TRUE(ShowsBuy(2));
  EXPECT_FALSE(ShowsPlay(2));
}

TEST_F(WeaponSelectionTest, AStoredGunTheShopDoesNotHaveFallsBackToTheStartingGun) {
  // Seeds first, so that opening the shop does not count as a first run and replace the gun stored
  // next.
  game::PrefsManager::SeedFirstRun();
  // Gives ID 7, while the shop's entries run from 0 to 2. The shop has to log this and also store
  // gun 1, not just display it.
  game::PrefsManager::setSelectedGun(kGuns + 4);
  OpenShop();
  EXPECT_TRUE(shop->guns[1]->activeSelf());
  EXPECT_EQ(game::PrefsManager::getSelectedGun(), 1);
  EXPECT_TRUE(t.log.Contains("has no entry in the shop"));
}

TEST_F(WeaponSelectionTest, TheClickSoundPlaysOnlyWhenSoundsIsTrue) {
  OpenShop();
  // Drops sounds played so far, so that the counts below cover just the two direct calls.
  platform::OneShotLog::Clear();
  t.prefs.SetString("Sounds", "False");
  shop->sounds();
  EXPECT_EQ(platform::OneShotLog::Count("click"), 0);
  t.prefs.SetString("Sounds", "True");
  shop->sounds();
  EXPECT_EQ(platform::OneShotLog::Count("click"), 1);
}

TEST_F(WeaponSelectionTest, TheCashTextFollowsCashGrantedElsewhere) {
  OpenShop();
  // Adds 500 behind the shop's back. One tick is enough for the text to catch up, with no call to
  // the shop.
  game::PrefsManager::setTotalCash(500);
  t.Tick();
  EXPECT_EQ(shop->totalCash->text, "10500");
}

}  // namespace
