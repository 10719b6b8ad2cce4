#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/widgets/UILabel.h"

// Small look-ups and writes the screens make on their scene parts, each
// tolerant of a part the scene lacks.
namespace ChildWidgets {

// The object at `path` below `root` (inactive ones too), or none.
inline engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  engine::Transform* child = root->transform()->Find(path);
  return child == nullptr ? nullptr : child->gameObject();
}

// The component of the object at `path` below `root`, or none.
template <typename T>
T* ChildComponent(engine::GameObject* root, std::string_view path) {
  engine::GameObject* child = Child(root, path);
  return child == nullptr ? nullptr : child->GetComponent<T>();
}

inline void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
  if (UILabel* found = label.get()) found->set_text(text);
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* found = object.get()) found->SetActive(active);
}

}  // namespace ChildWidgets
