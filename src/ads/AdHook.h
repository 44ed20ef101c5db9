#pragma once
// A waterfall hook: the loads to run again when a tier fails. The ad manager
// subscribes a format's load to the hook below the tier it requests. A hook
// keeps at most one subscription per load, so a fall-through sends one request
// and never a burst. Subscribing, unsubscribing and raising are safe from any
// thread; subscribed loads run outside the lock on the raising thread.

#include <functional>
#include <mutex>
#include <vector>

namespace game {

class AdmobAdsManager;

class AdHook {
 public:
  using Load = void (AdmobAdsManager::*)();

  // Subscriptions: adding one that is already there does nothing; removing
  // one that is not there does nothing.
  void Subscribe(AdmobAdsManager* manager, Load load);
  void Unsubscribe(AdmobAdsManager* manager, Load load);
  void Clear();
  int SubscriptionCount() const;

  // Runs every subscribed load once, in subscription order.
  void Raise() const;

 private:
  struct Subscription {
    AdmobAdsManager* manager;
    Load load;
  };

  mutable std::mutex mutex_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace game
