/*
 * Builds the gun shop screen and wires its widgets to the components that run it. Each gun in the
 * data gets a hidden entry and a button, tied together by the gun's index, while the purchase
 * popups and the free cash layer lie beside the main controls. Clicks reach the components through
 * Ref handles that are tested at click time, so a callback that outlives the shop does nothing.
 * The finished panel is returned inactive.
 */
#include "scenes/GunShopPanel.h"

#include <cstdio>
#include <string>
#include <vector>

#include "hunting/FreeCash.h"
#include "hunting/SelectedGunMarker.h"
#include "hunting/WeaponSelection.h"
#include "hunting/WeaponStatus.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"
#include "scenes/GunLook.h"
#include "scenes/IconArt.h"
#include "scenes/UiBuilder.h"

namespace scenes {
namespace {

constexpr int kGunButtonFont = 25;

// Damage is rounded to a whole number and the rate to one decimal. snprintf cuts the text at 159
// characters, so the buffer cannot overflow.
std::string StatsLine(const GunData& gun) {
  char line[160];
  std::snprintf(line, sizeof line, "Damage %.0f   Rate %.1f/s   Magazine %d   Reserve %d", gun.damage, gun.fireRate,
                gun.magazine, gun.reserve);
  return line;
}

// The shop's buttons click only by the shop's own rule (its sounds()), never by the common one.
void SilenceButtons(platform::GameObject& object) {
  // Clears this object's own button, if it has one, and then recurses through its children, so one
  // call on the panel reaches every level below it.
  if (auto* button = object.GetComponent<platform::Button>()) button->clickSound = nullptr;
  for (platform::Transform* child : object.transform().children()) SilenceButtons(child->gameObject());
}

// Runs `call` on the shop if it still exists; the click sound first.
std::function<void()> OnShop(platform::Ref<game::WeaponSelection> shop, void (game::WeaponSelection::*call)()) {
  // Handle and member pointer are captured by value, so the callback does not depend on variables
  // of the function that built the button.
  return [shop, call] {
    if (!shop) return;
    shop->sounds();
    (shop.get()->*call)();
  };
}

// The id is the gun's index in the loaded list and is also what WeaponStatus receives as gunID.
// The buy and play callbacks are the same for every entry and carry no id, so which gun they act
// on is not decided here.
platform::GameObject& BuildEntry(platform::GameObject& parent, int id, const GunData& gun,
                                 const std::function<void()>& buy, const std::function<void()>& play) {
  platform::GameObject& entry =
      UiBuilder::Panel(parent, "Gun_" + std::to_string(id), UiBuilder::At({0.5F, 0.55F}, {0, 0}, {900, 360}),
                       UiTheme::Role::Box)
          .gameObject();
  UiBuilder::Label(entry, "Name", UiBuilder::At({0.5F, 1.0F}, {0, -50}, {800, 60}), gun.name, 44);
  UiBuilder::Label(entry, "Stats", UiBuilder::At({0.5F, 0.6F}, {0, 0}, {860, 50}), StatsLine(gun), 26);
  // The gun itself, from the side, left of its price and buttons.
  auto& picture = UiBuilder::Panel(entry, "Picture", UiBuilder::At({0.0F, 0.3F}, {135, 0}, {220, 100}), glm::vec4(0.0F));
  picture.raycastTarget = false;
  // The size repeats the picture panel's own, since BuildSideView does not read it from the panel;
  // change both together.
  GunLook(gun).BuildSideView(picture.gameObject(), 220.0F, 100.0F);
  platform::GameObject& price =
      UiBuilder::Panel(entry, "Price", UiBuilder::At({0.5F, 0.4F}, {0, 0}, {360, 50}), UiTheme::Role::Badge).gameObject();
  UiBuilder::Label(price, "Value", UiBuilder::Fill(), std::to_string(gun.price), 30);
  platform::GameObject& buyButton =
      UiBuilder::Button(entry, "BuyButton", UiBuilder::At({0.5F, 0.0F}, {0, 60}, {300, 80}), "Buy", buy).gameObject();
  platform::GameObject& playButton =
      UiBuilder::Button(entry, "PlayButton", UiBuilder::At({0.5F, 0.0F}, {0, 60}, {300, 80}), "Play", play)
          .gameObject();
  // Buy and Play share one position, so just one of them should show at a time. The component gets
  // both buttons and the price panel to switch.
  auto& status = entry.AddComponent<game::WeaponStatus>();
  status.gunID = id;
  status.gunPrice = gun.price;
  status.buyBtn = &buyButton;
  status.playBtn = &playButton;
  status.pricePanel = &price;
  entry.SetActive(false);
  return entry;
}

// Returns the full-size shade, not the box, so toggling the result toggles the whole popup.
// Callers add their buttons by looking up the child "Box", and one also looks up "Message", so
// these names must stay as they are.
platform::GameObject& Popup(platform::GameObject& parent, std::string name, std::string_view message) {
  platform::GameObject& shade = UiBuilder::Panel(parent, std::move(name), UiBuilder::Fill(), UiTheme::Role::Shade).gameObject();
  platform::GameObject& box =
      UiBuilder::Panel(shade, "Box", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {700, 340}), UiTheme::Role::Box).gameObject();
  UiBuilder::Label(box, "Message", UiBuilder::At({0.5F, 0.65F}, {0, 0}, {640, 120}), message, 30);
  shade.SetActive(false);
  return shade;
}

void BuildFreeCash(platform::GameObject& panel, platform::GameObject& controls) {
  platform::GameObject& freeCash =
      UiBuilder::Panel(panel, "FreeCash", UiBuilder::Fill(), UiTheme::Role::Shade).gameObject();
  auto& component = freeCash.AddComponent<game::FreeCash>();
  // Taken before the buttons are made, because their callbacks capture it.
  platform::Ref<game::FreeCash> ref(&component);
  // One placement for all three boxes, so they cover the same area and only one should be visible
  // at a time.
  auto place = UiBuilder::At({0.5F, 0.5F}, {0, 0}, {700, 340});
  auto& confirm = UiBuilder::Panel(freeCash, "Confirmation", place, UiTheme::Role::Box).gameObject();
  UiBuilder::Label(confirm, "Message", UiBuilder::At({0.5F, 0.7F}, {0, 0}, {640, 80}), "Watch a video for free cash?",
                   30);
  // Starts blank; the component holds the label so that it can fill in the amount.
  component.cash = &UiBuilder::Label(confirm, "Reward", UiBuilder::At({0.5F, 0.5F}, {0, 0}, {300, 50}), "", 34);
  UiBuilder::Button(confirm, "ViewAdButton", UiBuilder::At({0.5F, 0.0F}, {-160, 60}, {280, 80}), "Watch", [ref] {
    if (ref) ref->btnViewAdd();
  });
  // Beside Watch on the question; alone, and so in the middle, on the two answers.
  const auto close = [ref](platform::GameObject& box, float x) {
    UiBuilder::Button(box, "CloseButton", UiBuilder::At({0.5F, 0.0F}, {x, 60}, {280, 80}), "Close", [ref] {
      if (ref) ref->btnClosePopup();
    });
  };
  // Watch sits at -160 and Close at 160; at 280 wide each, that leaves a gap of 40 between them.
  close(confirm, 160);
  auto& notAvailable = UiBuilder::Panel(freeCash, "NotAvailable", place, UiTheme::Role::Box).gameObject();
  UiBuilder::Label(notAvailable, "Message", UiBuilder::At({0.5F, 0.6F}, {0, 0}, {640, 80}),
                   "No video available right now.", 30);
  close(notAvailable, 0);
  auto& reward = UiBuilder::Panel(freeCash, "GetReward", place, UiTheme::Role::Box).gameObject();
  UiBuilder::Label(reward, "Message", UiBuilder::At({0.5F, 0.6F}, {0, 0}, {640, 80}), "Cash added!", 30);
  close(reward, 0);
  // The component needs the boxes themselves to switch from the question to one of the answers.
  component.popupViewAddsConfirmation = &confirm;
  component.popupRewardNotAvailble = &notAvailable;
  component.popupGetReward = &reward;
  // Hides all three boxes with their parent; none of them is switched off separately here.
  freeCash.SetActive(false);
  // The opening button lives among the controls, outside this layer, so it stays reachable while
  // the layer is hidden.
  platform::Ref<platform::GameObject> target(&freeCash);
  UiBuilder::Button(controls, "FreeCashButton", UiBuilder::At({1.0F, 1.0F}, {-180, -100}, {300, 80}), "Free Cash",
                    [target] {
                      if (target) target->SetActive(true);
                    });
}

}  // namespace

platform::GameObject& BuildGunShopPanel(platform::GameObject& canvas, const GunShopActions& actions) {
  platform::GameObject& panel = UiBuilder::Panel(canvas, "GunSelection", UiBuilder::Fill(), UiTheme::Role::Screen).gameObject();
  auto& shop = panel.AddComponent<game::WeaponSelection>();
  // Every shop callback below captures this handle instead of a plain pointer.
  platform::Ref<game::WeaponSelection> ref(&shop);
  shop.clicksound = platform::AudioClip::Named("click", 0.1F);
  // Below the small banner at the top of the screen.
  UiBuilder::Label(panel, "Title", UiBuilder::At({0.5F, 1.0F}, {0, -100}, {400, 70}), "Gun Shop", 52);
  // The cash with its note just before it.
  UiBuilder::Icon(panel, "CashIcon", UiBuilder::At({0.0F, 1.0F}, {56, -100}, {56, 56}), IconArt::kCash,
                  UiTheme::kCashGreen);
  shop.totalCash = &UiBuilder::Label(panel, "Cash", UiBuilder::At({0.0F, 1.0F}, {220, -100}, {240, 60}), "0", 36);
  shop.totalCash->alignment = platform::Text::Alignment::Left;

  // A transparent holder for what the CanvasGroup governs. The popups and the free cash layer are
  // attached to the panel instead, so they lie outside the group.
  platform::GameObject& controls = UiBuilder::Panel(panel, "Controls", UiBuilder::Fill(), {0, 0, 0, 0}).gameObject();
  shop.mainCanvas = &controls.AddComponent<platform::CanvasGroup>();
  UiBuilder::Button(controls, "BackButton", UiBuilder::At({0.0F, 0.0F}, {140, 60}, {240, 80}), "Back", actions.back);

  const std::vector<GunData> guns = GameContent::LoadGuns();
  platform::GameObject& entries = UiBuilder::Panel(controls, "Entries", UiBuilder::Fill(), {0, 0, 0, 0}).gameObject();
  const auto buy = OnShop(ref, &game::WeaponSelection::OnClickBuy);
  // One more step than there are guns leaves an equal margin at both ends: 4 guns give 0.2 and
  // stand at 0.2, 0.4, 0.6 and 0.8 of the width. With no guns the divisor is 1 and the loop does
  // not run.
  const float step = 1.0F / static_cast<float>(guns.size() + 1);
  auto& marker = panel.AddComponent<game::SelectedGunMarker>();
  marker.selectedColor = UiTheme::kGold;
  for (int id = 0; id < static_cast<int>(guns.size()); ++id) {
    platform::GameObject& entry = BuildEntry(entries, id, guns[static_cast<std::size_t>(id)], buy, actions.play);
    // Added in id order, so the position in shop.guns equals the id that the gun's button passes
    // to OnClickGunButton.
    shop.guns.emplace_back(&entry);
    const float x = step * static_cast<float>(id + 1);
    auto& button = UiBuilder::Button(controls, "GunButton_" + std::to_string(id),
                                     UiBuilder::At({x, 0.2F}, {0, 0}, {170, 70}), guns[static_cast<std::size_t>(id)].name,
                                     [ref, id] {
                                       if (!ref) return;
                                       ref->sounds();
                                       ref->OnClickGunButton(id);
                                     });
    // The caption is found through the button's child named "Text" and used without a null check,
    // so that child and its Text component must exist.
    auto& label = *button.gameObject().Find("Text")->GetComponent<platform::Text>();
    label.fontSize = kGunButtonFont;
    const GunData& gun = guns[static_cast<std::size_t>(id)];
    // Ties together the entry, the button's image and its caption for one gun, so the marker can
    // colour the right button without searching for it.
    marker.guns.push_back({&entry, button.gameObject().GetComponent<platform::Image>(), &label, gun.name, gun.price});
  }
  BuildFreeCash(panel, controls);

  platform::GameObject& buyPopup = Popup(panel, "BuyPopup", "Buy this gun?");
  platform::GameObject& buyBox = *buyPopup.Find("Box");
  // The marker gets the message's Text itself, so the general wording set above can be replaced
  // later.
  marker.buyPrompt = buyBox.Find("Message")->GetComponent<platform::Text>();
  // At 0.3 and 0.7 of the 700 wide box the centres are 280 apart, which leaves 60 between the two
  // 220 wide buttons.
  UiBuilder::Button(buyBox, "YesButton", UiBuilder::At({0.3F, 0.0F}, {0, 60}, {220, 80}), "Yes",
                    OnShop(ref, &game::WeaponSelection::OnClickYes));
  UiBuilder::Button(buyBox, "NoButton", UiBuilder::At({0.7F, 0.0F}, {0, 60}, {220, 80}), "No",
                    OnShop(ref, &game::WeaponSelection::OnClickNo));
  shop.gunBuyPopUp = &buyPopup;
  platform::GameObject& noCash = Popup(panel, "NotEnoughCash", "Not enough cash!");
  UiBuilder::Button(*noCash.Find("Box"), "OkButton", UiBuilder::At({0.5F, 0.0F}, {0, 60}, {220, 80}), "OK",
                    OnShop(ref, &game::WeaponSelection::OnClickNotEnoughCashOK));
  shop.notEnoughCash = &noCash;
  // Has to come after the last button is made; one added later would keep its common click and
  // sound twice together with sounds().
  SilenceButtons(panel);
  // Whoever opens the shop has to activate the returned panel.
  panel.SetActive(false);
  return panel;
}

}  // namespace scenes
