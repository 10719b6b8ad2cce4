#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Statics.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Turns the engine's named axes, buttons and the mouse into events, so that
// components subscribe to the one handler of the scene instead of polling.
class CrossInputHandler : public engine::Behaviour {
  ENGINE_COMPONENT(CrossInputHandler, engine::Behaviour)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Tools/Cross Input Handler";

  // A press no later than this after the previous single press is a double tap.
  static constexpr float m_doubleTapMinDelay = 0.2f;
  // A press held at most this long is a tap.
  static constexpr float m_tapMinDelay = 0.05f;
  // An axis counts as pressed from this absolute value.
  static constexpr float m_minAxisInput = 0.1f;

  // One named input: its state and what it raises.
  struct InputActions {
    float tapTime = 0.0f;  // game time of the last single press
    bool pressed = false;
    float tapDuration = 0.0f;  // scaled time held

    base::Event<> onPress;
    base::Event<> onDoubleTap;
    base::Event<> onRelease;
    base::Event<> OnTap;
    base::Event<> OnHold;  // every frame while down, the first included
    base::Event<float> onAxis;

    // Buttons pass 0, which raises no axis event.
    void FireOnDown(float axisInput);
    void FireOnRelease();
  };

  struct MouseActions {
    bool rightMB = false;
    bool leftMB = false;

    base::Event<float, float> onMouseAxis;
    base::Event<int32_t> onPress;  // 0 left, 1 right
    base::Event<int32_t> onRelease;

    void FireOnDown(int32_t button);
    void FireOnRelease(int32_t button);
    void FireOnAxis(float x, float y);
  };

  // The handler in use, else the first one in the loaded scenes, else none.
  static CrossInputHandler* instance();

  bool m_rawAxis = true;
  MouseActions m_mouse;
  InputActions m_axis_hor;
  InputActions m_axis_ver;
  InputActions m_fire1;
  InputActions m_fire2;
  InputActions m_fire3;
  InputActions m_jump;
  InputActions m_submit;
  InputActions m_cancel;

  void Awake() override;
  void Update() override;

  static void DeclareFields(engine::FieldTable& fields);

 private:
  static void ReadAxis(std::string_view name, bool raw, InputActions& actions);
  static void ReadButton(std::string_view name, InputActions& actions);

  inline static engine::Ref<CrossInputHandler> m_instance;
  static const engine::StaticsRegistration kReset;
};

}  // namespace Brumel
