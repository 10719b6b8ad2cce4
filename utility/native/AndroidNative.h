#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace services {
class NativeDevice;
}

namespace Brumel::Native {

// The device's native calls that the game makes, through the platform's native
// bridge (which tests replace). Only class-wide members.
class AndroidNative {
 public:
  AndroidNative() = delete;

  static inline const std::string defaultImageName = "screenshot.png";

  // The installing store's package name: a marker inside the editor, "Unknown"
  // off Android or when the device names no store.
  static std::string GetInstallerPackageName();
  // The device's package services; none off Android or inside the editor.
  static services::NativeDevice* GetPackageManager();

  // Shares a file through the send sheet. Off Android nothing is sent. A
  // missing file throws std::runtime_error "File not found:<path>".
  static void ShareFile(const std::string& path, const std::string& subject,
                        const std::string& body, bool allowDefault);
  static void ShareByteArray(const std::vector<uint8_t>& picBytes, const std::string& subject,
                             const std::string& body, bool unique, bool allowDefault);
  static void ShareByteArray(const std::vector<uint8_t>& picBytes, const std::string& subject,
                             const std::string& body, const std::string& imageName,
                             bool allowDefault);
  // Captures the screen into the persistent-data folder and shares the file
  // once the capture is written (at the end of the frame).
  static void ShareScreenshot(const std::string& subject, const std::string& body, bool unique,
                              bool allowDefault);
  static void ShareScreenshot(const std::string& subject, const std::string& body,
                              const std::string& imageName, bool allowDefault);

  // "2024-03-05-140709.png" from the local date and time.
  static std::string UniqueImageName();
  // A name of one file in the persistent-data folder: no "/" and no "..".
  static bool SafeName(const std::string& name);
};

}  // namespace Brumel::Native
