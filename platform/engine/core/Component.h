#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Message.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class ReferenceMap;
class Transform;

// A part of a scene object. The object owns it; it lives and dies with it.
class Component : public Object {
 public:
  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const { return StaticType(); }
  // A copy for `Instantiate`, or none for a class that cannot be copied.
  virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const override;
  void set_name(std::string name) override;
  const std::string& tag() const;
  void set_tag(const std::string& tag);
  bool CompareTag(std::string_view tag) const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  void SendMessage(std::string_view name,
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  template <typename T>
  void SendMessage(std::string_view name, T&& argument,
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void BroadcastMessage(std::string_view name,
                        SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  template <typename T>
  void BroadcastMessage(std::string_view name, T&& argument,
                        SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  // Called when the object is copied by `Instantiate`: `map` turns a handle
  // into the copied template into the matching handle into the copy. By default
  // every handle among the class's declared fields (and its bases') is re-pointed.
  // Called once a content file has set the declared fields: a class holds the
  // values to what its setters allow, since the file writes fields directly.
  virtual void OnFieldsRead() {}

  virtual void RemapReferences(const ReferenceMap& map);

 protected:
  Component() { AddKind(RuntimeKind::Component); }
  Component(const Component& other) : Object(other) {}

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine

#include "platform/engine/core/GameObject.h"
