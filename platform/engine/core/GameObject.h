#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/ObjectCast.h"
#include "platform/engine/core/Ref.h"

namespace engine {

class Scene;
class SceneData;
class Transform;
struct Vector3;
struct Quaternion;

// A scene object: a name, a tag, a layer, an active flag, an ordered list of
// components (the transform first) and an ordered list of children. A scene owns
// its root objects; an object owns its components and children.
class GameObject final : public Object {
 public:
  // Makes an active object at the root of the active scene.
  static GameObject* Create(std::string name = "New Game Object");

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene scene() const;

  const std::string& tag() const { return tag_; }
  // An undefined tag is an error; the object keeps its tag.
  void set_tag(const std::string& tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int32_t layer() const { return layer_; }
  void set_layer(int32_t layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // True once a destroy without delay is queued for this object or a parent:
  // look-ups by name, tag and type pass over it until it is gone.
  bool destroyPending() const;
  void SetActive(bool active);

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = ObjectCast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = ObjectCast<T>(c.get())) found.push_back(t);
    }
    return found;
  }
  // This object and its descendants, depth first; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& go) {
      if (found == nullptr) found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&](const GameObject& go) {
      for (T* t : go.GetComponents<T>()) found.push_back(t);
      return true;
    });
    return found;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go != nullptr; go = go->parent_) {
      if (go->activeInHierarchy()) {
        if (T* t = go->GetComponent<T>()) return t;
      }
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // Named messages: every component of this one active object that lists the
  // handler, in component order.
  void SendMessage(std::string_view name,
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  template <typename T>
  void SendMessage(std::string_view name, T&& argument,
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) {
    Send(name, MessageArg::Of(argument), options, Reach::Self);
  }
  // The same on this object and all its active descendants.
  void BroadcastMessage(std::string_view name,
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);
  template <typename T>
  void BroadcastMessage(std::string_view name, T&& argument,
                        SendMessageOptions options = SendMessageOptions::RequireReceiver) {
    Send(name, MessageArg::Of(argument), options, Reach::Descendants);
  }
  // The same on this object and its ancestors.
  void SendMessageUpwards(std::string_view name,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
  template <typename T>
  void SendMessageUpwards(std::string_view name, T&& argument,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) {
    Send(name, MessageArg::Of(argument), options, Reach::Ancestors);
  }

  // Look-ups see active objects only, in creation order. A name with slashes is
  // a path from a root object.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  enum class Reach { Self, Descendants, Ancestors };
  void Send(std::string_view name, const MessageArg& argument, SendMessageOptions options,
            Reach reach);

  // Visits this object and its descendants depth first while `visit` returns true.
  template <typename Visit>
  bool VisitSubtree(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (const auto& child : children_) {
      if (!child->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
  }

 private:
  friend class Runtime;
  friend class Transform;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);

  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool activeSelf_ = true;
  bool destroying_ = false;
  bool destroyQueued_ = false;
  // A destroy without delay is queued: look-ups no longer see it or its children.
  bool destroyDue_ = false;
  GameObject* parent_ = nullptr;
  SceneData* scene_ = nullptr;  // for root objects
  size_t listIndex_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Copies an object and its subtree into the scene; the copy's creation and
// enable hooks run inside the call, after its pose is set.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

// The first active object's component of type T, in creation order, or none.
template <typename T>
T* FindObjectOfType();
template <typename T>
std::vector<T*> FindObjectsOfType();

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <typename T>
void Component::SendMessage(std::string_view name, T&& argument, SendMessageOptions options) const {
  gameObject_->SendMessage(name, std::forward<T>(argument), options);
}
template <typename T>
void Component::BroadcastMessage(std::string_view name, T&& argument,
                                 SendMessageOptions options) const {
  gameObject_->BroadcastMessage(name, std::forward<T>(argument), options);
}

}  // namespace engine
