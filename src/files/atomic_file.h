#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/unfinished_saves.h"

namespace quenzo::files {

// The few file operations an atomic save needs. Each returns 0 on success or
// an errno value, so a test can make any one of them fail.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates the file, which must not exist yet, and opens it for writing.
  virtual int CreateExclusive(const std::string& path, int& handle) = 0;
  virtual int Write(int handle, const char* data, std::size_t size, std::size_t& written) = 0;
  // Gives the open file the permission bits of an existing file; nothing
  // when that file does not exist. An existing file that may not be written
  // into is refused (EACCES).
  virtual int KeepPermissions(int handle, const std::string& existing) = 0;
  virtual int Flush(int handle) = 0;
  virtual int Close(int handle) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Remove(const std::string& path) = 0;
};

// The operating system's file layer.
FileSystem& RealFileSystem();

// A file replaced whole or not at all: the bytes written go to a temporary
// file beside the target, which Commit() flushes to the disk and renames
// over the target, so the previous file survives any failure whole. A file
// that may not be written into is not replaced either. A file replaced keeps
// its permissions, and a path that is a symbolic link replaces the file the
// link points to, so the link stays. Each step that fails raises a
// model::Fault (kDiskFull, kPermissionDenied, kPathFileAccess, kBadFileName,
// kDeviceIo); the temporary file is removed then, and when the object goes
// without a commit (a fault in making the bytes, say), and so it is when the
// program ends on a signal that runs RemoveUnfinishedSaves.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& path, FileSystem& file_system = RealFileSystem());
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(std::string_view bytes);
  void Commit();

 private:
  // Removes the temporary file (closing it first when it is open) and
  // raises the fault of the error number.
  [[noreturn]] void Fail(int error);

  std::string path_;
  FileSystem& file_system_;
  std::string target_;
  std::string temporary_;
  // A program ending on a signal removes the temporary file while it exists.
  UnfinishedSave temporary_note_;
  int handle_ = -1;
  bool open_ = false;
  bool done_ = false;  // committed, or failed and cleaned up
};

// Writes the bytes through an AtomicFile and commits them.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
void WriteFileAtomically(const std::string& path, std::string_view bytes, FileSystem& file_system);

}  // namespace quenzo::files
