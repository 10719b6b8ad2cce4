/*
 * Supplies the default crash reporter and answers its dependency check through the queue.
 */
#include "platform/services/crash/LocalCrashReporter.h"

#include <utility>

#include "platform/services/ServiceSlot.h"
#include "platform/services/SettingValue.h"

namespace services {

CrashReporter& CrashReporter::Current() {
  return CurrentService<CrashReporter, LocalCrashReporter>();
}

void CrashReporter::Install(std::unique_ptr<CrashReporter> service) {
  InstallService<CrashReporter>(std::move(service));
}

// The limits 0 and 7 are the first and last DependencyStatus values and must follow any change to
// that enum.
LocalCrashReporter::LocalCrashReporter()
    : status_(static_cast<DependencyStatus>(IntSetting("crash_dependency_status", 0, 0, 7))) {}

void LocalCrashReporter::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> onDone) {
  ++checks_;
  // Copied, so a later set_status cannot alter an answer already queued.
  const DependencyStatus status = status_;
  answers_.Answer([onDone = std::move(onDone), status] {
    if (onDone) onDone(status);
  });
}

}  // namespace services
