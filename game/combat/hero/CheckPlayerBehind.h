/*
 * Declares a behaviour that answers colliders entering and leaving its trigger, with the
 * renderers, counter and flag stored per piece. The two materials and the hero come from static
 * functions instead, so they are not tied to one piece.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/media/Material.h"

namespace engine {
class Renderer;
}

// A dungeon piece that can hide the hero: while anything is in its trigger, its
// renderers show the see-through atlas.
class CheckPlayerBehind : public engine::Behaviour {
  ENGINE_COMPONENT(CheckPlayerBehind, engine::Behaviour)

 public:
  static inline const char* const kTransparentPath = "Artwork/dungeon/Materials/atlas_transparent";
  static inline const char* const kRegularPath = "Artwork/dungeon/Materials/atlas";

  CheckPlayerBehind() = default;
  CheckPlayerBehind(const CheckPlayerBehind&) = default;

  std::vector<engine::Ref<engine::Renderer>> renderers;
  int32_t i = 0;
  int32_t itemsBehind = 0;
  bool transparent = false;
  // Returns a non-const reference, so a caller can replace the shared pointer itself and not just
  // read the material behind it.
  static std::shared_ptr<engine::Material>& transMaterial();
  static std::shared_ptr<engine::Material>& regMaterial();
  static engine::GameObject* thePlayer();

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  void Give(const std::shared_ptr<engine::Material>& material);
};
