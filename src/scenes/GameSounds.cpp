/*
 * Produces one set of synth recipes keyed by clip name, from a fixed table plus one computed shot
 * per gun. Clip finds a sound by the same name, so a gun's shot has to be requested through
 * ShotName to match the key Recipes gave it.
 */
#include "scenes/GameSounds.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "scenes/GameContent.h"

namespace scenes {
namespace {

// One row of the table below; the name points at a string constant of GameSounds, which lives as
// long as the program.
struct Named {
  const char* name;
  platform::SoundRecipe recipe;
};

// seconds, tone from, tone to, tone level, noise level, attack, decay, wobble Hz, wobble depth, strikes
const Named kSounds[] = {
    {GameSounds::kEmptyClick, {0.06F, 2600.0F, 2400.0F, 0.35F, 0.2F, 0.0F, 90.0F, 0.0F, 0.0F, 1}},
    {GameSounds::kReload, {0.5F, 1800.0F, 1500.0F, 0.2F, 0.5F, 0.0F, 60.0F, 0.0F, 0.0F, 2}},
    {GameSounds::kFootstep, {0.15F, 75.0F, 50.0F, 0.4F, 0.35F, 0.0F, 30.0F, 0.0F, 0.0F, 1}},
    {GameSounds::kMonsterRoar, {1.2F, 75.0F, 50.0F, 0.6F, 0.25F, 0.15F, 2.0F, 3.0F, 0.35F, 1}},
    {GameSounds::kMonsterAttack, {0.45F, 190.0F, 90.0F, 0.5F, 0.4F, 0.03F, 7.0F, 11.0F, 0.2F, 1}},
    {GameSounds::kMonsterHurt, {0.35F, 300.0F, 160.0F, 0.45F, 0.15F, 0.0F, 9.0F, 18.0F, 0.15F, 1}},
    {GameSounds::kFriendlyHurt, {0.3F, 520.0F, 380.0F, 0.4F, 0.05F, 0.0F, 10.0F, 7.0F, 0.08F, 1}},
    {GameSounds::kPlayerHurt, {0.3F, 220.0F, 130.0F, 0.5F, 0.3F, 0.0F, 12.0F, 0.0F, 0.0F, 1}},
    {GameSounds::kHeadShot, {0.4F, 1100.0F, 1320.0F, 0.5F, 0.0F, 0.0F, 8.0F, 0.0F, 0.0F, 1}},
    {GameSounds::kKill, {0.6F, 400.0F, 80.0F, 0.5F, 0.2F, 0.0F, 5.0F, 0.0F, 0.0F, 1}},
    {GameSounds::kTrapSnap, {0.2F, 900.0F, 300.0F, 0.4F, 0.6F, 0.0F, 40.0F, 0.0F, 0.0F, 2}},
    {GameSounds::kMeatDrop, {0.2F, 110.0F, 60.0F, 0.5F, 0.3F, 0.0F, 22.0F, 0.0F, 0.0F, 1}},
    {GameSounds::kPickUp, {0.25F, 660.0F, 990.0F, 0.35F, 0.0F, 0.0F, 6.0F, 0.0F, 0.0F, 1}},
    {GameSounds::kLevelWon, {0.9F, 523.0F, 784.0F, 0.35F, 0.0F, 0.01F, 5.0F, 0.0F, 0.0F, 3}},
    {GameSounds::kLevelLost, {1.0F, 392.0F, 196.0F, 0.35F, 0.0F, 0.01F, 3.0F, 4.0F, 0.04F, 2}},
    {GameSounds::kClick, {0.05F, 2200.0F, 2200.0F, 0.4F, 0.0F, 0.0F, 120.0F, 0.0F, 0.0F, 1}},
};

// Damage sets the weight: 40 gives 0.5, so the shot lasts 0.325 s and its tone falls from 125 to
// 62.5 Hz. The clamp holds the weight at 0.2 up to damage 16 and at 1.5 from 120 on, which keeps
// the tone at 55 Hz or more however strong the gun. Decay comes from the fire rate instead: 2
// gives 13, and 12 or more gives 33.
platform::SoundRecipe ShotFor(const GunData& gun) {
  const float weight = std::clamp(gun.damage / 80.0F, 0.2F, 1.5F);
  platform::SoundRecipe shot;
  shot.seconds = 0.2F + 0.25F * weight;
  shot.toneHz = 160.0F - 70.0F * weight;
  shot.toneEndHz = shot.toneHz * 0.5F;
  shot.toneLevel = 0.4F;
  shot.noiseLevel = 0.6F;
  // Quick-firing guns have a short, sharp crack so their shots do not run together.
  shot.decay = 9.0F + 2.0F * std::clamp(gun.fireRate, 0.5F, 12.0F);
  return shot;
}

}  // namespace

std::shared_ptr<const platform::AudioClip> GameSounds::Clip(std::string_view name) {
  return platform::AudioClip::Named(std::string(name));
}

std::string GameSounds::ShotName(std::string_view gunName) { return "Shot " + std::string(gunName); }

platform::SoundRecipes GameSounds::Recipes(const std::vector<GunData>& guns) {
  platform::SoundRecipes recipes;
  for (const Named& sound : kSounds) recipes.emplace(sound.name, sound.recipe);
  // The key is built by ShotName, so guns need distinct names to have distinct shots.
  for (const GunData& gun : guns) recipes.emplace(ShotName(gun.name), ShotFor(gun));
  return recipes;
}

}  // namespace scenes
