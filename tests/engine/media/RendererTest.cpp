/*
 * Checks what renderers and lights store and derive: materials, lightmap placement, world bounds
 * and light settings. The material tests turn on ownership: a shared material is one object seen
 * through several renderers, while asking a renderer for its own material replaces its shared one
 * with a private copy. Because that read changes the renderer, the order of the calls within a
 * test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/LightmapSettings.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/Renderer.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Renderer;
using engine::Vector2;
using engine::Vector3;

class RendererTest : public testing_support::RuntimeFixture {
 protected:
  Renderer* Make(const char* name) { return GameObject::Create(name)->AddComponent<Renderer>(); }
};

TEST_F(RendererTest, ASharedMaterialShowsOnEveryRendererThatUsesIt) {
  auto atlas = std::make_shared<Material>("atlas");
  Renderer* a = Make("wall");
  Renderer* b = Make("floor");
  a->set_sharedMaterial(atlas);
  b->set_sharedMaterial(atlas);
  // The colour is set after both assignments, so it can reach the renderers only if they hold the
  // same object and not copies.
  atlas->set_color(Color::red());
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::red());
}

TEST_F(RendererTest, TheOwnMaterialIsACopyMadeOnFirstUse) {
  auto atlas = std::make_shared<Material>("atlas");
  atlas->set_mainTextureScale({2.0f, 2.0f});
  Renderer* a = Make("wall");
  Renderer* b = Make("floor");
  a->set_sharedMaterial(atlas);
  b->set_sharedMaterial(atlas);

  // This first call makes the copy, and the later call must return the same one. From here on
  // sharedMaterial() gives the copy too, so the renderer no longer follows changes to the atlas.
  const std::shared_ptr<Material> own = a->material();
  EXPECT_NE(own, atlas);
  EXPECT_EQ(own->name(), "atlas (Instance)");
  EXPECT_EQ(own->mainTextureScale(), Vector2(2.0f, 2.0f));
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(a->sharedMaterial(), own);
  // A change to the copy must not leak back to the atlas, whose offset stays zero.
  own->set_mainTextureOffset({0.5f, 0.25f});
  EXPECT_EQ(atlas->mainTextureOffset(), Vector2::zero());

  // Assigning a material gives up the copy; the next use copies again.
  a->set_material(atlas);
  EXPECT_EQ(a->sharedMaterial(), atlas);
  EXPECT_NE(a->material(), atlas);
}

TEST_F(RendererTest, ARendererWithoutAMaterialGetsADefaultOwnOne) {
  Renderer* r = Make("quad");
  // Must be checked before material() is called, as that call gives the renderer a material.
  EXPECT_EQ(r->sharedMaterial(), nullptr);
  EXPECT_EQ(r->material()->name(), "Default-Material (Instance)");
}

TEST_F(RendererTest, LightmapPlacementAndTheSceneListAreKept) {
  Renderer* r = Make("room");
  // -1 means that no lightmap is assigned; 0 is a valid index.
  EXPECT_EQ(r->lightmapIndex(), -1);
  r->set_lightmapIndex(0);
  r->set_lightmapScaleOffset({0.5f, 0.5f, 0.25f, 0.0f});
  EXPECT_EQ(r->lightmapIndex(), 0);
  EXPECT_FLOAT_EQ(r->lightmapScaleOffset().z, 0.25f);

  EXPECT_TRUE(engine::LightmapSettings::lightmaps().empty());
  engine::LightmapData baked;
  baked.lightmapColor = std::make_shared<engine::Texture>(engine::Texture{"level_3", 512, 512});
  engine::LightmapSettings::set_lightmaps({baked});
  ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
  EXPECT_EQ(engine::LightmapSettings::lightmaps()[0].lightmapColor->name, "level_3");
}

TEST_F(RendererTest, TheWorldBoxFollowsTheTransform) {
  Renderer* r = Make("chest");
  // Scaling by 2 turns the size (2, 1, 1) into (4, 2, 2), and the quarter turn about y swaps x and
  // z, giving 2 along x and 4 along z. The box stays aligned to the world axes, centred on the
  // object at x = 10.
  r->set_localBounds(engine::Bounds(Vector3::zero(), {2.0f, 1.0f, 1.0f}));
  r->transform()->set_position({10.0f, 0.0f, 0.0f});
  r->transform()->set_rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  r->transform()->set_localScale({2.0f, 2.0f, 2.0f});
  const engine::Bounds world = r->bounds();
  EXPECT_NEAR(world.center.x, 10.0f, 1e-5f);
  EXPECT_NEAR(world.size().x, 2.0f, 1e-5f);
  EXPECT_NEAR(world.size().z, 4.0f, 1e-5f);
}

TEST_F(RendererTest, ALightKeepsItsIntensityAndColour) {
  auto* light = GameObject::Create("chest light")->AddComponent<engine::Light>();
  EXPECT_FLOAT_EQ(light->intensity(), 1.0f);
  light->set_intensity(0.25f);
  light->set_color(Color::yellow());
  // Switching the light off must not reset its intensity or colour.
  light->set_enabled(false);
  EXPECT_FLOAT_EQ(light->intensity(), 0.25f);
  EXPECT_EQ(light->color(), Color::yellow());
  EXPECT_FALSE(light->enabled());
}

}  // namespace
}  // namespace engine_test
