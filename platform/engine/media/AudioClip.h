#pragma once

#include <string>

namespace engine {

class FieldTable;

// A sound asset: plain data that templates fill in. Only its name and length
// matter here; no samples are kept.
struct AudioClip {
  std::string name;
  float length = 0.0f;

  static void DeclareFields(FieldTable& fields);
};

}  // namespace engine
