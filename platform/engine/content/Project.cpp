/*
 * Keeps one process-wide copy of the project settings, starting from built-in defaults and
 * overlaying project.json the first time a getter or Load asks. The accessors go through Loaded,
 * which reads the file once per state; the registered reset puts the defaults back, loaded flag
 * included, so the next access reads the file again. The references handed out point into that
 * shared state, so a reset changes what they show.
 */
#include "platform/engine/content/Project.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/FileBytes.h"
#include "platform/engine/content/ContentFile.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/JsonText.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"

namespace engine {

namespace {

struct ProjectState {
  bool loaded = false;
  std::vector<std::string> tags;
  std::array<std::string, Project::kLayerCount> layers;
  std::array<uint32_t, Project::kLayerCount> matrix{};
  std::vector<std::string> scenes;
};

// Slot 3 and the slots from 6 up stay empty, meaning unnamed. The full matrix lets every pair of
// layers collide until the file says otherwise.
ProjectState Defaults() {
  ProjectState state;
  state.tags = {"Untagged",   "Respawn", "Finish",        "EditorOnly",
                "MainCamera", "Player",  "GameController"};
  state.layers[0] = "Default";
  state.layers[1] = "TransparentFX";
  state.layers[2] = "Ignore Raycast";
  state.layers[4] = "Water";
  state.layers[5] = "UI";
  state.matrix.fill(0xFFFFFFFFu);
  return state;
}

// A local static is built on the first call, so it is ready even for code that runs during static
// initialization.
ProjectState& State() {
  static ProjectState state = Defaults();
  return state;
}

const engine::StaticsRegistration kReset{"Project", [] { State() = Defaults(); }};

// A layer given by number or by name, or -1.
int LayerOf(const nlohmann::json& value, const ProjectState& state) {
  if (value.is_number_integer()) {
    // Taken as 64 bits so that the range test sees the real number: 4294967300 cut to 32 bits
    // would pass as layer 4.
    const auto n = value.get<int64_t>();
    return n >= 0 && n < Project::kLayerCount ? static_cast<int>(n) : -1;
  }
  if (value.is_string()) {
    const auto name = value.get<std::string>();
    for (int i = 0; i < Project::kLayerCount; ++i) {
      if (!name.empty() && state.layers[static_cast<size_t>(i)] == name) return i;
    }
  }
  return -1;
}

// Expects a state that already holds the defaults: each early return leaves them whole, and the
// sections below change only what the file gives in the expected form.
void Read(ProjectState& state) {
  const std::string path = Application::dataPath() + "/project.json";
  const base::FileBytes file = base::FileBytes::Read(path, ContentFile::kMaxBytes);
  if (file.status == base::FileBytes::Status::TooLarge) {
    Debug::LogError("Project: \"" + path + "\" is larger than " +
                    base::FileBytes::SizeText(ContentFile::kMaxBytes) +
                    "; the built-in tags and layers apply");
    return;
  }
  if (!file.ok()) {
    Debug::LogError("Project: cannot open \"" + path + "\"; the built-in tags and layers apply");
    return;
  }
  nlohmann::json document;
  try {
    document = JsonText::Parse(file.bytes);
  } catch (const JsonText::Error& error) {
    Debug::LogError("Project: \"" + path + "\" is " + error.what() +
                    "; the built-in tags and layers apply");
    return;
  }
  if (!document.is_object()) {
    Debug::LogError("Project: \"" + path + "\" must hold one JSON object");
    return;
  }
  // The file's tags add to the built-in ones; a repeated name is kept once.
  if (auto it = document.find("tags"); it != document.end() && it->is_array()) {
    for (const auto& tag : *it) {
      if (!tag.is_string()) continue;
      const auto name = tag.get<std::string>();
      if (std::find(state.tags.begin(), state.tags.end(), name) == state.tags.end()) {
        state.tags.push_back(name);
      }
    }
  }
  // The position in the list is the layer number; an entry that is no text keeps the built-in
  // name. This has to come before the collision pairs, which look layers up by these names.
  if (auto it = document.find("layers"); it != document.end() && it->is_array()) {
    for (size_t i = 0; i < it->size() && i < Project::kLayerCount; ++i) {
      if ((*it)[i].is_string()) state.layers[i] = (*it)[i].get<std::string>();
    }
  }
  if (auto it = document.find("scenes"); it != document.end()) {
    if (!it->is_array()) {
      Debug::LogError("Project: \"" + path + "\" must list the scenes as texts");
    } else {
      for (const auto& scene : *it) {
        if (scene.is_string()) {
          state.scenes.push_back(scene.get<std::string>());
        } else {
          Debug::LogError("Project: \"" + path + "\" lists a scene that is no text but " +
                          detail::JsonKindName(scene));
        }
      }
    }
  }
  if (auto it = document.find("ignoredLayerCollisions"); it != document.end() && it->is_array()) {
    for (const auto& pair : *it) {
      if (!pair.is_array() || pair.size() != 2) continue;
      const int a = LayerOf(pair[0], state);
      const int b = LayerOf(pair[1], state);
      if (a < 0 || b < 0) {
        Debug::LogError("Project: \"" + path + "\" names an unknown layer in " + pair.dump());
        continue;
      }
      // Both directions are cleared to keep the matrix symmetric: from the defaults, the pair [4,
      // 5] turns entry 4 into 0xFFFFFFDF and entry 5 into 0xFFFFFFEF.
      state.matrix[static_cast<size_t>(a)] &= ~(1u << b);
      state.matrix[static_cast<size_t>(b)] &= ~(1u << a);
    }
  }
}

const ProjectState& Loaded() {
  ProjectState& state = State();
  if (!state.loaded) {
    // Set before reading, so a missing or bad file is logged once and not at every access.
    state.loaded = true;
    Read(state);
  }
  return state;
}

}  // namespace

void Project::Load() {
  (void)Loaded();
}
const std::vector<std::string>& Project::tags() {
  return Loaded().tags;
}
const std::array<std::string, Project::kLayerCount>& Project::layerNames() {
  return Loaded().layers;
}
const std::array<uint32_t, Project::kLayerCount>& Project::collisionMatrix() {
  return Loaded().matrix;
}
const std::vector<std::string>& Project::scenes() {
  return Loaded().scenes;
}

}  // namespace engine
