/*
 * Runs the gun shop around one shown entry. Awake publishes the instance and hides every entry,
 * then Start shows the stored gun. Showing an entry runs WeaponStatus::OnEnable, which stores that
 * gun as selected and points selectedWeapon back at itself. The purchase methods therefore work on
 * whichever gun was shown last, and the canvas stays blocked while a popup waits for an answer.
 */
#include "hunting/WeaponSelection.h"

#include <string>

#include "hunting/WeaponStatus.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/PrefsManager.h"
#include "progress/StoredKeys.h"

namespace game {
namespace {

constexpr int kStartingGun = 1;

}  // namespace

void WeaponSelection::Awake() {
  instance = this;
  PrefsManager::SeedFirstRun();
  // Hidden here so that Start can show a single entry; activating the entry is what triggers its
  // own set-up.
  DeactivateAll();
}

void WeaponSelection::Start() {
  int selected = PrefsManager::getSelectedGun();
  if (Entry(selected) == nullptr) {
    // A stored gun the shop no longer has (a shorter guns file) falls back to the starting gun.
    platform::Debug::LogError("WeaponSelection: the selected gun " + std::to_string(selected) +
                              " has no entry in the shop; showing gun " + std::to_string(kStartingGun));
    selected = kStartingGun;
  }
  platform::GameObject* entry = Entry(selected);
  if (entry == nullptr) return;
  entry->SetActive(true);
  selectedWeapon = entry->GetComponent<WeaponStatus>();
  if (selectedWeapon) selectedWeapon->updateGunStatus(selected);
}

void WeaponSelection::Update() {
  if (totalCash) totalCash->text = std::to_string(PrefsManager::getTotalCash());
}

void WeaponSelection::OnDestroy() {
  // Clears the pointer only while it is still this shop's, so a later shop that has already
  // registered itself stays reachable.
  if (instance == this) instance = nullptr;
}

void WeaponSelection::OnClickGunButton(int gunIndex) {
  // Hiding comes first, so pressing the gun already on show also enables it afresh and stores it
  // again.
  DeactivateAll();
  if (platform::GameObject* entry = Entry(gunIndex); entry != nullptr) entry->SetActive(true);
}

void WeaponSelection::OnClickBuy() {
  if (!selectedWeapon) return;
  // Cash equal to the price is enough: 500 buys a gun that costs 500.
  const bool affordable = PrefsManager::getTotalCash() >= selectedWeapon->gunPrice;
  platform::GameObject* popup = affordable ? gunBuyPopUp.get() : notEnoughCash.get();
  if (popup != nullptr) popup->SetActive(true);
  SetCanvasInteractable(false);
}

// The cash was tested when the popup opened.
void WeaponSelection::OnClickYes() {
  if (selectedWeapon) {
    const platform::PlayerPrefs::Batch together;  // the price is never kept without the gun
    // The argument is a change to the balance, not a new balance, hence the minus sign.
    PrefsManager::setTotalCash(-selectedWeapon->gunPrice);
    // The stored selection is the shown gun, because its entry stored itself when it was enabled.
    PrefsManager::setGunStatus(PrefsManager::getSelectedGun(), PrefsManager::unLocked);
    selectedWeapon->updateGunStatus(PrefsManager::getSelectedGun());
  }
  if (gunBuyPopUp) gunBuyPopUp->SetActive(false);
  SetCanvasInteractable(true);
}

void WeaponSelection::OnClickNo() {
  if (gunBuyPopUp) gunBuyPopUp->SetActive(false);
  SetCanvasInteractable(true);
}

void WeaponSelection::OnClickNotEnoughCashOK() {
  if (notEnoughCash) notEnoughCash->SetActive(false);
  SetCanvasInteractable(true);
}

// The free-cash panel does the rewarded ad itself.
void WeaponSelection::OnClickFreeCash() {}

void WeaponSelection::ShowRewardedAd() {}

void WeaponSelection::sounds() {
  if (platform::PlayerPrefs::GetString(StoredKeys::Sounds) != "True") return;
  auto* source = GetComponent<platform::AudioSource>();
  // Added on the first click that finds none; later clicks find it through GetComponent.
  if (source == nullptr) source = &gameObject().AddComponent<platform::AudioSource>();
  source->PlayOneShot(clicksound);
}

// Null means either a number outside the list or an empty slot, so callers need one check. With
// three guns, 0 to 2 are in range and 3 yields null.
platform::GameObject* WeaponSelection::Entry(int gunIndex) const {
  if (gunIndex < 0 || gunIndex >= static_cast<int>(guns.size())) return nullptr;
  return guns[static_cast<std::size_t>(gunIndex)].get();
}

void WeaponSelection::DeactivateAll() {
  for (const auto& gun : guns) {
    if (gun) gun->SetActive(false);
  }
}

void WeaponSelection::SetCanvasInteractable(bool interactable) {
  if (mainCanvas) mainCanvas->interactable = interactable;
}

}  // namespace game
