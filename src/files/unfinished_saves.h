#pragma once

#include <string_view>

namespace quenzo::files {

// The name of a file that a save has made and not yet renamed into place or
// removed, noted for as long as the object lives where a signal handler can
// find it without allocating or locking: a program that ends on a signal
// removes such files first, so that no temporary file of a save is left
// beside its target. A name too long for a path, or one more than the notes
// have room for (hundreds of saves at once), is not noted.
class UnfinishedSave {
 public:
  UnfinishedSave() = default;
  explicit UnfinishedSave(std::string_view path);
  ~UnfinishedSave();
  UnfinishedSave(UnfinishedSave&& other) noexcept;
  UnfinishedSave& operator=(UnfinishedSave&& other) noexcept;

 private:
  int slot_ = -1;
};

// Removes every file noted by an UnfinishedSave that still lives. Safe in a
// signal handler: it reads the notes and calls unlink, nothing else.
void RemoveUnfinishedSaves() noexcept;

}  // namespace quenzo::files
