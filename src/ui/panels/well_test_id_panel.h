#pragma once

#include <QWidget>

namespace quenzo::ui {

class WindowContext;

// Well and Slug Test Identification: the well label, the test date, the
// three lines of who tested and who analysed.
class WellTestIdPanel : public QWidget {
  Q_OBJECT

 public:
  explicit WellTestIdPanel(const WindowContext& context, QWidget* parent = nullptr);
};

}  // namespace quenzo::ui
