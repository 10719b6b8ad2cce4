#pragma once

#include <cstddef>
#include <string>

namespace base {

// A whole file read into memory, up to a stated size. Readers of outside
// input give the largest file they take, so that a path such as /dev/zero or
// a runaway file is refused instead of filling memory.
struct FileBytes {
  enum class Status {
    Read,      // `bytes` holds the whole file
    Missing,   // no file at that path
    TooLarge,  // more than the limit; nothing is kept
    Failed,    // it could not be opened or read; `error` says why
  };

  Status status = Status::Failed;
  std::string bytes;
  std::string error;  // the system's reason, for Missing and Failed

  bool ok() const { return status == Status::Read; }

  static FileBytes Read(const std::string& path, size_t maxBytes);
  // "16 MiB", "512 KiB" or "300 bytes", for error texts.
  static std::string SizeText(size_t bytes);
};

}  // namespace base
