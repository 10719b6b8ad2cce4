/*
 * Implements the object side of the scene tree: state changes are handed to the current Runtime,
 * while questions about activity or a queued destroy are answered here by walking parent_ up to
 * the root. The look-ups pass a lambda to the Runtime's visit of active objects; it returns true
 * to go on and false once it has its match. The pointers they return do not own anything, since a
 * scene or a parent object holds each object.
 */
#include "platform/engine/core/GameObject.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) {
  // ObjectCast<GameObject> tests this kind bit, so without it the object would not be recognised
  // as a GameObject.
  AddKind(RuntimeKind::GameObject);
  name_ = std::move(name);
}

GameObject::~GameObject() {
  // Children and components go first, while their object is still whole.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name) {
  return Runtime::Current().CreateObject(std::move(name), nullptr);
}

Scene GameObject::scene() const {
  SceneData* scene = Runtime::SceneOf(*this);
  return scene != nullptr ? Scene(scene->id) : Scene();
}

void GameObject::set_tag(const std::string& tag) {
  if (!Runtime::Current().TagDefined(tag)) {
    Debug::LogError("Tag: " + tag + " is not defined.", this);
    return;
  }
  tag_ = tag;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* go = this; go != nullptr; go = go->parent_) {
    // One inactive link is enough: with root on, middle off and leaf on, the leaf is inactive
    // although its own flag is set.
    if (!go->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  Runtime::Current().SetActive(*this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Runtime::Current().AttachComponent(*this, std::move(component));
}

void GameObject::Send(std::string_view name, const MessageArg& argument, SendMessageOptions options,
                      Reach reach) {
  Runtime::Current().Deliver(*this, name, argument, options, reach);
}

void GameObject::SendMessage(std::string_view name, SendMessageOptions options) {
  // The empty argument suits handlers without a parameter; one built from a member that takes a
  // parameter answers WrongArgument.
  Send(name, MessageArg(), options, Reach::Self);
}

void GameObject::BroadcastMessage(std::string_view name, SendMessageOptions options) {
  Send(name, MessageArg(), options, Reach::Descendants);
}

void GameObject::SendMessageUpwards(std::string_view name, SendMessageOptions options) {
  Send(name, MessageArg(), options, Reach::Ancestors);
}

bool GameObject::destroyPending() const {
  for (const GameObject* go = this; go != nullptr; go = go->parent_) {
    // The flag on one object covers its whole subtree, so it need not be copied to the children.
    if (go->destroyDue_) return true;
  }
  return false;
}

GameObject* GameObject::Find(std::string_view name) {
  const size_t slash = name.find('/');
  GameObject* found = nullptr;
  if (slash == std::string_view::npos) {
    Runtime::Current().ForEachActiveObject([&](GameObject& go) {
      if (go.name() == name) found = &go;
      return found == nullptr;
    });
    return found;
  }
  // A path: its first name is a root when it starts with "/", else any object.
  const bool fromRoot = slash == 0;
  std::string_view rest = fromRoot ? name.substr(1) : name;
  const size_t next = rest.find('/');
  const std::string_view first = rest.substr(0, next);
  // "/A/B/C" gives first "A" and tail "B/C", and A must have no parent. "A/B" gives "A" and "B",
  // and A may sit at any depth. "/A" leaves the tail empty, so the target is A itself.
  const std::string_view tail =
      next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
  Runtime::Current().ForEachActiveObject([&](GameObject& go) {
    if (go.name() != first || (fromRoot && go.parent() != nullptr)) return true;
    Transform* target = tail.empty() ? go.transform() : go.transform()->Find(tail);
    // The visit vouches for the starting object only; the target below it can be switched off. On
    // a miss the visit goes on, so a later object of the same first name may still match.
    if (target != nullptr && target->gameObject()->activeInHierarchy())
      found = target->gameObject();
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Runtime::Current().ForEachActiveObject([&](GameObject& go) {
    if (go.tag_ == tag) found = &go;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  Runtime::Current().ForEachActiveObject([&](GameObject& go) {
    if (go.tag_ == tag) found.push_back(&go);
    // Returning true each time keeps the visit going, so all matches are collected; with none the
    // vector is empty.
    return true;
  });
  return found;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return Runtime::Current().Instantiate(original,
                                        parent != nullptr ? parent->gameObject() : nullptr);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
  // The pose is applied through a callback that captures position and rotation by reference, so it
  // must run before this call returns.
  return Runtime::Current().Instantiate(
      original, parent != nullptr ? parent->gameObject() : nullptr, [&](GameObject& copy) {
        copy.transform()->set_position(position);
        copy.transform()->set_rotation(rotation);
      });
}

}  // namespace engine
