/*
 * Waits in a coroutine, then moves the object and switches off its whole hierarchy.
 */
#include "game/dungeon/flow/HideAfterLoad.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(HideAfterLoad);

namespace {

void DeactivateAll(engine::GameObject& go) {
  // Children are handled before their parent, so the component's own object goes inactive last.
  for (int32_t i = 0; i < go.transform()->childCount(); ++i) {
    DeactivateAll(*go.transform()->GetChild(i)->gameObject());
  }
  go.SetActive(false);
}

}  // namespace

void HideAfterLoad::DeclareFields(engine::FieldTable& fields) {
  fields.Add("waitTime", &HideAfterLoad::waitTime);
}

engine::Routine HideAfterLoad::Hide() {
  co_await engine::WaitForSeconds{waitTime};
  engine::Vector3 position = transform()->position();
  position.y -= 1000.0f;
  transform()->set_position(position);
  // Kept as the last step, since the coroutine belongs to the object being switched off.
  DeactivateAll(*gameObject());
}
