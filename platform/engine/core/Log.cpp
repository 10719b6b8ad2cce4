/*
 * Sends the three log levels through Debug::Write, which prints to standard error and appends to
 * the capture, each under its own switch. Both switches and the captured entries live in one
 * process-wide LogState.
 */
#include "platform/engine/core/Log.h"

#include <cstdio>

#include "platform/engine/core/Object.h"

namespace engine {

namespace {

struct LogState {
  bool echo = true;
  bool capturing = false;
  std::vector<LogEntry> captured;
};

LogState& State() {
  // Built on first use, so code that logs during static initialisation finds it ready.
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "log";
}

}  // namespace

void Debug::Log(std::string_view message, const Object* context) {
  Write(LogLevel::Info, message, context);
}
void Debug::LogWarning(std::string_view message, const Object* context) {
  Write(LogLevel::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
  Write(LogLevel::Error, message, context);
}

void Debug::Write(LogLevel level, std::string_view message, const Object* context) {
  LogState& state = State();
  // The name is copied now, so a captured entry stays readable after the object is gone.
  std::string contextName = context != nullptr ? context->name() : std::string();
  if (state.echo) {
    if (contextName.empty()) {
      // A string_view need not end in a null character, hence the explicit length. An error "x"
      // about an object named "Door" prints as "[error] x (Door)".
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                   message.data());
    } else {
      std::fprintf(stderr, "[%s] %.*s (%s)\n", LevelName(level), static_cast<int>(message.size()),
                   message.data(), contextName.c_str());
    }
  }
  if (state.capturing) state.captured.push_back({level, std::string(message), contextName});
}

void Debug::SetEcho(bool echo) {
  State().echo = echo;
}
void Debug::StartCapture() {
  State().capturing = true;
  // Starting again drops earlier entries, while stopping keeps them for reading.
  State().captured.clear();
}
void Debug::StopCapture() {
  State().capturing = false;
}
const std::vector<LogEntry>& Debug::Captured() {
  // This is the live list: later captured writes and clears show through the reference.
  return State().captured;
}
void Debug::ClearCaptured() {
  State().captured.clear();
}

}  // namespace engine
