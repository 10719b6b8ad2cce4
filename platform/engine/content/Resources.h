#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/content/DataAsset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/media/Material.h"

namespace engine {

// Content loaded by path from the folder "Resources" of the content folder.
class Resources {
 public:
  // The template "Resources/<path>.json" (e.g. "Prefabs/arrow"): its root
  // object, read once per runtime and kept inactive outside the scenes, so
  // look-ups never find it and it never updates. Copy it with `Instantiate`.
  // None when there is no such file (callers check); a malformed file is also
  // none, with an error naming the file, the object and the field.
  static GameObject* Load(std::string_view path);

  // Every data asset of class T (or a class deriving from it) in the folder
  // "Resources/<folder>" and its subfolders, in the order of their paths. Each
  // file is read once for the run; a malformed one is left out with an error.
  template <typename T>
  static std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> found;
    for (DataAsset* asset : LoadAllAssets(folder)) {
      if (auto* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
    }
    return found;
  }
  static std::vector<DataAsset*> LoadAllAssets(std::string_view folder);

  // The material "Resources/<path>.json" ({"color": [r, g, b, a], "mainTexture":
  // name, "mainTextureOffset": [x, y], "mainTextureScale": [x, y]}, each optional),
  // named by its path. One shared material per path and runtime, so a change to it
  // shows on every renderer given it. None, with an error, when there is no such file.
  static std::shared_ptr<Material> LoadMaterial(std::string_view path);
};

}  // namespace engine
