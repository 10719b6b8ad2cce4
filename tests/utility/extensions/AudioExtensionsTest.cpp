#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/AudioExtensions.h"

namespace utility_test {
namespace {

using Brumel::AudioExtensions;
using engine::AudioClip;
using engine::AudioSource;
using engine::Vector3;

class AudioExtensionsTest : public testing_support::RuntimeFixture {};

TEST_F(AudioExtensionsTest, ConfigSourceSetsUpTheSourceWithoutPlayingIt) {
  AudioSource* source = engine::GameObject::Create("sound")->AddComponent<AudioSource>();
  const auto clip = std::make_shared<const AudioClip>(AudioClip{"coin", 0.5f});

  AudioExtensions::ConfigSource(source, clip, 0.25f, true, 1.0f, Vector3(1.0f, 2.0f, 3.0f));

  EXPECT_EQ(source->clip(), clip);
  EXPECT_EQ(source->volume(), 0.25f);
  EXPECT_TRUE(source->loop());
  EXPECT_EQ(source->spatialBlend(), 1.0f);
  const Vector3 position = source->transform()->position();
  EXPECT_EQ(position.x, 1.0f);
  EXPECT_EQ(position.y, 2.0f);
  EXPECT_EQ(position.z, 3.0f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioExtensionsTest, ConfigSourceWithoutASourceThrowsANullReference) {
  EXPECT_THROW(AudioExtensions::ConfigSource(nullptr, nullptr, 1.0f, false, 0.0f, Vector3()),
               engine::NullReferenceException);
}

}  // namespace
}  // namespace utility_test
