// `dungeon play`: one level of the campaign played headless on the virtual
// clock, the hero driven by script lines, what happens printed as it happens.

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelChoice.h"
#include "app/OptionValues.h"
#include "app/ScriptReader.h"
#include "game/combat/DamageInfo.h"
#include "game/combat/STATE.h"
#include "game/combat/hero/CameraRelativeControl.h"
#include "game/combat/hero/PlayerController.h"
#include "game/combat/stats/StatController.h"
#include "game/combat/stats/StatType.h"
#include "game/core/Constants.h"
#include "game/core/hub/Globals.h"
#include "game/dungeon/level/csRuntimeGenerator.h"
#include "game/dungeon/worlds/DungeonManager.h"
#include "game/ui/controls/UIButtonExtended.h"
#include "platform/base/Enum.h"
#include "platform/base/Parse.h"
#include "platform/engine/content/Content.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/FakeWebTransport.h"
#include "platform/services/WebRequestService.h"
#include "platform/widgets/UIJoystick.h"

namespace app {

namespace {

// Simulated time per step. The run does not wait for the wall clock.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Simulated seconds between two lines with the hero's position and stats.
constexpr double kReportEvery = 0.5;
// A scripted run goes on this long after its last line.
constexpr double kAfterLastLine = 1.0;

struct PlayChoice {
  int32_t world = 1;
  int32_t level = 1;
  // Empty leaves the level's own seed in place.
  std::optional<int32_t> seed;
  std::string variant = "warrior";
  // Empty selects the built-in script.
  std::string script;
  // An upper limit in simulated seconds; a script normally ends the run sooner.
  int32_t seconds = 1200;
};

// What runs without `--script`: a look round, a combo, a guard, a hit taken.
constexpr const char* kBuiltInScript =
    "0.2 stick 0 1\n"
    "0.5 attack\n"
    "1.5 key L\n"
    "2.5 defend\n"
    "3.0 hit 10\n"
    "3.2 stick 0 0\n";

// The argument checks for each action. Perform reads its arguments without counting them, so an
// action added there needs a matching rule here; "stick", for one, reads two numbers.
ScriptReader PlayReader() {
  ScriptReader reader;
  reader.Add("stick", ScriptReader::Numbers(2, -1.0, 1.0));
  reader.Add("attack", ScriptReader::Count(0, 0));
  reader.Add("defend", ScriptReader::Count(0, 0));
  reader.Add("revive", ScriptReader::Count(0, 0));
  reader.Add("hit", ScriptReader::Numbers(1, 0.0, 1.0e6));
  reader.Add("weapon", ScriptReader::Numbers(1, 0.0, 1.0e6));
  reader.Add("armor", ScriptReader::Numbers(1, 0.0, 1.0e6));
  return reader;
}

std::string Fixed(double value) {
  char text[32];
  // Values that would round to zero are replaced by zero, so that -0.003 prints as "0.00" and not
  // "-0.00".
  std::snprintf(text, sizeof text, "%.2f", std::abs(value) < 0.005 ? 0.0 : value);
  return text;
}

// One run of a level. Run prepares the game, then repeats a fixed cycle for each frame: release
// the last key, perform the lines that are due, hold the controls, step the engine and print what
// changed. The members carry what must last from one frame to the next.
class Play {
 public:
  Play(const PlayChoice& choice, std::vector<ScriptLine> script, std::FILE* out)
      : choice_(choice), script_(std::move(script)), out_(out) {}

  int Run() {
    engine::Runtime runtime;
    engine::Debug::SetEcho(false);
    engine::Debug::StartCapture();
    // Installed before the scene is loaded, so that web requests the game makes go to the fake.
    services::WebRequestService::Current().set_transport(
        std::make_unique<services::FakeWebTransport>());
    // Set before the scene loads, for whatever reads it while starting. Female is stored as 0 and
    // warrior as 1.
    engine::PlayerPrefs::SetInt("character", choice_.variant == "female" ? 0 : 1);
    engine::PlayerPrefs::SetInt(Constants::FIRST_GAME_KEY, 1);
    // Globals and Constants each keep a mode of their own type, so both are set.
    Globals::gameMode = GAME_MODE::DUNGEON;
    Constants::gameMode = Constants::GAME_MODE::DUNGEON;
    // Must come before the scene is loaded, because it stores the indexes of the level that the
    // scene is to build.
    if (!ChooseLevel()) return 1;

    engine::Content::RegisterProjectScenes();
    runtime.LoadSceneNow("dungeon 1", engine::LoadSceneMode::Single);
    // One step before the level and the hero are looked up. It is not counted in the script's
    // time, which starts at 0 in the loop below.
    runtime.Step(static_cast<float>(kFrameSeconds));
    // The world map stands for the player's choice, made by the arguments.
    if (Globals* hub = Globals::m_instance.get(); hub != nullptr && hub->worldSelect) {
      hub->worldSelect->SetActive(false);
    }
    // Script times are in seconds of the loop, so game time has to run at the same rate.
    engine::Time::set_timeScale(1.0f);
    // Prints the messages from loading ahead of the level's own line.
    Drain();
    const engine::GameObject* dungeon = engine::GameObject::Find("Dungeon");
    const csRuntimeGenerator* driver =
        dungeon != nullptr ? dungeon->GetComponent<csRuntimeGenerator>() : nullptr;
    // Covers a missing dungeon object, one without the generator and a generator that did not
    // finish its level.
    if (driver == nullptr || !driver->LevelBuilt()) {
      std::fprintf(out_, "the level was not built\n");
      return 1;
    }
    std::fprintf(out_, "level: world %d level %d, seed %d\n", choice_.world, choice_.level,
                 driver->seed);
    hero_ = engine::GameObject::FindWithTag("Player");
    controller_ = hero_ != nullptr ? hero_->GetComponent<PlayerController>() : nullptr;
    if (controller_ == nullptr) {
      std::fprintf(out_, "no hero in the game scene\n");
      return 1;
    }
    std::fprintf(out_, "hero: %s\n", hero_->name().c_str());

    // The built-in script's last line is at 3.2, so it ends at 4.2. With `--seconds 2` it ends at
    // 2, and later lines are not performed. An empty script runs for the full time.
    const double end =
        script_.empty() ? choice_.seconds
                        : std::min<double>(choice_.seconds, script_.back().time + kAfterLastLine);
    size_t next = 0;
    double reportDue = 0.0;
    std::optional<engine::KeyCode> keyHeld;
    // Adding 1/60 again and again gathers rounding errors; the small margin keeps them from adding
    // a frame at the end.
    for (double now = 0.0; now < end - 1e-9; now += kFrameSeconds) {
      // Comes before this frame's lines, so a key stays down for exactly one step.
      if (keyHeld) {
        engine::Input::SimulateKeyUp(*keyHeld);
        keyHeld.reset();
      }
      // More than one line can fall due in a frame, and they run in script order. The margin lets
      // a line at 0.5 run in frame 30 even if the summed time is a hair below 0.5.
      while (next < script_.size() && script_[next].time <= now + 1e-9) {
        keyHeld = Perform(script_[next++], now).value_or(engine::KeyCode::None);
        if (keyHeld == engine::KeyCode::None) keyHeld.reset();
        // Noted after each line, so that a state change or damage made directly by the line
        // carries its time and not that of the following step.
        NoteState(now);
        NoteHits(now);
      }
      // Runs after the lines and before the step, so the game sees this frame's stick and taps in
      // the same frame.
      Hold();
      if (now + 1e-9 >= reportDue) {
        Report(now);
        // Counts on from the due time rather than from `now`, so reports stay at 0, 0.5, 1 and so
        // on without drifting.
        reportDue += kReportEvery;
      }
      runtime_step(runtime);
      // The step has moved the game on by one frame, so its effects carry the time at the end of
      // the frame.
      NoteState(now + kFrameSeconds);
      NoteHits(now + kFrameSeconds);
      Drain();
    }
    runtime.SendApplicationQuit();
    // Prints what the game logged while quitting.
    Drain();
    engine::PlayerPrefs::Close();
    return 0;
  }

 private:
  static void runtime_step(engine::Runtime& runtime) {
    runtime.Step(static_cast<float>(kFrameSeconds));
  }

  bool ChooseLevel() {
    // The world files are read once here; the scene's manager keeps what is read.
    engine::GameObject* reader = engine::GameObject::Create("WorldsReader");
    reader->AddComponent<DungeonManager>()->LoadWorldsXML();
    // The worlds just read are static and stay. The helper object is removed so that it is not
    // there beside the scene's own manager.
    engine::Object::DestroyImmediate(reader);
    // Zero less one wraps to a huge unsigned number, so the bounds test below also refuses a world
    // or level below 1.
    const auto w = static_cast<size_t>(choice_.world - 1);
    const auto l = static_cast<size_t>(choice_.level - 1);
    if (w >= DungeonManager::worlds.size() || l >= DungeonManager::worlds[w].dungeons.size()) {
      // The messages from reading come first, since they may say why the level is missing.
      Drain();
      std::fprintf(out_, "world %d level %d could not be read\n", choice_.world, choice_.level);
      return false;
    }
    DungeonManager::World::Dungeon& level = DungeonManager::worlds[w].dungeons[l];
    // Changes the loaded level itself, so the seed is in place when the scene builds from it.
    if (choice_.seed) level.fixedSeed = *choice_.seed;
    DungeonManager::indexOfWorld = static_cast<int32_t>(w);
    DungeonManager::indexOfDungeon = static_cast<int32_t>(l);
    return true;
  }

  // Carries out one line; a key pressed by it, to release next frame.
  std::optional<engine::KeyCode> Perform(const ScriptLine& line, double now) {
    // The line is echoed before it acts, so whatever it causes is printed below it.
    std::fprintf(out_, "%s %s", Fixed(now).c_str(), line.action.c_str());
    for (const std::string& arg : line.args) std::fprintf(out_, " %s", arg.c_str());
    std::fputc('\n', out_);
    double number = 0.0;
    // Parsed for any action that has an argument. For "key" it is a name and the number goes
    // unused.
    if (!line.args.empty()) base::TryParseDouble(line.args.front(), number);
    if (line.action == "key") {
      // The result is used without a test, so the name must already have been accepted when the
      // script was read.
      const engine::KeyCode key = *ScriptReader::KeyNamed(line.args.front());
      engine::Input::SimulateKeyDown(key);
      return key;
    }
    if (line.action == "stick") {
      double y = 0.0;
      base::TryParseDouble(line.args[1], y);
      // Only stored here; Hold passes it on each frame until another stick line changes it.
      stick_ = engine::Vector2(static_cast<float>(number), static_cast<float>(y));
    } else if (line.action == "attack") {
      Tap(Input().attack, STATE::ATTACK);
    } else if (line.action == "defend") {
      Tap(Input().defence, STATE::DEFEND);
    } else if (line.action == "revive") {
      controller_->Revive(nullptr);
    } else if (line.action == "hit") {
      controller_->ApplyDamage(DamageInfo(
          static_cast<float>(number), DamageInfo::ATTACK_TYPE::WEAPON, engine::Vector2::zero()));
    } else if (line.action == "weapon") {
      ItemInfo info;
      // A fraction is dropped: 2.7 selects index 2.
      info.itemIndex = static_cast<int32_t>(number);
      controller_->ChangeWeapon(info);
    } else if (line.action == "armor") {
      controller_->ChangeArmor(static_cast<int32_t>(number));
    }
    return std::nullopt;
  }

  // A pointer is null when the hero has no control component or the control has no such widget;
  // callers must test it.
  struct Widgets {
    UIJoystick* stick = nullptr;
    UIButtonExtended* attack = nullptr;
    UIButtonExtended* defence = nullptr;
  };

  // The HUD widgets the hero reads, those the scene gives it.
  Widgets Input() const {
    // Looked up on each call, so widgets exchanged by the game are not missed.
    Widgets widgets;
    if (const CameraRelativeControl* input = controller_->controller.get()) {
      widgets.stick = input->moveJoystick.get();
      widgets.attack = input->btnAttack.get();
      widgets.defence = input->btnDefence.get();
    }
    return widgets;
  }

  // A press of a HUD button for one frame; a hero without the button is asked
  // for the state directly.
  void Tap(UIButtonExtended* button, STATE requested) {
    if (button == nullptr) {
      controller_->ChangeState(requested);
      return;
    }
    button->OnPress(true);
    // Remembered so that Hold can let go of it one frame later.
    released_.push_back(button);
  }

  // Lets go of last frame's taps and holds the stick where the script left it.
  void Hold() {
    // A tap in frame 30 is pressed at once, moved to `pressed_` by that frame's Hold, seen down by
    // its step and released by the Hold of frame 31.
    for (UIButtonExtended* button : pressed_) button->OnPress(false);
    pressed_ = std::move(released_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    released_.clear();
    if (UIJoystick* stick = Input().stick) {
      stick->position = stick_;
    } else if (stick_ != engine::Vector2::zero() && !warnedStick_) {
      warnedStick_ = true;
      std::fprintf(out_, "no stick on the hero's HUD: stick lines move nothing\n");
    }
  }

  void NoteHits(double now) {
    const StatController::StatEntry* life = controller_->life;
    if (life == nullptr) return;
    // Only a fall is printed. The first reading just sets the level to compare with, healing
    // raises it silently, and several hits within one step appear as a single line.
    if (lastLife_ && life->CurrentValue < *lastLife_) {
      std::fprintf(out_, "%s hit taken: Hp %s -> %s\n", Fixed(now).c_str(),
                   Fixed(*lastLife_).c_str(), Fixed(life->CurrentValue).c_str());
    }
    lastLife_ = life->CurrentValue;
  }

  void NoteState(double now) {
    if (controller_ == nullptr || controller_->state == lastState_) return;
    lastState_ = controller_->state;
    std::fprintf(out_, "%s state %s\n", Fixed(now).c_str(),
                 base::EnumText(lastState_, kStateNames).c_str());
  }

  // Reads hero_ and controller_ without testing them; Run has made sure of both before the first
  // report.
  void Report(double now) {
    const engine::Transform& at = *hero_->transform();
    const engine::Vector3 p = at.position();
    std::fprintf(out_, "%s at (%s, %s, %s) facing %s", Fixed(now).c_str(), Fixed(p.x).c_str(),
                 Fixed(p.y).c_str(), Fixed(p.z).c_str(), Fixed(at.eulerAngles().y).c_str());
    if (const StatController* stats = controller_->statController.get()) {
      for (const StatController::StatEntry& entry : stats->Stats) {
        std::fprintf(out_, " %s %s/%s", base::EnumText(entry.Name, kStatTypeNames).c_str(),
                     Fixed(entry.CurrentValue).c_str(), Fixed(entry.CurrentMaxValue).c_str());
      }
    }
    std::fputc('\n', out_);
  }

  // Log lines of the game, as they come.
  void Drain() {
    for (const engine::LogEntry& entry : engine::Debug::Captured()) {
      std::fprintf(out_, "log: %s\n", entry.text.c_str());
    }
    // Cleared after printing, so that the next call shows just the new lines.
    engine::Debug::ClearCaptured();
  }

  // A reference: the choice must outlive this object, as it does in RunPlay.
  const PlayChoice& choice_;
  std::vector<ScriptLine> script_;
  std::FILE* out_;
  // Not owned. Both pointers are null until Run has found the hero in the loaded scene.
  engine::GameObject* hero_ = nullptr;
  PlayerController* controller_ = nullptr;
  // Starts as idle, so a hero that begins idle prints no state line.
  STATE lastState_ = STATE::IDLE;
  // Empty until the first reading, which therefore cannot count as a hit.
  std::optional<float> lastLife_;
  engine::Vector2 stick_ = engine::Vector2::zero();
  bool warnedStick_ = false;
  // Buttons tapped in the current frame that Hold has not yet taken over.
  std::vector<UIButtonExtended*> released_;
  // Buttons held down through the last step, released by the next Hold.
  std::vector<UIButtonExtended*> pressed_;
};

// Refuses other words, because Run would treat anything but "female" as the warrior. The
// comparison is exact, capitals included.
CLI::Validator Variant() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (text == "warrior" || text == "female") return {};
        return "'" + text + "' is not warrior or female";
      },
      "warrior|female");
}

int RunPlay(const CLI::App& command, const PlayChoice& choice) {
  // Checks the level before a runtime is started, so a wrong number ends as a usage error. The
  // level returned is not needed, as Play reads the worlds again for the scene.
  if (!ChosenLevel(command, choice.world, choice.level, choice.seed.has_value(), false)) {
    return CommandLine::kUsageStatus;
  }
  std::vector<ScriptLine> script;
  try {
    const ScriptReader reader = PlayReader();
    if (choice.script.empty()) {
      std::istringstream builtIn(kBuiltInScript);
      script = reader.Read(builtIn, "built-in script");
    } else {
      script = reader.ReadFile(choice.script);
    }
  } catch (const ScriptError& error) {
    // A script that cannot be read counts as bad usage and gives status 2, before the game has
    // been started.
    return CommandLine::UsageError(command, error.what());
  }
  return Play(choice, std::move(script), stdout).Run();
}

const CommandLine::Registration kRegistration{
    "play", "play a level headless, the hero driven by a script", [](CLI::App& command) {
      // Shared by the option bindings and the runner; the runner's copy keeps it alive after this
      // function returns.
      auto choice = std::make_shared<PlayChoice>();
      Within(command.add_option("--world", choice->world, "the world, from 1")->required(),
             WholeNumber(1));
      Within(command.add_option("--level", choice->level, "the level, from 1")->required(),
             WholeNumber(1));
      // Uses a callback so that the seed stays empty when the option is not given, which
      // ChosenLevel needs to know.
      Within(command
                 .add_option_function<int32_t>(
                     "--seed", [choice](const int32_t& seed) { choice->seed = seed; },
                     "the seed of a level without a fixed one")
                 ->type_name("N"),
             WholeNumber(0));
      command.add_option("--variant", choice->variant, "the hero")
          ->check(Variant())
          ->capture_default_str();
      command.add_option("--script", choice->script, "lines \"TIME ACTION ARGS\"")
          ->type_name("FILE");
      Within(command.add_option("--seconds", choice->seconds, "the longest run, simulated")
                 ->capture_default_str(),
             WholeNumber(1));
      // The command is captured by reference, to name it in usage errors; CommandLine::Run keeps
      // it alive until the runner returns.
      return [&command, choice]() -> int { return RunPlay(command, *choice); };
    }};

}  // namespace

}  // namespace app
