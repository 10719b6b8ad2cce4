/*
 * Turns a press of Escape or Space into at most one action on whatever is on screen. Update looks
 * objects up by name or tag in a fixed order and stops at the first one present; buttons are
 * pressed by sending them the "Send" message.
 */
#include "game/ui/controls/BackButtonHandler.h"

#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"

namespace {

constexpr const char* kBackTag = "BackButton";

}  // namespace

engine::GameObject* BackButtonHandler::FindFirstChildActiveBackButton(engine::GameObject* go) {
  if (go == nullptr) return nullptr;
  engine::GameObject* found = nullptr;
  // Returning false ends the walk at the first tagged object. The visitor hands out const
  // references, hence the cast.
  go->VisitSubtree(false, [&](const engine::GameObject& each) {
    if (each.CompareTag(kBackTag)) found = const_cast<engine::GameObject*>(&each);
    return found == nullptr;
  });
  return found;
}

void BackButtonHandler::SendClick(engine::GameObject* go) {
  if (go != nullptr) go->SendMessage("Send", engine::SendMessageOptions::DontRequireReceiver);
}

void BackButtonHandler::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (!Input::GetKeyDown(KeyCode::Escape) && !Input::GetKeyDown(KeyCode::Space)) return;

  tutorial = engine::GameObject::Find("TutorialPanel");
  if (tutorial) return;

  popUp = engine::GameObject::Find("PopUp");
  if (popUp) {
    if (PopUpManager* popup = PopUpManager::instance.get()) popup->Dismiss();
    return;
  }

  forge = engine::GameObject::Find("ItemForge");
  about = engine::GameObject::Find("Panel_about");
  engine::GameObject* settings = engine::GameObject::Find("Panel_Settings");
  // The first panel present uses up the key even when it holds no back button, since SendClick
  // ignores null.
  for (engine::GameObject* panel : {forge.get(), about.get(), settings}) {
    if (panel == nullptr) continue;
    SendClick(FindFirstChildActiveBackButton(panel));
    return;
  }

  if (engine::GameObject* back = engine::GameObject::FindWithTag(kBackTag)) {
    SendClick(back);
    return;
  }

  pauseButton = engine::GameObject::Find("btnPause");
  // With the time scale at zero the game already stands still, so the pause button is not pressed.
  if (pauseButton && engine::Time::timeScale() != 0.0f) SendClick(pauseButton.get());
}

ENGINE_REGISTER_COMPONENT(BackButtonHandler);
