/*
 * Lets code use the interface by path under the limits a finger has. Press asks WhyNotPressable
 * first and clicks only when no reason comes back; both resolve the path through Find. Popup reads
 * the current popup into a plain value that can be compared, and Describe turns that value into
 * text. Nothing is cached here, so each call sees the scene as it stands.
 */
#include "game/ui/controls/UIPlayer.h"

#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIButtonMessage.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widgets.h"

namespace {

// The overlays that take every touch outside themselves while they show.
constexpr const char* kOverlays[] = {"PopUp", "TutorialPanel"};

// Climbs the parents from `go`, starting with itself, so an overlay's root counts as inside the
// overlay.
bool IsWithin(const engine::GameObject& go, const engine::GameObject& root) {
  for (const engine::GameObject* at = &go; at != nullptr; at = at->parent()) {
    if (at == &root) return true;
  }
  return false;
}

// A finger lands on a collider; an object without one lands on its button.
bool TakesTouches(const engine::GameObject& go) {
  // Colliders decide alone when there are some: if all are disabled the answer is no, even with an
  // enabled UIButton on the same object.
  const std::vector<engine::Collider*> colliders = go.GetComponents<engine::Collider>();
  if (!colliders.empty()) {
    for (const engine::Collider* collider : colliders) {
      if (collider->enabled()) return UICamera::AcceptsTouches(&go);
    }
    return false;
  }
  for (const UIButton* button : go.GetComponents<UIButton>()) {
    if (button->isEnabled()) return true;
  }
  return false;
}

// Two overloads, as the popup refers to some parts by widget and to others by object. An unbound
// reference counts as not shown.
template <typename W>
void AddIfShown(std::vector<std::string>& visible, const char* name, const engine::Ref<W>& w) {
  const W* widget = w.get();
  if (widget != nullptr && widget->gameObject()->activeInHierarchy()) visible.emplace_back(name);
}
void AddIfShown(std::vector<std::string>& visible, const char* name,
                const engine::Ref<engine::GameObject>& go) {
  if (go.get() != nullptr && go->activeInHierarchy()) visible.emplace_back(name);
}

std::string LabelText(const engine::Ref<UILabel>& label) {
  return label.get() != nullptr ? label->processedText() : std::string();
}

}  // namespace

// Splits at the first slash: "_Main Camera/Panel/Close" looks for a root "_Main Camera" and then
// for "Panel/Close" below it. A path without a slash, or with nothing after it, gives the root
// itself. Roots may share a name, so a root that lacks the rest does not end the search.
engine::GameObject* UIPlayer::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (int32_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
      if (root->name() != rootName) continue;
      if (rest.empty()) return root;
      if (engine::Transform* found = root->transform()->Find(rest)) return found->gameObject();
    }
  }
  return nullptr;
}

std::string UIPlayer::WhyNotPressable(std::string_view path) {
  const engine::GameObject* go = Find(path);
  if (go == nullptr) return "not found";
  if (!go->activeInHierarchy()) return "inactive in the hierarchy";
  if (!TakesTouches(*go)) return "no enabled collider or button";
  // Each overlay is tested separately. With both up, a button inside PopUp passes the first test
  // but is still refused as under TutorialPanel.
  for (const char* overlay : kOverlays) {
    const engine::GameObject* cover = engine::GameObject::Find(overlay);
    if (cover != nullptr && !IsWithin(*go, *cover))
      return std::string("under the active ") + overlay;
  }
  return {};
}

std::string UIPlayer::Press(std::string_view path) {
  std::string why = WhyNotPressable(path);
  // An empty reason implies that Find succeeded, so the click gets an object.
  if (why.empty()) Widgets::Click(Find(path));
  return why;
}

void UIPlayer::Back() {
  // A tap: down and up before the next frame, which sees both.
  engine::Input::SimulateKeyDown(engine::KeyCode::Escape);
  engine::Input::SimulateKeyUp(engine::KeyCode::Escape);
}

std::string UIPlayer::Text(std::string_view path) {
  return Widgets::Text(Find(path));
}

bool UIPlayer::Shown(std::string_view path) {
  const engine::GameObject* go = Find(path);
  return go != nullptr && go->activeInHierarchy();
}

std::optional<UIPlayer::PopupView> UIPlayer::Popup() {
  const PopUpManager* popup = PopUpManager::instance.get();
  // The flag and the active state are both needed: `inScreen` can be set while a parent of the
  // popup is inactive.
  if (popup == nullptr || !popup->inScreen || !popup->gameObject()->activeInHierarchy()) {
    return std::nullopt;
  }
  PopupView view{LabelText(popup->title), LabelText(popup->message), {}, {}};
  auto& v = view.visible;
  // The order of these calls is the order in `visible`. Comparing two views compares that order
  // too, so it must stay fixed for equal popups to be equal.
  AddIfShown(v, "confirmationButton", popup->confirmationButton);
  AddIfShown(v, "confirmationButtonCenter", popup->confirmationButtonCenter);
  AddIfShown(v, "cancelButton", popup->cancelButton);
  AddIfShown(v, "freeGoldButton", popup->freeGoldButton);
  AddIfShown(v, "freeGemsButton", popup->freeGemsButton);
  AddIfShown(v, "buyGoldButton", popup->buyGoldButton);
  AddIfShown(v, "buyGemsButton", popup->buyGemsButton);
  AddIfShown(v, "challengeBox", popup->challengeBox);
  AddIfShown(v, "challengeObjectiveLabel", popup->challengeObjectiveLabel);
  AddIfShown(v, "starterPackBox", popup->starterPackBox);
  AddIfShown(v, "ratingHero", popup->ratingHero);
  // The label is read only while its button shows, since it keeps the text of an earlier offer.
  // Gold is tested first.
  if (popup->buyGoldButton.get() != nullptr &&
      popup->buyGoldButton->gameObject()->activeInHierarchy()) {
    view.amount = LabelText(popup->buyGoldLabel);
  } else if (popup->buyGemsButton.get() != nullptr &&
             popup->buyGemsButton->gameObject()->activeInHierarchy()) {
    view.amount = LabelText(popup->buyGemsLabel);
  }
  return view;
}

// Title "Shop", message "More gold?", a cancel and a buy-gold button and the amount "+ 500" give
// "Shop | More gold? | cancelButton, buyGoldButton (+ 500)".
std::string UIPlayer::Describe(const PopupView& view) {
  std::string line = view.title + " | " + view.message + " |";
  for (size_t i = 0; i < view.visible.size(); ++i) line += (i == 0 ? " " : ", ") + view.visible[i];
  if (!view.amount.empty()) line += " (" + view.amount + ")";
  return line;
}
