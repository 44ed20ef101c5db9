/*
 * Follows a scene load by polling it. `LoadLevel` shows the object and starts a `LoadAfter`
 * routine, which waits and then stores the pending operation in `a`; from then on `Update` copies
 * its progress to the bar and the text each frame. Either display may be unset.
 */
#include "shell/Loading.h"

#include <charconv>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Application.h"

namespace game {

void Loading::OnEnable() {
  if (loadingBar) loadingBar->SetFillAmount(0.0F);
  if (LoadingCounter) LoadingCounter->text = "0 %";
}

void Loading::Update() {
  // `a` is null until the delay has passed, which keeps the reset display in place meanwhile.
  if (!a) return;
  platform::Debug::Log("comming");
  const float progress = a->progress();
  if (loadingBar) loadingBar->SetFillAmount(progress);
  if (LoadingCounter) LoadingCounter->text = CounterText(progress);
  if (a->isDone()) Destroy(&gameObject());
}

void Loading::LoadLevel(std::string_view level, float delay) {
  gameObject().SetActive(true);
  // The name is copied into a string because the routine resumes after this call has returned,
  // when the caller's view may no longer be valid.
  StartRoutine(LoadAfter(std::string(level), delay));
}

void Loading::LoadLevel(int level, float delay) {
  gameObject().SetActive(true);
  StartRoutine(LoadAfter(level, delay));
}

std::string Loading::CounterText(float progress) {
  // The shortest text that reads back as the same float, cut to 4 characters.
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, progress * 100.0F);
  std::string text = result.ec == std::errc() ? std::string(digits, result.ptr) : std::string("0");
  // A progress giving 23.14 is cut to "23.1", while 100 has three characters and stays whole.
  if (text.size() > 4) text.resize(4);
  // Written with the device's own decimal point.
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    // Replaced after the cut, so a separator of more than one byte is not itself cut.
    text.replace(point, 1, platform::Application::decimalSeparator());
  }
  return text + " %";
}

platform::Routine Loading::LoadAfter(std::string level, float delay) {
  co_await platform::WaitSeconds{delay};
  a = platform::SceneManager::LoadSceneAsync(level);
}

platform::Routine Loading::LoadAfter(int level, float delay) {
  co_await platform::WaitSeconds{delay};
  a = platform::SceneManager::LoadSceneAsync(level);
}

}  // namespace game
