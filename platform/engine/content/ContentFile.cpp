/*
 * Turns relative content paths into parsed documents and sorted file lists under the data path.
 * Reading gives an empty result for an absent file and throws ContentError for other failures,
 * whereas listing logs what it cannot read and carries on. Exists, Read and List join the path as
 * given, so a name from data has to pass IsSafePath first.
 */
#include "platform/engine/content/ContentFile.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/FileBytes.h"
#include "platform/engine/content/JsonText.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

void ReportUnreadable(const fs::path& path, const fs::path& root, const std::error_code& error) {
  Debug::LogError("\"" + path.lexically_relative(root).generic_string() + "\": cannot be read (" +
                  error.message() + "); passed over");
}

}  // namespace

bool ContentFile::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  while (start <= path.size()) {
    // A missing slash gives npos, cut to the length, so the last name is checked like the others:
    // "a/b" yields "a", "b", then start is 4 and the loop ends. For "a/" start becomes 2, equal to
    // the size; the loop's <= lets that empty last name be seen and refused.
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
  // A folder of this name counts as absent too. The Missing case below covers a file that vanishes
  // after this check.
  if (!Exists(relative)) return std::nullopt;
  const base::FileBytes file =
      base::FileBytes::Read(Application::dataPath() + "/" + relative, kMaxBytes);
  switch (file.status) {
    case base::FileBytes::Status::Read:
      break;
    case base::FileBytes::Status::Missing:
      return std::nullopt;
    case base::FileBytes::Status::TooLarge:
      throw ContentError("\"" + relative + "\": larger than " +
                         base::FileBytes::SizeText(kMaxBytes) +
                         ", the most a content file may hold");
    case base::FileBytes::Status::Failed:
      throw ContentError("\"" + relative + "\": cannot be read (" + file.error + ")");
  }
  try {
    return JsonText::Parse(file.bytes);
  } catch (const JsonText::Error& error) {
    throw ContentError("\"" + relative + "\": " + error.what());
  }
}

std::vector<std::string> ContentFile::List(const std::string& folder, std::string_view extension,
                                           bool recursive) {
  std::vector<std::string> found;
  const fs::path root(Application::dataPath());
  // Folders still to list. A walk of our own, with the error-code forms
  // throughout: a folder or entry that cannot be read costs only itself.
  std::vector<fs::path> pending{root / folder};
  bool top = true;
  while (!pending.empty()) {
    const fs::path directory = std::move(pending.back());
    pending.pop_back();
    std::error_code error;
    fs::directory_iterator it(directory, error);
    if (error) {
      // A folder that is not there lists nothing; that is not a fault.
      if (!(top && error == std::errc::no_such_file_or_directory)) {
        // Only the requested folder may be missing in silence; a subfolder that vanishes before it
        // is opened is reported.
        ReportUnreadable(directory, root, error);
      }
      top = false;
      continue;
    }
    top = false;
    for (; it != fs::directory_iterator(); it.increment(error)) {
      if (error) break;
      const fs::directory_entry& entry = *it;
      std::error_code entryError;
      // Read without following links, so a link to a folder is not queued and cannot lead the walk
      // in circles. It falls through to status(), which does follow it, and fails the regular-file
      // test; a link to a file passes.
      const fs::file_status link = entry.symlink_status(entryError);
      if (!entryError && fs::is_directory(link)) {
        if (recursive) pending.push_back(entry.path());
        continue;
      }
      const fs::file_status status = entry.status(entryError);
      if (entryError) {
        ReportUnreadable(entry.path(), root, entryError);
        continue;
      }
      // The extension includes its dot, so "json" as the argument would match nothing.
      if (fs::is_regular_file(status) && entry.path().extension() == extension) {
        found.push_back(entry.path().lexically_relative(root).generic_string());
      }
    }
    // A failed increment ends the loop early; the files found before it stay in the result.
    if (error) ReportUnreadable(directory, root, error);
  }
  // Directory iteration has no specified order, so sorting is what makes the result repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace engine
