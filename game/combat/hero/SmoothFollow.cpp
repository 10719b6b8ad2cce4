#include "game/combat/hero/SmoothFollow.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Statics.h"

ENGINE_REGISTER_COMPONENT(SmoothFollow);

namespace {

const engine::StaticsRegistration kReset{"SmoothFollow",
                                         [] { SmoothFollow::m_instance = nullptr; }};

}  // namespace

void SmoothFollow::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_distance", &SmoothFollow::m_distance);
  fields.Add("m_height", &SmoothFollow::m_height);
}

void SmoothFollow::Awake() {
  m_instance = this;
}
