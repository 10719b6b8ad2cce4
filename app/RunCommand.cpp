/*
 * Boots the game, steps it for a fixed number of frames and turns what it logs into text. The
 * command's options are parsed into a shared RunOptions, from which RunGame sets the web transport
 * and the game mode before the first scene loads. A handler on scene loads arms a timer at the
 * title scene, and the frame loop fires it to enter the mode's scene. Log lines are captured from
 * the start and drained after each step; an error among them makes the exit code 1. The closing
 * summary reads global game state, so it runs while the runtime still lives.
 */
#include "app/RunCommand.h"

#include <CLI/CLI.hpp>

#include <array>
#include <memory>
#include <utility>

#include "app/CommandLine.h"
#include "app/OptionValues.h"
#include "game/core/Constants.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "platform/base/Parse.h"
#include "platform/engine/content/Content.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/FakeWebTransport.h"
#include "platform/services/WebRequestService.h"

namespace app {

namespace {

// Sixty steps make one simulated second, so the default of 600 frames plays ten.
constexpr double kFrameSeconds = 1.0 / 60.0;
// What a mode button of the title scene waits before it loads the mode's scene.
constexpr float kModeButtonWait = 0.6f;

// Serves both directions, word to mode and mode to word. Its size is also the upper bound for
// modes given as numbers, so a new row widens that range; the texts of GameModeWord repeat the
// words and the range and have to follow.
constexpr std::array<std::pair<const char*, GAME_MODE>, 6> kModeNames = {{
    {"campaign", GAME_MODE::DUNGEON},
    {"survival", GAME_MODE::SURVIVAL},
    {"tournament", GAME_MODE::TOURNAMENT},
    {"cash-tournament", GAME_MODE::CASH_TOURNAMENT},
    {"multiplayer", GAME_MODE::MULTIPLAYER},
    {"arcade", GAME_MODE::ARCADE},
}};

const char* LevelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info:
      return "info";
    case engine::LogLevel::Warning:
      return "warning";
    case engine::LogLevel::Error:
      return "error";
  }
  return "?";
}

const char* YesNo(bool value) {
  return value ? "true" : "false";
}

// Empty slots stay in the list and count towards its size, but not here.
size_t Alive(const Globals::Slots& objects) {
  size_t count = 0;
  for (const auto& object : objects) count += object ? 1 : 0;
  return count;
}

// Writes the log lines captured since the last call, with the frame they
// came in, and forgets them; true when one was an error.
bool Drain(std::FILE* out, int64_t frame) {
  bool error = false;
  for (const engine::LogEntry& entry : engine::Debug::Captured()) {
    error = error || entry.level == engine::LogLevel::Error;
    std::fprintf(out, "frame %lld: %s: %s", static_cast<long long>(frame), LevelName(entry.level),
                 entry.text.c_str());
    if (!entry.context.empty()) std::fprintf(out, " (%s)", entry.context.c_str());
    std::fputc('\n', out);
  }
  // Without this the next call would print the same lines again under a later frame number.
  engine::Debug::ClearCaptured();
  return error;
}

void PrintSummary(std::FILE* out, const RunOptions& options) {
  std::fprintf(out, "frames: %d\n", options.frames);
  std::fprintf(out, "scene: %s\n", engine::SceneManager::GetActiveScene().name().c_str());
  std::fprintf(out, "mode: %s\n", GameModeName(Globals::gameMode).c_str());
  std::fprintf(out, "paused: %s\n", YesNo(Globals::paused));
  std::fprintf(out, "time scale: %g\n", static_cast<double>(engine::Time::timeScale()));
  Globals* hub = Globals::m_instance.get();
  // The lines above need no game scene; everything below reads the hub or the level and is left
  // out without one.
  if (hub == nullptr) {
    std::fprintf(out, "pools: none (no game scene)\n");
    return;
  }
  // Both indices count from zero: world 0 with dungeon 2 prints as "world 1 level 3".
  std::fprintf(out, "level: world %d level %d\n", DungeonManager::indexOfWorld + 1,
               DungeonManager::indexOfDungeon + 1);
  size_t pooled = 0;
  for (const auto& variants : hub->enemiesPool) {
    for (const Globals::Slots& instances : variants) pooled += Alive(instances);
  }
  size_t onScreen = 0;
  // The slot is tested before it is asked whether it is active, since a slot may be empty.
  for (const auto& slot : Globals::enemies) onScreen += slot && slot->activeSelf() ? 1 : 0;
  std::fprintf(out,
               "pools: enemies %zu in %zu groups, boss %s, projectiles %zu, chests %zu + boss "
               "chest %s, on screen %zu of %zu\n",
               pooled, hub->enemiesPool.size(), hub->bossPool ? "ready" : "none",
               Alive(Globals::arrows), Alive(Globals::chests),
               Globals::bossChest ? "ready" : "none", onScreen, Globals::enemies.size());
  const bool storeShown = hub->store && hub->store->activeInHierarchy();
  std::fprintf(out, "store: %s\n", storeShown ? "shown" : "closed");
}

}  // namespace

// Words are compared exactly, case included, before a number is tried. The number becomes the
// enum's value directly and is not a row of kModeNames: "3" gives the mode whose value is 3, while
// "6" and "-1" give none.
std::optional<GAME_MODE> ParseGameMode(std::string_view text) {
  for (const auto& [name, mode] : kModeNames) {
    if (text == name) return mode;
  }
  int32_t number = 0;
  if (base::TryParseInt32(text, number) && number >= 0 &&
      number < static_cast<int32_t>(kModeNames.size())) {
    return static_cast<GAME_MODE>(number);
  }
  return std::nullopt;
}

std::string GameModeName(GAME_MODE mode) {
  for (const auto& [name, each] : kModeNames) {
    if (each == mode) return name;
  }
  return std::to_string(static_cast<int32_t>(mode));
}

int RunGame(const RunOptions& options, std::FILE* out) {
  engine::Runtime runtime;
  engine::Debug::SetEcho(false);
  engine::Debug::StartCapture();
  if (!options.online) {
    // An empty table answers every address with a failure at the next frame.
    services::WebRequestService::Current().set_transport(
        std::make_unique<services::FakeWebTransport>());
  }
  if (options.mode) {
    Globals::gameMode = *options.mode;
    // Arcade is not copied, so Constants::gameMode keeps what it held. For the other modes the
    // cast carries the number over, which relies on both enums numbering their modes alike.
    if (*options.mode != GAME_MODE::ARCADE) {
      Constants::gameMode = static_cast<Constants::GAME_MODE>(*options.mode);
    }
  }

  // The title scene has no menu yet: with a mode given, its loading stands in
  // for the mode's button, which loads the mode's scene after a short wait.
  std::optional<float> modeSceneDue;
  bool errorLogged = false;
  auto loaded =
      engine::SceneManager::sceneLoaded().Add([&](engine::Scene scene, engine::LoadSceneMode) {
        std::fprintf(out, "frame %lld: scene \"%s\" loaded\n",
                     static_cast<long long>(engine::Time::frameCount()), scene.name().c_str());
        // Without a mode the run stays wherever the game itself goes. With one, each load of the
        // title scene sets the time anew: loaded at 2.0 s, the mode's scene is due at 2.6 s.
        if (options.mode && scene.name() == "menu_new") {
          modeSceneDue = engine::Time::time() + kModeButtonWait;
        }
      });

  engine::Content::RegisterProjectScenes();
  // Nothing can be stepped without a first scene, so this returns 1 even when no error was logged.
  if (runtime.buildOrder().empty()) {
    errorLogged = Drain(out, 0);
    std::fprintf(out, "no scenes to run\n");
    return 1;
  }
  runtime.LoadSceneNow(runtime.buildOrder().front(), engine::LoadSceneMode::Single);
  // Drain stands left of the ||, so it runs even after an earlier error. The other way round, the
  // first error would stop all later printing.
  errorLogged = Drain(out, 0) || errorLogged;
  for (int32_t frame = 0; frame < options.frames; ++frame) {
    runtime.Step(kFrameSeconds);
    // Looked at after the step, so the load is asked for between two frames. The due time is only
    // set when a mode was given, which is why options.mode can be dereferenced here.
    if (modeSceneDue && engine::Time::time() >= *modeSceneDue) {
      // Cleared first, so one visit to the title scene leads to one load.
      modeSceneDue.reset();
      engine::SceneManager::LoadScene(*options.mode == GAME_MODE::MULTIPLAYER ? "multiplayer"
                                                                              : "dungeon 1");
    }
    errorLogged = Drain(out, engine::Time::frameCount()) || errorLogged;
  }
  // Quitting comes before the last drain, so that what the game logs while it quits is printed and
  // counts towards the exit code.
  runtime.SendApplicationQuit();
  errorLogged = Drain(out, engine::Time::frameCount()) || errorLogged;
  // The handler captured this call's locals by reference and is taken off before they go out of
  // scope.
  engine::SceneManager::sceneLoaded().Remove(loaded);
  PrintSummary(out, options);
  engine::PlayerPrefs::Close();
  return errorLogged ? 1 : 0;
}

namespace {

// "--mode" takes a mode's word or its number.
CLI::Validator GameModeWord() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // An empty result means the word is accepted. The text is left as typed and parsed once
        // more when the command runs.
        if (ParseGameMode(text)) return {};
        return "'" + text +
               "' is not campaign, survival, tournament, cash-tournament, multiplayer, "
               "arcade or a number from 0 to 5";
      },
      "campaign|survival|tournament|cash-tournament|multiplayer|arcade|0..5");
}

const CommandLine::Registration kRegistration{
    "run", "run the game from boot for a number of frames", [](CLI::App& command) {
      // The parser fills these after this lambda has returned, so they are shared with the runner,
      // which keeps them alive until it is called.
      auto options = std::make_shared<RunOptions>();
      auto mode = std::make_shared<std::string>();
      Within(command.add_option("--frames", options->frames, "frames of 1/60 s to step")
                 ->capture_default_str(),
             WholeNumber(0));
      command.add_option("--mode", *mode, "the game mode written before boot")
          ->check(GameModeWord());
      command.add_flag("--online", options->online, "let web requests reach the network");
      return [options, mode]() -> int {
        if (!mode->empty()) options->mode = ParseGameMode(*mode);
        return RunGame(*options, stdout);
      };
    }};

}  // namespace

}  // namespace app
