#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Rect.h"

// A viewer of an interface skin: each frame it lays out a window over the
// screen with one toggle per style of the skin. Nothing draws it here; the
// layout is kept for whoever does.
class ShowSkin : public engine::Behaviour {
  ENGINE_COMPONENT(ShowSkin, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  // What the viewer needs of a skin: its name, its styles' names, and the
  // padding of its window style.
  struct Skin {
    std::string name;
    std::vector<std::string> styles;
    int32_t windowPaddingLeft = 0;
    int32_t windowPaddingRight = 0;
    int32_t windowPaddingTop = 0;
    static void DeclareFields(engine::FieldTable& fields);
  };

  struct Toggle {
    std::string text;  // the style's name in capitals
    engine::Rect rect;
    bool operator==(const Toggle&) const = default;
  };

  Skin skin;
  std::string testIcon;
  bool testBool = false;
  int32_t elemWidth = 100;
  int32_t elemHeight = 30;

  // The last frame's window (titled with the skin's name) and toggles.
  const engine::Rect& window() const { return window_; }
  const std::vector<Toggle>& toggles() const { return toggles_; }

  void OnGUI() override;

 private:
  engine::Rect window_;
  std::vector<Toggle> toggles_;
};
