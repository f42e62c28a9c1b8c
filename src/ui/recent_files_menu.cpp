/*
 * Fills the menu from a list of paths read out of the settings, and writes the list back on each
 * rebuild, so menu and settings stay in step.
 */
#include "ui/recent_files_menu.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <vector>

namespace quenzo::ui {
namespace {

const QString kRecentFilesKey = QStringLiteral("files/recent");

model::RecentFiles KeptRecentFiles() {
  std::vector<std::string> paths;
  // With nothing saved yet the value converts to an empty list, and the menu starts out greyed.
  for (const QString& path : QSettings().value(kRecentFilesKey).toStringList()) {
    paths.push_back(QFile::encodeName(path).toStdString());
  }
  return model::RecentFiles(paths);
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(QWidget* parent)
    : QMenu(QStringLiteral("Recent &Files"), parent), files_(KeptRecentFiles()) {
  setObjectName(QStringLiteral("mnuRecentFiles"));
  Update();
}

void RecentFilesMenu::Add(const std::string& path) {
  files_.Add(path);
  Update();
}

void RecentFilesMenu::Update() {
  clear();
  QStringList kept;
  int number = 0;
  for (const std::string& path : files_.Paths()) {
    const QString name = QFile::decodeName(path.c_str());
    kept.push_back(name);
    // Each gets its number as its key; '&' in a path stays text.
    QString caption = QString(name).replace(QLatin1Char('&'), QLatin1String("&&"));
    // The caption is added after arg(), so a "%1" within a path is not taken for a placeholder.
    QAction* item = addAction(QStringLiteral("&%1 ").arg(++number) + caption);
    // Captures the plain name by value, as the item outlives this loop and its caption has doubled
    // '&'s.
    connect(item, &QAction::triggered, this, [this, name] { emit FileChosen(name); });
  }
  setEnabled(!kept.isEmpty());
  QSettings().setValue(kRecentFilesKey, kept);
}

}  // namespace quenzo::ui
