/*
 * Writes one journal line per lifecycle call, then runs the hook set for that event, if there is
 * one. Recorders given the same journal share it by reference, so it shows the order of calls
 * across objects and must outlive them.
 */
#include "support/LifecycleRecorder.h"

#include <utility>

#include "platform/core/GameObject.h"

namespace testsupport {

LifecycleRecorder::LifecycleRecorder(Journal& journal, std::string label)
    : journal_(journal), label_(std::move(label)) {}

void LifecycleRecorder::On(const std::string& event, std::function<void()> action) {
  // A second hook for the same event replaces the first.
  hooks_[event] = std::move(action);
}

void LifecycleRecorder::Note(const std::string& event) {
  journal_.push_back((label_.empty() ? name() : label_) + "." + event);
  auto hook = hooks_.find(event);
  if (hook != hooks_.end()) hook->second();
}

LifecycleRecorder& AddRecorded(Journal& journal, const std::string& name, platform::GameObject* parent) {
  return platform::GameObject::Create(name, parent)->AddComponent<LifecycleRecorder>(journal);
}

Journal EntriesOf(const Journal& journal, std::string_view object) {
  Journal picked;
  // The dot keeps "Rock" from also picking "Rock2.Awake".
  const std::string prefix = std::string(object) + ".";
  for (const std::string& entry : journal) {
    if (entry.starts_with(prefix)) picked.push_back(entry);
  }
  return picked;
}

}  // namespace testsupport
