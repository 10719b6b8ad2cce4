#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Tiles a background texture over the screen at the pixel-perfect camera's
// scale, on a quad with a renderer.
class TiledBg2D : public engine::Behaviour {
  ENGINE_COMPONENT(TiledBg2D, engine::Behaviour)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Camera/2D Tiled Background";

  engine::Vector2 textureSize() const { return m_texSize; }
  void set_textureSize(const engine::Vector2& value) { m_texSize = value; }
  bool scaleHor() const { return m_scaleHor; }
  void set_scaleHor(bool value) { m_scaleHor = value; }
  bool scaleVer() const { return m_scaleVer; }
  void set_scaleVer(bool value) { m_scaleVer = value; }

  // A missing renderer or material is a null-reference error.
  void Resize(int32_t screenWidth, int32_t screenHeight);

  void Start() override;

  static void DeclareFields(engine::FieldTable& fields);

 private:
  engine::Vector2 m_texSize{32.0f, 32.0f};
  bool m_scaleHor = false;
  bool m_scaleVer = false;
};

}  // namespace Brumel
