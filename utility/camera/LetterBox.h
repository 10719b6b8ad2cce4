#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/media/Camera.h"

namespace engine {
class FieldTable;
}

namespace Brumel {

// Narrows a camera's viewport to a centred band of the chosen aspect.
class LetterBox : public engine::Behaviour {
  ENGINE_COMPONENT(LetterBox, engine::Behaviour)

 public:
  static constexpr std::string_view kMenuPath = "Brumel/Camera/Letter Box";

  enum class Orientation : int32_t { Portrait = 0, Landscape = 1 };
  enum class AspectRatio : int32_t { Aspect3by2 = 0, Aspect16by9 = 1, Aspect16by10 = 2 };

  Orientation m_orientation = Orientation::Portrait;
  AspectRatio m_aspectRation = AspectRatio::Aspect3by2;
  // Width over height of the wanted picture, set when it starts.
  float m_aspect = 0.0f;
  engine::Ref<engine::Camera> m_targetCamera;

  // The wanted picture's width over height: the ratio as named (long side
  // first) in landscape, turned upright in portrait.
  static float TargetAspect(Orientation orientation, AspectRatio ratio);

  void Awake() override;
  void Start() override;

  static void DeclareFields(engine::FieldTable& fields);
};

}  // namespace Brumel
