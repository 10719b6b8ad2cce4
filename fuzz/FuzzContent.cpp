/*
 * Sets up a private content and player folder once per process and points the engine at them, so
 * that a fuzz target can write its input where the engine's readers look for files.
 */
#include "fuzz/FuzzContent.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "game/core/LinkGameComponents.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"

namespace fuzz {

namespace fs = std::filesystem;

// If the constructor throws, the static remains unbuilt and the next call tries again.
FuzzContent& FuzzContent::Get() {
  static FuzzContent content;
  return content;
}

FuzzContent::FuzzContent() {
  std::string pattern = (fs::temp_directory_path() / "dungeon-fuzz-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so from here on pattern holds the real folder name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder");
  folder_ = pattern + "/content";
  fs::create_directories(folder_);
  fs::create_directories(pattern + "/player");
  // Must be read before set_dataPath below redirects it to the new folder.
  const fs::path shipped(engine::Application::dataPath());
  std::error_code ignored;
  // With an error code the copy does not throw, so a missing project.json does not end the run.
  fs::copy_file(shipped / "project.json", fs::path(folder_) / "project.json", ignored);
  engine::Application::set_dataPath(folder_);
  engine::Application::set_persistentDataPath(pattern + "/player");
  engine::Debug::SetEcho(false);
  LinkGameComponents();
}

void FuzzContent::Write(const std::string& relative, const uint8_t* data, size_t size) const {
  const fs::path path = fs::path(folder_) / relative;
  fs::create_directories(path.parent_path());
  // Truncating matters because inputs reuse the same path: a short one must not keep the tail of a
  // longer one before it.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
