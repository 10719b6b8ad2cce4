/*
 * Keeps a shared list of enabled roots, which OnEnable and OnDisable maintain, and finds the root
 * a component belongs to by walking up the tree.
 */
#include "platform/widgets/UIRoot.h"

#include <algorithm>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"

namespace {

// Holds plain pointers that own nothing, so a root has to leave the list in OnDisable before it is
// destroyed.
std::vector<UIRoot*>& Roots() {
  static std::vector<UIRoot*> roots;
  return roots;
}

const engine::StaticsRegistration kReset{"UIRoot", [] { Roots().clear(); }};

}  // namespace

const std::vector<UIRoot*>& UIRoot::list() {
  return Roots();
}

UIRoot* UIRoot::Find(const engine::Component& component) {
  // A root on the component's own object counts too.
  for (const engine::GameObject* go = component.gameObject(); go != nullptr; go = go->parent()) {
    if (auto* root = go->GetComponent<UIRoot>()) return root;
  }
  return nullptr;
}

void UIRoot::OnEnable() {
  Roots().push_back(this);
}

void UIRoot::OnDisable() {
  std::erase(Roots(), this);
}

void UIRoot::DeclareFields(engine::FieldTable& fields) {
  fields.Add("manualWidth", &UIRoot::manualWidth);
  fields.Add("manualHeight", &UIRoot::manualHeight);
}

ENGINE_REGISTER_COMPONENT(UIRoot);
