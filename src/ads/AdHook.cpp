/*
 * Keeps manager and load pairs in one mutex-guarded list, which Raise copies before calling the
 * loads in it.
 */
#include "ads/AdHook.h"

#include <algorithm>

#include "ads/AdmobAdsManager.h"

namespace game {

void AdHook::Subscribe(AdmobAdsManager* manager, Load load) {
  std::lock_guard lock(mutex_);
  const bool present = std::any_of(subscriptions_.begin(), subscriptions_.end(), [&](const Subscription& s) {
    return s.manager == manager && s.load == load;
  });
  if (!present) subscriptions_.push_back({manager, load});
}

void AdHook::Unsubscribe(AdmobAdsManager* manager, Load load) {
  std::lock_guard lock(mutex_);
  for (auto it = subscriptions_.rbegin(); it != subscriptions_.rend(); ++it) {
    if (it->manager != manager || it->load != load) continue;
    // A reverse iterator's base lies one past its element, so the next iterator's base is the
    // element itself.
    subscriptions_.erase(std::next(it).base());
    return;
  }
}

void AdHook::Clear() {
  std::lock_guard lock(mutex_);
  subscriptions_.clear();
}

int AdHook::SubscriptionCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(subscriptions_.size());
}

void AdHook::Raise() const {
  std::vector<Subscription> copy;
  {
    std::lock_guard lock(mutex_);
    copy = subscriptions_;
  }
  // The lock is already released, so a load may subscribe to this same hook without deadlocking.
  for (const Subscription& s : copy) (s.manager->*s.load)();
}

}  // namespace game
