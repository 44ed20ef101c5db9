/*
 * Pins the timing values of a count-down level: getters refresh the inherited fields from the
 * public ones before returning them, and setters discard their argument and do the same refresh,
 * so the configured values win.
 */
#include "levels/LevelTimeTrial.h"

namespace game {

LevelMode LevelTimeTrial::mode() {
  mode_ = LevelMode::TimeTrial;
  return mode_;
}
void LevelTimeTrial::mode(LevelMode /*value*/) { mode_ = LevelMode::TimeTrial; }

int LevelTimeTrial::levelTime() {
  levelTime_ = levelsTime;
  return levelTime_;
}
void LevelTimeTrial::levelTime(int /*value*/) { levelTime_ = levelsTime; }

int LevelTimeTrial::time3Star() {
  time3Star_ = timeFor3Star;
  return time3Star_;
}
void LevelTimeTrial::time3Star(int /*value*/) { time3Star_ = timeFor3Star; }

int LevelTimeTrial::time2Star() {
  time2Star_ = timeFor2Star;
  return time2Star_;
}
void LevelTimeTrial::time2Star(int /*value*/) { time2Star_ = timeFor2Star; }

}  // namespace game
