#pragma once
// The "PickUpItem" message: a pick-up on the used object or its parents receives
// the user's object when the player triggers the use action on it.

namespace platform {

class GameObject;

class IPickup {
 public:
  virtual ~IPickup() = default;
  virtual void PickUpItem(GameObject& user) = 0;
};

}  // namespace platform
