#pragma once
// The more-games feed of the whole run: starts the remote-values fetch on its
// object and, a few seconds later, downloads the promoted games' images into
// memory from the addresses the preferences hold at that moment. Only the
// pictures of the slots the more-games screen shows are fetched; each is
// decoded off the main thread and shrunk to its slot.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/net/DecodedImage.h"
#include "progress/StoredKeys.h"

namespace game {

class MoreGame : public platform::Behaviour {
 public:
  static inline MoreGame* instance = nullptr;
  static inline std::vector<std::string> MoreGameLinks;
  static inline std::vector<std::shared_ptr<const platform::DecodedImage>> moreGameImage;
  static constexpr std::string_view MoreGameLink = StoredKeys::MoreGamesLinks;
  static constexpr std::string_view MoreGameImageLink = StoredKeys::MoreGameImageLink;
  static constexpr std::string_view Version = StoredKeys::Version;

  // The more-games screen's slots: how many, and the size each shows its picture at.
  static constexpr std::size_t kShownSlots = 4;
  static constexpr int kSlotWidth = 150;
  static constexpr int kSlotHeight = 90;

  int moreGameLoadingTime = 8;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void DownloadImages();

  // Splits at every ",", keeping empty pieces.
  static std::vector<std::string> Split(const std::string& joined);
  // Only web addresses are fetched or opened.
  static bool IsWebAddress(const std::string& url);

 private:
  platform::Routine Download(std::string url, std::size_t index);
};

}  // namespace game
