/*
 * Binds the four Rect members to the key names that content files use for them.
 */
#include "platform/engine/math/Rect.h"

#include "platform/engine/content/FieldTable.h"

namespace engine {

void Rect::DeclareFields(FieldTable& fields) {
  fields.Add("x", &Rect::x);
  fields.Add("y", &Rect::y);
  fields.Add("width", &Rect::width);
  fields.Add("height", &Rect::height);
}

}  // namespace engine
