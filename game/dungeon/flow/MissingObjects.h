#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"

// The level's trigger components find the scene objects they work with when
// they start. Each step that needs one looks it up through engine::Require,
// so a missing object ends that step with a logged error instead of being
// dereferenced; this tells once, at start, which ones are missing.
inline void LogMissingObjects(std::string_view who,
                              std::initializer_list<std::pair<const char*, bool>> found,
                              const engine::Object* context) {
  std::string missing;
  for (const auto& [what, present] : found) {
    if (present) continue;
    if (!missing.empty()) missing += ", ";
    missing += what;
  }
  if (missing.empty()) return;
  engine::Debug::LogWarning(std::string(who) + ": missing " + missing, context);
}
