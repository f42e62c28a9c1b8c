#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

#include "model/session.h"
#include "toolkit/desktop.h"
#include "ui/session_binding.h"
#include "ui/window_context.h"

class QStackedWidget;
class QTabBar;

namespace quenzo::ui {

class ComputeKPanel;
class RecentFilesMenu;
class RecoveryDataPanel;
class WellGeometryPanel;
namespace dialogs {
class ComputedYFrm;
class HelpWindow;
class PrtPlotFrm;
class PrtResults;
}  // namespace dialogs

inline constexpr int kPanelCount = 5;

// MainForm: the menu bar, the tab strip with its five tabs, and under it the
// panel of the selected tab, or none after the Compute K tab's preparation
// failed without selecting another tab.
class MainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Lays the window out hidden (the start-up preparation of the window).
  MainForm(model::Session& session, toolkit::Desktop& desktop);
  ~MainForm() override;

  // The rest of the program's start: the project reset to its defaults, then
  // the window shown.
  void Start();
  void StartUp();
  // Opens the file named when the program was started, as Open does.
  void OpenStartFile(const std::string& path);

  // Makes that panel the one visible.
  void DisplaySelectedPanel(model::Panel panel);

  QTabBar& TabStrip() const { return *tab_strip_; }
  // The panel shown, or null while none is.
  QWidget* ShownPanel() const;
  QWidget& PanelWidget(model::Panel panel) const;
  RecoveryDataPanel& RecoveryData() const { return *recovery_data_; }
  ComputeKPanel& ComputeK() const { return *compute_k_; }
  dialogs::PrtResults& PrintSaveResults() const { return *prt_results_; }
  dialogs::PrtPlotFrm& PrintPlot() const { return *prt_plot_frm_; }
  dialogs::ComputedYFrm& Details() const { return *computed_y_frm_; }
  RecentFilesMenu& RecentFiles() const { return *recent_files_; }
  // Help > Quenzo Help's window, made when first asked for; null before.
  dialogs::HelpWindow* Help() const { return help_window_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void InitializeMainWindow();
  void SizeFormToScreen(double width_margin, double height_margin, double top);
  void BuildMenus();
  void BuildPanels();
  void BuildSecondaryWindows();
  // Shows a secondary window without blocking this one.
  void ShowSecondaryWindow(QWidget& window);
  void ShowSelectedPanel();

  void NewProject();
  void OpenFile();
  void OpenRecentFile(const std::string& path);
  void ShowPrintSummary();
  void ShowPrintGraph();
  void SaveProject();
  void SaveProjectAs();
  void ExitProgram();
  void ShowAbout();
  void ShowHelp();
  bool ConfirmExit();

  model::Session& session_;
  toolkit::Desktop& desktop_;
  SessionBinding binding_;
  WindowContext context_;
  QTabBar* tab_strip_ = nullptr;      // TabStrip2
  QStackedWidget* panels_ = nullptr;  // SSPanel1, and a blank page for no panel
  std::array<QWidget*, kPanelCount> panel_pages_{};
  QWidget* no_panel_ = nullptr;
  WellGeometryPanel* well_geometry_ = nullptr;
  RecoveryDataPanel* recovery_data_ = nullptr;
  ComputeKPanel* compute_k_ = nullptr;
  dialogs::PrtResults* prt_results_ = nullptr;
  dialogs::PrtPlotFrm* prt_plot_frm_ = nullptr;
  dialogs::ComputedYFrm* computed_y_frm_ = nullptr;
  RecentFilesMenu* recent_files_ = nullptr;  // File > Recent Files
  dialogs::HelpWindow* help_window_ = nullptr;
  bool showing_panel_ = false;  // the tab strip follows the session, not the user
  bool exit_confirmed_ = false;
};

}  // namespace quenzo::ui
