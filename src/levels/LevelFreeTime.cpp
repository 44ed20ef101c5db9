/*
 * Pins the timing values of a level without a limit: each getter rewrites the inherited field
 * before returning it and each setter ignores its argument, so the public threshold fields remain
 * the one source.
 */
#include "levels/LevelFreeTime.h"

namespace game {

LevelMode LevelFreeTime::mode() {
  mode_ = LevelMode::FreeTime;
  return mode_;
}
void LevelFreeTime::mode(LevelMode /*value*/) { mode_ = LevelMode::FreeTime; }

int LevelFreeTime::levelTime() {
  levelTime_ = 0;
  return levelTime_;
}
void LevelFreeTime::levelTime(int /*value*/) { levelTime_ = 0; }

int LevelFreeTime::time3Star() {
  time3Star_ = timeFor3Star;
  return time3Star_;
}
void LevelFreeTime::time3Star(int /*value*/) { time3Star_ = timeFor3Star; }

int LevelFreeTime::time2Star() {
  time2Star_ = timeFor2Star;
  return time2Star_;
}
void LevelFreeTime::time2Star(int /*value*/) { time2Star_ = timeFor2Star; }

}  // namespace game
