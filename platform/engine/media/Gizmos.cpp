/*
 * Records gizmo lines in a per-runtime service, stamping each with the colour current when it is
 * drawn.
 */
#include "platform/engine/media/Gizmos.h"

#include <cstdint>

#include "platform/engine/core/Runtime.h"

namespace engine {

namespace {

struct GizmoState {
  Color color = Color::white();
  // Starts below the frame count, so the first line drawn claims its frame.
  int64_t frame = -1;
  std::vector<Gizmos::Line> lines;
};

GizmoState& State() {
  return Runtime::Current().Service<GizmoState>();
}

}  // namespace

Color Gizmos::color() {
  return State().color;
}

void Gizmos::set_color(const Color& color) {
  State().color = color;
}

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
  GizmoState& state = State();
  const int64_t frame = Runtime::Current().time().frameCount;
  // The first line of a new frame drops the older ones; a frame that draws nothing leaves them
  // readable.
  if (state.frame != frame) {
    state.frame = frame;
    state.lines.clear();
  }
  state.lines.push_back({from, to, state.color});
}

const std::vector<Gizmos::Line>& Gizmos::lines() {
  return State().lines;
}

}  // namespace engine
