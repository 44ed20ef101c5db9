#pragma once
// The engine: it owns the open scene and the persistent objects, the build
// list, the prefab library, the clock, the timers, the routines and the
// main-thread queue, and runs one frame at a time in this order:
//   read input -> advance time -> main-thread queue -> physics fixed steps ->
//   Start -> Update -> due timers -> resumed routines -> LateUpdate ->
//   destroy what was destroyed -> apply a pending scene load -> render.
// There is one engine at a time; game code reaches it through the static
// facades (Time, SceneManager, Object, PlayerPrefs, Application).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/TimerList.h"
#include "platform/render/HudOverlay.h"

namespace platform {

class AsyncOperation;
class Component;
class Device;
class EngineSubsystem;
class GameObject;
class Scene;
class Settings;

// One entry of the build list: the scene's name and what fills it.
struct SceneEntry {
  std::string name;
  std::function<void()> build;
};

class Engine {
 public:
  static constexpr float kFixedStep = 0.02F;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();         // the live engine; aborts when there is none
  static Engine* CurrentOrNull();

  // Running frames.
  void Frame(float realSeconds);
  std::int64_t frameCount() const { return clock_.frameCount; }

  // Services the game reaches through facades.
  void SetDevice(Device* device) { device_ = device; }
  Device* device() const { return device_; }
  void SetSettings(const Settings* settings) { settings_ = settings; }
  const Settings* settings() const { return settings_; }
  MainThreadQueue& mainThreadQueue() { return mainThreadQueue_; }
  PrefabLibrary& prefabs() { return prefabs_; }
  void AddSubsystem(EngineSubsystem& subsystem);
  void RemoveSubsystem(EngineSubsystem& subsystem);
  // The HUD's overlay of this frame: emptied as the frame starts, filled by the components that run.
  HudOverlay& hudOverlay() { return hudOverlay_; }
  const HudOverlay& hudOverlay() const { return hudOverlay_; }

  // Scenes.
  void SetBuildList(std::vector<SceneEntry> scenes);
  int sceneCount() const { return static_cast<int>(buildList_.size()); }
  int FindSceneIndex(std::string_view name) const;  // -1 when unknown
  void OpenScene(int buildIndex);                   // at once, for start-up and tests
  void RequestLoad(int buildIndex);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(int buildIndex);
  // How many scenes have been opened; changes with every load.
  int sceneLoadCount() const { return sceneLoadCount_; }
  Scene& activeScene() { return *activeScene_; }
  const Scene& activeScene() const { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }
  // An object by its path from a scene root, in the open scene first.
  GameObject* FindPath(std::string_view path) const;

  // Build batches: objects created inside one are woken together at its end,
  // in creation order. Scene builders and Instantiate run inside one.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // Clock.
  struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0F;
    float unscaledDeltaTime = 0.0F;
    float timeScale = 1.0F;
    double fixedAccumulator = 0.0;
    std::int64_t frameCount = 0;
  };
  const Clock& clock() const { return clock_; }
  void SetTimeScale(float scale);

  // Called by objects and components; game code uses the Object and
  // Component operations instead.
  void OnObjectCreated(GameObject& object);
  void OnComponentAttached(Component& component);
  void OnHierarchyActiveChanged(GameObject& root, bool active);
  void OnEnabledChanged(Component& component);
  void Destroy(GameObject& object, float delaySeconds);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& object);
  GameObject* Instantiate(std::string_view prefab, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent);
  TimerList& timers() { return timers_; }
  RoutineRunner& routines() { return routines_; }
  void VisitLoadedComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;
  // Whether VisitLoadedComponents would come to this component.
  bool Visits(const Component& component, bool includeInactive) const;
  // Every live routine and timer, for benchmarks and tests.
  std::size_t pendingTimerCount() const { return timers_.size(); }
  std::size_t routineCount() const { return routines_.size(); }

 private:
  void AdvanceClock(float realSeconds);
  void StepPhysics();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void ProcessDestroys();
  // True when it built a scene this frame.
  bool AdvanceSceneLoad();
  void ApplySceneLoad(int buildIndex);
  void Close(Scene& scene);
  void Wake(GameObject& object);
  void Wake(Component& component);
  void Disable(Component& component);
  void Free(GameObject& object);
  void Forget(Component& component);
  void DropForgotten();

  Clock clock_;
  Device* device_ = nullptr;
  const Settings* settings_ = nullptr;
  MainThreadQueue mainThreadQueue_;
  PrefabLibrary prefabs_;
  TimerList timers_;
  RoutineRunner routines_;
  std::vector<EngineSubsystem*> subsystems_;

  std::vector<SceneEntry> buildList_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  int sceneLoadCount_ = 0;
  int pendingLoad_ = -1;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  int pendingAsyncIndex_ = -1;

  int buildDepth_ = 0;
  // The outermost build batch open now (0: none); batches are numbered from 1.
  // Closing one ends it for all its objects at once, without visiting them.
  std::uint64_t openBuild_ = 0;
  std::uint64_t buildsBegun_ = 0;
  bool InOpenBuild(const GameObject& object) const;
  // The open build's objects, held without a reference each: objects are
  // counted as they are freed, and only when that count moves during a build
  // is the list checked against the scenes.
  std::vector<GameObject*> builtObjects_;
  std::uint64_t freedCount_ = 0;
  std::uint64_t freedAtBuild_ = 0;
  void DropFreed(std::vector<GameObject*>& built, std::size_t from, std::uint64_t build) const;
  std::vector<Component*> startQueue_;
  std::vector<Component*> updateList_;
  std::vector<Component*> lateUpdateList_;
  bool forgottenPending_ = false;
  std::vector<Ref<GameObject>> destroyedObjects_;
  std::vector<Ref<Component>> destroyedComponents_;
  HudOverlay hudOverlay_;
};

}  // namespace platform
