/*
 * Reports which store installed the game and shares image files through the native device bridge.
 * The sharing calls form a chain: the overloads with `unique` pick a name, the overloads with
 * `imageName` check it and put a file into the persistent-data folder, and ShareFile builds the
 * request and sends it. Byte arrays are written and shared at once, while screenshots go through a
 * coroutine that waits for the frame to end. Texts and names are checked before any file is
 * written.
 */
#include "utility/native/AndroidNative.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/base/DateTime.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Routine.h"
#include "platform/services/native/NativeDevice.h"
#include "utility/RoutineHost.h"

namespace Brumel::Native {

namespace {

bool OnAndroid() {
  return !engine::Application::isEditor() &&
         engine::Application::platform() == engine::RuntimePlatform::Android;
}

// Returns true, after a warning, when either text is empty; callers then give up.
bool Missing(const std::string& subject, const std::string& body) {
  if (!subject.empty() && !body.empty()) return false;
  engine::Debug::LogWarning("Body and subject cannot be null");
  return true;
}

std::string InData(const std::string& name) {
  return engine::Application::persistentDataPath() + "/" + name;
}

// The headless screen: what a capture writes, once the frame has ended.
void CaptureScreen(const std::string& path) {
  engine::Application::EnsurePersistentDataPath();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  static constexpr unsigned char kBlankPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out.write(reinterpret_cast<const char*>(kBlankPng), sizeof kBlankPng);
}

}  // namespace

std::string AndroidNative::GetInstallerPackageName() {
  // Tested before the platform, so the editor answers "Editor" whatever platform it reports.
  if (engine::Application::isEditor()) return "Editor";
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return "Unknown";
  services::NativeDevice* manager = GetPackageManager();
  const std::string installer = manager ? manager->InstallerPackageName() : std::string();
  return installer.empty() ? "Unknown" : installer;
}

services::NativeDevice* AndroidNative::GetPackageManager() {
  return OnAndroid() ? &services::NativeDevice::Current() : nullptr;
}

bool AndroidNative::SafeName(const std::string& name) {
  // Refuses both kinds of slash and any "..", even inside a name such as "a..b", so InData cannot
  // be led out of its folder.
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

std::string AndroidNative::UniqueImageName() {
  const base::DateTime now = base::DateTime::Now();
  // The name takes 21 characters with a four-digit year, plus the terminator.
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d.png", now.Year(), now.Month(),
                now.Day(), now.Hour(), now.Minute(), now.Second());
  return text;
}

void AndroidNative::ShareFile(const std::string& path, const std::string& subject,
                              const std::string& body, bool allowDefault) {
  // Comes first, so off Android a missing file does not throw and empty texts give no warning from
  // here.
  if (!OnAndroid()) return;
  std::error_code ec;
  // The error_code overload does not throw on a failed lookup; that case ends in the same "File
  // not found" error as a missing file.
  if (!std::filesystem::is_regular_file(path, ec))
    throw std::runtime_error("File not found:" + path);
  if (Missing(subject, body)) return;
  services::ShareRequest request;
  request.filePath = path;
  request.mimeType = "image/*";
  request.subject = subject;
  request.body = body;
  // A chooser title is set only when the caller does not allow a default app.
  if (!allowDefault) request.chooserTitle = "Open in...";
  services::NativeDevice::Current().Share(request);
}

void AndroidNative::ShareByteArray(const std::vector<uint8_t>& picBytes, const std::string& subject,
                                   const std::string& body, bool unique, bool allowDefault) {
  // The conditional yields a std::string, which selects the overload taking a name. A string
  // literal passed by a caller would instead convert to bool and land in this one.
  ShareByteArray(picBytes, subject, body, unique ? UniqueImageName() : defaultImageName,
                 allowDefault);
}

void AndroidNative::ShareByteArray(const std::vector<uint8_t>& picBytes, const std::string& subject,
                                   const std::string& body, const std::string& imageName,
                                   bool allowDefault) {
  // ShareFile tests the texts again, but testing here keeps a rejected call from leaving a file
  // behind.
  if (Missing(subject, body)) return;
  if (!SafeName(imageName)) {
    engine::Debug::LogWarning("AndroidNative: refused the image name \"" + imageName + "\"");
    return;
  }
  const std::string path = InData(imageName + ".png");
  engine::Application::EnsurePersistentDataPath();
  {
    // The inner scope closes the stream, and so flushes it, before ShareFile hands the path on.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(picBytes.data()),
              static_cast<std::streamsize>(picBytes.size()));
  }
  ShareFile(path, subject, body, allowDefault);
}

void AndroidNative::ShareScreenshot(const std::string& subject, const std::string& body,
                                    bool unique, bool allowDefault) {
  ShareScreenshot(subject, body, unique ? UniqueImageName() : defaultImageName, allowDefault);
}

void AndroidNative::ShareScreenshot(const std::string& subject, const std::string& body,
                                    const std::string& imageName, bool allowDefault) {
  if (Missing(subject, body)) return;
  if (!SafeName(imageName)) {
    engine::Debug::LogWarning("AndroidNative: refused the image name \"" + imageName + "\"");
    return;
  }
  const std::string path = InData(imageName);
  // The capture is on the disk only once the frame has ended: share after it.
  auto share = [](std::string file, std::string s, std::string b, bool d) -> engine::Routine {
    // The coroutine outlives this call, so its strings are parameters taken by value; references
    // to the caller's texts could dangle after the first wait.
    co_await engine::WaitForEndOfFrame{};
    CaptureScreen(file);
    co_await engine::NextFrame{};
    ShareFile(file, s, b, d);
  };
  RoutineHost::StartRoutine(share(path, subject, body, allowDefault),
                            "AndroidNative.ShareScreenshot", true);
}

}  // namespace Brumel::Native
