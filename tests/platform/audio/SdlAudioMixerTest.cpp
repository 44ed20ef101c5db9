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
  const auto half = SdlAudioMixer::GainsFor(At({3, 0, 0}), {}, kRight, 0.5F);
  EXPECT_NEAR(half.right, right.right * 0.5F, 1e-5F);
}

TEST(SdlAudioMixer, MixesAStartedSoundUntilItEnds) {
  SdlAudioMixer mixer;  // no device: mixing still works
  mixer.Start(At({0, 0, 1}), {}, kRight);
  ASSERT_EQ(mixer.voiceCount(), 1U);
  std::vector<float> buffer(2 * 1024);
  mixer.Mix(buffer.data(), 1024);
  EXPECT_GT(*std::max_element(buffer.begin(), buffer.end()), 0.01F);
  for (int i = 0; i < 40 && mixer.voiceCount() > 0; ++i) mixer.Mix(buffer.data(), 1024);
  EXPECT_EQ(mixer.voiceCount(), 0U);
}

TEST(SdlAudioMixer, AMutedMasterStartsNothing) {
  SdlAudioMixer mixer;
  mixer.SetMasterVolume(0.0F);
  mixer.Start(At({0, 0, 1}), {}, kRight);
  EXPECT_EQ(mixer.voiceCount(), 0U);
}

struct KindCase {
  const char* clip;
  SoundSynth::Kind kind;
};

class SoundSynthKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(SoundSynthKinds, PicksTheRecipeByClipNameAndMakesAudibleSamples) {
  EXPECT_EQ(SoundSynth::KindFor(GetParam().clip), GetParam().kind);
  const std::vector<float> samples = SoundSynth::Make(GetParam().kind, SdlAudioMixer::kSampleRate);
  ASSERT_FALSE(samples.empty());
  float peak = 0.0F;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.05F);
  EXPECT_LE(peak, 1.0F);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundSynthKinds,
                         ::testing::Values(KindCase{"HeadShot", SoundSynth::Kind::HeadShot},
                                           KindCase{"GunShot", SoundSynth::Kind::Shot},
                                           KindCase{"reload", SoundSynth::Kind::Reload},
                                           KindCase{"Footstep", SoundSynth::Kind::Footstep},
                                           KindCase{"PickUp", SoundSynth::Kind::PickUp},
                                           KindCase{"MonsterRoar", SoundSynth::Kind::Roar},
                                           KindCase{"click", SoundSynth::Kind::Click},
                                           KindCase{"whatever", SoundSynth::Kind::Blip}));

}  // namespace
