#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Object;

// The table behind handles: a slot per live object, with the serial of the
// object that holds it. Serials are never reused within a process.
class ObjectHandles {
 public:
  static Object* Resolve(uint32_t index, uint64_t serial) {
    const std::vector<Slot>& slots = Slots();
    if (index >= slots.size() || serial == 0) return nullptr;
    const Slot& slot = slots[index];
    return slot.serial == serial ? slot.object : nullptr;
  }

 private:
  friend class Object;
  friend class Runtime;
  struct Slot {
    Object* object = nullptr;
    uint64_t serial = 0;
  };
  static std::vector<Slot>& Slots();
  static void Register(Object* object);
  static void Unregister(Object* object);
};

// The root of everything the runtime tracks by handle: scene objects and their
// components. Serials count up in creation order.
class Object {
 public:
  virtual ~Object();

  virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }

  uint32_t handleIndex() const { return handleIndex_; }
  uint64_t handleSerial() const { return serial_; }
  // A number unique to this object in the process, growing in creation order.
  int64_t GetInstanceID() const { return static_cast<int64_t>(serial_); }

  // Destroys the object at the end of the frame (or after `delay` scaled
  // seconds); until then it still answers and is still found.
  static void Destroy(Object* object, float delay = 0.0f);
  static void DestroyImmediate(Object* object);
  // Keeps a root object (or the root of a component's object) across single scene loads.
  static void DontDestroyOnLoad(Object* object);

  // The runtime's own classes an object belongs to, fixed when it is made, so
  // the runtime tells them apart without asking the language's type system.
  enum class RuntimeKind : uint8_t { GameObject = 1, Component = 2, Behaviour = 4, Transform = 8 };
  bool IsKind(RuntimeKind kind) const { return (kind_ & static_cast<uint8_t>(kind)) != 0; }

 protected:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  void AddKind(RuntimeKind kind) {
    kind_ = static_cast<uint8_t>(kind_ | static_cast<uint8_t>(kind));
  }

  std::string name_;

 private:
  friend class ObjectHandles;
  friend class Runtime;
  uint32_t handleIndex_ = 0;
  uint64_t serial_ = 0;
  uint8_t kind_ = 0;
};

}  // namespace engine
