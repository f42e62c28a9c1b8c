#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "files/file_error.h"
#include "model/fault.h"

namespace quenzo::files {
namespace {

class PosixFileSystem final : public FileSystem {
 public:
  // The usual 0666 less the umask, so a saved file gets the permissions any
  // new file of the user gets.
  int CreateExclusive(const std::string& path, int& handle) override {
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return handle < 0 ? errno : 0;
  }
  int Write(int handle, const char* data, std::size_t size, std::size_t& written) override {
    ssize_t count = ::write(handle, data, size);
    written = 0;
    if (count < 0) return errno;
    written = static_cast<std::size_t>(count);
    return 0;
  }
  int KeepPermissions(int handle, const std::string& existing) override {
    struct stat status {};
    if (::stat(existing.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    // Renaming over a file needs no right to write into it; a save must not
    // replace a file it could not write into. Root may write into any file,
    // but one without any write permission is read-only for root as well.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (::access(existing.c_str(), W_OK) != 0) return errno;
    return ::fchmod(handle, status.st_mode & 07777) != 0 ? errno : 0;
  }
  // The data and what is needed to read them back (the size); the times
  // are not worth a second write.
  int Flush(int handle) override { return fdatasync(handle) != 0 ? errno : 0; }
  int Close(int handle) override { return ::close(handle) != 0 ? errno : 0; }
  int Rename(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) != 0 ? errno : 0;
  }
  int Remove(const std::string& path) override { return ::unlink(path.c_str()) != 0 ? errno : 0; }
};

std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash + 1);
}

// The file a save replaces: through a symbolic link, the file it points to.
// A dangling link is replaced itself.
std::string SaveTarget(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path resolved = std::filesystem::canonical(path, error);
  return error ? path : resolved.string();
}

}  // namespace

FileSystem& RealFileSystem() {
  static PosixFileSystem file_system;
  return file_system;
}

AtomicFile::AtomicFile(const std::string& path, FileSystem& file_system)
    : path_(path), file_system_(file_system) {
  if (path.empty() || path.back() == '/') {
    throw model::Fault(model::FaultCode::kBadFileName, path);
  }
  target_ = SaveTarget(path);
  int error = EEXIST;
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    temporary_ =
        FolderOf(target_) + ".quenzo-save-" + std::to_string(generator() % 1000000000000ULL);
    // Noted before it exists, so that there is no moment when it exists
    // unnoted.
    temporary_note_ = UnfinishedSave(temporary_);
    error = file_system_.CreateExclusive(temporary_, handle_);
  }
  if (error) {
    done_ = true;
    throw model::Fault(FaultForError(error), path);
  }
  open_ = true;
  if (int error = file_system_.KeepPermissions(handle_, target_)) Fail(error);
}

AtomicFile::~AtomicFile() {
  if (done_) return;
  if (open_) file_system_.Close(handle_);
  file_system_.Remove(temporary_);
}

void AtomicFile::Fail(int error) {
  if (open_) file_system_.Close(handle_);
  open_ = false;
  file_system_.Remove(temporary_);
  temporary_note_ = UnfinishedSave();
  done_ = true;
  throw model::Fault(FaultForError(error), path_);
}

void AtomicFile::Write(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t written = 0;
    if (int error =
            file_system_.Write(handle_, bytes.data() + done, bytes.size() - done, written)) {
      Fail(error);
    }
    // A write that makes no progress would loop forever; the disk is full.
    if (written == 0) Fail(ENOSPC);
    done += written;
  }
}

void AtomicFile::Commit() {
  if (int error = file_system_.Flush(handle_)) Fail(error);
  open_ = false;
  if (int error = file_system_.Close(handle_)) Fail(error);
  // The rename frees the previous file.
  if (int error = file_system_.Rename(temporary_, target_)) Fail(error);
  done_ = true;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  WriteFileAtomically(path, bytes, RealFileSystem());
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileSystem& file_system) {
  AtomicFile file(path, file_system);
  file.Write(bytes);
  file.Commit();
}

}  // namespace quenzo::files
