/*
 * Keeps one folder per process for the fuzz targets, with whole-file reads and writes. The first
 * request for a path makes the folder and later ones reuse it, so a name written again for the
 * next input replaces the earlier file.
 */
#include "scratch_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quenzo::fuzz {
namespace {

std::string MakeScratchFolder() {
  std::error_code error;
  const bool in_memory = std::filesystem::is_directory("/dev/shm", error);
  std::string pattern = std::string(in_memory ? "/dev/shm" : "/tmp") + "/quenzo-fuzz-XXXXXX";
  // mkdtemp overwrites the six X's in place, so pattern must be a writable string and holds the
  // real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder", pattern);
  return pattern;
}

// Removes the folder at the end of the process.
struct OwnedFolder {
  std::string path;
  ~OwnedFolder() {
    // With an error code remove_all reports a failed removal instead of throwing, which in a
    // destructor would end the process.
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
};

}  // namespace

const std::string& ScratchFolder() {
  static const OwnedFolder folder{MakeScratchFolder()};
  return folder.path;
}

std::string ScratchPath(std::string_view name) { return ScratchFolder() + "/" + std::string(name); }

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) Fail("cannot write a scratch file", path);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  // A file that did not open supplies no characters, so the result is an empty string, the same as
  // for an empty file.
  bytes << file.rdbuf();
  return bytes.str();
}

void Fail(std::string_view what, std::string_view detail) {
  // The views need not end in a zero byte, hence the explicit lengths; printing still stops at a
  // zero byte inside the text.
  std::fprintf(stderr, "FUZZ PROPERTY BROKEN: %.*s\n%.*s\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace quenzo::fuzz
