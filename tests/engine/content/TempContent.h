#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Application.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// A content folder of the test's own, made before the runtime so that the
// runtime reads its project.json; the real folder is restored afterwards.
class TempContent {
 protected:
  explicit TempContent(const std::string& project = R"({"tags": ["Untagged", "Player", "DOOR"],
      "layers": ["Default", "", "", "", "", "", "", "", "Player"], "scenes": []})")
      : previous_(engine::Application::dataPath()), folder_(MakeTempFolder("dungeon-content")) {
    engine::Application::set_dataPath(folder_);
    Write("project.json", project);
  }
  ~TempContent() {
    engine::Application::set_dataPath(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  // Writes a file at a path relative to the content folder.
  void Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path path = std::filesystem::path(folder_) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }

  const std::string& folder() const { return folder_; }

 private:
  std::string previous_;
  std::string folder_;
};

}  // namespace testing_support
