/*
 * Switches between three popups as the panel opens, the video is asked for and the reward arrives.
 * OnEnable resets the popups and requests loading, btnViewAdd shows the video if it is ready, and
 * GrantReward is reached only through that video's callback.
 */
#include "hunting/FreeCash.h"

#include <string>

#include "ads/Game_adsHandler.h"
#include "platform/core/Debug.h"
#include "progress/PrefsManager.h"

namespace game {
namespace {

Game_adsHandler* Ads() { return platform::Object::FindObjectOfType<Game_adsHandler>(); }

}  // namespace

void FreeCash::OnEnable() {
  if (popupViewAddsConfirmation) popupViewAddsConfirmation->SetActive(true);
  if (popupRewardNotAvailble) popupRewardNotAvailble->SetActive(false);
  if (popupGetReward) popupGetReward->SetActive(false);
  if (cash) cash->text = std::to_string(reward);
  if (Game_adsHandler* ads = Ads(); ads != nullptr) ads->LoadRewardedVideo();
}

void FreeCash::btnViewAdd() {
  Game_adsHandler* ads = Ads();
  if (ads == nullptr || !ads->IsRewardedAdReady()) {
    if (popupViewAddsConfirmation) popupViewAddsConfirmation->SetActive(false);
    if (popupRewardNotAvailble) popupRewardNotAvailble->SetActive(true);
    return;
  }
  // The callback may run after this panel is gone, so it holds a Ref and tests it before use; a
  // raw pointer could dangle.
  platform::Ref<FreeCash> self(this);
  ads->ShowRewardedVideo([self] {
    if (self) self->GrantReward();
  });
}

void FreeCash::btnClosePopup() { gameObject().SetActive(false); }

void FreeCash::GrantReward() {
  PrefsManager::setTotalCash(reward);
  platform::Debug::Log("FreeCash: rewarded " + std::to_string(reward) + " cash");
  if (popupViewAddsConfirmation) popupViewAddsConfirmation->SetActive(false);
  if (popupGetReward) popupGetReward->SetActive(true);
}

}  // namespace game
