/*
 * Times a 50-object template, written as JSON into a temporary data folder, in two ways. One
 * benchmark loads and copies it in a new runtime each iteration; the other loads it once and times
 * the copying alone. Both need the Folder object to exist before the load, since it writes the
 * template and redirects the data path.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"

namespace bench_content {

// Gives the template four kinds of field to fill: a number, a string, a vector and an object
// handle. The names declared here must match the JSON keys written by FiftyObjects.
class Node : public engine::Behaviour {
  ENGINE_COMPONENT(Node, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("speed", &Node::speed);
    fields.Add("label", &Node::label);
    fields.Add("offset", &Node::offset);
    fields.Add("next", &Node::next);
  }
  float speed = 0.0f;
  std::string label;
  engine::Vector3 offset;
  engine::Ref<engine::GameObject> next;
};

}  // namespace bench_content

ENGINE_REGISTER_COMPONENT(bench_content::Node);

namespace {

// A root with 7 children of 6 grandchildren each: 50 objects, each with a
// component whose handle names the next object.
std::string FiftyObjects() {
  auto node = [](const std::string& next) {
    // The raw string ends inside an open quote; the handle path and the closing quote complete it.
    return R"({"type": "Node", "speed": 1.5, "label": "node", "offset": [1, 2, 3], "next": ")" +
           next + "\"}";
  };
  std::string children;
  for (int i = 0; i < 7; ++i) {
    std::string grand;
    for (int j = 0; j < 6; ++j) {
      if (j > 0) grand += ",";
      // All six grandchildren point back at their own parent: those under c2 name "root/c2".
      grand += R"({"name": "g)" + std::to_string(j) +
               R"(", "position": [0, 1, 0], "components": [)" + node("root/c" + std::to_string(i)) +
               "]}";
    }
    if (i > 0) children += ",";
    // Each child points at the first grandchild of the next one, and the remainder wraps the last
    // round: c6 names "root/c0/g0".
    children += R"({"name": "c)" + std::to_string(i) + R"(", "components": [)" +
                node("root/c" + std::to_string((i + 1) % 7) + "/g0") + R"(], "children": [)" +
                grand + "]}";
  }
  return R"({"name": "root", "components": [)" + node("root/c0") + R"(], "children": [)" +
         children + "]}";
}

class Folder {
 public:
  // The old data path is saved before anything changes, so the destructor can put it back.
  Folder() : previous_(engine::Application::dataPath()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "dungeon-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, which afterwards
    // holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::filesystem::create_directories(path_ + "/Resources/Prefabs");
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load can read it.
    std::ofstream(path_ + "/Resources/Prefabs/fifty.json") << FiftyObjects();
    std::ofstream(path_ + "/project.json") << "{}";
    engine::Application::set_dataPath(path_);
    engine::Debug::SetEcho(false);
  }
  ~Folder() {
    engine::Application::set_dataPath(previous_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::string previous_;
  std::string path_;
};

// The runtime is created and torn down while timing is paused, leaving the load and the copy in
// the measurement.
void BM_LoadAndInstantiateTemplateOf50Objects(benchmark::State& state) {
  Folder folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<engine::Runtime>();
    state.ResumeTiming();
    engine::GameObject* original = engine::Resources::Load("Prefabs/fifty");
    engine::GameObject* copy =
        engine::Instantiate(*original, engine::Vector3(1, 0, 0), engine::Quaternion::identity());
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    if (original == nullptr) state.SkipWithError("the template did not load");
    // The runtime is destroyed before the statics are reset, and both happen before the next
    // iteration creates its own runtime.
    runtime.reset();
    engine::Statics::ResetAll();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAndInstantiateTemplateOf50Objects)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplateOf50Objects(benchmark::State& state) {
  Folder folder;
  engine::Runtime runtime;
  engine::GameObject* original = engine::Resources::Load("Prefabs/fifty");
  if (original == nullptr) {
    state.SkipWithError("the template did not load");
    return;
  }
  for (auto _ : state) {
    engine::GameObject* copy =
        engine::Instantiate(*original, engine::Vector3(1, 0, 0), engine::Quaternion::identity());
    benchmark::DoNotOptimize(copy);
    // Removing the copy stays untimed and keeps copies from piling up across iterations.
    state.PauseTiming();
    engine::Object::DestroyImmediate(copy);
    runtime.Step(0.0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplateOf50Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
