#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level;
  std::string text;
  // Name of the context object at the time of the call, empty when none.
  std::string context;
};

// The engine's log. Everything goes to standard error unless echo is off, and
// into the capture while one is on, so tests can assert exact texts.
class Debug {
 public:
  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

  static void SetEcho(bool echo);
  static void StartCapture();
  static void StopCapture();
  static const std::vector<LogEntry>& Captured();
  static void ClearCaptured();
};

}  // namespace engine
