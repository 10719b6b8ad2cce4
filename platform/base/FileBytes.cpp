/*
 * Reads a file through POSIX descriptors into memory chunk by chunk, giving up once the total
 * would pass the caller's limit, and words byte counts for messages.
 */
#include "platform/base/FileBytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace base {

FileBytes FileBytes::Read(const std::string& path, size_t maxBytes) {
  FileBytes result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.status = errno == ENOENT ? Status::Missing : Status::Failed;
    result.error = std::strerror(errno);
    return result;
  }
  // The size is not asked of the file system: devices and pipes have none,
  // so the read itself stops one byte past the limit.
  std::string bytes;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      // The status stays at its default of Failed; the reason is taken before close can overwrite
      // errno.
      result.error = std::strerror(errno);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    // A total equal to maxBytes is still accepted.
    if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
      ::close(fd);
      result.status = Status::TooLarge;
      return result;
    }
    bytes.append(chunk, static_cast<size_t>(got));
  }
  ::close(fd);
  result.status = Status::Read;
  result.bytes = std::move(bytes);
  return result;
}

// The largest unit that divides evenly is used, so nothing is rounded: 1536 gives "1536 bytes" and
// 1049600 gives "1025 KiB".
std::string FileBytes::SizeText(size_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) {
    return std::to_string(bytes / (1024 * 1024)) + " MiB";
  }
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace base
