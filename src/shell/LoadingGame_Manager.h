#pragma once
// A start panel shown once per run: the first time its scene opens. The back
// key or its play button closes it; its link button opens a page and closes it.

#include <string_view>

#include "platform/core/Behaviour.h"

namespace game {

class LoadingGame_Manager : public platform::Behaviour {
 public:
  // True once any panel has started in this run of the app.
  static inline bool isDisplayed = false;

  void Start() override;
  void Update() override;

  void OpenLink(std::string_view url);
  void btnPlayClick();
};

}  // namespace game
