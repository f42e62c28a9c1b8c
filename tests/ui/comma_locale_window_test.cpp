/*
 * Opens a finished project, computes, and writes a results file and a project file while the C
 * library uses a decimal comma. It then writes the results again in the C locale and compares the
 * bytes, so a number formatted by the locale would show as a difference. Where the comma locale is
 * not active the test is skipped, or fails if the environment requires it.
 */
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "actions/menu_commands.h"
#include "files/project_file_writer.h"
#include "files/temporary_folder.h"
#include "model/session.h"
#include "support/comma_locale.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"
#include "ui/dialogs/prt_results.h"
#include "ui/session_binding.h"
#include "ui/window_context.h"
#include "widget_application.h"

namespace quenzo::ui {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  // Binary mode compares line endings as they are. A file that cannot be opened gives an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The window's tests start the application with LC_ALL set to the German
// locale, and Qt sets the C library's locale from the environment. Numbers
// read, shown and written must keep their '.' all the same.
TEST(CommaLocaleWindowTest, NumbersKeepTheirPointUnderTheUsersLocale) {
  // Creating the application is what sets the locale, so it has to come before the decimal point
  // is looked at.
  WidgetApplication();
  if (*std::localeconv()->decimal_point != ',') {
    if (testing::CommaLocaleRequired()) FAIL() << "the window started without a decimal comma";
    GTEST_SKIP() << testing::kCommaLocaleName << " is not installed";
  }
  const files::testing::TemporaryFolder temporary;
  const fs::path folder = temporary.path();

  model::Session session;
  toolkit::HeadlessDesktop desktop;
  desktop.ScriptFileName(QUENZO_EXAMPLES_DIR "/complete_run.qz2");
  actions::OpenProjectOrInputFile(session, desktop);
  actions::SelectTab(session, desktop, model::Panel::kComputeConductivity);
  actions::ClickComputeK(session, desktop);
  EXPECT_EQ(session.computed_k_label, "0.816");
  EXPECT_TRUE(desktop.Messages().empty());

  SessionBinding binding(session);
  const WindowContext context(session, desktop, binding);
  dialogs::PrtResults dialog(context, nullptr);
  dialog.SaveToFile().click();
  desktop.ScriptFileName((folder / "comma.res").string());
  dialog.CmdPrtResults().click();
  quenzo::testing::SavedAsking(desktop, session, (folder / "comma.qz2").string());

  // The same files written in the C locale.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // setlocale may reuse the string it returned, so the old name was copied into previous before
  // this call. It is put back after the second file so that the rest runs under the locale it
  // started with.
  std::setlocale(LC_ALL, "C");
  desktop.ScriptFileName((folder / "point.res").string());
  dialog.CmdPrtResults().click();
  std::setlocale(LC_ALL, previous.c_str());

  EXPECT_EQ(Bytes(folder / "comma.res"), Bytes(folder / "point.res"));
  // Two missing files would both read as empty and compare equal; finding the number rules that
  // out.
  EXPECT_NE(Bytes(folder / "comma.res").find("0.816"), std::string::npos);
  // Opening, computing and saving under the comma must give back the example byte for byte.
  EXPECT_EQ(Bytes(folder / "comma.qz2"), Bytes(QUENZO_EXAMPLES_DIR "/complete_run.qz2"));
}

}  // namespace
}  // namespace quenzo::ui
