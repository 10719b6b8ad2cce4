#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"

// The top of a user interface in the object tree. Its virtual screen of
// `manualWidth` by `manualHeight` units, centred on the root, is what anchors
// below it place themselves in.
class UIRoot : public engine::Behaviour {
  ENGINE_COMPONENT(UIRoot, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  int32_t manualWidth = 1280;
  int32_t manualHeight = 720;

  // Every enabled root, in the order they were enabled.
  static const std::vector<UIRoot*>& list();
  // The root above a component's object, or none.
  static UIRoot* Find(const engine::Component& component);

  void OnEnable() override;
  void OnDisable() override;
};
