/*
 * Opens the menu's small popups and checks what they show and what their buttons do. Each test
 * builds its objects inside a scene through Open() and keeps pointers to them; popups start
 * hidden, and switching one on is what makes it pick its text or promoted game. Effects outside
 * the scene, such as opened links and the quit request, are read from the test device.
 */
#include "shell/DescriptionPopup.h"

#include <set>

#include <gtest/gtest.h>

#include "ads/Game_adsHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "shell/PrivacyPolicy.h"
#include "shell/QuitGame_Manager.h"
#include "shell/_MoreGames.h"
#include "shell/facebook.h"
#include "shell/popupExit.h"
#include "support/TestEngine.h"

namespace {

// Stands in for the ads handler and counts the hide calls instead of passing them on.
class HidingAds : public game::Game_adsHandler {
 public:
  int mediumHides = 0;
  void HideMediumBannerEvent() override { ++mediumHides; }
};

class PopupsTest : public ::testing::Test {
 protected:
  // Builds a popup with its text label, already holding a known text so that a test can tell
  // whether it was replaced. It is left hidden, so the test's own SetActive(true) is the opening.
  template <typename T>
  T& Make(const std::string& name) {
    platform::GameObject& object = *platform::GameObject::Create(name);
    auto& popup = object.AddComponent<T>();
    popup.descriptionText = &platform::GameObject::Create("Text", &object)->AddComponent<platform::Text>();
    popup.descriptionText->text = "scene text";
    object.SetActive(false);
    return popup;
  }

  // Runs `build` as the only scene. Callers capture local pointers by reference, and these are
  // null until this call has opened the scene.
  void Open(std::function<void()> build) {
    t.engine.SetBuildList({{"Menu", std::move(build)}});
    t.engine.OpenScene(0);
    t.Tick();
  }

  testsupport::TestEngine t;
};

TEST_F(PopupsTest, RandomTextsCoverEveryEntryAndTheSceneTextStaysWhenOff) {
  game::PrivacyPolicy* random = nullptr;
  game::facebook* fixed = nullptr;
  Open([&] {
    random = &Make<game::PrivacyPolicy>("Privacy");
    random->descritions = {"a", "b", "c"};
    random->showRandomDescriptions = true;
    fixed = &Make<game::facebook>("Social");
    fixed->descritions = {"x"};
  });
  // A fixed seed makes the draws repeatable. With three equally likely texts, 60 draws miss one
  // with a chance of about 3 * (2/3)^60, which is next to nothing.
  platform::Random::InitState(7);
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    random->gameObject().SetActive(true);
    seen.insert(random->descriptionText->text);
    // Closing through the No button hides the popup, so the next round is a real opening and draws
    // again.
    random->btnNo();
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
  fixed->gameObject().SetActive(true);
  // This popup has an entry too, but its random switch was left alone, so the entry is not used.
  EXPECT_EQ(fixed->descriptionText->text, "scene text");
}

TEST_F(PopupsTest, RandomTextsWithNoEntriesLeaveTheSceneTextWithAWarning) {
  game::_MoreGames* popup = nullptr;
  Open([&] {
    popup = &Make<game::_MoreGames>("MoreGames");
    popup->showRandomDescriptions = true;
  });
  popup->gameObject().SetActive(true);
  EXPECT_EQ(popup->descriptionText->text, "scene text");
  EXPECT_TRUE(t.log.Contains("no body texts"));
}

TEST_F(PopupsTest, ExitNoHidesTheMediumBannerThenThePopupAndYesQuits) {
  HidingAds* ads = nullptr;
  game::popupExit* popup = nullptr;
  Open([&] {
    // The ads object is not handed to the popup, which has to reach it by itself.
    ads = &platform::GameObject::Create("Ads")->AddComponent<HidingAds>();
    popup = &Make<game::popupExit>("Exit");
  });
  popup->gameObject().SetActive(true);
  t.Tick();
  popup->btnNo();
  EXPECT_EQ(ads->mediumHides, 1);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  popup->btnYes();
  EXPECT_TRUE(t.device.quitRequested);
}

TEST_F(PopupsTest, ConfirmButtonsOpenTheirSettings) {
  game::PrivacyPolicy* privacy = nullptr;
  game::_MoreGames* more = nullptr;
  game::facebook* social = nullptr;
  Open([&] {
    privacy = &Make<game::PrivacyPolicy>("Privacy");
    more = &Make<game::_MoreGames>("More");
    social = &Make<game::facebook>("Social");
  });
  privacy->btnYes();
  more->btnYes();
  social->FacebookClick();
  // The addresses must appear in the order of the clicks; the space in the publisher name arrives
  // encoded as %20.
  EXPECT_EQ(t.device.openedUrls,
            (std::vector<std::string>{"https://example.com/privacy", "market://search?q=pub:Example%20Studio",
                                      "https://example.com/social"}));
  EXPECT_FALSE(social->checkPackageAppIsPresent("com.facebook.katana"));
}

TEST_F(PopupsTest, TheQuitScreenShowsExactlyOnePromotedGameChosenAtRandom) {
  game::QuitGame_Manager* manager = nullptr;
  Open([&] {
    platform::GameObject& object = *platform::GameObject::Create("Quit");
    manager = &object.AddComponent<game::QuitGame_Manager>();
    for (int i = 0; i < 3; ++i) manager->Games.emplace_back(platform::GameObject::Create("Game", &object));
    object.SetActive(false);
  });
  platform::Random::InitState(3);
  std::set<int> chosen;
  for (int round = 0; round < 40; ++round) {
    manager->gameObject().SetActive(true);
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
      if (manager->Games[static_cast<std::size_t>(i)]->activeSelf()) {
        ++shown;
        chosen.insert(i);
      }
    }
    // Exactly one game per opening: neither none nor one left over from the round before.
    EXPECT_EQ(shown, 1);
    // Hidden again so that the next round switches the screen on and chooses anew.
    manager->gameObject().SetActive(false);
  }
  EXPECT_EQ(chosen.size(), 3U);
  manager->OpenLink("https://example.com/game");
  EXPECT_EQ(t.device.openedUrls, std::vector<std::string>{"https://example.com/game"});
}

}  // namespace
