#pragma once

#include <string>

namespace engine {

// A scene stored as "scenes/<name>.json" in the content folder:
//   {"objects": [<object>, ...]}
// with objects as in templates (see ObjectTreeBuilder).
class SceneFile {
 public:
  static std::string PathOf(const std::string& sceneName) {
    return "scenes/" + sceneName + ".json";
  }
  // Builds the file's objects into the active scene, for a scene builder. The
  // objects are built apart and join the scene only when the whole file was
  // good; otherwise nothing joins it and a ContentError naming the file, the
  // object and the field is thrown (the runtime logs it as the scene's failure).
  static void Build(const std::string& file);
};

}  // namespace engine
