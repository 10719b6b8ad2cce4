#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"

namespace engine_test {

// The hooks every probe has called, across all probes, as "name.Hook".
std::vector<std::string>& Journal();

// A behaviour that writes each hook it receives to the journal.
class Probe : public engine::Behaviour {
  ENGINE_COMPONENT(Probe, engine::Behaviour)

 public:
  Probe() = default;
  explicit Probe(std::string label) : label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGUI() override { Note("OnGUI"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  const std::string& label() const { return label_.empty() ? name() : label_; }

 protected:
  void Note(const std::string& hook) { Journal().push_back(label() + "." + hook); }

 private:
  std::string label_;
};

}  // namespace engine_test
