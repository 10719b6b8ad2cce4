#pragma once

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// The editor's scene-view drawing. Behaviours draw from OnDrawGizmos, which the
// runtime calls only in the editor; nothing is drawn here: the lines of the
// latest gizmo pass are recorded for a front end (and tests) to read.
class Gizmos {
 public:
  struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
  };

  static Color color();
  static void set_color(const Color& color);
  static void DrawLine(const Vector3& from, const Vector3& to);

  // The lines drawn in the latest frame that drew any.
  static const std::vector<Line>& lines();
};

}  // namespace engine
