#pragma once
// The menu's gun-selection panel: one entry per gun of data/guns.json with its
// stats, price, buy and play buttons, the gun buttons, the purchase popups and
// the free-cash panel. Built inactive; the shop wakes when it is first shown.

#include <functional>

namespace platform {
class GameObject;
}

namespace scenes {

struct GunShopActions {
  std::function<void()> back;  // back to the main menu
  std::function<void()> play;  // on to level selection
};

platform::GameObject& BuildGunShopPanel(platform::GameObject& canvas, const GunShopActions& actions);

}  // namespace scenes
