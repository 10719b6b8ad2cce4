#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace services {

// What the game sends through the device's share sheet.
struct ShareRequest {
  std::string filePath;
  std::string mimeType;
  std::string subject;
  std::string body;
  // Empty: the system may pick a default application; else the chooser's title.
  std::string chooserTitle;
};

struct MailRequest {
  std::string to;
  std::string subject;
  std::string body;
};

// The device's own calls: the operating system's API level, the store that
// installed the game, the share sheet and the mail composer.
class NativeDevice {
 public:
  virtual ~NativeDevice() = default;

  static NativeDevice& Current();
  static void Install(std::unique_ptr<NativeDevice> service);

  virtual int32_t ApiLevel() const = 0;
  // The installing store's package name; empty when the device knows none.
  virtual std::string InstallerPackageName() const = 0;
  virtual void Share(const ShareRequest& request) = 0;
  virtual void SendMail(const MailRequest& request) = 0;
};

}  // namespace services
