#pragma once
// A loading panel: a bar and a percentage text that follow a pending
// asynchronous scene load. It shows its reset state (empty bar, "0 %") until
// one of the LoadLevel calls starts a load, and destroys its own object once
// the load is done.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class Loading : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> loadingBar;
  platform::Ref<platform::Text> LoadingCounter;
  std::shared_ptr<platform::AsyncOperation> a;

  void OnEnable() override;
  void Update() override;

  // Shows the panel and, after `delay` seconds, starts loading the scene.
  void LoadLevel(std::string_view level, float delay);
  void LoadLevel(int level, float delay);

  // The counter's text for a progress of 0..1: "0 %", "23.1 %", "90 %", "100 %".
  static std::string CounterText(float progress);

 private:
  platform::Routine LoadAfter(std::string level, float delay);
  platform::Routine LoadAfter(int level, float delay);
};

}  // namespace game
