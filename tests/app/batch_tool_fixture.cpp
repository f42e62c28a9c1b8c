/*
 * Runs the batch tool inside the test process and helps tests read what it wrote. SetUp gives each
 * test an empty folder, which TearDown deletes; Run captures the tool's status and both streams as
 * strings, which Lines and JsonNumberOf then pick apart.
 */
#include "app/batch_tool_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/batch_tool.h"
#include "render/drawing_file.h"
#include "render/gui_application.h"
#include "render/pdf_printer.h"

namespace quenzo::app {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each newline, and a final one adds no empty line: "a\nb\n" gives two lines. A
  // carriage return stays.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

double JsonNumberOf(const std::string& json, const std::string& key) {
  // The quotes and colon keep "h0" from matching "h0_ratio".
  const std::string member = "\"" + key + "\":";
  const std::size_t at = json.find(member);
  EXPECT_NE(at, std::string::npos) << key;
  // strtod stops at the comma or brace after the number; a JSON null reads as 0.
  return std::strtod(json.c_str() + at + member.size(), nullptr);
}

void BatchToolFixture::SetUp() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps test processes running at once out of each other's folders.
  folder_ = fs::temp_directory_path() / ("quenzo-batch-" + std::to_string(::getpid()) + "-" +
                                         test->test_suite_name() + "-" + test->name());
  fs::remove_all(folder_);
  fs::create_directories(folder_);
}

void BatchToolFixture::TearDown() { fs::remove_all(folder_); }

ToolRun BatchToolFixture::Run(const std::vector<std::string>& arguments, bool with_plot,
                              bool err_is_terminal) {
  std::ostringstream out, err;
  ToolRun run;
  BatchEnvironment environment{.err_is_terminal = err_is_terminal};
  if (with_plot) {
    environment.plot_writer = render::WriteDrawingFile;
    environment.pdf_printers = [](const std::string& path) {
      return std::make_unique<render::PdfPrinter>(path);
    };
    environment.prepare_plots = [] {
      render::EnsureGuiApplication();
      return std::string();
    };
  }
  run.status = RunBatchTool(arguments, out, err, environment);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace quenzo::app
