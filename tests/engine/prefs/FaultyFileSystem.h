#pragma once

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace prefs_test {

// Makes SQLite's file system fail the way a full disk or a read-only folder
// does, without needing either on the machine: an SQLite file system of our
// own, made the default, that passes every call on to the real one unless a
// fault is switched on. With no fault it changes nothing.
class FaultyFileSystem {
 public:
  enum class Fault {
    None,
    // Nothing more can be written: writes fail with SQLITE_FULL, and so does
    // the shared index that a logged store needs before it can be read.
    DiskFull,
    // The folder cannot be written: files open for reading only, a missing one
    // cannot be created, and the shared index cannot be made.
    ReadOnly,
  };

  // Installs it (once per process) and sets the fault.
  static void Set(Fault fault) {
    Install();
    fault_ = fault;
  }

  // Calls that reached the real file system since it was installed.
  static int writes() { return writes_; }
  static int syncs() { return syncs_; }

  // Switches the fault off when the scope ends.
  class Scope {
   public:
    explicit Scope(Fault fault) { Set(fault); }
    ~Scope() { Set(Fault::None); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };

  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "faulty";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pNext = nullptr;
    vfs_.xOpen = Open;
    methods_ = sqlite3_io_methods{};
    methods_.iVersion = 3;
    methods_.xClose = [](sqlite3_file* f) {
      int rc = Real(f)->pMethods->xClose(Real(f));
      f->pMethods = nullptr;
      return rc;
    };
    methods_.xRead = [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
      return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
      if (fault_ == Fault::DiskFull) return SQLITE_FULL;
      if (fault_ == Fault::ReadOnly) return SQLITE_READONLY;
      ++writes_;
      return Real(f)->pMethods->xWrite(Real(f), in, amount, offset);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      if (fault_ == Fault::ReadOnly) return SQLITE_READONLY;
      return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    methods_.xSync = [](sqlite3_file* f, int flags) {
      ++syncs_;
      return Real(f)->pMethods->xSync(Real(f), flags);
    };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return Real(f)->pMethods->xFileSize(Real(f), size);
    };
    methods_.xLock = [](sqlite3_file* f, int lock) {
      return Real(f)->pMethods->xLock(Real(f), lock);
    };
    methods_.xUnlock = [](sqlite3_file* f, int lock) {
      return Real(f)->pMethods->xUnlock(Real(f), lock);
    };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      if (fault_ == Fault::DiskFull) return SQLITE_FULL;
      if (fault_ == Fault::ReadOnly) return SQLITE_CANTOPEN;
      return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
      return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
    };
    methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
      return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
    };
    methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
      return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
    };
    sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
  }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* outFlags) {
    File* wrapper = reinterpret_cast<File*>(file);
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    std::memset(wrapper->real, 0, static_cast<size_t>(real_->szOsFile));
    file->pMethods = nullptr;
    if (fault_ == Fault::ReadOnly && name != nullptr && (flags & SQLITE_OPEN_READWRITE) != 0) {
      std::error_code ec;
      if (!std::filesystem::exists(name, ec)) return SQLITE_CANTOPEN;
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = real_->xOpen(real_, name, wrapper->real, flags, outFlags);
    if (rc != SQLITE_OK || wrapper->real->pMethods == nullptr) return rc;
    if (outFlags != nullptr && (flags & SQLITE_OPEN_READONLY) != 0)
      *outFlags |= SQLITE_OPEN_READONLY;
    file->pMethods = &methods_;
    return rc;
  }

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  static inline sqlite3_io_methods methods_{};
  static inline Fault fault_ = Fault::None;
  static inline int writes_ = 0;
  static inline int syncs_ = 0;
};

}  // namespace prefs_test
