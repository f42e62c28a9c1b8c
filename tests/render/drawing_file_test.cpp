/*
 * Writes drawings to PNG, SVG and PDF files through WriteDrawingFile and reads the bytes or pixels
 * back to check them. The fixture gives each test an empty folder, so a test can also check what a
 * failed write leaves behind. One recorded sample is played back for all the formats, while the
 * refusal and position tests pass small lambdas as the drawing. The last two tests put a
 * PainterCanvas directly on an image and check its text measurements in twips, 1440 to the inch.
 */
#include "render/drawing_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/fault.h"
#include "render/gui_application.h"
#include "render/painter_canvas.h"
#include "toolkit/recording_canvas.h"

namespace quenzo::render {
namespace {

namespace fs = std::filesystem;

class DrawingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes that run at once out of each other's
    // folders. The folder is removed before it is made, because an earlier process with the same
    // id may have left one behind.
    folder_ = fs::temp_directory_path() /
              ("quenzo-render-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static std::string Contents(const std::string& path) {
    // Binary mode keeps the bytes as written, which the signature and before-and-after comparisons
    // rely on. A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
};

// Something of every kind a plot draws, recorded once and played back onto
// each file's canvas.
toolkit::RecordingCanvas SampleDrawing() {
  toolkit::RecordingCanvas drawing(7200, 6000);
  drawing.Clear();
  drawing.Line(1250, 1000, 1250, 5075);
  drawing.Line(1250, 5000, 6450, 1200, toolkit::kRed);
  drawing.Circle(2000, 3000, 50, toolkit::kBlue);
  drawing.Rectangle(100, 100, 7100, 5900);
  drawing.Text(3500, 5300, "Time (min)");
  drawing.SetFont({.name = "Arial", .size = 12, .bold = true});
  drawing.Text(100, 200, "Hydraulic Conductivity: 0.816 m/day \xC2\xB5");
  return drawing;
}

TEST_F(DrawingFileTest, WritesEachFormatWithItsMagicBytes) {
  const toolkit::RecordingCanvas drawing = SampleDrawing();
  struct Case {
    std::string name;
    std::string magic;
  };
  // The upper-case name shows that the extension's case does not matter. The escape \x89 would
  // take in any hex digits after it; it ends here because P is not one.
  for (const Case& file : {Case{"plot.png", "\x89PNG\r\n\x1A\n"}, Case{"plot.PNG", "\x89PNG"},
                           Case{"plot.svg", "<?xml"}, Case{"plot.pdf", "%PDF-"}}) {
    SCOPED_TRACE(file.name);
    const std::string path = PathOf(file.name);
    WriteDrawingFile(path, 7200, 6000, [&](toolkit::Canvas& canvas) { drawing.PlayBack(canvas); });
    const std::string bytes = Contents(path);
    ASSERT_GT(bytes.size(), file.magic.size());
    EXPECT_EQ(bytes.substr(0, file.magic.size()), file.magic);
    if (file.name == "plot.svg") {
      EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(bytes)).isValid());
    }
  }
  // The PNG is the drawing's size at 96 dpi.
  const QImage image(QString::fromStdString(PathOf("plot.png")));
  // 7200 twips are 5 inches, and 5 x 96 = 480 pixels; 6000 twips x 96 / 1440 = 400 pixels.
  EXPECT_EQ(image.width(), 480);
  EXPECT_EQ(image.height(), 400);
}

TEST_F(DrawingFileTest, RefusesWhatItCannotWrite) {
  auto draw = [](toolkit::Canvas& canvas) { canvas.Line(0, 0, 100, 100); };
  struct Case {
    std::string path;
    model::FaultCode code;
  };
  for (const Case& bad : {Case{PathOf("plot.bmp"), model::FaultCode::kBadFileName},
                          Case{PathOf("plot"), model::FaultCode::kBadFileName},
                          Case{PathOf("png"), model::FaultCode::kBadFileName}}) {
    SCOPED_TRACE(bad.path);
    // A plain EXPECT_THROW would accept a fault of any code, so the fault is caught here and its
    // code compared.
    try {
      WriteDrawingFile(bad.path, 1440, 1440, draw);
      ADD_FAILURE() << "no fault";
    } catch (const model::Fault& fault) {
      EXPECT_EQ(fault.code(), bad.code);
    }
  }
  // A folder that does not exist: the atomic write's own fault.
  EXPECT_THROW(WriteDrawingFile(PathOf("no-such-folder/plot.png"), 1440, 1440, draw), model::Fault);
  // None of the refused writes may leave anything in the folder, not even a temporary file.
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(DrawingFileTest, AFailedDrawingLeavesThePreviousFile) {
  const std::string path = PathOf("plot.svg");
  WriteDrawingFile(path, 1440, 1440, [](toolkit::Canvas& canvas) { canvas.Line(0, 0, 10, 10); });
  const std::string before = Contents(path);
  // The fault comes from inside the drawing callback, when the write is already under way; the
  // file must still hold the first drawing's bytes.
  EXPECT_THROW(
      WriteDrawingFile(path, 1440, 1440,
                       [](toolkit::Canvas&) { throw model::Fault(model::FaultCode::kOverflow); }),
      model::Fault);
  EXPECT_EQ(Contents(path), before);
}

TEST_F(DrawingFileTest, ALineLandsWhereItsTwipsSay) {
  // One inch in from the left, half an inch down, one inch long: at 96 dpi
  // pixels 96 to 192 of row 48.
  const std::string path = PathOf("line.png");
  WriteDrawingFile(path, 4320, 2160,
                   [](toolkit::Canvas& canvas) { canvas.Line(1440, 720, 2880, 720); });
  const QImage image(QString::fromStdString(path));
  ASSERT_EQ(image.size(), QSize(288, 144));
  // The bounds start inside out, so a blank image leaves left at 288 and right at -1 and fails the
  // checks on both.
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GE(left, 95);
  EXPECT_LE(left, 96);
  EXPECT_GE(right, 191);
  EXPECT_LE(right, 192);
  EXPECT_GE(top, 47);
  EXPECT_LE(bottom, 48);
}

TEST(PainterCanvasTest, MeasuresTextInTwipsWhateverTheResolution) {
  EnsureGuiApplication();
  auto measure = [](double dots_per_inch) {
    QImage image(100, 100, QImage::Format_RGB32);
    // Rounded to the nearest whole number: 96 / 0.0254 is 3779.5, which gives 3780 dots per metre.
    const int dots_per_metre = static_cast<int>(dots_per_inch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    QPainter painter(&image);
    PainterCanvas canvas(painter, 1500, 1500, dots_per_inch);
    canvas.SetFont({.name = "Arial", .size = 10});
    return std::pair{canvas.TextWidth("Hydraulic Conductivity"), canvas.TextHeight("Hy")};
  };
  const auto [width_96, height_96] = measure(96);
  const auto [width_600, height_600] = measure(600);
  // A 10-point line is about 200 twips high plus leading.
  EXPECT_GT(height_96, 180);
  EXPECT_LT(height_96, 320);
  EXPECT_NEAR(height_600, height_96, height_96 * 0.1);
  EXPECT_GT(width_96, 1000);
  EXPECT_NEAR(width_600, width_96, width_96 * 0.1);
}

TEST(PainterCanvasTest, AnEmptyTextHasNoWidth) {
  EnsureGuiApplication();
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  PainterCanvas canvas(painter, 150, 150, 96);
  EXPECT_EQ(canvas.TextWidth(""), 0);
}

}  // namespace
}  // namespace quenzo::render
