#pragma once
// How a gun looks, worked out from its numbers so every gun in the data gets a
// shape of its own: a barrel as long as its range asks, a magazine as deep as
// its rounds, a stock on all but the short-range light guns, a scope on the
// long-range ones (iron sights otherwise), a receiver and a grip. The same
// parts make the gun in the player's hands (boxes) and its side view in the shop.

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {
class GameObject;
}  // namespace platform

namespace scenes {

struct GunData;

class GunLook {
 public:
  // A box in the gun's own frame (metres): x right, y up, z toward the muzzle; the receiver's centre at 0.
  struct Part {
    std::string name;
    glm::vec3 centre;
    glm::vec3 size;
    glm::vec4 color;
  };

  explicit GunLook(const GunData& gun);

  const std::vector<Part>& parts() const { return parts_; }
  // How far the muzzle is ahead of the receiver's centre.
  float muzzle() const { return muzzle_; }

  // The gun as boxes under `parent` (one child per part, all sharing one mesh).
  void BuildModel(platform::GameObject& parent) const;
  // The gun's side view, muzzle to the right, fitted inside `panel` (a UI element).
  void BuildSideView(platform::GameObject& panel, float panelWidth, float panelHeight) const;

 private:
  std::vector<Part> parts_;
  float muzzle_ = 0.0F;
};

}  // namespace scenes
