/*
 * Holds the application's settings and device facts in one process-wide state that the static
 * getters and setters share. The two folders start from environment variables with built-in
 * fallbacks, the rest from fixed defaults. Setters just store a value, and a reset restores
 * everything except the folders.
 */
#include "platform/engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/engine/core/Statics.h"

#ifndef DUNGEON_ASSETS_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define DUNGEON_ASSETS_DIR "assets"
#endif
#ifndef DUNGEON_VERSION
#define DUNGEON_VERSION "0.0.0"
#endif

namespace engine {

namespace {

// An empty variable counts as unset.
std::string DefaultDataPath() {
  const char* env = std::getenv("DUNGEON_ASSETS");
  return env != nullptr && *env != '\0' ? std::string(env) : std::string(DUNGEON_ASSETS_DIR);
}

// XDG_DATA_HOME set to "/data" gives "/data/dungeon"; otherwise HOME set to "/home/player" gives
// "/home/player/.local/share/dungeon". With neither, the folder is relative to the working
// directory.
std::string DefaultPersistentPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/dungeon";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.local/share/dungeon";
  return ".dungeon";
}

struct AppState {
  RuntimePlatform platform = RuntimePlatform::Android;
  bool editor = false;
  SystemLanguage language = SystemLanguage::English;
  int32_t targetFrameRate = -1;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string dataPath = DefaultDataPath();
  std::string persistentPath = DefaultPersistentPath();
  bool quit = false;
  std::string lastURL;
};

// Built on first use, which is when the environment is read for the folders.
AppState& State() {
  static AppState state;
  return state;
}

const StaticsRegistration kReset{"Application", [] { Application::ResetForTests(); }};

}  // namespace

RuntimePlatform Application::platform() {
  return State().platform;
}
void Application::set_platform(RuntimePlatform platform) {
  State().platform = platform;
}
bool Application::isEditor() {
  return State().editor;
}
void Application::set_isEditor(bool editor) {
  State().editor = editor;
}
// Follows the stored platform, so it is true until set_platform picks something other than a
// phone.
bool Application::isMobilePlatform() {
  return State().platform == RuntimePlatform::Android ||
         State().platform == RuntimePlatform::IPhonePlayer;
}
SystemLanguage Application::systemLanguage() {
  return State().language;
}
void Application::set_systemLanguage(SystemLanguage language) {
  State().language = language;
}
int32_t Application::targetFrameRate() {
  return State().targetFrameRate;
}
void Application::set_targetFrameRate(int32_t fps) {
  State().targetFrameRate = fps;
}
NetworkReachability Application::internetReachability() {
  return State().reachability;
}
void Application::set_internetReachability(NetworkReachability reachability) {
  State().reachability = reachability;
}
// Returns a reference to the stored string, so a later set_dataPath changes what the caller sees;
// copy it to keep the old value.
const std::string& Application::dataPath() {
  return State().dataPath;
}
void Application::set_dataPath(std::string path) {
  State().dataPath = std::move(path);
}
const std::string& Application::persistentDataPath() {
  return State().persistentPath;
}
void Application::set_persistentDataPath(std::string path) {
  State().persistentPath = std::move(path);
}

bool Application::EnsurePersistentDataPath() {
  std::error_code error;
  // The return value is ignored because it is false for a folder that already exists. Only the
  // error code tells a real failure, and this overload reports it without throwing a filesystem
  // error.
  std::filesystem::create_directories(persistentDataPath(), error);
  return !error;
}
std::string Application::version() {
  return DUNGEON_VERSION;
}
std::string Application::identifier() {
  return "com.example.dungeon";
}
// Only raises a flag for quitRequested; in this class nothing but a reset lowers it.
void Application::Quit() {
  State().quit = true;
}
bool Application::quitRequested() {
  return State().quit;
}
void Application::OpenURL(const std::string& url) {
  State().lastURL = url;
}
const std::string& Application::lastOpenedURL() {
  return State().lastURL;
}

void Application::ResetForTests() {
  // The folders are chosen by whoever runs the process, not by a test.
  AppState& state = State();
  // The folders are moved out first because a fresh AppState works them out from the environment
  // again, which would lose a path given to a setter.
  std::string dataPath = std::move(state.dataPath);
  std::string persistentPath = std::move(state.persistentPath);
  state = AppState{};
  state.dataPath = std::move(dataPath);
  state.persistentPath = std::move(persistentPath);
}

}  // namespace engine
