/*
 * Holds posted actions in a list behind a mutex until RunPending takes them all and runs them in
 * the order posted.
 */
#include "platform/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/core/Debug.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> action) {
  // Calling an empty function would throw, so it is never queued.
  if (!action) return;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
}

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // The swap empties the queue under the lock; running the batch unlocked lets an action call
    // Post without deadlock.
    batch.swap(pending_);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& error) {
      Debug::LogError(std::string("An action handed to the main thread threw: ") + error.what());
    } catch (...) {
      Debug::LogError("An action handed to the main thread threw an unknown exception");
    }
  }
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace platform
