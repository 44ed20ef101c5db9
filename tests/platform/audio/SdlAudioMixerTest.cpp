/*
 * Checks how played sounds become stereo samples, in three layers: the gains worked out for one
 * sound, the mixer that holds the voices and fills a buffer, and the synthesiser that makes
 * samples from a recipe. The mixer tests need no audio device: each starts sounds on a local
 * mixer, and those that need samples call Mix themselves. They then look at the voice count or the
 * loudest sample. Volumes and recipes are set before Start, because the tests expect them to shape
 * the voices started afterwards.
 */
#include "platform/audio/sdl/SdlAudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using platform::PlayedSound;
using platform::SdlAudioMixer;
using platform::SoundSynth;

const glm::vec3 kRight{1.0F, 0.0F, 0.0F};

PlayedSound At(glm::vec3 position, float spatialBlend = 1.0F) {
  PlayedSound sound;
  sound.clip = "Shot";
  sound.position = position;
  sound.spatialBlend = spatialBlend;
  return sound;
}

// The three sounds differ in distance alone. Left and right are added because loudness matters
// here, not side, and at 600 the sum has to be zero rather than merely small.
TEST(SdlAudioMixer, FarSoundsAreQuieterAndBeyondRangeSilent) {
  const auto near = SdlAudioMixer::GainsFor(At({0, 0, 1}), {}, kRight, 1.0F);
  const auto far = SdlAudioMixer::GainsFor(At({0, 0, 20}), {}, kRight, 1.0F);
  const auto gone = SdlAudioMixer::GainsFor(At({0, 0, 600}), {}, kRight, 1.0F);
  EXPECT_GT(near.left + near.right, far.left + far.right);
  EXPECT_FLOAT_EQ(gone.left + gone.right, 0.0F);
}

TEST(SdlAudioMixer, AFlatSoundIgnoresDistanceAndSide) {
  const auto flat = SdlAudioMixer::GainsFor(At({50, 0, 0}, 0.0F), {}, kRight, 1.0F);
  EXPECT_NEAR(flat.left, flat.right, 1e-5F);
  EXPECT_NEAR(flat.left, 1.0F, 1e-5F);
}

TEST(SdlAudioMixer, ASoundOnTheRightIsLouderInTheRightEarAndMasterScalesAll) {
  const auto right = SdlAudioMixer::GainsFor(At({3, 0, 0}), {}, kRight, 1.0F);
  EXPECT_GT(right.right, right.left);
  // The same position at half the master volume must give half the gain, so the master is a plain
  // factor and does not change the balance between the ears.
  const auto half = SdlAudioMixer::GainsFor(At({3, 0, 0}), {}, kRight, 0.5F);
  EXPECT_NEAR(half.right, right.right * 0.5F, 1e-5F);
}

TEST(SdlAudioMixer, MixesAStartedSoundUntilItEnds) {
  SdlAudioMixer mixer;  // no device: mixing still works
  mixer.Start(At({0, 0, 1}), {}, kRight);
  ASSERT_EQ(mixer.voiceCount(), 1U);
  // Two floats for each frame, one per ear: 1024 frames need 2048 floats, while Mix takes its
  // count in frames.
  std::vector<float> buffer(2 * 1024);
  mixer.Mix(buffer.data(), 1024);
  EXPECT_GT(*std::max_element(buffer.begin(), buffer.end()), 0.01F);
  // The limit of 40 more blocks, 40960 frames, makes a voice that never ends fail the check below
  // instead of hanging the test.
  for (int i = 0; i < 40 && mixer.voiceCount() > 0; ++i) mixer.Mix(buffer.data(), 1024);
  EXPECT_EQ(mixer.voiceCount(), 0U);
}

TEST(SdlAudioMixer, AMutedMasterStartsNothing) {
  SdlAudioMixer mixer;
  mixer.SetMasterVolume(0.0F);
  mixer.Start(At({0, 0, 1}), {}, kRight);
  EXPECT_EQ(mixer.voiceCount(), 0U);
}

// The effects volume sits under the master volume: half of each is a quarter of the loudness.
TEST(SdlAudioMixer, TheEffectsVolumeScalesUnderTheMaster) {
  std::vector<float> buffer(2 * 1024);
  // A new mixer for each call keeps a voice from one pair of volumes out of the next measurement,
  // and the shared buffer is cleared so that old samples cannot count as the peak. The signed
  // maximum is enough because the same clip is compared with itself at another scale.
  const auto peakAt = [&buffer](float master, float effects) {
    SdlAudioMixer mixer;
    mixer.SetMasterVolume(master);
    mixer.SetEffectsVolume(effects);
    mixer.Start(At({0, 0, 1}), {}, kRight);
    std::fill(buffer.begin(), buffer.end(), 0.0F);
    mixer.Mix(buffer.data(), 1024);
    return *std::max_element(buffer.begin(), buffer.end());
  };
  const float full = peakAt(1.0F, 1.0F);
  ASSERT_GT(full, 0.01F);
  // The tolerance is one percent of the full peak, so it fits whatever level the clip has.
  EXPECT_NEAR(peakAt(0.5F, 0.5F), full * 0.25F, full * 0.01F);
  EXPECT_NEAR(peakAt(1.0F, 0.3F), full * 0.3F, full * 0.01F);
  EXPECT_EQ(peakAt(1.0F, 0.0F), 0.0F);
}

TEST(SdlAudioMixer, MutingStopsWhatPlaysAndStartsNothingUntilUnmuted) {
  SdlAudioMixer mixer;
  mixer.Start(At({0, 0, 1}), {}, kRight);
  mixer.SetMuted(true);
  EXPECT_EQ(mixer.voiceCount(), 0U);
  mixer.Start(At({0, 0, 1}), {}, kRight);
  EXPECT_EQ(mixer.voiceCount(), 0U);
  mixer.SetMuted(false);
  // The count of one also shows that unmuting brings back neither the sound that was cut off nor
  // the one refused while muted.
  mixer.Start(At({0, 0, 1}), {}, kRight);
  EXPECT_EQ(mixer.voiceCount(), 1U);
}

// Takes absolute values, so a wave that swings further below zero than above is measured in full.
// An empty buffer gives 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0.0F;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(SdlAudioMixer, ASoundIsMadeFromTheRecipeOfItsClipName) {
  SdlAudioMixer mixer;
  platform::SoundRecipe longTone;
  longTone.seconds = 1.0F;
  longTone.decay = 0.0F;
  mixer.SetRecipes({{"Long", longTone}});
  platform::PlayedSound sound = At({0, 0, 1}, 0.0F);
  sound.clip = "Long";
  mixer.Start(sound, {}, kRight);
  sound.clip = "Unknown";
  mixer.Start(sound, {}, kRight);
  // Three blocks of 4800 frames, 14400 in all, must outlast the blip yet end before the one-second
  // tone does.
  std::vector<float> buffer(2 * 4800);
  // The unknown name's short blip is over after a fifth of a second; the long tone plays on.
  mixer.Mix(buffer.data(), 4800);
  mixer.Mix(buffer.data(), 4800);
  mixer.Mix(buffer.data(), 4800);
  EXPECT_EQ(mixer.voiceCount(), 1U);
  EXPECT_GT(Peak(buffer), 0.05F);
}

struct RecipeCase {
  const char* what;
  platform::SoundRecipe recipe;
};

class SoundSynthRecipes : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(SoundSynthRecipes, MakeAudibleSamplesOfTheRecipesLengthWithinFullScale) {
  const platform::SoundRecipe& recipe = GetParam().recipe;
  const std::vector<float> samples = SoundSynth::Make(recipe, SdlAudioMixer::kSampleRate);
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(recipe.seconds * SdlAudioMixer::kSampleRate));
  EXPECT_GT(Peak(samples), 0.05F);
  EXPECT_LE(Peak(samples), 1.0F);
  // The same recipe must give identical samples twice, noise included, so no random state may
  // carry over between calls.
  EXPECT_EQ(samples, SoundSynth::Make(recipe, SdlAudioMixer::kSampleRate));
}

platform::SoundRecipe Recipe(float seconds, float tone, float noise, int strikes, float wobble) {
  platform::SoundRecipe recipe;
  recipe.seconds = seconds;
  recipe.toneLevel = tone;
  recipe.noiseLevel = noise;
  recipe.strikes = strikes;
  recipe.wobbleHz = wobble;
  // A wobble rate of 3 gets a depth of 0.3, and a rate of 0 gets none. Fields not set here keep
  // the recipe's defaults.
  recipe.wobbleDepth = wobble > 0.0F ? 0.3F : 0.0F;
  return recipe;
}

// The growl asks for tone 2 and noise 1, well past full scale if simply added, so it puts the
// limit of 1.0 to the test.
INSTANTIATE_TEST_SUITE_P(Cases, SoundSynthRecipes,
                         ::testing::Values(RecipeCase{"default blip", {}},
                                           RecipeCase{"noise burst", Recipe(0.3F, 0.0F, 0.8F, 1, 0.0F)},
                                           RecipeCase{"double click", Recipe(0.4F, 0.3F, 0.5F, 2, 0.0F)},
                                           RecipeCase{"loud growl", Recipe(1.0F, 2.0F, 1.0F, 1, 3.0F)}));

}  // namespace
