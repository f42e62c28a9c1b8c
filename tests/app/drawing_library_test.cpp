#include "app/drawing_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/batch_tool.h"

namespace quenzo::app {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string kCompleteRun = std::string(QUENZO_EXAMPLES_DIR) + "/complete_run.qz2";

// A tool that cannot load its drawing library says why and analyses
// nothing; a run that draws nothing never tries to load it.
TEST(DrawingLibrary, ARunThatCannotLoadItEndsBeforeAnyFileAndSaysWhy) {
  const fs::path folder = fs::temp_directory_path() / ("quenzo-drawing-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string plot = (folder / "plot.png").string();
  const struct {
    std::string library_path;
    std::string reason;
  } cases[] = {
      {(folder / "missing.so").string(), (folder / "missing.so").string()},
      // Never from the current folder or a search path, whatever lies there.
      {"quenzo-drawing.so", "the drawing library's path quenzo-drawing.so is not absolute"},
      {"", "the program's own folder cannot be found"},
  };
  for (const auto& c : cases) {
    BatchEnvironment environment;
    UseDrawingLibrary(environment, c.library_path);
    std::ostringstream out, err;
    EXPECT_EQ(RunBatchTool({"--plot", plot, kCompleteRun}, out, err, environment), 1);
    EXPECT_THAT(err.str(), StartsWith("quenzo-batch: --plot and --report need the drawing "
                                      "library, which cannot be loaded: "));
    EXPECT_THAT(err.str(), HasSubstr(c.reason));
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(fs::exists(plot));

    std::ostringstream plain_out, plain_err;
    EXPECT_EQ(RunBatchTool({kCompleteRun}, plain_out, plain_err, environment), 0);
    EXPECT_THAT(plain_out.str(), HasSubstr("Hydraulic Conductivity: 0.816 m/day"));
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quenzo::app
