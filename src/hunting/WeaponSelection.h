#pragma once
// The gun shop: shows one gun entry at a time, keeps the shown gun stored as
// the selected gun, shows the player's cash every frame and runs the purchase
// popups. Creating it performs the game's first-run set-up once per install.

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {
struct AudioClip;
}

namespace game {

class WeaponStatus;

class WeaponSelection : public platform::Behaviour {
 public:
  static inline WeaponSelection* instance = nullptr;

  // Gun entries; the position is the gun's number.
  std::vector<platform::Ref<platform::GameObject>> guns;
  platform::Ref<platform::Text> totalCash;
  platform::Ref<WeaponStatus> selectedWeapon;
  platform::Ref<platform::CanvasGroup> mainCanvas;
  platform::Ref<platform::GameObject> gunBuyPopUp;
  platform::Ref<platform::GameObject> notEnoughCash;
  std::shared_ptr<const platform::AudioClip> clicksound;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Choosing and buying.
  void OnClickGunButton(int gunIndex);
  void OnClickBuy();
  void OnClickYes();
  void OnClickNo();
  void OnClickNotEnoughCashOK();

  // Free cash and the click sound.
  void OnClickFreeCash();
  void ShowRewardedAd();
  void sounds();

 private:
  platform::GameObject* Entry(int gunIndex) const;
  void DeactivateAll();
  void SetCanvasInteractable(bool interactable);
};

}  // namespace game
