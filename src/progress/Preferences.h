#pragma once
// Four integers the menu's own row of level buttons uses: sound, level,
// unlocked level and score. One instance per run, loaded from the preference
// store on first use. Setting a value writes all four back without flushing.

#include <memory>

namespace game {

class Preferences {
 public:
  // The one instance, created and loaded on first use.
  static Preferences& Instance();
  // Forgets the instance; the next use loads it again from the store in use then.
  static void ResetProcessState();

  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Values; each setter stores the field and then runs Save().
  int Sound() const;
  void Sound(int value);
  int Level() const;
  void Level(int value);
  int UnlockLevel() const;
  void UnlockLevel(int value);
  int Score() const;
  void Score(int value);

  // Store traffic: Load reads the four keys (absent 0), Save writes them
  // without flushing, Reset deletes every key, flushes and loads again.
  void Load();
  void Save();
  void Reset();

 private:
  Preferences();
  static std::unique_ptr<Preferences>& Slot();

  int sound_ = 0;
  int level_ = 0;
  int unlockLevel_ = 0;
  int score_ = 0;
};

}  // namespace game
