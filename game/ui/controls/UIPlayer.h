#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/GameObject.h"

// The interface as a player meets it: objects by slash path from a root of a
// loaded scene (names may hold blanks, as in "_Main Camera"), presses that land
// only where a finger could land, the back key, and what labels and the popup
// read. Tests and scripted runs share it, so that both judge a press alike.
class UIPlayer {
 public:
  // The object at the path, inactive ones included; none when no object has it.
  static engine::GameObject* Find(std::string_view path);

  // Why a press on the object at the path could not land, or "" when it can:
  // "not found", "inactive in the hierarchy", "no enabled collider or button",
  // or "under the active PopUp" / "under the active TutorialPanel" for an object
  // outside an overlay that covers the screen.
  static std::string WhyNotPressable(std::string_view path);

  // A touch down and up on the object, through the toolkit. Returns the reason
  // it could not land ("" when it did); nothing happens then.
  static std::string Press(std::string_view path);

  // A tap of the device's back key; the game sees it in the next frame.
  static void Back();

  // The text the label at the path shows, colour codes removed; "" without a label.
  static std::string Text(std::string_view path);
  // Whether the object at the path is active in the hierarchy.
  static bool Shown(std::string_view path);

  // What the popup shows: title, message and the widgets visible besides them,
  // by their names on the popup (such as "confirmationButtonCenter").
  struct PopupView {
    std::string title;
    std::string message;
    std::vector<std::string> visible;
    // The amount on the buy-gold or buy-gems button, when one shows.
    std::string amount;
    bool operator==(const PopupView&) const = default;
  };
  // None while no popup is on screen.
  static std::optional<PopupView> Popup();
  // One line: title | message | the visible widgets, comma-separated.
  static std::string Describe(const PopupView& view);
};
