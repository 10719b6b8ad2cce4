#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "utility/BrumelClass.h"
#include "utility/ObjectExtensions.h"
#include "utility/StaticInstance.h"
#include "utility/debug/TextStyle.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Shows the frame rate and frame time as a green line along the bottom of the
// screen, on "_FPSDisplay", which survives scene loads. Switched through the
// static properties.
class FPSDisplay final : public StaticInstance<FPSDisplay> {
  BRUMEL_CLASS(FPSDisplay, StaticController)
  BRUMEL_TYPE_NAME(FPSDisplay)

 public:
  // The behaviour that measures and shows.
  class FPSDisplayObject : public engine::Behaviour {
    ENGINE_COMPONENT(FPSDisplayObject, engine::Behaviour)

   public:
    FPSDisplayObject() = default;
    FPSDisplayObject(const FPSDisplayObject&) = default;

    float updateInterval() const { return m_interval; }
    void set_updateInterval(float seconds) { m_interval = seconds; }

    void Show(bool value);
    void Show(bool value, float interval);

    // What is shown, where and how.
    const std::string& text() const { return m_fps; }
    const engine::Rect& rect() const { return m_rect; }
    const TextStyle& style() const { return m_style; }
    float smoothedDeltaTime() const { return m_deltaTime; }

    void Update() override;

    static void DeclareFields(engine::FieldTable& fields);

   private:
    void UpdateDisplay();

    float m_interval = 0.21f;
    float m_delay = 0.0f;
    float m_deltaTime = 0.0f;
    std::string m_fps;
    engine::Rect m_rect;
    TextStyle m_style;
  };

  FPSDisplay() = default;

  // Whether the display object exists and is active; makes no object.
  static bool enabled();
  // False before anything was shown does nothing; true makes the display
  // object the first time. Either way it shows or hides with its interval.
  static void set_enabled(bool value);
  // 0 when there is no display object.
  static float updateInterval();
  static void set_updateInterval(float seconds);
  static void SetEnable(bool value, float interval);

  bool active() const;

 private:
  engine::Ref<FPSDisplayObject> m_current;
};

}  // namespace Brumel
