#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class RuntimePlatform {
  OSXPlayer = 1,
  WindowsPlayer = 2,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
};

enum class SystemLanguage {
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Unknown = 42,
};

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// What the game asks of the application and device. Tests set these freely; a
// fresh runtime restores the defaults (a phone, not the editor, English).
class Application {
 public:
  static RuntimePlatform platform();
  static void set_platform(RuntimePlatform platform);
  static bool isEditor();
  static void set_isEditor(bool editor);
  static bool isMobilePlatform();

  static SystemLanguage systemLanguage();
  static void set_systemLanguage(SystemLanguage language);

  static int32_t targetFrameRate();
  static void set_targetFrameRate(int32_t fps);

  static NetworkReachability internetReachability();
  static void set_internetReachability(NetworkReachability reachability);

  // The game's content folder (assets/): DUNGEON_ASSETS in the environment, else
  // the folder the build was configured with.
  static const std::string& dataPath();
  static void set_dataPath(std::string path);
  // The player's own folder, where saved state lives.
  static const std::string& persistentDataPath();
  static void set_persistentDataPath(std::string path);
  // Makes the player's folder where it is missing, as every writer of saved
  // state must before its first write (a fresh install has none). False when
  // it cannot be made; the caller reports that in its own terms.
  static bool EnsurePersistentDataPath();

  static std::string version();
  // The application's identifier (its package name on a phone).
  static std::string identifier();

  // Asks the application to stop after the current frame; the main loop then
  // sends the quit hook.
  static void Quit();
  static bool quitRequested();
  static void OpenURL(const std::string& url);
  static const std::string& lastOpenedURL();

  static void ResetForTests();
};

}  // namespace engine
