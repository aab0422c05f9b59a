// SPDX-License-Identifier: MIT
// Saving the picture as SVG or PDF with Ctrl+S: the drawing of what the
// window shows, a marked point's helper lines over it, and a full disk or a
// pipe keep what was there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "tests/gui/gui_fixture.h"
#include "tests/support/file_limits.h"

namespace graf::testing {
namespace {

class VectorPicture : public GuiTest {
 protected:
  // Replaces the window's file-name prompt with one that returns name resolved against the current
  // folder, then presses Ctrl+S, so the save runs with no dialog. The tests read back SVG from
  // names ending in .svg or .SVG and PDF from .pdf.
  void saveAs(const QString& name) {
    w->askPictureFileName = [name] { return QDir::current().absoluteFilePath(name); };
    key(Qt::Key_S, Qt::ControlModifier);
  }
  // Returns an empty array when the file cannot be opened, so a file the save never wrote compares
  // as empty instead of failing here.
  static QByteArray read(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Counts start tags with the given local name anywhere in the document. Malformed XML gives -1,
  // so a broken SVG never matches an expected count, not even 0.
  static int count(const QByteArray& svg, const QString& element) {
    QXmlStreamReader xml(svg);
    int n = 0;
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element) ++n;
    return xml.hasError() ? -1 : n;
  }
};

TEST_F(VectorPicture, ThePlotAndItsNumbersAsADrawing) {
  // Saving before anything is plotted must leave no file at all, so the later checks see only
  // files written from a real picture.
  saveAs("semmi.svg");
  EXPECT_FALSE(QFileInfo::exists("semmi.svg")) << "no picture yet, nothing written";

  plot("1", "0");
  plot("-2", "5");
  saveAs("ket.svg");
  const QByteArray two = read("ket.svg");
  EXPECT_EQ(count(two, "polyline"), 2) << "two lines across the picture, one piece each";
  EXPECT_EQ(count(two, "text"), 0);

  // Button11 adds the numbers to the picture: the SVG gains text elements while the two lines stay
  // as they were.
  QTest::mouseClick(button("Button11"), Qt::LeftButton);  // "123"
  saveAs("szamok.SVG");
  // The same picture is saved twice. The upper-case extension still yields SVG, since szamok.SVG
  // is parsed as XML below.
  saveAs("szamok.pdf");
  const QByteArray numbered = read("szamok.SVG");
  EXPECT_EQ(count(numbered, "polyline"), 2);
  EXPECT_GT(count(numbered, "text"), 10);
  EXPECT_EQ(read("szamok.pdf").left(5), "%PDF-");
  // take() drains the message boxes collected so far; a save that succeeds must raise none.
  EXPECT_TRUE(boxes.take().empty());

  // Cleared: the bare background.
  QTest::mouseClick(button("Button3"), Qt::LeftButton);
  // Button3 clears every function; asserted so the next save really draws the empty state.
  ASSERT_EQ(st().table.functionCount, 0);
  saveAs("ures.svg");
  EXPECT_EQ(count(read("ures.svg"), "polyline"), 0);
  // Exactly one rect, the background, and no lines.
  EXPECT_EQ(count(read("ures.svg"), "rect"), 1);
}

// The helper lines of a marked point: two pieces of two points each, in the
// helper lines' colour, and the point's coordinates as a text, over the plot.
TEST_F(VectorPicture, AMarkedPointIsWrittenOverThePlot) {
  st().settings.auxLinesOn = true;
  st().settings.colorAuxLines = 0x0000FF;  // red
  plot("1", "0");
  // The pointer is moved onto the spot first and then clicked at the same position to mark the
  // point there.
  QTest::mouseMove(picture(), QPoint(245, 120));
  QTest::mouseClick(picture(), Qt::LeftButton, {}, QPoint(245, 120));
  saveAs("pont.svg");
  saveAs("pont.pdf");
  EXPECT_TRUE(boxes.take().empty());
  const QByteArray svg = read("pont.svg");
  EXPECT_EQ(count(svg, "polyline"), 3) << "the line, then the two helper lines";
  EXPECT_EQ(count(svg, "text"), 1);
  QXmlStreamReader xml(svg);
  int helperLines = 0;
  QString text;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // The plotted line has a point for every sample, a helper line two.
    if (xml.name() == u"polyline" &&
        xml.attributes().value("points").trimmed().split(u' ', Qt::SkipEmptyParts).size() == 2)
      ++helperLines;
    // readElementText consumes up to the end tag; count() above already requires exactly one text
    // element.
    if (xml.name() == u"text") text = xml.readElementText();
  }
  EXPECT_FALSE(xml.hasError());
  EXPECT_EQ(helperLines, 2);
  // The colour set as 0x0000FF must come out as #ff0000, so the setting's low byte is written as
  // the SVG's red component.
  EXPECT_TRUE(svg.contains("stroke=\"#ff0000\"")) << "the helper lines' colour";
  EXPECT_TRUE(text.startsWith("(") && text.endsWith(")")) << text.toStdString();
  EXPECT_EQ(read("pont.pdf").left(5), "%PDF-");
  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  // pdfinfo is looked up on PATH. Without it, only the page count is skipped; every earlier check
  // has already run.
  if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed: the page count is not read";
  QProcess info;
  info.start(pdfinfo, {"pont.pdf"});
  // waitForFinished takes milliseconds: pdfinfo gets at most 30 seconds.
  ASSERT_TRUE(info.waitForFinished(30000));
  EXPECT_EQ(info.exitCode(), 0);
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
}

TEST_F(VectorPicture, AFullDiskOrAPipeKeepsWhatWasThere) {
  plot("1", "0");
  saveAs("regi.svg");
  saveAs("regi.pdf");
  const QByteArray svg = read("regi.svg"), pdf = read("regi.pdf");
  // Both originals must exceed the 1000-byte limit set below, so no full rewrite of them can fit
  // under it.
  ASSERT_GT(svg.size(), 1000);
  ASSERT_GT(pdf.size(), 1000);
  // A FIFO by a save name: saving onto it must be refused, not written into.
  makeNamedPipe("cso.pdf");
  // A second function changes the picture, so an overwrite that got through would differ from the
  // saved bytes.
  plot("2", "1");
  const struct {
    const char* name;
    QString reason;
  } cases[] = {
      {"regi.svg", QStringLiteral("a fájl túl nagy")},
      {"regi.pdf", QStringLiteral("a fájl túl nagy")},
      {"cso.pdf", QStringLiteral("nem közönséges fájl")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The limit lives in its own scope, so it is lifted before the checks and before the next
      // case.
      FileSizeLimit limit(1000);
      saveAs(QString::fromLatin1(c.name));
    }
    const auto seen = boxes.take();
    // Each refused save raises exactly one critical box that names both the file and the reason.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(seen[0].text.contains(QString::fromLatin1(c.name))) << seen[0].text.toStdString();
    EXPECT_TRUE(seen[0].text.contains(c.reason)) << seen[0].text.toStdString();
  }
  // The refused saves left the earlier files byte for byte.
  EXPECT_EQ(read("regi.svg"), svg);
  EXPECT_EQ(read("regi.pdf"), pdf);
  // No temporary or partial file remains beside them.
  EXPECT_EQ(folderListing("."), "cso.pdf regi.pdf regi.svg");
  // The pipe is still a FIFO, not replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo("cso.pdf"));
}

}  // namespace
}  // namespace graf::testing
