#pragma once
// How to make one sound in code: a tone that can sweep and wobble, mixed with
// noise, under an attack-and-decay envelope, struck once or several times.
// The game names its sounds and gives a recipe for each; the synth knows no names.

#include <functional>
#include <map>
#include <string>

namespace platform {

struct SoundRecipe {
  float seconds = 0.12F;     // length of the whole sound
  float toneHz = 520.0F;     // the tone's pitch at the start
  float toneEndHz = 520.0F;  // and at the end (a sweep when they differ)
  float toneLevel = 0.25F;
  float noiseLevel = 0.0F;
  float attack = 0.0F;        // seconds to full level
  float decay = 25.0F;        // how fast each strike dies away (per second)
  float wobbleHz = 0.0F;      // a slow pitch wobble, for growls
  float wobbleDepth = 0.0F;   // as a fraction of the pitch
  int strikes = 1;            // evenly spaced repeats inside `seconds` (clicks, snaps)
};

// Recipes by clip name.
using SoundRecipes = std::map<std::string, SoundRecipe, std::less<>>;

}  // namespace platform
