#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace services {

// The result of the crash reporter's dependency check.
enum class DependencyStatus : int32_t {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavilableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

// The crash reporter. It starts once its dependencies are checked and its
// default instance is taken; the check is the one asynchronous task of the
// game, and its result arrives on the main loop.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  static CrashReporter& Current();
  static void Install(std::unique_ptr<CrashReporter> service);

  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) = 0;
  // Taking the default instance starts the reporter.
  virtual void DefaultInstance() = 0;
  virtual bool started() const = 0;
};

}  // namespace services
