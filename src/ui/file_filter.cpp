/*
 * Splits the text at its bars and rebuilds each pair of parts as one Qt entry.
 */
#include "ui/file_filter.h"

#include <QStringList>

#include "render/qt_text.h"

namespace quenzo::ui {

QString QtFileFilter(std::string_view bars) {
  const QStringList parts = render::FromUtf8(bars).split(u'|');
  QStringList entries;
  // A last part without a partner is dropped: five parts give two entries.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i].trimmed();
    const QString pattern = parts[i + 1].trimmed();
    const QString shown = QStringLiteral("(%1)").arg(pattern);
    const QString qt_pattern = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    // Compared with the pattern as given, so "All (*.*)|*.*" becomes "All (*)".
    if (label.endsWith(shown)) label.chop(shown.size());
    entries << QStringLiteral("%1 (%2)").arg(label.trimmed(), qt_pattern);
  }
  return entries.join(QStringLiteral(";;"));
}

}  // namespace quenzo::ui
