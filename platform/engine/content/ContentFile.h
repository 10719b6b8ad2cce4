#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/content/FieldTable.h"

namespace engine {

// Reading the game's JSON content files under the content folder (`Application::dataPath()`).
class ContentFile {
 public:
  // A relative path of plain names separated by "/": no "..", "." or empty
  // names and no leading "/", so a name from data never reaches outside the folder.
  static bool IsSafePath(std::string_view path);
  // The largest content file read; the game's own are a few KiB.
  static constexpr size_t kMaxBytes = 16 * 1024 * 1024;

  // The document at `relative`, or none when there is no such file. A file that
  // cannot be read, is larger than kMaxBytes, or is not JSON within JsonText's
  // limits is a ContentError naming it and the place.
  static std::optional<Json> Read(const std::string& relative);
  static bool Exists(const std::string& relative);
  // The files ending in `extension` in the folder (and its subfolders when
  // `recursive`), relative to the content folder, sorted by path. An entry or
  // subfolder that cannot be read is logged as an error with its path and
  // passed over; symbolic links to folders are not followed.
  static std::vector<std::string> List(const std::string& folder,
                                       std::string_view extension = ".json", bool recursive = true);
};

}  // namespace engine
