/*
 * Looks for panels by walking up the object tree, both to find a component's panel and to combine
 * alphas.
 */
#include "platform/widgets/UIPanel.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"

void UIPanel::set_alpha(float alpha) {
  alpha_ = engine::Mathf::Clamp01(alpha);
}

float UIPanel::finalAlpha() const {
  float result = alpha_;
  for (const engine::GameObject* go = gameObject()->parent(); go != nullptr; go = go->parent()) {
    // The nearest panel's result already covers those above it, so the walk ends here: alphas 0.5,
    // 0.8 and 0.5 give 0.2.
    if (auto* panel = go->GetComponent<UIPanel>()) return result * panel->finalAlpha();
  }
  return result;
}

UIPanel* UIPanel::Find(const engine::Component& component) {
  // Starts on the component's own object, whereas finalAlpha starts on the parent.
  for (const engine::GameObject* go = component.gameObject(); go != nullptr; go = go->parent()) {
    if (auto* panel = go->GetComponent<UIPanel>()) return panel;
  }
  return nullptr;
}

void UIPanel::DeclareFields(engine::FieldTable& fields) {
  fields.Add("alpha", &UIPanel::alpha_);
  fields.Add("depth", &UIPanel::depth_);
}

ENGINE_REGISTER_COMPONENT(UIPanel);
