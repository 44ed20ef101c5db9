#pragma once
// A scene load that completes over later frames: progress climbs to 0.9 while
// the scene "loads", then the scene is switched, progress reads 1 and isDone.

#include "platform/core/Routine.h"

namespace platform {

class AsyncOperation : public Waitable {
 public:
  float progress() const { return progress_; }
  bool isDone() const override { return done_; }

 private:
  friend class Engine;
  float progress_ = 0.0F;
  bool done_ = false;
};

}  // namespace platform
