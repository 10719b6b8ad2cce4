/*
 * Forwards naming, tags, messages and the transform to the owning object, and re-points handles
 * after a copy. The forwarding calls use the owner unchecked, so the component must be attached
 * first.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Transform.h"

namespace engine {

// The null base makes this the root of the type chain, which ends the walk in RemapReferences.
const TypeInfo& Component::StaticType() {
  static const TypeInfo info("Component", nullptr, std::nullopt, nullptr);
  return info;
}

Transform* Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::name() const {
  return gameObject_->name();
}
void Component::set_name(std::string name) {
  gameObject_->set_name(std::move(name));
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
void Component::set_tag(const std::string& tag) {
  gameObject_->set_tag(tag);
}
bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

// Walks from the actual class up through its bases, because each type's table is visited
// separately. Fields with no remap function are left as they are.
void Component::RemapReferences(const ReferenceMap& map) {
  Object* self = this;
  for (const TypeInfo* type = &GetType(); type != nullptr; type = type->base()) {
    for (const FieldTable::Field& field : type->fields().fields()) {
      if (field.remap) field.remap(self, map);
    }
  }
}

void Component::SendMessage(std::string_view name, SendMessageOptions options) const {
  gameObject_->SendMessage(name, options);
}

void Component::BroadcastMessage(std::string_view name, SendMessageOptions options) const {
  gameObject_->BroadcastMessage(name, options);
}

}  // namespace engine
