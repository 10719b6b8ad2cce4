/*
 * Keeps the first started holder across scene loads and gathers event parameters by key in its
 * map.
 */
#include "game/services/analytics/Flurry.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"

ENGINE_REGISTER_COMPONENT(Flurry);

namespace {

const engine::StaticsRegistration kReset{"Flurry", [] { Flurry::instance = nullptr; }};

}  // namespace

void Flurry::Start() {
  // A later holder stops here: it stays an ordinary object of its scene and never replaces the
  // shared one.
  if (instance) return;
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void Flurry::AddData(const std::string& key, const std::string& parameter) {
  DataToSend[key] = parameter;
}

void Flurry::SendData(const std::string& eventName) {
  (void)eventName;
}
