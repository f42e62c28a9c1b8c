#include "model/recent_files.h"

#include <algorithm>

namespace quenzo::model {

RecentFiles::RecentFiles(const std::vector<std::string>& paths) {
  // Added from the oldest, so that the first path stays first.
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    if (!path->empty()) Add(*path);
  }
}

void RecentFiles::Add(const std::string& path) {
  Remove(path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kRecentFileCount) paths_.resize(kRecentFileCount);
}

void RecentFiles::Remove(const std::string& path) { std::erase(paths_, path); }

}  // namespace quenzo::model
