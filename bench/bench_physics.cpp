/*
 * Times two physics workloads on one synthetic level: a full simulation step with moving triggers
 * and a walking hero, and sphere overlap queries, measured once with a reused result vector and
 * once with a returned list. Each benchmark silences the log, builds its own Runtime, fills it
 * through MakeLevel and takes one runtime step before its loop, so that setup stays out of the
 * timing. The level and the motion come from index arithmetic rather than random numbers, so each
 * run sees the same layout.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A large level: a floor of 10 x 10 tiles of 8 units and 300 wall and furniture
// boxes spread over it, every tenth on the enemy layer.
void MakeLevel() {
  // Tile 57 lands at x = 56, z = 40. The centres are 8 units apart, the same as the tile size, so
  // the floor has no gaps.
  for (int i = 0; i < 100; ++i) {
    GameObject* tile = GameObject::Create("tile");
    tile->transform()->set_position(
        Vector3(static_cast<float>(i % 10) * 8.0f, -0.5f, static_cast<float>(i / 10) * 8.0f));
    tile->AddComponent<engine::BoxCollider>()->set_size(Vector3(8.0f, 1.0f, 8.0f));
  }
  for (int i = 0; i < 300; ++i) {
    GameObject* box = GameObject::Create("wall");
    // Layer 13 is what the overlap benchmarks select with the mask 8192, which is 1 << 13; change
    // both together. It applies to 30 of the 300 boxes.
    if (i % 10 == 0) box->set_layer(13);
    // Positions repeat after 80 boxes, so boxes 0 and 80 share the spot (0, 1, 0) and differ only
    // in rotation. This gives clusters of overlapping boxes instead of an even spread.
    const float x = static_cast<float>((i * 37) % 80);
    const float z = static_cast<float>((i * 53) % 80);
    box->transform()->set_position(Vector3(x, 1.0f, z));
    box->transform()->set_rotation(
        engine::Quaternion::Euler(0.0f, static_cast<float>(i * 7), 0.0f));
    box->AddComponent<engine::BoxCollider>()->set_size(Vector3(2.0f, 2.0f, 0.5f));
  }
}

void BM_PhysicsStepLargeLevel(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Runtime runtime;
  MakeLevel();
  GameObject* hero = GameObject::Create("hero");
  hero->transform()->set_position(Vector3(40.0f, 1.0f, 40.0f));
  auto* controller = hero->AddComponent<engine::CharacterController>();
  std::vector<engine::Transform*> triggers;
  for (int i = 0; i < 40; ++i) {
    GameObject* weapon = GameObject::Create("weapon");
    auto* sphere = weapon->AddComponent<engine::SphereCollider>();
    sphere->set_isTrigger(true);
    sphere->set_radius(0.4f);
    triggers.push_back(weapon->transform());
  }
  // Taken after the Runtime has been built and the objects created, and used directly in the loop.
  engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
  runtime.Step(0.02);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // Runs from 0 to 1.99 and then jumps back to 0, so the triggers drift up to two units and
    // return: frame 150 gives 1.5, frame 200 gives 0.
    const float phase = static_cast<float>(frame % 200) * 0.01f;
    for (size_t i = 0; i < triggers.size(); ++i) {
      const float x = static_cast<float>((i * 13) % 80);
      const float z = static_cast<float>((i * 29) % 80);
      triggers[i]->set_position(Vector3(x + phase, 1.0f, z - phase));
    }
    // Along x the hero is asked to go 0.1 a frame for 200 frames, then back for 200, about 20
    // units each way; the constant -0.2 in y keeps pressing it to the floor.
    controller->Move(Vector3(frame % 400 < 200 ? 0.1f : -0.1f, -0.2f, 0.05f));
    // Steps the world alone, not the runtime; the trigger moves and the controller's Move above
    // are still part of the measured time.
    world.Step();
  }
}
BENCHMARK(BM_PhysicsStepLargeLevel);

void BM_OverlapSphereAmong400(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Runtime runtime;
  MakeLevel();
  runtime.Step(0.02);
  std::vector<engine::Collider*> found;
  engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
  int i = 0;
  size_t total = 0;
  for (auto _ : state) {
    ++i;
    const Vector3 at(static_cast<float>((i * 7) % 80), 1.0f, static_cast<float>((i * 11) % 80));
    // The same vector is passed in for every query, in contrast to the benchmark below, which gets
    // a new list each time.
    world.OverlapSphereNonAlloc(at, 6.0f, found, 8192, engine::QueryTriggerInteraction::UseGlobal);
    total += found.size();
  }
  // Uses the sum of the hits, so that the query results count as needed.
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_OverlapSphereAmong400);

void BM_OverlapSphereAmong400ReturningAList(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::Runtime runtime;
  MakeLevel();
  runtime.Step(0.02);
  int i = 0;
  for (auto _ : state) {
    ++i;
    const Vector3 at(static_cast<float>((i * 7) % 80), 1.0f, static_cast<float>((i * 11) % 80));
    benchmark::DoNotOptimize(engine::Physics::OverlapSphere(at, 6.0f, 8192));
  }
}
BENCHMARK(BM_OverlapSphereAmong400ReturningAList);

}  // namespace
