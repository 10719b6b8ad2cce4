#pragma once

#include <string>
#include <unordered_map>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

// The analytics event holder on the object "Analytics": it gathers the
// parameters of the next event; this version sends nothing.
class Flurry : public engine::Behaviour {
  ENGINE_COMPONENT(Flurry, engine::Behaviour)

 public:
  // The first holder that started; it is kept across scene loads.
  static inline engine::Ref<Flurry> instance;

  // The parameters of the next event; a later value of a key replaces the earlier.
  std::unordered_map<std::string, std::string> DataToSend;

  void AddData(const std::string& key, const std::string& parameter);
  void SendData(const std::string& eventName);

  void Start() override;
};
