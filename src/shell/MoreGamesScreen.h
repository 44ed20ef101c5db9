#pragma once
// The more-games screen: one slot per promoted game of the feed, showing the
// game's downloaded picture once it is in memory and opening its link (web
// addresses only) when pressed. Filled each time the screen is shown, and again
// whenever the feed brings links or pictures while it is up.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/net/DecodedImage.h"

namespace game {

class MoreGamesScreen : public platform::Behaviour {
 public:
  // Slot objects, each with a Button and an Image.
  std::vector<platform::Ref<platform::GameObject>> slots;
  // Distance between the middles of neighbouring slots: the ones shown are set side by side
  // about the middle of their parent. 0 leaves the slots where they were placed.
  float slotSpacing = 0.0F;

  void OnEnable() override;
  void Update() override;

  // Opens the link of slot `index`, when it is a web address.
  void OpenGame(std::size_t index);

 private:
  // What the slots were filled from: the feed's links and its pictures as they stood.
  struct Filled {
    std::vector<std::string> links;
    std::vector<const platform::DecodedImage*> pictures;
    bool operator==(const Filled&) const = default;
  };
  static Filled FeedNow();
  void Fill();
  void CentreShown() const;

  Filled filled_;
};

}  // namespace game
