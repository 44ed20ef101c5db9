#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>
#include <unordered_set>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineSubsystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

Engine* current = nullptr;

// Frames an asynchronous load takes before the scene switches.
constexpr int kAsyncLoadFrames = 10;
// Physics catches up at most this many steps a frame, so a long stall does
// not turn into a longer one.
constexpr int kMaxFixedStepsPerFrame = 8;
// Rounds of OnDestroy creating objects in a closing scene before we give up on it.
constexpr int kMaxClosingPasses = 8;

// How many objects ahead of the one it wakes a build's wake pass asks for.
constexpr std::size_t kWakeLookahead = 4;
constexpr std::size_t kCacheLine = 64;

// The wake pass comes back to objects built long before, which a large build
// has pushed out of the cache. Asking for an object's memory a few objects
// ahead, and for all of an object's components before waking the first, lets
// those reads overlap instead of each waiting in turn. Only hints: nothing is
// read here but the component list of an object known to be alive.
void PrefetchObject(const GameObject* object) {
  const auto* bytes = reinterpret_cast<const char*>(object);
  for (std::size_t at = 0; at < sizeof(GameObject); at += kCacheLine) __builtin_prefetch(bytes + at);
}

void PrefetchComponents(const GameObject& object) {
  for (const auto& component : object.components()) {
    __builtin_prefetch(component.get());
    __builtin_prefetch(reinterpret_cast<const char*>(component.get()) + kCacheLine);
  }
}

// A component's failure is its own: log it and let the frame go on. Called
// from inside a catch block.
void ReportFailure(Component& component, const char* what) {
  try {
    throw;
  } catch (const std::exception& error) {
    Debug::LogError(std::string(what) + " of " + component.name() + " threw: " + error.what());
  } catch (...) {
    Debug::LogError(std::string(what) + " of " + component.name() + " threw an unknown exception");
  }
}

template <typename Call>
void Guarded(Component& component, const char* what, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportFailure(component, what);
  }
}

// Calls `call` on each of the first `count` listed components that is active,
// enabled and not being destroyed. One try block around the whole loop costs
// nothing until something throws, which keeps each call near a bare virtual
// call; after a throw the loop goes on with the next component.
template <typename Call>
void CallEach(const std::vector<Component*>& list, std::size_t count, const char* what, Call&& call) {
  for (std::size_t i = 0; i < count; ++i) {
    try {
      for (; i < count; ++i) {
        Component* component = list[i];
        if (!component->IsBeingDestroyed() && component->isActiveAndEnabled()) call(*component);
      }
    } catch (...) {
      ReportFailure(*list[i], what);
    }
  }
}

// The object and its descendants whose cached active state follows `root`'s,
// in hierarchy order; children that are inactive themselves stay as they are.
void CollectFollowers(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) {
    if (child->gameObject().activeSelf()) CollectFollowers(child->gameObject(), out);
  }
}

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

Engine::Engine()
    : activeScene_(std::make_unique<Scene>("Untitled", -1)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  if (current != nullptr) Debug::LogWarning("A second engine was created; the newest one is current");
  current = this;
}

Engine::~Engine() {
  // Scenes go first, while the facades still reach this engine.
  Close(*activeScene_);
  Close(*persistentScene_);
  activeScene_.reset();
  persistentScene_.reset();
  if (current == this) current = nullptr;
}

Engine& Engine::Current() {
  if (current == nullptr) {
    Debug::LogError("No engine is running");
    std::abort();
  }
  return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

// ---- Frames ----------------------------------------------------------------

void Engine::Frame(float realSeconds) {
  hudOverlay_.Clear();
  for (EngineSubsystem* subsystem : subsystems_) subsystem->ReadInput();
  AdvanceClock(realSeconds);
  mainThreadQueue_.RunPending();
  StepPhysics();
  RunStarts();
  RunUpdates();
  timers_.RunDue(clock_.time);
  routines_.ResumeDue();
  RunLateUpdates();
  ProcessDestroys();
  // A scene built this frame starts before the frame is drawn: its Starts set up what it
  // shows (the level's start dialog, the HUD's readouts), so no picture shows it unstarted.
  if (AdvanceSceneLoad()) RunStarts();
  for (EngineSubsystem* subsystem : subsystems_) subsystem->Render();
}

void Engine::AdvanceClock(float realSeconds) {
  if (!std::isfinite(realSeconds) || realSeconds < 0.0F) realSeconds = 0.0F;
  ++clock_.frameCount;
  clock_.unscaledDeltaTime = realSeconds;
  clock_.deltaTime = realSeconds * clock_.timeScale;
  clock_.unscaledTime += realSeconds;
  clock_.time += clock_.deltaTime;
}

void Engine::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0F) {
    Debug::LogError("Time scale must be a finite number of at least 0, not " + std::to_string(scale));
    return;
  }
  clock_.timeScale = scale;
}

void Engine::StepPhysics() {
  clock_.fixedAccumulator += clock_.deltaTime;
  int steps = 0;
  // A small tolerance keeps 1/60 s frames from drifting a step late.
  while (clock_.fixedAccumulator + 1e-9 >= kFixedStep) {
    clock_.fixedAccumulator -= kFixedStep;
    if (++steps > kMaxFixedStepsPerFrame) continue;
    for (EngineSubsystem* subsystem : subsystems_) subsystem->FixedStep(kFixedStep);
  }
  if (clock_.fixedAccumulator < 0.0) clock_.fixedAccumulator = 0.0;
}

void Engine::RunStarts() {
  // Components woken during these Starts wait for the next frame.
  const std::size_t count = startQueue_.size();
  std::vector<Component*> due(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count));
  startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count));
  for (Component* component : due) {
    component->inStartQueue_ = false;
    if (component->started_ || component->destroyPending_ || !component->isActiveAndEnabled()) continue;
    component->started_ = true;
    Guarded(*component, "Start", [component] { component->Start(); });
    if (component->hasUpdate_) updateList_.push_back(component);
    if (component->hasLateUpdate_) lateUpdateList_.push_back(component);
  }
}

void Engine::RunUpdates() {
  bool dropped = false;
  CallEach(updateList_, updateList_.size(), "Update", [&dropped](Component& component) {
    component.Update();
    dropped |= !component.hasUpdate_;
  });
  if (dropped) std::erase_if(updateList_, [](Component* c) { return !c->hasUpdate_; });
}

void Engine::RunLateUpdates() {
  bool dropped = false;
  CallEach(lateUpdateList_, lateUpdateList_.size(), "LateUpdate", [&dropped](Component& component) {
    component.LateUpdate();
    dropped |= !component.hasLateUpdate_;
  });
  if (dropped) std::erase_if(lateUpdateList_, [](Component* c) { return !c->hasLateUpdate_; });
}

void Engine::AddSubsystem(EngineSubsystem& subsystem) {
  if (std::find(subsystems_.begin(), subsystems_.end(), &subsystem) == subsystems_.end()) {
    subsystems_.push_back(&subsystem);
  }
}

void Engine::RemoveSubsystem(EngineSubsystem& subsystem) { std::erase(subsystems_, &subsystem); }

// ---- Lifecycle ---------------------------------------------------------------

void Engine::BeginBuild() {
  if (buildDepth_++ > 0) return;
  openBuild_ = ++buildsBegun_;
  freedAtBuild_ = freedCount_;
}

bool Engine::InOpenBuild(const GameObject& object) const { return openBuild_ != 0 && object.build_ == openBuild_; }

void Engine::EndBuild() {
  if (buildDepth_ == 0) return;
  if (--buildDepth_ > 0) return;
  // Objects created by Awake/OnEnable below are woken at once (no batch is open).
  std::vector<GameObject*> built;
  built.swap(builtObjects_);
  const std::uint64_t build = openBuild_;
  openBuild_ = 0;
  std::uint64_t freedSeen = freedAtBuild_;
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (freedCount_ != freedSeen) {
      DropFreed(built, i, build);
      freedSeen = freedCount_;
    }
    if (i + kWakeLookahead < built.size()) PrefetchObject(built[i + kWakeLookahead]);
    GameObject* object = built[i];
    if (object == nullptr) continue;
    PrefetchComponents(*object);
    if (object->activeInHierarchy() && !object->destroyPending_) Wake(*object);
  }
}

// Some object was freed while the build was open or waking (a frame or a
// scene load run inside it): the listed objects from `from` on that no scene
// holds any more, as one of this build, are dropped from the list. A freed
// object's place may have gone to a newer one: only its latest listing stays.
void Engine::DropFreed(std::vector<GameObject*>& built, std::size_t from, std::uint64_t build) const {
  std::unordered_set<const GameObject*> held;
  for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    for (const auto& object : scene->objects()) {
      if (object->build_ == build) held.insert(object.get());
    }
  }
  for (std::size_t i = built.size(); i-- > from;) {
    if (built[i] != nullptr && held.erase(built[i]) == 0) built[i] = nullptr;
  }
}

void Engine::OnObjectCreated(GameObject& object) {
  if (!building()) return;
  builtObjects_.emplace_back(&object);
  object.build_ = openBuild_;
}

void Engine::OnComponentAttached(Component& component) {
  GameObject& object = component.gameObject();
  if (InOpenBuild(object)) return;
  if (object.activeInHierarchy()) Wake(component);
}

void Engine::Wake(GameObject& object) {
  // Live size: a component added during a callback has woken itself already.
  for (std::size_t i = 0; i < object.components_.size(); ++i) Wake(*object.components_[i]);
}

void Engine::Wake(Component& component) {
  // An earlier callback may have deactivated the object; it wakes on its next activation.
  if (component.destroyPending_ || !component.gameObject().activeInHierarchy()) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    Guarded(component, "Awake", [&component] { component.Awake(); });
  }
  if (!component.enabled_ || component.enableCalled_ || !component.gameObject().activeInHierarchy()) return;
  component.enableCalled_ = true;
  Guarded(component, "OnEnable", [&component] { component.OnEnable(); });
  if (!component.started_ && !component.inStartQueue_) {
    component.inStartQueue_ = true;
    startQueue_.push_back(&component);
  }
}

void Engine::Disable(Component& component) {
  routines_.StopAll(&component);
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
}

void Engine::OnHierarchyActiveChanged(GameObject& root, bool active) {
  std::vector<GameObject*> followers;
  CollectFollowers(root, followers);
  for (GameObject* object : followers) object->activeInHierarchy_ = active;
  for (GameObject* object : followers) {
    if (object->destroyPending_) continue;
    if (active) {
      // Objects of the open build wake together at its end.
      if (!InOpenBuild(*object)) Wake(*object);
      continue;
    }
    for (std::size_t i = 0; i < object->components_.size(); ++i) Disable(*object->components_[i]);
  }
}

void Engine::OnEnabledChanged(Component& component) {
  if (!component.gameObject().activeInHierarchy() || component.destroyPending_) return;
  if (component.enabled_) {
    if (!InOpenBuild(component.gameObject())) Wake(component);
    return;
  }
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
}

// ---- Destruction -------------------------------------------------------------

void Engine::Destroy(GameObject& object, float delaySeconds) {
  if (object.destroyPending_) return;
  if (delaySeconds > 0.0F) {
    timers_.Add(nullptr, object.LifeToken(), "Destroy", clock_.time + delaySeconds, 0.0,
                [this, target = Ref<GameObject>(&object)] {
                  if (target) Destroy(*target, 0.0F);
                });
    return;
  }
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* member : subtree) {
    member->destroyPending_ = true;
    for (auto& component : member->components_) component->destroyPending_ = true;
  }
  destroyedObjects_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyedComponents_.emplace_back(&component);
}

void Engine::ProcessDestroys() {
  // OnDestroy may destroy more, components or objects; those go in this same pass.
  while (!destroyedComponents_.empty() || !destroyedObjects_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(destroyedComponents_);
    for (const Ref<Component>& held : components) {
      Component* component = held.get();
      if (component == nullptr) continue;
      Disable(*component);
      if (component->awoken_) Guarded(*component, "OnDestroy", [component] { component->OnDestroy(); });
      Forget(*component);
      DropForgotten();
      GameObject& owner = component->gameObject();
      std::erase_if(owner.components_, [component](const auto& kept) { return kept.get() == component; });
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyedObjects_);
    for (const Ref<GameObject>& held : objects) {
      if (GameObject* object = held.get()) Free(*object);
    }
  }
}

void Engine::Free(GameObject& object) {
  std::vector<GameObject*> dying;
  CollectSubtree(object, dying);
  // OnDisable and OnDestroy may give a member new children; those go too, in a later round.
  std::size_t begin = 0;
  for (int round = 0; round < kMaxClosingPasses && begin < dying.size(); ++round) {
    const std::vector<GameObject*> batch(dying.begin() + static_cast<std::ptrdiff_t>(begin), dying.end());
    begin = dying.size();
    for (GameObject* member : batch) {
      member->destroyPending_ = true;
      for (auto& component : member->components_) component->destroyPending_ = true;
    }
    for (GameObject* member : batch) {
      for (std::size_t i = 0; i < member->components_.size(); ++i) Disable(*member->components_[i]);
    }
    for (GameObject* member : batch) {
      for (std::size_t i = 0; i < member->components_.size(); ++i) {
        Component& component = *member->components_[i];
        if (component.awoken_) Guarded(component, "OnDestroy", [&component] { component.OnDestroy(); });
      }
    }
    std::vector<GameObject*> now;
    CollectSubtree(object, now);
    for (GameObject* member : now) {
      if (!member->destroyPending_) dying.push_back(member);
    }
  }
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* member : subtree) {
    for (auto& component : member->components_) Forget(*component);
  }
  DropForgotten();
  object.transform().DetachFromParent();
  // Out of the scene in one pass, then freed children first, so no object
  // outlives the parent that lists it.
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->transform_.children_.clear();
    subtree[i]->releaseRank_ = static_cast<std::uint32_t>(subtree.size() - i);
  }
  std::vector<std::unique_ptr<GameObject>> released = object.scene().ReleaseMarked();
  std::sort(released.begin(), released.end(),
            [](const auto& a, const auto& b) { return a->releaseRank_ < b->releaseRank_; });
  ++freedCount_;
  for (auto& member : released) member.reset();
}

void Engine::DropForgotten() {
  if (!forgottenPending_) return;
  forgottenPending_ = false;
  const auto forgotten = [](const Component* component) { return component->forgotten_; };
  std::erase_if(startQueue_, forgotten);
  std::erase_if(updateList_, forgotten);
  std::erase_if(lateUpdateList_, forgotten);
}

void Engine::Forget(Component& component) {
  timers_.CancelAll(&component);
  routines_.StopAll(&component);
  // Out of the frame's lists at the next DropForgotten, before it is freed:
  // one pass for a whole scene instead of one per component.
  component.forgotten_ = true;
  forgottenPending_ = true;
}

// ---- Scenes ------------------------------------------------------------------

void Engine::SetBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }

int Engine::FindSceneIndex(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void Engine::OpenScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded: it is not in the build list");
    return;
  }
  ApplySceneLoad(buildIndex);
}

void Engine::RequestLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded: it is not in the build list");
    return;
  }
  pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded: it is not in the build list");
    return nullptr;
  }
  // A newer request replaces one still loading; the older never completes.
  pendingAsync_ = std::make_shared<AsyncOperation>();
  pendingAsyncIndex_ = buildIndex;
  return pendingAsync_;
}

bool Engine::AdvanceSceneLoad() {
  if (pendingLoad_ >= 0) {
    const int index = pendingLoad_;
    pendingLoad_ = -1;
    ApplySceneLoad(index);
    return true;
  }
  if (!pendingAsync_) return false;
  AsyncOperation& operation = *pendingAsync_;
  constexpr float kStep = 0.9F / static_cast<float>(kAsyncLoadFrames - 1);
  if (operation.progress_ < 0.9F - 1e-6F) {
    operation.progress_ = std::min(0.9F, operation.progress_ + kStep);
    return false;
  }
  auto finished = std::move(pendingAsync_);
  const int index = pendingAsyncIndex_;
  pendingAsyncIndex_ = -1;
  ApplySceneLoad(index);
  finished->progress_ = 1.0F;
  finished->done_ = true;
  return true;
}

void Engine::Close(Scene& scene) {
  // OnDestroy may create objects in the closing scene; they close with it.
  for (int pass = 0; pass < kMaxClosingPasses && !scene.objects().empty(); ++pass) {
    for (GameObject* root : scene.GetRootGameObjects()) Destroy(*root, 0.0F);
    ProcessDestroys();
  }
  if (scene.objects().empty()) return;
  Debug::LogError("Scene \"" + scene.name() + "\" kept creating objects while closing; the rest go without OnDestroy");
  for (const auto& object : scene.objects()) {
    for (auto& component : object->components_) Forget(*component);
  }
  DropForgotten();
}

void Engine::ApplySceneLoad(int buildIndex) {
  Close(*activeScene_);
  // A synchronous load asked for during the old scene's teardown is dropped.
  pendingLoad_ = -1;
  ++sceneLoadCount_;
  // Whatever the old scene kept through its closing goes with it.
  if (!activeScene_->objects().empty()) ++freedCount_;
  activeScene_ = std::make_unique<Scene>(buildList_[static_cast<std::size_t>(buildIndex)].name, buildIndex);
  Debug::Log("Loaded scene " + std::to_string(buildIndex) + " \"" + activeScene_->name() + "\"");
  BeginBuild();
  try {
    if (buildList_[static_cast<std::size_t>(buildIndex)].build) buildList_[static_cast<std::size_t>(buildIndex)].build();
  } catch (const std::exception& error) {
    Debug::LogError("Building scene \"" + activeScene_->name() + "\" failed: " + error.what());
  }
  EndBuild();
}

GameObject* Engine::FindPath(std::string_view path) const {
  if (GameObject* found = activeScene_->FindPath(path)) return found;
  return persistentScene_->FindPath(path);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  if (object.transform().parent() != nullptr) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects; " + object.name() + " has a parent");
    return;
  }
  if (&object.scene() == persistentScene_.get()) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* member : subtree) {
    std::unique_ptr<GameObject> owned = member->scene().Release(*member);
    member->scene_ = persistentScene_.get();
    persistentScene_->Adopt(std::move(owned));
  }
}

GameObject* Engine::Instantiate(std::string_view prefab, const glm::vec3& position, const glm::quat& rotation,
                                GameObject* parent) {
  const PrefabLibrary::Builder* builder = prefabs_.Find(prefab);
  if (builder == nullptr) {
    Debug::LogError("Cannot instantiate \"" + std::string(prefab) + "\": no such prefab");
    return nullptr;
  }
  BeginBuild();
  GameObject* root = GameObject::Create(std::string(prefab) + "(Clone)", parent);
  root->transform().SetPosition(position);
  root->transform().SetRotation(rotation);
  try {
    (*builder)(*root);
  } catch (const std::exception& error) {
    Debug::LogError("Building prefab \"" + std::string(prefab) + "\" failed: " + error.what());
  }
  EndBuild();
  return root;
}

bool Engine::Visits(const Component& component, bool includeInactive) const {
  const GameObject& object = component.gameObject();
  const Scene* scene = &object.scene();
  if (scene != activeScene_.get() && scene != persistentScene_.get()) return false;
  if (object.destroyPending_ || (!includeInactive && !object.activeInHierarchy())) return false;
  return !component.destroyPending_;
}

void Engine::VisitLoadedComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
  for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    for (const auto& object : scene->objects()) {
      if (object->destroyPending_) continue;
      if (!includeInactive && !object->activeInHierarchy()) continue;
      for (const auto& component : object->components_) {
        if (!component->destroyPending_ && visit(*component)) return;
      }
    }
  }
}

}  // namespace platform
