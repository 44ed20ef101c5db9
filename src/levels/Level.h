#pragma once
// One authored level: how it is timed, its waves, its headshot quota, what it
// pays and where the player starts. The kind (LevelTimeTrial, LevelFreeTime)
// decides the four timing properties; every reader goes through them.

#include <string>
#include <vector>

#include "levels/LevelMode.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

namespace game {

class Level : public platform::Component {
 public:
  // One wave: its root object (characters as children, a WaveController on it).
  struct Wave {
    platform::Ref<platform::GameObject> waveParent;
    int levelsEnemy = 0;
    int levelsFriendly = 0;
  };

  std::string LevelStartMessage;
  std::vector<Wave> levelsWave;
  int headShotCount = 0;
  int rewardFor1HeadShot = 100;
  int rewardFor1SavedFriendly = 50;
  int cashFor1Star = 0;
  platform::Ref<platform::GameObject> playerStartPosition;

  // Timing properties; the kinds decide what they yield.
  virtual LevelMode mode();
  virtual void mode(LevelMode value);
  virtual int levelTime();
  virtual void levelTime(int value);
  virtual int time3Star();
  virtual void time3Star(int value);
  virtual int time2Star();
  virtual void time2Star(int value);

 protected:
  // Abstract: only the two kinds are placed in a scene.
  Level() = default;

  LevelMode mode_ = LevelMode::TimeTrial;
  int levelTime_ = 0;
  int time3Star_ = 0;
  int time2Star_ = 0;
};

}  // namespace game
