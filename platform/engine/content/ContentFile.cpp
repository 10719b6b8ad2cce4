#include "platform/engine/content/ContentFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/core/Application.h"

namespace engine {

bool ContentFile::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    if (name.empty() || name == "." || name == "..") return false;
    start = end + 1;
  }
  return true;
}

bool ContentFile::Exists(const std::string& relative) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(Application::dataPath() + "/" + relative, ignored);
}

std::optional<Json> ContentFile::Read(const std::string& relative) {
  const std::string full = Application::dataPath() + "/" + relative;
  if (!Exists(relative)) return std::nullopt;
  std::ifstream in(full, std::ios::binary);
  if (!in) throw ContentError("\"" + relative + "\": cannot be read");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The line and column of the byte the parser stopped at.
    const size_t at = std::min<size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < at; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw ContentError("\"" + relative + "\": not valid JSON at line " + std::to_string(line) +
                       ", column " + std::to_string(column));
  }
}

std::vector<std::string> ContentFile::List(const std::string& folder) {
  std::vector<std::string> found;
  const std::filesystem::path root(Application::dataPath());
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(root / folder, error);
  if (error) return found;
  for (const auto& entry : it) {
    if (!entry.is_regular_file(error) || entry.path().extension() != ".json") continue;
    found.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace engine
