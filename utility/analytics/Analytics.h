#pragma once

#include <map>
#include <string>

#include "platform/engine/core/Statics.h"

namespace Brumel::Analytics {

// Custom events to the engine's analytics, and the one report of a new
// installation. Only class-wide members.
class Analytics {
 public:
  Analytics() = delete;

  using Parameters = std::map<std::string, std::string>;

  // The first call of a run reports a new installation once; later calls only
  // warn (with the debug switch on).
  static void Initialize();
  // With the debug switch on nothing is sent: the event is logged instead.
  static void SendCustomEvent(const std::string& name, const Parameters* parameters);
  static void SendCustomEvent(const std::string& name) { SendCustomEvent(name, nullptr); }

  static bool initialized() { return m_initizalized; }

 private:
  static void StartupEvent();
  static inline bool m_initizalized = false;
  static const engine::StaticsRegistration kReset;
};

}  // namespace Brumel::Analytics
