/*
 * Checks two scene helpers: an overlay text that shows for a set time and then hands over to an
 * alpha tween, and a wall piece that swaps to a see-through material while something is in its
 * trigger. The text test runs the coroutine against stepped time, while the wall test calls the
 * trigger methods by hand and follows the count they keep.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/combat/hero/CheckPlayerBehind.h"
#include "game/combat/hero/TextOverlay.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/media/Renderer.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UILabel.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using engine::GameObject;

class OverlayTest : public testing_support::RuntimeFixture {};

TEST_F(OverlayTest, StopTextHidesAndCancelsThePendingTween) {
  GameObject* text = GameObject::Create("Text");
  auto* label = text->AddComponent<UILabel>();
  auto* tween = text->AddComponent<TweenAlpha>();
  tween->set_enabled(false);
  GameObject* holder = GameObject::Create("Overlay");
  // The holder stays inactive until mainText is set, so the overlay wakes with its text in place
  // and can hide it at once.
  holder->SetActive(false);
  auto* overlay = holder->AddComponent<TextOverlay>();
  overlay->mainText = text;
  holder->SetActive(true);
  EXPECT_EQ(label->alpha(), 0.0f);

  overlay->StartCoroutine(overlay->ShowText("Revived", 3.0f));
  EXPECT_EQ(label->text(), "Revived");
  EXPECT_EQ(label->alpha(), 1.0f);
  StepSeconds(1);
  overlay->StopText();
  EXPECT_EQ(label->alpha(), 0.0f);
  // 1 + 2.5 = 3.5 s is past the 3 s after which the tween would have started, so a disabled tween
  // proves the cancel held.
  StepSeconds(2.5);
  EXPECT_FALSE(tween->enabled());

  overlay->StartCoroutine(overlay->ShowText("Again", 1.0f));
  // The new text has to clear the mark left by StopText, or its own tween would be cancelled as
  // well.
  EXPECT_FALSE(overlay->wasInterrupted);
  StepSeconds(1.1);
  EXPECT_TRUE(tween->enabled());
}

TEST_F(OverlayTest, AnOccluderIsSeeThroughWhileAnythingIsInside) {
  GameObject* piece = GameObject::Create("Wall");
  auto* renderer = piece->AddComponent<engine::Renderer>();
  auto* occluder = piece->AddComponent<CheckPlayerBehind>();
  StepFrames(1);
  // An ASSERT, because the next check dereferences the material.
  ASSERT_NE(CheckPlayerBehind::transMaterial(), nullptr);
  EXPECT_EQ(CheckPlayerBehind::transMaterial()->name(),
            "Artwork/dungeon/Materials/atlas_transparent");
  occluder->OnTriggerEnter(nullptr);
  EXPECT_EQ(renderer->sharedMaterial(), CheckPlayerBehind::transMaterial());
  occluder->OnTriggerEnter(nullptr);
  // Two enters and one leave keep a count of 1, so the piece stays see-through until the second
  // leave.
  occluder->OnTriggerExit(nullptr);
  EXPECT_TRUE(occluder->transparent);
  occluder->OnTriggerExit(nullptr);
  EXPECT_FALSE(occluder->transparent);
  EXPECT_EQ(renderer->sharedMaterial(), CheckPlayerBehind::regMaterial());
  EXPECT_EQ(occluder->itemsBehind, 0);
  occluder->OnTriggerExit(nullptr);  // a leave on an opaque piece only counts
  EXPECT_EQ(occluder->itemsBehind, -1);
  // The count goes from -1 to 0 here, yet the piece turns see-through: an enter does not wait for
  // a positive count.
  occluder->OnTriggerEnter(nullptr);
  EXPECT_TRUE(occluder->transparent);
}

}  // namespace
