/*
 * Builds the main window with its menus, tabbed panels and secondary windows, and passes user
 * commands on to the actions namespace. Menu entries, panel requests and tab changes enter through
 * context_.Run and act on the shared session and desktop. The way back is binding_, whose watchers
 * update the title and the panel on show from the session. Start has to follow construction: it
 * resets the project, fills the controls and only then shows the window. Closing needs one
 * confirmation, remembered in exit_confirmed_.
 */
#include "ui/main_window.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "actions/menu_commands.h"
#include "actions/open_recent_file.h"
#include "actions/results_required.h"
#include "actions/select_tab.h"
#include "ui/accessible_names.h"
#include "ui/dialogs/computed_y_frm.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/prt_plot_frm.h"
#include "ui/dialogs/prt_results.h"
#include "ui/panels/compute_k_panel.h"
#include "ui/panels/field_widgets.h"
#include "ui/panels/recovery_data_panel.h"
#include "ui/panels/site_id_panel.h"
#include "ui/panels/well_geometry_panel.h"
#include "ui/panels/well_test_id_panel.h"
#include "ui/recent_files_menu.h"
#include "ui/twips.h"

namespace quenzo::ui {
namespace {

struct PanelName {
  const char* tab;
  const char* caption;
};

// The tabs in order, each with the caption of its panel.
constexpr std::array<PanelName, kPanelCount> kPanelNames{{
    {"Site ID", "Site Identification"},
    {"Well/Test ID", "Well and Slug Test Identification"},
    {"Well Geometry", "Well Geometry"},
    {"Recovery Data", "Recovery Data"},
    {"Compute K", "Compute Hydraulic Conductivity"},
}};

// A panel under its caption bar, in an area that scrolls when the window is
// smaller than the panel (a laptop's screen at 150 %) and is the panel
// itself where there is room for it.
QWidget* CaptionedPage(const char* caption, QWidget* panel) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* caption_bar = new QLabel(QString::fromUtf8(caption));
  caption_bar->setAlignment(Qt::AlignCenter);
  caption_bar->setFrameShape(QFrame::Panel);
  caption_bar->setFrameShadow(QFrame::Raised);
  QFont bold = caption_bar->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  caption_bar->setFont(bold);
  caption_bar->setMargin(4);
  column->addWidget(caption_bar);
  column->addWidget(panel, 1);
  auto* scrolling = new QScrollArea;
  scrolling->setFrameShape(QFrame::NoFrame);
  scrolling->setWidgetResizable(true);
  // The page already has its layout at this point, as QScrollArea requires for the widget to show
  // properly. The area now owns the page.
  scrolling->setWidget(page);
  return scrolling;
}

}  // namespace

MainForm::MainForm(model::Session& session, toolkit::Desktop& desktop)
    : session_(session),
      desktop_(desktop),
      binding_(session),
      context_(session, desktop, binding_) {
  setObjectName(QStringLiteral("MainForm"));
  context_.Run([this] { InitializeMainWindow(); });
}

MainForm::~MainForm() = default;

// The order matters. The window is sized first because a secondary window is given its height, and
// the watchers come last because they use recent_files_, the tab strip and the pages.
void MainForm::InitializeMainWindow() {
  SizeFormToScreen(200, 500, 5);
  BuildSecondaryWindows();
  BuildMenus();
  BuildPanels();
  NameControls(*this);
  binding_.WatchText(toolkit::ShownText::kWindowTitle, [this] {
    setWindowTitle(FromUtf8(session_.window_title));
    // The title names the file whenever one was opened or saved.
    if (!session_.project_file_path.empty()) recent_files_->Add(session_.project_file_path);
  });
  binding_.WatchPanel([this] { ShowSelectedPanel(); });
}

// All three arguments are in twips. The width margin is split evenly between both sides: on a
// screen 28800 twips wide, a margin of 200 gives a window of 28600 with about 100 left on each
// side. The height margin is not split, since top alone sets the upper edge.
void MainForm::SizeFormToScreen(double width_margin, double height_margin, double top) {
  const toolkit::ScreenSize screen = desktop_.Screen();
  const int width = TwipsToPixels(screen.width - width_margin, *this);
  const int height = TwipsToPixels(screen.height - height_margin, *this);
  resize(width, height);
  move((TwipsToPixels(screen.width, *this) - width) / 2, TwipsToPixels(top, *this));
}

void MainForm::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  // Adds one entry to the File menu, so the order of the calls is the order on screen. The slot
  // copies the member pointer, because it runs long after this function has returned.
  const auto add = [this, file](const char* caption, const char* name, QKeySequence keys,
                                void (MainForm::*handler)()) {
    QAction* item = file->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    item->setShortcut(keys);
    connect(item, &QAction::triggered, this, [this, handler] { context_.Run([this, handler] { (this->*handler)(); }); });
    return item;
  };
  add("&New", "mnuNew", QKeySequence(Qt::CTRL | Qt::Key_N), &MainForm::NewProject);
  add("&Open", "mnuOpenFile", QKeySequence(Qt::CTRL | Qt::Key_O), &MainForm::OpenFile);
  recent_files_ = new RecentFilesMenu(file);
  file->addMenu(recent_files_);
  connect(recent_files_, &RecentFilesMenu::FileChosen, this, [this](const QString& path) {
    // The path is turned into the file system's own byte encoding, the form the actions take. It
    // is captured by reference, which relies on Run finishing the lambda before it returns.
    context_.Run([this, &path] { OpenRecentFile(QFile::encodeName(path).toStdString()); });
  });
  add("&Save", "mnuFileSave", QKeySequence(Qt::CTRL | Qt::Key_S), &MainForm::SaveProject);
  add("Save &As", "mnuSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
      &MainForm::SaveProjectAs);
  file->addSeparator();
  // The two print dialogs of the Compute K panel's Print frame.
  add("&Print Summary\u2026", "mnuPrintSummary", QKeySequence(Qt::CTRL | Qt::Key_P),
      &MainForm::ShowPrintSummary);
  add("Print &Graph\u2026", "mnuPrintGraph", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
      &MainForm::ShowPrintGraph);
  file->addSeparator();
  add("E&xit", "mnuExit", QKeySequence(Qt::CTRL | Qt::Key_Q), &MainForm::ExitProgram);
  // About acts when clicked: an item of the menu bar itself.
  QAction* about = menuBar()->addAction(QStringLiteral("&About"));
  about->setObjectName(QStringLiteral("mnuAbout"));
  connect(about, &QAction::triggered, this, [this] { context_.Run([this] { ShowAbout(); }); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  QAction* guide = help->addAction(QStringLiteral("Quenzo &Help"));
  guide->setObjectName(QStringLiteral("mnuHelpContents"));
  // The platform's usual help key, F1 on Windows.
  guide->setShortcut(QKeySequence::HelpContents);
  connect(guide, &QAction::triggered, this, [this] { context_.Run([this] { ShowHelp(); }); });
  // The same box as the menu bar's About.
  QAction* about_quenzo = help->addAction(QStringLiteral("&About Quenzo"));
  about_quenzo->setObjectName(QStringLiteral("mnuHelpAbout"));
  connect(about_quenzo, &QAction::triggered, this, [this] { context_.Run([this] { ShowAbout(); }); });
}

void MainForm::BuildPanels() {
  auto* centre = new QWidget;
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  tab_strip_ = new QTabBar;
  tab_strip_->setObjectName(QStringLiteral("TabStrip2"));
  tab_strip_->setExpanding(false);
  for (const PanelName& name : kPanelNames) tab_strip_->addTab(QString::fromUtf8(name.tab));
  column->addWidget(tab_strip_);

  panels_ = new QStackedWidget;
  panels_->setObjectName(QStringLiteral("SSPanel1"));
  panels_->setFrameShape(QFrame::StyledPanel);
  well_geometry_ = new WellGeometryPanel(context_);
  recovery_data_ = new RecoveryDataPanel(context_);
  compute_k_ = new ComputeKPanel(context_);
  // Listed in the order of kPanelNames, since the loop below pairs caption and panel by index.
  const std::array<QWidget*, kPanelCount> contents{new SiteIdPanel(context_),
                                                   new WellTestIdPanel(context_), well_geometry_,
                                                   recovery_data_, compute_k_};
  for (int panel = 0; panel < kPanelCount; ++panel) {
    const std::size_t index = static_cast<std::size_t>(panel);
    panel_pages_[index] = CaptionedPage(kPanelNames[index].caption, contents[index]);
    panels_->addWidget(panel_pages_[index]);
  }
  // An empty sixth page, shown while the session has no panel on show. It has no tab and no place
  // in panel_pages_.
  no_panel_ = new QWidget;
  panels_->addWidget(no_panel_);
  column->addWidget(panels_, 1);
  setCentralWidget(centre);

  // The panel only asks for these windows; the main window owns them and decides whether they
  // open.
  connect(compute_k_, &ComputeKPanel::DetailsRequested, this,
          [this] { context_.Run([this] { ShowSecondaryWindow(*computed_y_frm_); }); });
  connect(compute_k_, &ComputeKPanel::PrintPlotRequested, this,
          [this] { context_.Run([this] { ShowPrintGraph(); }); });
  connect(compute_k_, &ComputeKPanel::PrintSummaryRequested, this,
          [this] { context_.Run([this] { ShowPrintSummary(); }); });

  // Ctrl+PgDn and Ctrl+PgUp switch to the next or previous panel, Alt+1 to
  // Alt+5 select one, wherever the focus is.
  const auto select_panel = [this](int panel) {
    // Adding kPanelCount before the remainder wraps both ways: after tab 4 comes (5 + 5) % 5 = 0,
    // and before tab 0 comes (-1 + 5) % 5 = 4. The change of tab then takes the same path as a
    // click on it.
    tab_strip_->setCurrentIndex((panel + kPanelCount) % kPanelCount);
  };
  const auto add_shortcut = [this](QKeySequence keys, std::function<void()> act) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, std::move(act));
  };
  add_shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown),
               [this, select_panel] { select_panel(tab_strip_->currentIndex() + 1); });
  add_shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp),
               [this, select_panel] { select_panel(tab_strip_->currentIndex() - 1); });
  for (int panel = 0; panel < kPanelCount; ++panel) {
    // The digit keys have consecutive codes, so panel 0 gets Alt+1 and panel 4 gets Alt+5.
    add_shortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + panel)),
                 [select_panel, panel] { select_panel(panel); });
  }

  // Connected after the tabs are added, because QTabBar already reports a change when it gets its
  // first tab. The slot only tells the session; the page itself is switched in ShowSelectedPanel.
  // A tab of -1 means that the strip has no current tab.
  connect(tab_strip_, &QTabBar::currentChanged, this, [this](int tab) {
    if (showing_panel_ || tab < 0) return;
    context_.Run([this, tab] {
      actions::SelectTab(session_, desktop_, static_cast<model::Panel>(tab));
    });
  });
}

void MainForm::BuildSecondaryWindows() {
  // Made once, hidden, and only ever hidden again when closed.
  prt_results_ = new dialogs::PrtResults(context_, this);
  prt_plot_frm_ = new dialogs::PrtPlotFrm(context_, this);
  // The height is the one SizeFormToScreen has just set, converted back to twips.
  computed_y_frm_ = new dialogs::ComputedYFrm(context_, PixelsToTwips(height(), *this), this);
}

// Also serves a window that is already open: show then changes nothing, and the next two calls
// bring it to the front with the focus.
void MainForm::ShowSecondaryWindow(QWidget& window) {
  desktop_.SetWaitCursor(true);
  window.show();
  window.raise();
  window.activateWindow();
  desktop_.SetWaitCursor(false);
}

// The window is shown last, so it first appears with its fields filled from the reset session.
void MainForm::Start() {
  context_.Run([this] { return actions::ResetProject(session_, desktop_); });
  // What the reset left untouched is shown once from the session too.
  binding_.ShowAll();
  StartUp();
}

void MainForm::StartUp() { show(); }

void MainForm::OpenStartFile(const std::string& path) {
  // This actions::OpenFile takes a known path. The member OpenFile behind the menu entry calls
  // OpenProjectOrInputFile instead.
  context_.Run([this, &path] { actions::OpenFile(session_, desktop_, path); });
}

// Switches the page only; the tab strip and the session stay as they are.
void MainForm::DisplaySelectedPanel(model::Panel panel) {
  panels_->setCurrentWidget(panel_pages_[static_cast<std::size_t>(panel)]);
}

void MainForm::ShowSelectedPanel() {
  // setCurrentIndex emits currentChanged before it returns. The flag keeps that slot from sending
  // the session's own selection back to it as a user's choice.
  showing_panel_ = true;
  tab_strip_->setCurrentIndex(static_cast<int>(session_.selected_panel));
  showing_panel_ = false;
  if (session_.panel_shown) {
    DisplaySelectedPanel(session_.selected_panel);
  } else {
    // The tab strip still marks the selected panel although its page is not shown.
    panels_->setCurrentWidget(no_panel_);
  }
}

// Returns the scrolling page around a panel, not the panel inside it, and null while the empty
// page is up. PanelWidget returns the same kind of page.
QWidget* MainForm::ShownPanel() const {
  QWidget* page = panels_->currentWidget();
  return page == no_panel_ ? nullptr : page;
}

QWidget& MainForm::PanelWidget(model::Panel panel) const {
  return *panel_pages_[static_cast<std::size_t>(panel)];
}

// Like the other menu handlers, this does not enter context_.Run itself, because the slot that
// calls it already has. A new caller has to do the same.
void MainForm::NewProject() { actions::ClickNew(session_, desktop_); }

void MainForm::OpenFile() { actions::OpenProjectOrInputFile(session_, desktop_); }

void MainForm::OpenRecentFile(const std::string& path) {
  actions::OpenRecentFile(session_, desktop_, recent_files_->Files(), path);
  recent_files_->Update();
}

void MainForm::ShowPrintSummary() {
  // True means refused, and the dialog then stays closed. Menu entry and panel button both come
  // through here, so the check holds for either.
  if (actions::RefuseWithoutResults(session_, desktop_)) return;
  ShowSecondaryWindow(*prt_results_);
}

void MainForm::ShowPrintGraph() {
  if (actions::RefuseWithoutResults(session_, desktop_)) return;
  ShowSecondaryWindow(*prt_plot_frm_);
}

void MainForm::SaveProject() { actions::ClickSave(session_, desktop_); }

void MainForm::SaveProjectAs() { actions::ClickSaveAs(session_, desktop_); }

bool MainForm::ConfirmExit() {
  // Any ending other than kCompleted counts as a no.
  return actions::ConfirmExit(desktop_).ending == actions::Ending::kCompleted;
}

void MainForm::ExitProgram() {
  if (!ConfirmExit()) return;
  // Set before close, which calls closeEvent at once; otherwise the user would be asked a second
  // time.
  exit_confirmed_ = true;
  close();
}

void MainForm::ShowHelp() {
  // Made on first use, then reused; the main window is its parent and deletes it.
  if (help_window_ == nullptr) help_window_ = new dialogs::HelpWindow(this);
  ShowSecondaryWindow(*help_window_);
}

void MainForm::ShowAbout() { actions::ClickAbout(desktop_); }

void MainForm::closeEvent(QCloseEvent* event) {
  if (!exit_confirmed_) {
    // Reached when the window is closed by other means than Exit. The flag changes only if
    // ConfirmExit returns, so a fault while asking leaves it false and the window stays open.
    context_.Run([this] { exit_confirmed_ = ConfirmExit(); });
  }
  if (!exit_confirmed_) {
    event->ignore();
    return;
  }
  event->accept();
  // The hidden secondary windows end with the main window.
  QApplication::quit();
}

}  // namespace quenzo::ui
