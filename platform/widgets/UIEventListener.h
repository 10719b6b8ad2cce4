#pragma once

#include "platform/base/Event.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector2.h"

// Lets code listen to the touches of any object: add listeners to the events of
// `UIEventListener::Get(object)`. Each listener gets the touched object.
class UIEventListener : public engine::Behaviour {
  ENGINE_COMPONENT(UIEventListener, engine::Behaviour)

 public:
  UIEventListener() = default;
  UIEventListener(const UIEventListener&) = default;

  base::Event<engine::GameObject*> onClick;
  base::Event<engine::GameObject*> onDoubleClick;
  base::Event<engine::GameObject*, bool> onPress;
  base::Event<engine::GameObject*, bool> onHover;
  base::Event<engine::GameObject*, engine::Vector2> onDrag;

  // The object's listener, added when it has none.
  static UIEventListener* Get(engine::GameObject* go);

  static void DeclareMessages(engine::MessageTable& table);
  void OnClick();
  void OnDoubleClick();
  void OnPress(bool isDown);
  void OnHover(bool isOver);
  void OnDrag(engine::Vector2 delta);
};
