#pragma once

#include <string>

namespace quenzo::files {

// Removes files on a thread of its own, so that the caller does not wait
// while the system frees a large file's room on the disk. Whatever is asked
// for is removed before the program ends: the thread finishes its work when
// the program's static objects go. When no thread can be started, the file
// is removed at once.
void RemoveInBackground(const std::string& path);

// Waits until every file asked for so far is removed.
void FinishBackgroundRemovals();

}  // namespace quenzo::files
