/*
 * Stretches a quad over a number of tiles and repeats its texture by the same number, so that a
 * tile keeps its proportions. Resize takes the scale from the shared PixelPerfectCamera2D, which
 * must have been sized first, as the scale is that of its last resize. Start runs it once with the
 * screen size; later changes need another call.
 */
#include "utility/camera/TiledBg2D.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/media/Renderer.h"
#include "utility/camera/PixelPerfectCamera2D.h"

namespace Brumel {

void TiledBg2D::Start() {
  Resize(engine::Screen::width(), engine::Screen::height());
}

void TiledBg2D::Resize(int32_t screenWidth, int32_t screenHeight) {
  PixelPerfectCamera2D* camera = PixelPerfectCamera2D::main();
  if (camera == nullptr) {
    engine::Debug::LogWarning("[TiledBg2D] No PixelPerfectCamera2D instantiated;");
    return;
  }
  const float scale = camera->scale();
  // Rounding up makes the tiles reach the far edge: a 32 pixel tile at scale 3 covers 96 screen
  // pixels, so a screen 1000 wide needs 10.4 and gets 11. An axis whose flag is off keeps one
  // tile.
  const float across =
      m_scaleHor ? engine::Mathf::Ceil(static_cast<float>(screenWidth) / (m_texSize.x * scale))
                 : 1.0f;
  const float down =
      m_scaleVer ? engine::Mathf::Ceil(static_cast<float>(screenHeight) / (m_texSize.y * scale))
                 : 1.0f;
  // The quad's size is counted in texture pixels, so 11 tiles of 32 give a scale of 352. The
  // texture scale below has to use the same counts, or the tiles would look stretched.
  transform()->set_localScale({across * m_texSize.x, down * m_texSize.y, 1.0f});
  engine::Renderer* renderer =
      engine::Require(GetComponent<engine::Renderer>(), "TiledBg2D: the renderer");
  engine::Require(renderer->sharedMaterial().get(), "TiledBg2D: the renderer's material")
      ->set_mainTextureScale({across, down});
}

void TiledBg2D::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_texSize", &TiledBg2D::m_texSize);
  fields.Add("m_scaleHor", &TiledBg2D::m_scaleHor);
  fields.Add("m_scaleVer", &TiledBg2D::m_scaleVer);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::TiledBg2D);
