/*
 * Times three engine operations: a frame over 1000 objects, a message sent by name, and a routine
 * started and finished. The components do next to no work, so the figures reflect the engine's own
 * cost. Each benchmark creates its runtime before any object.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Runtime.h"

namespace {

// Carries both kinds of per-frame work: an empty Update and a routine that waits for the next
// frame forever.
class Ticker : public engine::Behaviour {
  ENGINE_COMPONENT(Ticker, engine::Behaviour)

 public:
  void Update() override {}
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame{};
  }
};

class Answers : public engine::Behaviour {
  ENGINE_COMPONENT(Answers, engine::Behaviour)

 public:
  // Binds the names that SendMessage uses to the handlers.
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"Hit", &Answers::Hit}, {"Other", &Answers::Other}});
  }
  void Hit(float damage) { total += damage; }
  void Other() {}
  float total = 0.0f;
};

// Declares no messages, so it stands for components that do not answer.
class Silent : public engine::Behaviour {
  ENGINE_COMPONENT(Silent, engine::Behaviour)
};

// The co_return makes this a coroutine; it finishes without ever waiting.
engine::Routine Quick() {
  co_return;
}

void BM_FrameOf1000Objects(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < 1000; ++i) {
    auto* ticker = engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    ticker->StartCoroutine(ticker->Loop());
  }
  // Runs the first frame outside the measurement.
  runtime.Step(0.001);
  for (auto _ : state) runtime.Step(0.001);  // no physics step in a millisecond frame
}
BENCHMARK(BM_FrameOf1000Objects);

void BM_SendMessageFiveComponentsTwoAnswer(benchmark::State& state) {
  engine::Runtime runtime;
  engine::GameObject* go = engine::GameObject::Create("enemy");
  go->AddComponent<Silent>();
  go->AddComponent<Answers>();
  go->AddComponent<Silent>();
  go->AddComponent<Answers>();
  for (auto _ : state) go->SendMessage("Hit", 1.0f);
}
BENCHMARK(BM_SendMessageFiveComponentsTwoAnswer);

void BM_StartAndFinishARoutine(benchmark::State& state) {
  engine::Runtime runtime;
  auto* host = engine::GameObject::Create("host")->AddComponent<Silent>();
  int n = 0;
  for (auto _ : state) {
    host->StartCoroutine(Quick());
    // This step falls inside the timing, so its cost is spread over 1024 starts.
    if (++n % 1024 == 0) runtime.Step(0.001);  // lets the finished ones be swept
  }
}
BENCHMARK(BM_StartAndFinishARoutine);

}  // namespace
