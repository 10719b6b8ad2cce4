/*
 * Checks playback on an AudioSource by stepping frames of 0.125 s and reading its time, its
 * playing flag and its list of one-shots. The fixture puts one source on an object, and most tests
 * give it a clip of a chosen length, start it and count frames up to the end. The listener's pause
 * and volume are static, so they apply across sources and not to the fixture's source alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exact in binary, so a 0.5 s clip ends precisely on its fourth frame.
constexpr double kFrame = 0.125;

std::shared_ptr<AudioClip> Sound(const char* name, float length) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = length;
  return clip;
}

class AudioTest : public testing_support::RuntimeFixture {
 protected:
  AudioTest() { source_ = GameObject::Create("hero")->AddComponent<AudioSource>(); }
  void Frames(int count) { StepFrames(count, kFrame); }
  AudioSource* source_;
};

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTimeEvenWhilePaused) {
  source_->set_clip(Sound("swing", 0.5f));
  source_->Play();
  // With a time scale of 0 the scaled game time stands still; the clip must advance by real time
  // all the same.
  engine::Time::set_timeScale(0.0f);
  Frames(3);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_FLOAT_EQ(source_->time(), 0.375f);
  Frames(1);
  EXPECT_FALSE(source_->isPlaying());
  // Reaching the end resets the position to 0 rather than leaving it at 0.5.
  EXPECT_FLOAT_EQ(source_->time(), 0.0f);
}

TEST_F(AudioTest, ALoopingClipWrapsAndStopEndsIt) {
  source_->set_clip(Sound("music", 0.5f));
  source_->set_loop(true);
  source_->Play();
  Frames(5);
  EXPECT_TRUE(source_->isPlaying());
  // Five frames are 0.625 s, which wraps at 0.5 s to 0.125 s.
  EXPECT_FLOAT_EQ(source_->time(), 0.125f);
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioTest, PlayWithoutAClipDoesNothingAndPlayRestarts) {
  source_->Play();
  EXPECT_FALSE(source_->isPlaying());
  source_->set_clip(Sound("swing", 1.0f));
  source_->Play();
  Frames(4);
  source_->Play();
  // Four frames had taken the clip to 0.5 s; a second Play starts it from 0 at once, without
  // waiting for a frame.
  EXPECT_FLOAT_EQ(source_->time(), 0.0f);
}

TEST_F(AudioTest, OneShotsSoundOverTheClipUntilTheirEnd) {
  source_->set_clip(Sound("music", 10.0f));
  source_->Play();
  source_->PlayOneShot(Sound("attack2", 0.25f), 0.5f);
  source_->PlayOneShot(Sound("attack3", 0.5f));
  // Asserted rather than expected, because the next lines index into the list. One-shots run
  // beside the source's own clip and do not replace it.
  ASSERT_EQ(source_->oneShots().size(), 2u);
  EXPECT_FLOAT_EQ(source_->oneShots()[0].volumeScale, 0.5f);
  EXPECT_EQ(source_->clip()->name, "music");
  Frames(2);
  // Two frames are 0.25 s, exactly the length of "attack2", so it has been dropped while "attack3"
  // is halfway.
  ASSERT_EQ(source_->oneShots().size(), 1u);
  EXPECT_EQ(source_->oneShots()[0].clip->name, "attack3");
  source_->PlayOneShot(nullptr);
  EXPECT_THAT(Warnings(), ElementsAre("PlayOneShot was called with a null audio clip"));
  // Stop ends the one-shots along with the main clip.
  source_->Stop();
  EXPECT_THAT(source_->oneShots(), IsEmpty());
}

TEST_F(AudioTest, TheListenerPauseHoldsEverySource) {
  source_->set_clip(Sound("music", 1.0f));
  source_->Play();
  AudioListener::set_pause(true);
  Frames(4);
  EXPECT_FLOAT_EQ(source_->time(), 0.0f);
  AudioListener::set_pause(false);
  // Playback resumes from where it was held: the four paused frames add nothing, and two more give
  // 0.25 s.
  Frames(2);
  EXPECT_FLOAT_EQ(source_->time(), 0.25f);
}

TEST_F(AudioTest, DisablingASourceStopsIt) {
  source_->set_clip(Sound("music", 1.0f));
  source_->Play();
  source_->set_enabled(false);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioTest, VolumesAreClampedAndTheListenerVolumeIsGlobal) {
  source_->set_volume(2.0f);
  EXPECT_FLOAT_EQ(source_->volume(), 1.0f);
  source_->set_spatialBlend(-1.0f);
  EXPECT_FLOAT_EQ(source_->spatialBlend(), 0.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  AudioListener::set_volume(0.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(AudioTest, ClipAtAPointPlaysOnATemporaryObjectThatGoesWhenDone) {
  AudioSource::PlayClipAtPoint(Sound("coin", 0.5f), {1.0f, 2.0f, 3.0f}, 0.5f);
  GameObject* temporary = GameObject::Find("One shot audio");
  ASSERT_NE(temporary, nullptr);
  EXPECT_FLOAT_EQ(temporary->transform()->position().y, 2.0f);
  auto* played = temporary->GetComponent<AudioSource>();
  EXPECT_TRUE(played->isPlaying());
  EXPECT_FLOAT_EQ(played->volume(), 0.5f);
  EXPECT_FLOAT_EQ(played->spatialBlend(), 1.0f);
  // Three frames are 0.375 s of 0.5 s, so the object must still exist; the fourth ends the clip
  // and removes it. From then on the object is looked up by name again, since the earlier pointers
  // no longer refer to a live one.
  Frames(3);
  EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
  Frames(1);
  EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);

  // A null clip must not leave a temporary object behind, as no playback would ever end it.
  AudioSource::PlayClipAtPoint(nullptr, {0.0f, 0.0f, 0.0f});
  EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}

}  // namespace
}  // namespace engine_test
