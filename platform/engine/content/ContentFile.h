#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/content/FieldTable.h"

namespace engine {

// Reading the game's JSON content files under the content folder (`Application::dataPath()`).
class ContentFile {
 public:
  // A relative path of plain names separated by "/": no "..", "." or empty
  // names and no leading "/", so a name from data never reaches outside the folder.
  static bool IsSafePath(std::string_view path);
  // The document at `relative`, or none when there is no such file. A file that
  // is not valid JSON is a ContentError naming it and the line.
  static std::optional<Json> Read(const std::string& relative);
  static bool Exists(const std::string& relative);
  // The files ending in ".json" under the folder and its subfolders, relative
  // to the content folder, sorted by path.
  static std::vector<std::string> List(const std::string& folder);
};

}  // namespace engine
