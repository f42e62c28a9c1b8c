#pragma once

#include <QMenu>
#include <QString>

#include <string>

#include "model/recent_files.h"

namespace quenzo::ui {

// File > Recent Files: the files last opened or saved, kept in the user's
// settings between runs, one item each ("&1 PATH"), latest first. The menu
// is greyed while the list is empty.
class RecentFilesMenu : public QMenu {
  Q_OBJECT

 public:
  explicit RecentFilesMenu(QWidget* parent = nullptr);

  model::RecentFiles& Files() { return files_; }
  // Puts the path first, then shows and keeps the list.
  void Add(const std::string& path);
  // Shows and keeps the list as it stands now.
  void Update();

 signals:
  void FileChosen(const QString& path);

 private:
  model::RecentFiles files_;
};

}  // namespace quenzo::ui
