#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// Writes the bytes to a temporary file beside the target, flushes it to the
// disk and renames it over the target, so the previous file survives any
// failure whole. A file that may not be written into is not replaced
// either. A file replaced keeps its permissions, and a path that is a
// symbolic link replaces the file the link points to, so the link stays. On
// failure the temporary file is removed and a model::Fault is raised
// (kDiskFull, kPermissionDenied, kPathFileAccess, kBadFileName, kDeviceIo).
void WriteFileAtomically(const std::string& path, std::string_view bytes);
void WriteFileAtomically(const std::string& path, std::string_view bytes, FileSystem& file_system);

}  // namespace quenzo::files
