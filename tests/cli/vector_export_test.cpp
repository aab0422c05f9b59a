// SPDX-License-Identifier: MIT
// "grafolin --export lap.svg" and "lap.pdf" as a user runs them over SSH:
// the SVG read back as XML holds one polyline per curve piece through the
// sampled points and the axis numbers as texts; the PDF is one page; a target
// that cannot be written, a full disk or a pipe keep what was there; a
// mistaken line writes nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "export/set_export.h"
#include "tests/support/file_limits.h"
#include "tests/support/program_run.h"
#include "tests/support/sample_sets.h"

namespace graf::testing {
namespace {

// Fixture that gives each test its own working folder, named after the test. Relative names such
// as lap.svg and the listings of "." therefore concern only that test's files. The bytes written
// to parabola.fv are kept in set, so the program's run and the drawing made in this process read
// the same record.
class VectorExport : public ::testing::Test {
 protected:
  // The folder is made first (mkpath also succeeds when it is left from an earlier run), then
  // entered, and only then is parabola.fv written into it. A fatal assertion here ends SetUp, and
  // the test body is not run.
  void SetUp() override {
    QDir here = QDir::current();
    const QString name = QString::fromStdString(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(here.mkpath(name));
    ASSERT_TRUE(QDir::setCurrent(here.filePath(name)));
    set = setRecord(fourKinds());
    ASSERT_TRUE(writeFile("parabola.fv", set));
  }
  // Undoes the setCurrent of SetUp by moving to the parent of the current folder, so the next
  // test's folder is made beside this one and not inside it.
  void TearDown() override { QDir::setCurrent(QDir::current().absoluteFilePath("..")); }

  // Gives an empty array when the file cannot be opened, so a missing export shows up as a failed
  // comparison of contents.
  static QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The record written to parabola.fv in SetUp, handed again to pictureOfSet by the tests.
  std::vector<std::uint8_t> set;
};

// Text that sets a pixel at its corner, so that the numbers can be seen on a
// picture without any font.
class CornerText : public TextRenderer {
 public:
  // Only the position is used: the string, the colours and the flag are ignored, and each text
  // leaves a single pixel at (x, y).
  void drawText(Raster& raster, int x, int y, const std::string&, Color, bool, Color) override {
    raster.setPixel(x, y, 0x0000FF);
  }
};

// What readSvg gathers from a document. polylines and strokes are parallel vectors in document
// order, so strokes[i] belongs to polylines[i]; texts keep their document order too.
struct SvgContent {
  QString viewBox;
  std::vector<std::vector<PicturePoint>> polylines;
  std::vector<QString> strokes;  // of each polyline, from it or the group around it
  struct Text {
    double x, y;
    QString text;
  };
  std::vector<Text> texts;
  // Stays empty while nothing is wrong. A malformed point sets it, and an XML error found at the
  // end replaces it.
  QString error;
};

// Walks the token stream once. strokeStack holds, for each open element, its own stroke attribute
// or else the one inherited from its parent. Every start element pushes one entry and every end
// element pops one, so the stack depth follows the nesting. For <g stroke="#123456"><polyline
// .../></g> the polyline gets "#123456".
SvgContent readSvg(const QByteArray& bytes) {
  SvgContent svg;
  QXmlStreamReader xml(bytes);
  std::vector<QString> strokeStack;
  while (!xml.atEnd()) {
    xml.readNext();
    // The pop comes before the start check because an end token is not a start; it balances the
    // push made when that element started.
    if (xml.isEndElement()) strokeStack.pop_back();
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QString stroke = a.hasAttribute("stroke") ? a.value("stroke").toString()
                                                    : (strokeStack.empty() ? QString() : strokeStack.back());
    strokeStack.push_back(stroke);
    if (xml.name() == QLatin1String("svg")) svg.viewBox = a.value("viewBox").toString();
    if (xml.name() == QLatin1String("polyline")) {
      std::vector<PicturePoint> points;
      // SkipEmptyParts drops the empty parts that repeated or trailing blanks would make, so
      // "1.5,2  3,4" gives two points. A part such as "7" is left out of the points and recorded
      // in error, but the polyline is still added with the rest.
      for (const QString& pair : a.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(',');
        if (xy.size() != 2)
          svg.error = "a point that is not x,y: " + pair;
        else
          points.push_back({xy[0].toDouble(), xy[1].toDouble()});
      }
      // Pushed together with the stroke, so both vectors keep the same index for each polyline.
      svg.polylines.push_back(points);
      svg.strokes.push_back(stroke);
    }
    if (xml.name() == QLatin1String("text")) {
      const double x = a.value("x").toDouble(), y = a.value("y").toDouble();
      // x and y are read before readElementText, which moves the reader past the closing tag. A
      // text that holds a child element makes the reader report an error, which reaches error
      // below.
      svg.texts.push_back({x, y, xml.readElementText()});
      strokeStack.pop_back();  // readElementText consumed the end
    }
  }
  if (xml.hasError()) svg.error = xml.errorString();
  return svg;
}

// Numbers as SVG writes them keep six digits: points far outside the picture
// come back to within that much.
bool samePoint(const PicturePoint& svg, const PicturePoint& drawn) {
  // The tolerance is relative to the drawn value, so a point drawn at 0 must match exactly. For a
  // drawn 123456.7, a written 123457 differs by 0.3 against an allowance of about 1.23, and
  // passes.
  const auto same = [](double a, double b) { return a == b || std::fabs(a - b) <= 1e-5 * std::fabs(b); };
  return same(svg.column, drawn.column) && same(svg.row, drawn.row);
}

// Puts the lowest byte first: c = 0x332211 gives "#112233". Each byte is padded to two digits with
// '0', and arg writes base 16 in lower case, so the SVG stroke must be lower case to compare
// equal.
QString svgColour(Color c) {
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

// For each view the program exports the SVG, and the same view is drawn here into a
// PictureDrawing. The file's polylines, strokes and texts are then compared with that drawing's
// clipped pieces and texts.
TEST_F(VectorExport, TheSvgHoldsEachCurvePieceThroughItsSamplesAndTheNumbersAsTexts) {
  struct Case {
    int zoom;
    QString pan;
    int right, up;
    bool numbers;
  };
  // A case's pan text must agree with its right and up fields: "-2,3" is right -2 and up 3. The
  // middle case turns the numbers off, so its file must hold no texts.
  const Case cases[] = {{4, "0,0", 0, 0, true}, {1, "0,0", 0, 0, false}, {8, "-2,3", -2, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("zoom %1 pan %2").arg(c.zoom).arg(c.pan).toStdString());
    QStringList line = {"--export", "lap.svg", "--zoom", QString::number(c.zoom), "--pan", c.pan};
    if (c.numbers) line << "--numbers";
    const ProgramRun run = runGrafolin(line << "parabola.fv");
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A successful export writes nothing to standard error.
    EXPECT_EQ(run.err, "");

    // The same load and view in this process: the pieces and the texts.
    ExportView view;
    view.zoom = c.zoom;
    view.right = c.right;
    view.up = c.up;
    view.numbers = c.numbers;
    CornerText corner;
    // CornerText lets the picture be made without a font. The texts compared below come from
    // drawing, not from the pixels.
    view.text = &corner;
    Raster picture;
    PictureDrawing drawing;
    const SetPicture shown = pictureOfSet(PlotState{}, set, picture, view, &drawing);
    ASSERT_TRUE(shown.loaded && shown.drawn);

    const SvgContent svg = readSvg(read("lap.svg"));
    ASSERT_EQ(svg.error, "");
    EXPECT_EQ(svg.viewBox, "0 0 393 321");
    std::vector<CurvePiece> pieces;
    std::vector<Color> colours;
    // Pieces are flattened curve by curve, each clipped to the picture, and colours gets the
    // curve's colour once per piece. This is the order in which the file must list its polylines.
    for (const PictureCurve& curve : drawing.curves)
      for (const CurvePiece& piece : clippedToPicture(curve.pieces)) {
        pieces.push_back(piece);
        colours.push_back(curve.color);
      }
    ASSERT_EQ(drawing.curves.size(), 4u);
    ASSERT_EQ(svg.polylines.size(), pieces.size()) << "one polyline per piece within the picture";
    // Counts the points that have a coordinate which is not whole; each bool adds 0 or 1.
    int fractional = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      ASSERT_EQ(svg.polylines[i].size(), pieces[i].size()) << "piece " << i;
      for (std::size_t k = 0; k < pieces[i].size(); ++k) {
        const PicturePoint& p = svg.polylines[i][k];
        ASSERT_TRUE(samePoint(p, pieces[i][k])) << "piece " << i << " point " << k;
        // The bounds allow one pixel beyond each edge, where a clipped piece may end.
        ASSERT_TRUE(p.column >= -1 && p.column <= Raster::kWidth && p.row >= -1 && p.row <= Raster::kHeight)
            << "piece " << i << " point " << k << " lies outside the picture";
        fractional += p.column != std::nearbyint(p.column) || p.row != std::nearbyint(p.row);
      }
      EXPECT_EQ(svg.strokes[i], svgColour(colours[i])) << "piece " << i;
    }
    EXPECT_GT(fractional, 10) << "the curves run through their samples, not through whole pixels";
    // Every number whose corner lies on the picture is written, in order;
    // what is left out lies off the picture.
    const std::vector<PictureText> texts = allTexts(drawing);
    EXPECT_EQ(svg.texts.empty(), !c.numbers);
    // next is the index of the first SVG text not yet matched. A picture text matches only when it
    // equals svg.texts[next], so the file's texts must follow the drawing's order, and an
    // on-picture text that does not match fails.
    std::size_t next = 0;
    for (const PictureText& t : texts) {
      const bool onPicture = t.column >= 0 && t.column < Raster::kWidth && t.row >= 0 && t.row < Raster::kHeight;
      // x must equal the column exactly, and y must lie strictly between row and row + 40.
      const bool written = next < svg.texts.size() && svg.texts[next].text.toStdString() == t.text &&
                           svg.texts[next].x == t.column && svg.texts[next].y > t.row &&
                           svg.texts[next].y < t.row + 40;  // the baseline, the font's ascent below the top
      if (written) ++next;
      EXPECT_TRUE(written || !onPicture) << t.text << " at " << t.column << "," << t.row << " is left out";
    }
    EXPECT_EQ(next, svg.texts.size()) << "every text written is a text of the picture, in order";
  }
}

// A far view writes the numbers that can be seen, not the thousands along
// the whole axis that the picture draws beyond its edges.
TEST_F(VectorExport, AFarViewWritesOnlyTheNumbersOnThePicture) {
  // --pan 0,10000 moves the view up 10000 steps; the drawing below uses view.up = 10000 for the
  // same view.
  const ProgramRun run = runGrafolin({"--export", "messze.svg", "--pan", "0,10000", "--numbers", "parabola.fv"});
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const SvgContent svg = readSvg(read("messze.svg"));
  ASSERT_EQ(svg.error, "");

  ExportView view;
  view.up = 10000;
  view.numbers = true;
  CornerText corner;
  view.text = &corner;
  Raster picture;
  PictureDrawing drawing;
  ASSERT_TRUE(pictureOfSet(PlotState{}, set, picture, view, &drawing).drawn);
  const std::vector<PictureText> texts = allTexts(drawing);
  int onPicture = 0;
  for (const PictureText& t : texts)
    onPicture += t.column >= 0 && t.column < Raster::kWidth && t.row >= 0 && t.row < Raster::kHeight;
  // More than 1000 texts in the drawing shows that the numbers run far beyond the picture, so
  // writing them all would break the bound below.
  ASSERT_GT(texts.size(), 1000u) << "the numbers run along the whole axis";
  // The file may hold fewer than ten texts beyond those whose corner lies on the picture, but
  // never fewer than those.
  EXPECT_GE(static_cast<int>(svg.texts.size()), onPicture);
  EXPECT_LT(svg.texts.size(), static_cast<std::size_t>(onPicture) + 10);
  for (const SvgContent::Text& t : svg.texts)
    EXPECT_TRUE(t.x > -200 && t.x < Raster::kWidth && t.y > 0 && t.y < Raster::kHeight + 40) << t.text.toStdString();
}

TEST_F(VectorExport, ThePdfIsOnePageOfA4) {
  // The extension is given in upper case, and a PDF must still come out.
  const ProgramRun run = runGrafolin({"--export", "lap.PDF", "--zoom", "4", "--numbers", "parabola.fv"});
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(read("lap.PDF").left(5), "%PDF-");
  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  // The skip comes after the header check, so that check still counts when pdfinfo is missing.
  if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed: the page count is not read";
  QProcess info;
  info.start(pdfinfo, {"lap.PDF"});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString said = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_EQ(info.exitCode(), 0) << info.readAllStandardError().toStdString();
  // The newline after the 1 makes a count such as 12 fail.
  EXPECT_TRUE(said.contains(QRegularExpression("Pages:\\s+1\\n"))) << said.toStdString();
  EXPECT_TRUE(said.contains("(A4)")) << said.toStdString();
}

// A folder that cannot be written, a full disk and a pipe: status 1, the file
// and the reason named, and what was there stays.
TEST_F(VectorExport, AFileThatCannotBeWrittenKeepsWhatWasThere) {
  // Two files with known content. Each QFile is closed by its destructor at the end of the loop
  // body, before any run.
  for (const char* old : {"regi.svg", "regi.pdf"}) {
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old picture");
  }
  // After the runs, cso.svg must still be a pipe and not a regular file put in its place.
  makeNamedPipe("cso.svg");
  makeNamedPipe("cso.pdf");
  const QString full = QStringLiteral("a fájl túl nagy");
  // An empty reason checks only the common start of the message, since every string contains "".
  const struct {
    const char* name;
    QString reason;
    bool fullDisk;
  } cases[] = {
      {"nincs/ilyen/lap.svg", "", false},
      {"nincs/ilyen/lap.pdf", "", false},
      {"regi.svg", full, true},
      {"regi.pdf", full, true},
      {"cso.svg", "nem közönséges fájl", false},
      {"cso.pdf", "nem közönséges fájl", false},
  };
  // Taken before the runs, so any file that a failing export creates, leaves behind or removes
  // changes the listing.
  const std::string before = folderListing(".");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    if (c.fullDisk) {
      // The limit lasts until the end of this block, so it covers only the run made inside it;
      // later cases and this process go on without it.
      FileSizeLimit limit(1000);  // the program started now inherits it
      run = runGrafolin({"--export", c.name, "--numbers", "parabola.fv"});
    } else {
      run = runGrafolin({"--export", c.name, "parabola.fv"});
    }
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    // The message names the target exactly as given on the command line, then a fixed text, then
    // the reason.
    EXPECT_TRUE(run.err.startsWith("grafolin: " + QString::fromLatin1(c.name) + ": a kép nem írható: "))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(folderListing("."), before);
  EXPECT_EQ(read("regi.svg"), "old picture");
  EXPECT_EQ(read("regi.pdf"), "old picture");
  EXPECT_TRUE(std::filesystem::is_fifo("cso.svg"));
}

TEST_F(VectorExport, AMistakenLineIsAUsageErrorThatWritesNothing) {
  const std::vector<std::pair<QStringList, const char*>> cases = {
      {{"--export", "lap.svgz", "parabola.fv"},
       "grafolin: lap.svgz: a kép neve \".bmp\", \".png\", \".svg\" vagy \".pdf\" végű legyen"},
      {{"--export", "lap.svg", "--scale", "2", "parabola.fv"},
       "grafolin: a --scale csak bitképhez és PNG-képhez adható meg: az SVG és a PDF rajz mérete tetszőlegesen "
       "nagyítható"},
      {{"--export", "lap.pdf", "--zoom", "3", "parabola.fv"}, "grafolin: a nagyítás 1, 2, 4 vagy 8 lehet, nem 3"},
      {{"--export", "lap.svg", "--pan", "-6,0", "parabola.fv"},
       "grafolin: vízszintesen legfeljebb 5 lépés tolható el (-5…5), nem -6"},
      {{"--export", "lap.pdf", "--scale", "9", "parabola.fv"},
       "grafolin: a méretezés 1 és 8 közötti egész lehet, nem 9"},
  };
  const std::string before = folderListing(".");
  for (const auto& [arguments, message] : cases) {
    const ProgramRun run = runGrafolin(arguments);
    ASSERT_TRUE(run.finished) << arguments.join(' ').toStdString();
    // Status 2 marks a usage error, against 1 for an export that cannot be written.
    EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
    // Every usage error ends with the same line pointing to --help.
    EXPECT_EQ(run.err, QString::fromUtf8(message) + "\nA kapcsolók leírása: grafolin --help\n");
  }
  EXPECT_EQ(folderListing("."), before);
}

}  // namespace
}  // namespace graf::testing
