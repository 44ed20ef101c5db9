#include "scenes/GunLook.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/kit/WeaponRack.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/GameContent.h"
#include "support/TestEngine.h"

namespace {

using Part = scenes::GunLook::Part;

const Part* Find(const scenes::GunLook& look, std::string_view name) {
  const auto& parts = look.parts();
  const auto it = std::find_if(parts.begin(), parts.end(), [name](const Part& part) { return part.name == name; });
  return it != parts.end() ? &*it : nullptr;
}

std::vector<scenes::GunData> Guns() {
  scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
  return scenes::GameContent::LoadGuns();
}

// Every gun of the game's data has what makes a gun read as one, in its place:
// a barrel ahead of the receiver, a grip under it, and a sight on top.
TEST(GunLook, EveryGunHasABarrelAheadABodyAGripBelowAndASightOnTop) {
  for (const scenes::GunData& gun : Guns()) {
    SCOPED_TRACE(gun.name);
    const scenes::GunLook look(gun);
    const Part* body = Find(look, "Body");
    const Part* barrel = Find(look, "Barrel");
    const Part* grip = Find(look, "Grip");
    const Part* sight = Find(look, "Scope") != nullptr ? Find(look, "Scope") : Find(look, "FrontSight");
    ASSERT_TRUE(body && barrel && grip && sight);
    EXPECT_GT(barrel->centre.z - barrel->size.z * 0.5F, body->centre.z);
    EXPECT_GT(barrel->size.z, barrel->size.y * 4.0F);
    EXPECT_LT(grip->centre.y, body->centre.y - body->size.y * 0.5F);
    EXPECT_GT(sight->centre.y, barrel->centre.y);
    EXPECT_NEAR(look.muzzle(), barrel->centre.z + barrel->size.z * 0.5F, 1e-4F);
  }
}

// Each gun looks like itself: no two guns of the data share a shape, and
// the long-range ones carry scopes and stocks the handgun does not.
TEST(GunLook, NoTwoGunsLookTheSame) {
  const auto guns = Guns();
  ASSERT_GE(guns.size(), 2U);
  std::set<std::vector<float>> shapes;
  for (const scenes::GunData& gun : guns) {
    std::vector<float> shape;
    const scenes::GunLook look(gun);  // kept alive: parts() refers into it
    for (const Part& part : look.parts()) shape.insert(shape.end(), {part.size.x, part.size.y, part.size.z});
    shapes.insert(shape);
  }
  EXPECT_EQ(shapes.size(), guns.size());

  scenes::GunData pistol{"Pistol", 30.0F, 60.0F, 3.0F, 12, 72, 1.2F, 0};
  scenes::GunData marksman{"Marksman", 80.0F, 220.0F, 1.0F, 5, 40, 2.4F, 0};
  EXPECT_EQ(Find(scenes::GunLook(pistol), "Stock"), nullptr);
  EXPECT_EQ(Find(scenes::GunLook(pistol), "Scope"), nullptr);
  EXPECT_NE(Find(scenes::GunLook(marksman), "Stock"), nullptr);
  EXPECT_NE(Find(scenes::GunLook(marksman), "Scope"), nullptr);
}

// In the player's hands the model of the gun in hand shows, and switching guns swaps it.
TEST(GunLook, ThePlayerHoldsTheModelOfTheGunInHand) {
  testsupport::TestEngine t;
  const auto guns = Guns();
  const std::vector<scenes::GunData> carried{guns[1], guns[2]};
  platform::GameObject& player = scenes::CharacterBuilder::Player(carried);
  t.Tick();
  platform::GameObject* models = player.Find("MainCamera/WeaponController/Gun/Models");
  ASSERT_NE(models, nullptr);
  const auto shown = [models] {
    std::vector<std::string> names;
    for (platform::Transform* child : models->transform().children()) {
      if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name());
    }
    return names;
  };
  EXPECT_EQ(shown(), std::vector<std::string>{guns[1].name});
  EXPECT_NE(models->Find(guns[1].name + "/Barrel"), nullptr);

  auto* rack = player.GetComponentInChildren<platform::WeaponRack>();
  rack->currentWeapon = 2;
  t.Tick();
  EXPECT_EQ(shown(), std::vector<std::string>{guns[2].name});
  rack->currentWeapon = 0;  // the empty hand
  t.Tick();
  EXPECT_TRUE(shown().empty());
}

}  // namespace
