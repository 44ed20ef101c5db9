#pragma once
// The level rig with the HUD's tool counters, prefabs for a piece of meat and
// a trap, and helpers that make pick-ups and triggers for the tool tests.

#include <memory>
#include <string>

#include "hunting/HuntingCharacterHooks.h"
#include "hunting/HuntingPlayerHooks.h"
#include "hunting/ToolBelt.h"

#include "levels/LevelRig.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/OneShotLog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace toolrig {

class ToolRig : public levelrig::LevelRig {
 public:
  ToolRig() {
    hud->meatText = Label("MeatText");
    hud->trapText = Label("TrapText");
    hud->cameraText = Label("CameraText");
    t.engine.prefabs().Register("Meat", [](platform::GameObject& root) { root.SetTag("Usable"); });
    t.engine.prefabs().Register("Trap", [](platform::GameObject& root) {
      root.SetTag("trap");
      root.AddComponent<platform::BoxCollider>().isTrigger = true;
    });
    platform::OneShotLog::Clear();
    // As the game scene assembles them: the tools' hooks beside the level's.
    player->AddHooks(std::make_unique<game::HuntingPlayerHooks>());
    for (const auto& wave : monsters) {
      for (platform::CharacterHealth* monster : wave) monster->agent()->AddHooks(std::make_unique<game::HuntingCharacterHooks>());
    }
    for (const auto& wave : friendlies) {
      for (platform::CharacterHealth* friendly : wave) friendly->agent()->AddHooks(std::make_unique<game::HuntingCharacterHooks>());
    }
  }

  game::ToolBelt& tools() const { return game::ToolBelt::Of(*player); }

  // A collider on its own object, tagged as asked.
  static platform::Collider& Touching(const std::string& tag, platform::GameObject* parent = nullptr) {
    platform::GameObject& object = *platform::GameObject::Create(tag + "Touch", parent);
    if (!tag.empty()) object.SetTag(tag);
    return object.AddComponent<platform::BoxCollider>();
  }

  template <typename T>
  T& Pickup(const char* name) {
    platform::GameObject& object = *platform::GameObject::Create(name);
    object.SetTag("Usable");
    object.AddComponent<platform::BoxCollider>();
    T& pickup = object.AddComponent<T>();
    pickup.pickupSound = platform::AudioClip::Named("pickup");
    pickup.fullSound = platform::AudioClip::Named("full");
    t.Tick(1);
    return pickup;
  }

 private:
  platform::Ref<platform::Text> Label(const char* name) {
    return &platform::GameObject::Create(name, &hud->gameObject())->AddComponent<platform::Text>();
  }
};

}  // namespace toolrig
