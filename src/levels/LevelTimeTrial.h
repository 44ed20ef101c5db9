#pragma once
// A level played against a count-down: the clock starts at `levelsTime`, and
// the level is lost when it reaches zero.

#include "levels/Level.h"

namespace game {

class LevelTimeTrial : public Level {
 public:
  int levelsTime = 0;
  int timeFor3Star = 0;
  int timeFor2Star = 0;

  // The properties yield the fields above; setting them changes nothing.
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
