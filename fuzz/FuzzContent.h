#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A content folder and a player data folder of the fuzz run's own, in the
// temporary folder, made at the first call: the readers under test read the
// input from there as they read the shipped files. The log is silenced, and
// the shipped project.json is copied in so that tags and layers are the game's.
class FuzzContent {
 public:
  static FuzzContent& Get();

  // Writes the input as the file at `relative` under the content folder.
  void Write(const std::string& relative, const uint8_t* data, size_t size) const;
  const std::string& folder() const { return folder_; }

 private:
  FuzzContent();
  std::string folder_;
};

}  // namespace fuzz
