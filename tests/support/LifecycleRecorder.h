#pragma once
// A component that writes "Name.Event" into a journal for every lifecycle
// call, so tests can compare whole sequences; a hook may act on an event.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class GameObject;
}

namespace testsupport {

using Journal = std::vector<std::string>;

class LifecycleRecorder : public platform::Behaviour {
 public:
  // `label` replaces the object's name in the journal when given.
  explicit LifecycleRecorder(Journal& journal, std::string label = "");

  void On(const std::string& event, std::function<void()> action);

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& event);

  Journal& journal_;
  std::string label_;
  std::map<std::string, std::function<void()>> hooks_;
};

// A new object named `name` (under `parent`) with a recorder on it.
LifecycleRecorder& AddRecorded(Journal& journal, const std::string& name, platform::GameObject* parent = nullptr);

// The entries of one object, in order.
Journal EntriesOf(const Journal& journal, std::string_view object);

}  // namespace testsupport
