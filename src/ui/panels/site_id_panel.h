#pragma once

#include <QWidget>

namespace quenzo::ui {

class WindowContext;

// Site Identification: the LUST and UST numbers, then the frames Site
// Information, Client and Consultant one below the other.
class SiteIdPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SiteIdPanel(const WindowContext& context, QWidget* parent = nullptr);
};

}  // namespace quenzo::ui
