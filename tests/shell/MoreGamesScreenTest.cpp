/*
 * Tests a screen that shows one slot per advertised game, fed by the static lists MoreGameLinks
 * and moreGameImage. The lists pair up by index: link i decides whether slot i is shown, and
 * picture i becomes its sprite. Tests fill them either before the screen is switched on or while
 * it is up. Being static they outlive a test, so the fixture's destructor empties them.
 */
#include "shell/MoreGamesScreen.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "shell/MoreGame.h"
#include "support/TestEngine.h"

namespace {

class MoreGamesScreenTest : public ::testing::Test {
 protected:
  MoreGamesScreenTest() {
    t.engine.SetBuildList({{"Menu", [this] {
                             platform::GameObject& object = *platform::GameObject::Create("MoreGames");
                             screen = &object.AddComponent<game::MoreGamesScreen>();
                             for (int i = 0; i < 3; ++i) {
                               platform::GameObject& slot = *platform::GameObject::Create("Game", &object);
                               slot.AddComponent<platform::Image>();
                               screen->slots.emplace_back(&slot);
                             }
                             // The screen starts hidden, so a test chooses whether the lists are
                             // filled before or after it comes up.
                             object.SetActive(false);
                           }}});
    t.engine.OpenScene(0);
    t.Tick();
  }
  ~MoreGamesScreenTest() override {
    game::MoreGame::MoreGameLinks.clear();
    game::MoreGame::moreGameImage.clear();
  }

  testsupport::TestEngine t;
  game::MoreGamesScreen* screen = nullptr;
};

TEST_F(MoreGamesScreenTest, ShowsOneSlotPerWebLinkWithItsPictureAndOpensOnlyWebLinks) {
  // Two links for three slots cover a web address, a scheme that must be refused and a slot with
  // no link. The single picture below shows that the picture list may be shorter than the link
  // list.
  game::MoreGame::MoreGameLinks = {"https://a.example/1", "javascript:alert(1)"};
  auto picture = std::make_shared<platform::DecodedImage>();
  picture->width = 2;
  picture->height = 2;
  game::MoreGame::moreGameImage = {picture};
  screen->gameObject().SetActive(true);
  EXPECT_TRUE(screen->slots[0]->activeSelf());
  EXPECT_FALSE(screen->slots[1]->activeSelf()) << "not a web address";
  EXPECT_FALSE(screen->slots[2]->activeSelf()) << "no game";
  ASSERT_NE(screen->slots[0]->GetComponent<platform::Image>()->sprite, nullptr);
  screen->OpenGame(0);
  screen->OpenGame(1);
  // Index 7 lies beyond both slots and links and has to be ignored, just as index 1 is for its
  // scheme.
  screen->OpenGame(7);
  EXPECT_EQ(t.device.openedUrls, std::vector<std::string>{"https://a.example/1"});
}

// The feed's links come a few seconds after start and the pictures after them; a player who
// opened the screen first sees each slot appear, then its picture, without closing it.
TEST_F(MoreGamesScreenTest, WhatTheFeedBringsWhileTheScreenIsUpShowsAtOnce) {
  screen->gameObject().SetActive(true);
  t.Tick();
  EXPECT_FALSE(screen->slots[0]->activeSelf()) << "no game yet";
  game::MoreGame::MoreGameLinks = {"https://a.example/1", "https://a.example/2"};
  // A null entry holds the place of a picture that has not arrived; its slot is shown without a
  // sprite.
  game::MoreGame::moreGameImage = {nullptr, nullptr};
  t.Tick();
  EXPECT_TRUE(screen->slots[0]->activeSelf());
  EXPECT_TRUE(screen->slots[1]->activeSelf());
  EXPECT_EQ(screen->slots[1]->GetComponent<platform::Image>()->sprite, nullptr) << "its picture is still on its way";
  auto picture = std::make_shared<platform::DecodedImage>();
  picture->width = 2;
  picture->height = 2;
  // Only the entry changes while the list keeps its length, so the screen has to notice a new
  // picture and not just a new size.
  game::MoreGame::moreGameImage[1] = picture;
  t.Tick();
  ASSERT_NE(screen->slots[1]->GetComponent<platform::Image>()->sprite, nullptr);
  EXPECT_EQ(screen->slots[1]->GetComponent<platform::Image>()->sprite->width(), 2);
}

}  // namespace
