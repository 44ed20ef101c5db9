/*
 * Default storage for the timing properties: getters return the field and setters overwrite it
 * unchecked, unless a level kind overrides them.
 */
#include "levels/Level.h"

namespace game {

LevelMode Level::mode() { return mode_; }
void Level::mode(LevelMode value) { mode_ = value; }
int Level::levelTime() { return levelTime_; }
void Level::levelTime(int value) { levelTime_ = value; }
int Level::time3Star() { return time3Star_; }
void Level::time3Star(int value) { time3Star_ = value; }
int Level::time2Star() { return time2Star_; }
void Level::time2Star(int value) { time2Star_ = value; }

}  // namespace game
