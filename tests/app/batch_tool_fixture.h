#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quenzo::app {

// What a run of the batch tool in-process gave.
struct ToolRun {
  int status = 0;
  std::string out;
  std::string err;
};

std::string Contents(const std::string& path);
std::vector<std::string> Lines(const std::string& text);
// The number after "key": in a JSON line.
double JsonNumberOf(const std::string& json, const std::string& key);

// A folder of the test's own for the files it makes, and runs of the tool
// in-process, with the plot files and the PDF report unless told not to.
class BatchToolFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string In(const std::string& name) const { return (folder_ / name).string(); }

  static ToolRun Run(const std::vector<std::string>& arguments, bool with_plot = true,
                     bool err_is_terminal = false);

  std::filesystem::path folder_;
};

}  // namespace quenzo::app
