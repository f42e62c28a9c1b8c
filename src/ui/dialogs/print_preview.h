#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDialog>

#include <functional>
#include <string>

#include "actions/action_result.h"
#include "toolkit/canvas.h"

class QLabel;
class QPdfDocument;
class QPdfView;

namespace quenzo::ui::dialogs {

// "Print Preview": the pages a print would send, one under the other at the
// window's width, with their count and whose paper they are on. Each print
// dialog has one, made when first asked for and only hidden after.
class PrintPreview : public QDialog {
  Q_OBJECT

 public:
  explicit PrintPreview(QWidget* parent);

  // Lays the pages out with `print` on a preview printer and shows them. A
  // print that stopped has shown its message and shows no pages.
  void Preview(const std::function<actions::ActionResult(toolkit::Printer*)>& print);

  // Shows these pages (a PDF file) in place of those shown before; the
  // printer's name, or empty for the PDF files' paper.
  void ShowPages(const std::string& pdf, const std::string& printer_name);
  int PageCount() const;
  const QLabel& PageCountLabel() const { return *count_; }

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  QPdfDocument* document_;
  QPdfView* view_;
  QLabel* count_;
};

}  // namespace quenzo::ui::dialogs
