/*
 * Runs the whole MainForm against a real session and a headless desktop, with mouse and key events
 * sent to its widgets. Input goes from a widget into the session, and the tests read the result
 * back from the session, from labels or from the painted plot. Message boxes end up as records in
 * the desktop, which also hands out answers that a test has scripted beforehand, so a question
 * never waits for a person. Tests that need a computed K first fill a complete run, then enter the
 * Compute K tab, then press its button.
 */
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"
#include "ui/panels/compute_k_panel.h"
#include "ui/grid_view.h"
#include "ui/plot_widget.h"
#include "ui/twips.h"
#include "widget_application.h"

namespace quenzo::ui {
namespace {

using model::Panel;
using toolkit::Answer;

// Counts the pixels that are not pure white; each comparison adds 0 or 1. Anti-aliased edges count
// too.
int DrawnPixels(const QImage& picture) {
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != QColor(Qt::white).rgb();
  }
  return drawn;
}

// The form keeps working on the session and desktop it is given, so both are declared before it:
// members are built in order of declaration and destroyed in reverse.
class MainFormTest : public ::testing::Test {
 protected:
  MainFormTest() { form_.Start(); }

  template <typename Widget>
  Widget& Find(const char* name) const {
    // Searches all descendants, not just direct children, so a control is found on whichever panel
    // it lies, shown or hidden.
    auto* widget = form_.findChild<Widget*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }

  void ClickTab(Panel panel) {
    QTabBar& tabs = form_.TabStrip();
    // Uses the value of the Panel as the tab's index, so the order of the enumeration and that of
    // the tabs have to agree.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(static_cast<int>(panel)).center());
  }

  QApplication& application_ = WidgetApplication();
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  MainForm form_{session_, desktop_};
};

TEST_F(MainFormTest, StartsOnTheSiteIdentificationPanelWithTheResetTitle) {
  EXPECT_EQ(form_.windowTitle().toStdString(), "Quenzo: Bouwer-Rice Slug Test Analysis");
  EXPECT_EQ(form_.TabStrip().currentIndex(), 0);
  EXPECT_EQ(form_.ShownPanel(), &form_.PanelWidget(Panel::kSiteIdentification));
  EXPECT_EQ(Find<QComboBox>("CmboKLengthUnits").currentText().toStdString(), "m");
  EXPECT_EQ(Find<QComboBox>("CmboKTimeUnits").currentText().toStdString(), "day");
  EXPECT_FALSE(Find<QComboBox>("RecDatTimeUnitsDDL").isEditable());
}

TEST_F(MainFormTest, FillsTheScreenButItsMarginsCentredAcross) {
  // The headless screen is 19200 by 14400 twips.
  EXPECT_EQ(form_.width(), TwipsToPixels(19200 - 200, form_));
  EXPECT_EQ(form_.height(), TwipsToPixels(14400 - 500, form_));
  // Half of what the width leaves over goes to the left. The subtraction is done in pixels, after
  // conversion, so that rounding matches the width the form really has.
  EXPECT_EQ(form_.x(), (TwipsToPixels(19200, form_) - form_.width()) / 2);
  EXPECT_EQ(form_.y(), TwipsToPixels(5, form_));
}

TEST_F(MainFormTest, ComputeKTabWithHEmptyLandsOnWellGeometryWithTheMessage) {
  ClickTab(Panel::kComputeConductivity);

  // Compares the whole list, so a second box would fail the test as well as a wrong text.
  EXPECT_EQ(desktop_.MessageTexts(), std::vector<std::string>{"Well Geometry: H must have a value."});
  EXPECT_EQ(form_.TabStrip().currentIndex(), static_cast<int>(Panel::kWellGeometry));
  EXPECT_EQ(form_.ShownPanel(), &form_.PanelWidget(Panel::kWellGeometry));
  // The wait pointer must be off again even though the change of tab was turned away.
  EXPECT_FALSE(desktop_.Waiting());
}

// The object names of the fields the Tab key visits from `first` on, as far
// as `count` fields.
std::vector<std::string> TabOrderFrom(QWidget& first, std::size_t count) {
  std::vector<std::string> names;
  QWidget* widget = &first;
  while (names.size() < count) {
    // Disabled widgets and those that take focus only by mouse are in Qt's focus chain too, and
    // are passed over here.
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
      names.push_back(widget->objectName().toStdString());
    }
    widget = widget->nextInFocusChain();
    // The chain is a ring. Back at the start the walk ends, possibly with fewer than `count`
    // names, and the comparison in the test then fails instead of looping forever.
    if (widget == &first) break;
  }
  return names;
}

TEST_F(MainFormTest, APreparationThatFaultsShowsTheTabSelectedAndNoPanel) {
  testing::FillCompleteRun(session_, desktop_);
  // Passes the check, but overflows when the change in head is taken to cm.
  testing::SetReadings(session_, {{"0.5", "1e308"}, {"1", "11"}});
  ClickTab(Panel::kComputeConductivity);
  // Stops the test here if there is no message, since back() on an empty list is undefined.
  ASSERT_FALSE(desktop_.Messages().empty());
  EXPECT_EQ(desktop_.Messages().back().text, "6 Overflow");
  EXPECT_EQ(form_.TabStrip().currentIndex(), static_cast<int>(Panel::kComputeConductivity));
  EXPECT_EQ(form_.ShownPanel(), nullptr);

  // The fault must not leave the window stuck: choosing another tab brings a panel back.
  ClickTab(Panel::kRecoveryData);
  EXPECT_EQ(form_.ShownPanel(), &form_.PanelWidget(Panel::kRecoveryData));
}

TEST_F(MainFormTest, TheTabKeyVisitsTheFieldsInTheirOrder) {
  // Starts at the first field and asks for exactly as many names as are listed, so a field put in
  // between shifts the rest and fails.
  EXPECT_EQ(TabOrderFrom(Find<QLineEdit>("LUSTNO"), 20),
            (std::vector<std::string>{"LUSTNO", "USTNO", "SITENAME", "SITEADD", "SITECITY",
                                      "SITESTATE", "SITEZIP", "RPNAME", "RPADD", "RPCITY",
                                      "RPSTATE", "RPZIP", "RPJOBNUM", "CFNAME", "CFADD",
                                      "CFCITY", "CFSTATE", "CFZIP", "CGWPNAME", "CGWPNUM"}));
  EXPECT_EQ(TabOrderFrom(Find<QLineEdit>("WELLLABEL"), 6),
            (std::vector<std::string>{"WELLLABEL", "TESTDATE", "TESTBY1", "TESTBY2", "TESTBY3",
                                      "ANAYSBY"}));
  EXPECT_EQ(TabOrderFrom(Find<QComboBox>("WellGeoVertUnitsDDL"), 11),
            (std::vector<std::string>{"WellGeoVertUnitsDDL", "H", "LW", "LE",
                                      "WellGeoRadUnitsDDL", "DW", "DC", "DP",
                                      "SSCmdWellGeoCheckData", "SSRibbon1", "SSRibbon2"}));
}

// The Tab key itself, not only the focus chain: after Check Data it stops at
// both illustration buttons in turn, whichever is down.
TEST_F(MainFormTest, TabStopsAtBothIllustrationButtonsInTurn) {
  ClickTab(Panel::kWellGeometry);
  // Keyboard focus belongs to the active window; without this wait focusWidget() could still be
  // null when the first key is sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  for (const char* down : {"SSRibbon1", "SSRibbon2"}) {
    Find<QAbstractButton>(down).click();
    // Puts the focus back on the button before the pair, so both rounds start from the same place
    // whatever the click did to it.
    Find<QPushButton>("SSCmdWellGeoCheckData").setFocus();
    for (const char* next : {"SSRibbon1", "SSRibbon2"}) {
      // The key goes to whatever holds the focus now, so the second press starts from where the
      // first one landed.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), next) << down << " down";
    }
  }
}

// Every control of the window and of its secondary windows has a name a
// screen reader says: its caption, its label's caption, or its control name.
TEST_F(MainFormTest, EveryControlHasAnAccessibleName) {
  int named = 0;
  for (const QWidget* widget : form_.findChildren<QWidget*>()) {
    // Picks controls by class; labels, panels and other containers fall through and are not asked
    // for a name.
    const bool control = qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                         qobject_cast<const QLineEdit*>(widget) != nullptr ||
                         qobject_cast<const QComboBox*>(widget) != nullptr ||
                         qobject_cast<const GridView*>(widget) != nullptr ||
                         qobject_cast<const PlotWidget*>(widget) != nullptr;
    // A grid's own corner button is part of the grid; Qt's own buttons (the
    // menu bar's overflow) are Qt's to name.
    if (!control || qobject_cast<const QAbstractItemView*>(widget->parentWidget()) != nullptr ||
        widget->objectName().startsWith(QLatin1String("qt_"))) {
      continue;
    }
    EXPECT_FALSE(widget->accessibleName().isEmpty())
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    ++named;
  }
  // Guards against a loop that skipped nearly everything and so passed without checking.
  EXPECT_GT(named, 60);
  // Samples of each source of a name: a label's caption with its group in brackets, a button's own
  // caption, and the bare control name for grids, plots and images.
  const std::pair<const char*, const char*> names[] = {
      {"SITENAME", "Name (Site Information)"}, {"CFNAME", "Company Name (Consultant)"},
      {"H", "H (Vertical Measurements)"}, {"CmdComputeK", "Compute K/ Plot"},
      {"SSRibbon2", "Water Table above the Screen/Filter Pack."},
      {"RecDatGrid", "RecDatGrid"},      {"Plot1", "Plot1"},
      {"Image1_0", "Image1_0"},          {"CmdPrtResults", "OK"}};
  for (const auto& [control, name] : names) {
    EXPECT_EQ(Find<QWidget>(control).accessibleName().toStdString(), name) << control;
  }
}

// A laptop's 1366 × 768 screen at 150 % is 512 logical pixels high: the
// window fits, its panels scrolling, whichever panel is shown.
TEST_F(MainFormTest, TheWindowFitsALaptopScreenAtOneHundredFiftyPercent) {
  for (int tab = 0; tab < kPanelCount; ++tab) {
    form_.DisplaySelectedPanel(static_cast<Panel>(tab));
    // 768 / 1.5 is 512, and 40 of those are kept free, so a panel may ask for at most 472 in
    // height. The width limit comes from 1366 / 1.5, about 910.
    EXPECT_LE(form_.minimumSizeHint().height(), 512 - 40) << "panel " << tab;
    EXPECT_LE(form_.minimumSizeHint().width(), 910) << "panel " << tab;
  }
}

TEST_F(MainFormTest, TypingIntoABoxSetsTheRecordField) {
  ClickTab(Panel::kWellGeometry);
  QLineEdit& h = Find<QLineEdit>("H");
  h.setFocus();
  // Letters in a numeric field reach the record unchanged: typing stores the text as it is and
  // does not check it.
  QTest::keyClicks(&h, "abc");
  EXPECT_EQ(session_.record.Text(model::TextKey::H), "abc");
}

TEST_F(MainFormTest, AKUnitChangeRedisplaysK) {
  testing::FillCompleteRun(session_, desktop_);
  ClickTab(Panel::kComputeConductivity);
  // The button below belongs to this panel, so a preparation that was refused ends the test here
  // instead of failing later on the label.
  ASSERT_EQ(form_.ShownPanel(), &form_.PanelWidget(Panel::kComputeConductivity));
  QTest::mouseClick(&Find<QPushButton>("CmdComputeK"), Qt::LeftButton);
  QLabel& k = Find<QLabel>("ComputedKLabel");
  EXPECT_EQ(k.text().toStdString(), "0.816");

  // From m to cm with the keyboard, as a user picks an entry.
  QComboBox& length_units = Find<QComboBox>("CmboKLengthUnits");
  length_units.setFocus();
  // One step up in the list is centimetres. K is shown again without another press of the button:
  // 0.816 m per day becomes 81.6 cm per day.
  QTest::keyClick(&length_units, Qt::Key_Up);
  EXPECT_EQ(session_.record.Choice(model::ChoiceKey::KLENGTHUNITS),
            model::ListIndex(model::LengthUnit::kCentimetres));
  EXPECT_EQ(k.text().toStdString(), "81.6");
}

TEST_F(MainFormTest, TypingIInTheMarkColumnMarksTheSelectedPointIgnore) {
  testing::FillCompleteRun(session_, desktop_);
  ClickTab(Panel::kComputeConductivity);
  GridView& marks = form_.ComputeK().WeightGrid();
  // Row 1 of the model is the second point. In the session's grid the same point is row 2, after
  // the heading row, which is why the last check reads CellText(2, ...).
  const QModelIndex second_mark = marks.model()->index(1, model::kWeightMarkColumn);
  QTest::mouseClick(marks.viewport(), Qt::LeftButton, {}, marks.visualRect(second_mark).center());
  QTest::keyClick(&marks, Qt::Key_I);
  EXPECT_EQ(marks.model()->data(second_mark).toString().toStdString(), "Ignore");
  EXPECT_EQ(session_.weight_grid.CellText(2, model::kWeightMarkColumn), "Ignore");
}

TEST_F(MainFormTest, NewAnsweredNoChangesNothingAndYesResets) {
  ClickTab(Panel::kWellGeometry);
  QLineEdit& h = Find<QLineEdit>("H");
  h.setFocus();
  QTest::keyClicks(&h, "20");
  QAction& new_project = Find<QAction>("mnuNew");

  // The answer has to be scripted before the action is triggered, because the question is asked
  // and answered inside trigger().
  desktop_.ScriptAnswer(Answer::kNo);
  new_project.trigger();
  EXPECT_EQ(session_.record.Text(model::TextKey::H), "20");
  EXPECT_EQ(h.text().toStdString(), "20");
  EXPECT_EQ(form_.ShownPanel(), &form_.PanelWidget(Panel::kWellGeometry));

  desktop_.ScriptAnswer(Answer::kYes);
  new_project.trigger();
  // Checks the box on the form and not just the record, so a reset that left the old text on
  // screen would fail.
  EXPECT_EQ(h.text().toStdString(), "");
  EXPECT_EQ(form_.ShownPanel(), &form_.PanelWidget(Panel::kSiteIdentification));
  // One question for each trigger, so answering No did not keep the second one from being asked.
  ASSERT_EQ(desktop_.Messages().size(), 2u);
  EXPECT_EQ(desktop_.Messages()[0].buttons, toolkit::Buttons::kYesNo);
}

TEST_F(MainFormTest, PlotRepaintsAtAnotherSizeWithoutABox) {
  // Readings that rise give a slope that is not negative: Compute K/Plot
  // warns once, and no repaint may warn again.
  testing::FillCompleteRun(session_, desktop_);
  testing::SetReadings(session_, {{"0.5", "10.5"}, {"1", "11"}, {"1.5", "12"}});
  ClickTab(Panel::kComputeConductivity);
  QTest::mouseClick(&Find<QPushButton>("CmdComputeK"), Qt::LeftButton);
  // Remembers how many boxes there are after the computation; the same number at the end shows
  // that painting added none.
  const std::size_t boxes = desktop_.Messages().size();
  ASSERT_GE(boxes, 1u);
  EXPECT_EQ(desktop_.Messages().back().title, "WEIRD RESULT");

  PlotWidget& plot = form_.ComputeK().Plot();
  for (const QSize size : {QSize(300, 200), QSize(900, 700)}) {
    plot.resize(size);
    const QImage picture = plot.grab().toImage();
    // grab() returns device pixels, so on a screen with ratio 2 a plot of 300 by 200 gives a
    // picture of 600 by 400.
    EXPECT_EQ(picture.size(), size * plot.devicePixelRatioF());
    // The grid, its labels and the points were drawn on the white.
    EXPECT_GT(DrawnPixels(picture), picture.width() + picture.height());
  }
  EXPECT_EQ(desktop_.Messages().size(), boxes);
}

// The plot keeps its drawing between paints, and draws afresh when the
// session's plot changes.
TEST_F(MainFormTest, ThePlotIsDrawnAfreshWhenThePlotChanges) {
  testing::FillCompleteRun(session_, desktop_);
  ClickTab(Panel::kComputeConductivity);
  PlotWidget& plot = form_.ComputeK().Plot();
  plot.resize(400, 300);
  QTest::mouseClick(&Find<QPushButton>("CmdComputeK"), Qt::LeftButton);
  const QImage computed = plot.grab().toImage();
  EXPECT_GT(DrawnPixels(computed), computed.width() + computed.height());
  EXPECT_EQ(plot.grab().toImage(), computed) << "a repaint shows the same plot";

  // Just two readings, far apart in time, so that the new plot cannot look like the first.
  testing::SetReadings(session_, {{"0.5", "12.5"}, {"40", "10.1"}});
  // Compute K is already the current tab, and clicking it again would change nothing. Going by way
  // of another tab makes the second click a real change of tab, which prepares the new readings.
  ClickTab(Panel::kRecoveryData);
  ClickTab(Panel::kComputeConductivity);
  QTest::mouseClick(&Find<QPushButton>("CmdComputeK"), Qt::LeftButton);
  // Without the first picture's size, the two images would differ by their dimensions alone and
  // the comparison would prove nothing.
  plot.resize(400, 300);  // the panel laid it out anew
  EXPECT_NE(plot.grab().toImage(), computed) << "the plot of the new run";
}

TEST_F(MainFormTest, TheCloseBoxAsksItsQuestionAndCancelKeepsTheWindow) {
  desktop_.ScriptAnswer(Answer::kCancel);
  // close() returns false when the window refuses its close event, which is how a cancelled
  // question reaches the caller.
  EXPECT_FALSE(form_.close());
  EXPECT_TRUE(form_.isVisible());
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "Exit QUENZO? (Unsaved data will be lost.)");
  EXPECT_EQ(desktop_.Messages()[0].title, "Confirm Exit");
  EXPECT_EQ(desktop_.Messages()[0].buttons, toolkit::Buttons::kOkCancel);

  desktop_.ScriptAnswer(Answer::kOk);
  EXPECT_TRUE(form_.close());
  EXPECT_FALSE(form_.isVisible());
}

}  // namespace
}  // namespace quenzo::ui
