#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quenzo::model {

// The most files the File menu's Recent Files list holds.
inline constexpr std::size_t kRecentFileCount = 8;

// The files last opened or saved, the latest first, each path once and at
// most kRecentFileCount of them. A user setting, not part of the project.
class RecentFiles {
 public:
  RecentFiles() = default;
  // The list as it was kept: blank and repeated paths are dropped, and what
  // lies beyond the count.
  explicit RecentFiles(const std::vector<std::string>& paths);

  // Puts the path first, taking it from further down when it was there.
  void Add(const std::string& path);
  void Remove(const std::string& path);
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

}  // namespace quenzo::model
