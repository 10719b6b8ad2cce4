/*
 * Grows one level in a runtime of its own by instantiating a builder template, then prints the
 * captured log followed by the pieces the builder made. The random generator is seeded before the
 * template is copied, because growing happens inside that call. The status is 1 if an error was
 * logged, else 0.
 */
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/OptionValues.h"
#include "game/core/LinkGameComponents.h"
#include "game/dungeon/flow/GenerateLevel.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"

namespace app {

namespace {

// The builder configured with the installed piece templates.
constexpr const char* kGrower = "Pieces/LevelGrower";

struct GrowChoice {
  int32_t seed = 0;
};

// The depth a piece was made at: its name up to the first "_".
std::string DepthOf(const std::string& name) {
  // "2_Room" gives "2". Without a "_" find returns npos, and substr then gives the whole name.
  return name.substr(0, name.find('_'));
}

int Grow(const GrowChoice& choice) {
  engine::Runtime runtime;
  engine::Debug::SetEcho(false);
  // Capturing starts before the template is loaded, so messages from loading and growing are both
  // in the list read below.
  engine::Debug::StartCapture();
  LinkGameComponents();
  engine::Random::InitState(choice.seed);
  std::printf("seed: %d\n", choice.seed);
  // Stays null when the template is missing or its copy has no such component; the list of pieces
  // is then left out.
  const GenerateLevel* grower = nullptr;
  if (engine::GameObject* source = engine::Resources::Load(kGrower)) {
    // Growing starts as the copy's builder is enabled, inside this call.
    grower = engine::Instantiate(*source)->GetComponent<GenerateLevel>();
  } else {
    // Logged instead of printed, so the loop below shows it like any other error and it turns the
    // status to 1.
    engine::Debug::LogError(std::string("no template \"") + kGrower + "\"");
  }
  bool error = false;
  for (const engine::LogEntry& entry : engine::Debug::Captured()) {
    const bool isError = entry.level == engine::LogLevel::Error;
    error = error || isError;
    std::printf("%s: %s\n",
                isError                                    ? "error"
                : entry.level == engine::LogLevel::Warning ? "warning"
                                                           : "info",
                entry.text.c_str());
  }
  // Does not depend on `error`: pieces made before or despite an error are still listed.
  if (grower != nullptr) {
    std::printf("pieces: %zu\n", grower->pieces().size());
    for (const engine::Ref<engine::GameObject>& piece : grower->pieces()) {
      const engine::Vector3 at = piece->transform()->position();
      std::printf("%s at (%g, %g, %g) depth %s\n", piece->name().c_str(), at.x, at.y, at.z,
                  DepthOf(piece->name()).c_str());
    }
  }
  return error ? 1 : 0;
}

const CommandLine::Registration kRegistration{
    "grow", "grow a level by joining room, corridor and turning pieces",
    [](CLI::App& command) -> CommandLine::Runner {
      // The option is bound to a field of this object and is written during parsing, after this
      // function has returned. The runner's copy of the pointer keeps the object alive until then.
      auto choice = std::make_shared<GrowChoice>();
      Within(command.add_option("--seed", choice->seed, "the engine generator's seed (0)")
                 ->type_name("N"),
             WholeNumber());
      return [choice] { return Grow(*choice); };
    }};

}  // namespace
}  // namespace app
