#pragma once

#include <vector>

#include "platform/services/native/NativeDevice.h"

namespace services {

// A device whose API level is the setting "native_api_level" (30 unless set),
// installed from no store, whose share sheet and mail composer only record.
class LocalNativeDevice : public NativeDevice {
 public:
  LocalNativeDevice();

  int32_t ApiLevel() const override { return apiLevel_; }
  std::string InstallerPackageName() const override { return {}; }
  void Share(const ShareRequest& request) override { shared_.push_back(request); }
  void SendMail(const MailRequest& request) override { mailed_.push_back(request); }

  void set_apiLevel(int32_t level) { apiLevel_ = level; }
  const std::vector<ShareRequest>& shared() const { return shared_; }
  const std::vector<MailRequest>& mailed() const { return mailed_; }

 private:
  int32_t apiLevel_;
  std::vector<ShareRequest> shared_;
  std::vector<MailRequest> mailed_;
};

}  // namespace services
