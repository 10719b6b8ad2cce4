#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Sizes the orthographic camera on its object so that art made for a native
// resolution is scaled uniformly to the screen.
class PixelPerfectCamera2D : public engine::Behaviour {
  ENGINE_COMPONENT(PixelPerfectCamera2D, engine::Behaviour)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Camera/2D Pixel Perfect Camera";

  // Which side of the screen the native resolution is fitted to.
  enum class BasedOn : int32_t { height = 0, width = 1 };

  // The camera in use, else the first one in the loaded scenes, else none (with a warning).
  static PixelPerfectCamera2D* main();

  BasedOn basedOn() const { return m_basedOn; }
  void set_basedOn(BasedOn value) { m_basedOn = value; }
  engine::Vector2 nativeResolution() const { return m_nativeResolution; }
  void set_nativeResolution(const engine::Vector2& value) { m_nativeResolution = value; }
  // Screen pixels per native pixel, as of the last resize.
  float scale() const { return m_scale; }
  // Native pixels per world unit.
  float basePixelToUnits() const { return m_pixelsToUnits; }
  void set_basePixelToUnits(float value) { m_pixelsToUnits = value; }
  float pixelsToUnits() const { return m_pixelsToUnits * m_scale; }

  // Only an orthographic camera on this object is sized; the scale is not
  // rounded to whole pixels.
  void Resize();

  void Awake() override;
  void OnDestroy() override;

  static void DeclareFields(engine::FieldTable& fields);

 private:
  BasedOn m_basedOn = BasedOn::height;
  engine::Vector2 m_nativeResolution{240.0f, 160.0f};
  float m_scale = 1.0f;
  float m_pixelsToUnits = 1.0f;

  inline static engine::Ref<PixelPerfectCamera2D> m_main;
  static const engine::StaticsRegistration kReset;
};

}  // namespace Brumel
