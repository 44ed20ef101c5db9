/*
 * Reads game time from the current engine's clock, or from a default-constructed idle clock while
 * there is no engine, so the getters work before one exists.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {
namespace {

const Engine::Clock& ClockOf() {
  static const Engine::Clock idle;
  const Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->clock() : idle;
}

}  // namespace

float Time::deltaTime() { return ClockOf().deltaTime; }
float Time::unscaledDeltaTime() { return ClockOf().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(ClockOf().time); }
float Time::unscaledTime() { return static_cast<float>(ClockOf().unscaledTime); }
float Time::fixedDeltaTime() { return Engine::kFixedStep; }
std::int64_t Time::frameCount() { return ClockOf().frameCount; }
float Time::timeScale() { return ClockOf().timeScale; }

void Time::SetTimeScale(float scale) {
  // With no engine the scale is dropped, not remembered for a later one.
  if (Engine* engine = Engine::CurrentOrNull()) engine->SetTimeScale(scale);
}

}  // namespace platform
