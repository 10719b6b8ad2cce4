/*
 * Gives each Object a table slot and a serial when it is constructed and takes them back when it
 * is destroyed. A handle resolves only while the serial in its slot matches its own, which lets
 * slots be reused. Destruction requests go on to the Runtime.
 */
#include "platform/engine/core/Object.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Runtime.h"

namespace engine {

namespace {

// Starts at 1 because serial 0 marks an object or handle without a registration.
uint64_t g_nextSerial = 1;
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

}  // namespace

std::vector<ObjectHandles::Slot>& ObjectHandles::Slots() {
  // Slot 0 stays empty so that a default handle never resolves.
  static std::vector<Slot> slots(1);
  return slots;
}

void ObjectHandles::Register(Object* object) {
  std::vector<Slot>& slots = Slots();
  uint32_t index;
  if (!FreeSlots().empty()) {
    // The slot freed last is reused first. If serial 7 held slot 3 and serial 9 takes it over, a
    // handle with 3 and 7 no longer matches and resolves to none.
    index = FreeSlots().back();
    FreeSlots().pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  object->handleIndex_ = index;
  object->serial_ = g_nextSerial++;
  slots[index] = {object, object->serial_};
}

void ObjectHandles::Unregister(Object* object) {
  // Makes a second call harmless; otherwise the slot would enter the free list twice and two
  // objects could share it.
  if (object->serial_ == 0) return;
  Slots()[object->handleIndex_] = {};
  FreeSlots().push_back(object->handleIndex_);
  object->serial_ = 0;
}

Object::Object() {
  ObjectHandles::Register(this);
}

// A copy is a new object with a handle of its own.
Object::Object(const Object& other) : name_(other.name_), kind_(other.kind_) {
  ObjectHandles::Register(this);
}

Object::~Object() {
  ObjectHandles::Unregister(this);
}

void Object::Destroy(Object* object, float delay) {
  Runtime::Current().Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  Runtime::Current().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (object == nullptr) return;
  GameObject* go = ObjectCast<GameObject>(object);
  if (go == nullptr) {
    // A component stands for the object it sits on.
    if (auto* component = ObjectCast<Component>(object)) go = component->gameObject();
  }
  if (go != nullptr) Runtime::Current().DontDestroyOnLoad(*go);
}

}  // namespace engine
