#include <gtest/gtest.h>

#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/LinkEngineComponents.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/support/RuntimeFixture.h"

namespace {

class FieldLimits : public testing_support::RuntimeFixture {
 protected:
  FieldLimits() { engine::LinkEngineComponents(); }
};

// A file writes fields directly; what it gives still ends up within what the
// setters allow (a massless body would fly off at the first impulse).
TEST_F(FieldLimits, ValuesFromAFileAreHeldToTheSettersLimits) {
  engine::GameObject* kit = engine::Resources::Load("Tests/out_of_range");
  ASSERT_NE(kit, nullptr);
  auto* body = kit->transform()->Find("body")->gameObject()->GetComponent<engine::Rigidbody>();
  auto* audio = kit->transform()->Find("audio")->gameObject()->GetComponent<engine::AudioSource>();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(audio, nullptr);
  EXPECT_GT(body->mass(), 0.0f);
  EXPECT_FLOAT_EQ(audio->volume(), 1.0f);
  EXPECT_FLOAT_EQ(audio->spatialBlend(), 0.0f);
}

}  // namespace
