/*
 * Turns the project's scene names into registered scenes and a build order, leaving refused names
 * out of both.
 */
#include "platform/engine/content/Content.h"

#include <string>
#include <vector>

#include "platform/engine/content/ContentFile.h"
#include "platform/engine/content/Project.h"
#include "platform/engine/content/SceneFile.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"

namespace engine {

void Content::RegisterProjectScenes() {
  Runtime& runtime = Runtime::Current();
  std::vector<std::string> order;
  for (const std::string& name : Project::scenes()) {
    // IsSafePath accepts subfolders such as "menus/main", so a slash is refused separately.
    if (!ContentFile::IsSafePath(name) || name.find('/') != std::string::npos) {
      Debug::LogError("Project: the scene \"" + name +
                      "\" is not a plain file name; it is left out");
      continue;
    }
    const std::string file = SceneFile::PathOf(name);
    // The lambda keeps its own copy of the path, because it runs after this loop's string is gone.
    runtime.RegisterScene(name, [file] { SceneFile::Build(file); });
    order.push_back(name);
  }
  runtime.SetBuildOrder(std::move(order));
}

}  // namespace engine
