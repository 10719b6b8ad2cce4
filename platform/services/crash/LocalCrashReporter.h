#pragma once

#include <functional>

#include "platform/services/MainLoopQueue.h"
#include "platform/services/crash/CrashReporter.h"

namespace services {

// Answers the dependency check in the next frame with the status of the setting
// "crash_dependency_status" (0, available, unless set), which tests may change.
class LocalCrashReporter : public CrashReporter {
 public:
  LocalCrashReporter();

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override;
  void DefaultInstance() override { started_ = true; }
  bool started() const override { return started_; }

  void set_status(DependencyStatus status) { status_ = status; }
  int checks() const { return checks_; }

 private:
  DependencyStatus status_;
  bool started_ = false;
  int checks_ = 0;
  Answerer answers_;
};

}  // namespace services
