#pragma once
// A level played on a free count-up with no limit; stars are lost at two
// elapsed-time thresholds.

#include "levels/Level.h"

namespace game {

class LevelFreeTime : public Level {
 public:
  int timeFor3Star = 0;
  int timeFor2Star = 0;

  // The properties yield FreeTime, 0 and the fields above; setting them changes nothing.
  LevelMode mode() override;
  void mode(LevelMode value) override;
  int levelTime() override;
  void levelTime(int value) override;
  int time3Star() override;
  void time3Star(int value) override;
  int time2Star() override;
  void time2Star(int value) override;
};

}  // namespace game
