// Rich text: the reader of the data folder's rich-text files, and the rich
// edit that shows degree pages, highlights words and prints itself.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <cerrno>
#include <filesystem>

#include "platform/files.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/richedit.h"
#include "platform/rtf.h"
#include "support/fixture_folder.h"

using namespace platform;

// The header groups (fonts, colours, styles, info) add no paragraphs; the six come from five \par
// marks and the closing text that has none.
TEST(Rtf, ParagraphsRunsColoursBulletsAndEscapes) {
  const std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil Symbol;}}\n"
      "{\\colortbl ;\\red128\\green0\\blue0;\\red0\\green128\\blue0;}\n"
      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Resumen}}\n"
      "\\pard\\qc\\f0\\cf1\\b\\fs28 SALIDAS PROFESIONALES - INSERCI\\'d3N LABORAL\\b0\\par\n"
      "\\pard\\plain\\fs20 Texto con \\cf2 verde\\cf0  y \\u8364?uro.\\par\n"
      "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\fi-720\\li720 Primera vi\\~neta\\par\n"
      "{\\pntext\\f1\\'B7\\tab}Segunda\\par\n"
      "\\pard Llaves \\{ y \\} y barra \\\\\\par\n"
      "Sin par final";
  const auto paragraphs = ParseRtf(rtf);
  ASSERT_EQ(paragraphs.size(), 6u);
  EXPECT_EQ(paragraphs[0].PlainText(), "SALIDAS PROFESIONALES - INSERCI\xD3N LABORAL");
  EXPECT_EQ(paragraphs[0].Alignment, TAlignment::taCenter);
  ASSERT_EQ(paragraphs[0].Runs.size(), 1u);
  EXPECT_EQ(paragraphs[0].Runs[0].Color, RGB(128, 0, 0));
  EXPECT_EQ(paragraphs[0].Runs[0].Style, fsBold);
  // \fs counts half-points, so \fs28 gives a size of 14.
  EXPECT_EQ(paragraphs[0].Runs[0].Size, 14);
  EXPECT_EQ(paragraphs[0].Runs[0].FontName, "Arial");

  // Three runs: the text before \cf2, the green word, and the text after \cf0; the first comes
  // after \plain and sets no colour, so it reads clDefault.
  EXPECT_EQ(paragraphs[1].PlainText(), "Texto con verde y \x80uro.");
  ASSERT_EQ(paragraphs[1].Runs.size(), 3u);
  EXPECT_EQ(paragraphs[1].Runs[1].Text, "verde");
  EXPECT_EQ(paragraphs[1].Runs[1].Color, RGB(0, 128, 0));
  EXPECT_EQ(paragraphs[1].Runs[0].Color, clDefault);
  EXPECT_FALSE(paragraphs[1].Bullet);

  EXPECT_TRUE(paragraphs[2].Bullet);
  EXPECT_EQ(paragraphs[2].PlainText(), "Primera vi\xA0neta");  // the bullet's own text is left out
  EXPECT_TRUE(paragraphs[3].Bullet);
  EXPECT_FALSE(paragraphs[4].Bullet);
  EXPECT_EQ(paragraphs[4].PlainText(), "Llaves { y } y barra \\");
  EXPECT_EQ(paragraphs[5].PlainText(), "Sin par final");
}

// Braces that close too often and a trailing \' with no hex digits must not stop the parse, and
// the text before the first \par still comes back.
TEST(Rtf, BrokenInputGivesWhatCouldBeRead) {
  EXPECT_TRUE(ParseRtf("").empty());
  EXPECT_TRUE(LooksLikeRtf("  {\\rtf1 x}"));
  EXPECT_FALSE(LooksLikeRtf("texto"));
  const auto p = ParseRtf("{\\rtf1 abierto {\\b negrita \\par}}}} resto\\'");
  ASSERT_GE(p.size(), 1u);
  EXPECT_EQ(p[0].PlainText(), "abierto negrita ");
}

// Numbers and names the file gives are bounded: a font name without a number,
// a huge font number or size, deep nesting. Each reads in a moment and keeps
// the text.
TEST(Rtf, OutOfRangeNumbersAndNamesAreBounded) {
  const struct {
    const char* what;
    std::string rtf;
    std::string text;
  } cases[] = {
      {"a name after the font's own", "{\\rtf1{\\fonttbl{\\f0 Arial;;}}Hola\\par}", "Hola"},
      {"a huge font number", "{\\rtf1{\\fonttbl{\\f2000000000 Arial;}}x}", "x"},
      {"a number past every integer", "{\\rtf1\\f99999999999999999999\\fs99999999999999999999 y}", "y"},
      {"a huge colour", "{\\rtf1{\\colortbl;\\red99999\\green-5\\blue300;}\\cf1 z}", "z"},
      {"deep groups", "{\\rtf1" + std::string(100000, '{') + "hondo" + std::string(100000, '}') + "}", "hondo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = ParseRtf(c.rtf);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].PlainText(), c.text);
    for (const RichRun& r : p[0].Runs) EXPECT_LE(r.Size, 1638);
  }
  // The stray ';' after Arial must not shift the font table: \f1 still names Courier New and \f0
  // Arial.
  const auto arial = ParseRtf("{\\rtf1{\\fonttbl{\\f0 Arial;;}{\\f1 Courier New;}}\\f1 a\\f0 b}");
  ASSERT_EQ(arial.size(), 1u);
  ASSERT_EQ(arial[0].Runs.size(), 2u);
  EXPECT_EQ(arial[0].Runs[0].FontName, "Courier New");
  EXPECT_EQ(arial[0].Runs[1].FontName, "Arial");
  // Each colour part is held to 0 to 255: red 99999 gives 255, green -5 gives 0, blue 300 gives
  // 255.
  const auto colour = ParseRtf("{\\rtf1{\\colortbl;\\red99999\\green-5\\blue300;}\\cf1 z}");
  EXPECT_EQ(colour.at(0).Runs.at(0).Color, RGB(255, 0, 255));
}

namespace {

class RichEditTest : public ::testing::Test {
 protected:
  // Black 10-point Arial is the edit's font, so text with no colour of its own reads back as
  // clBlack.
  RichEditTest() {
    form.SetClientSize(400, 300);
    edit = new RichEdit(&form);
    edit->SetBounds(0, 0, 400, 300);
    edit->Font = Font{"Arial", 10, clBlack, 0};
  }
  Form form;
  RichEdit* edit;
};

// Colours every whole-word occurrence, as the degree page does.
void Highlight(RichEdit& e, const std::string& word, TColor colour) {
  // Each search starts one past the last hit and covers the rest of the text: with 50 characters
  // and a hit at 10, the next search is from 11 for 39. The length is read once, which holds
  // because colouring leaves the text unchanged.
  int from = 0;
  const int length = static_cast<int>(e.Text().size());
  for (int at; (at = e.FindText(word, from, length - from, stWholeWord)) >= 0; from = at + 1) {
    e.SetSelStart(at);
    e.SetSelLength(static_cast<int>(word.size()));
    e.SelAttributes().SetColor(colour);
  }
}

}  // namespace

TEST_F(RichEditTest, DegreePageParagraphsBulletsAndHighlightedWords) {
  edit->Clear();
  // Attributes set with nothing selected are expected on the line added next, so the first line
  // comes out navy and bold and the later ones black and plain.
  edit->SelAttributes().SetColor(0x000080);
  edit->SelAttributes().SetStyle(fsBold);
  edit->AddLine("Grado en Biolog\xED" "a");
  edit->SelAttributes().SetColor(clBlack);
  edit->SelAttributes().SetStyle(0);
  // Numbering works the same way: only the second line gets a bullet.
  edit->ParagraphNumbering = TNumberingStyle::nsBullet;
  edit->AddLine("Investigaci\xF3n y profesiones sanitarias");
  edit->ParagraphNumbering = TNumberingStyle::nsNone;
  edit->AddLine("Para trabajar: Profesiones, OCUPACI\xD3N y ocupaci\xF3" "nes.");

  EXPECT_EQ(edit->Lines(), (std::vector<std::string>{"Grado en Biolog\xED" "a", "Investigaci\xF3n y profesiones sanitarias",
                                                     "Para trabajar: Profesiones, OCUPACI\xD3N y ocupaci\xF3" "nes."}));
  EXPECT_FALSE(edit->BulletAt(0));
  EXPECT_TRUE(edit->BulletAt(1));
  EXPECT_EQ(edit->ColorAt(0), 0x000080);
  EXPECT_EQ(edit->StyleAt(0), fsBold);

  for (const char* w : {"profesiones", "ocupaci\xF3n", "trabajar"}) Highlight(*edit, w, clRed);
  const std::string text = edit->Text();
  const auto colourOf = [&](const std::string& needle, std::size_t from = 0) {
    return edit->ColorAt(static_cast<int>(text.find(needle, from)));
  };
  EXPECT_EQ(colourOf("profesiones"), clRed);
  EXPECT_EQ(colourOf("Profesiones"), clRed);
  EXPECT_EQ(colourOf("OCUPACI\xD3N"), clRed);  // case-insensitive, accents too
  // The word appears here only as the start of a longer one, so the whole-word search leaves it
  // black.
  EXPECT_EQ(colourOf("ocupaci\xF3" "nes"), clBlack);  // not a whole word
  EXPECT_EQ(colourOf("trabajar"), clRed);
  EXPECT_EQ(colourOf("sanitarias"), clBlack);

  edit->ScrollToTop();
  EXPECT_TRUE(edit->AtTop());
  edit->Clear();
  EXPECT_EQ(edit->LineCount(), 0);
}

TEST_F(RichEditTest, LoadsRichTextAndPlainFilesAndReportsMissingOnes) {
  testsupport::FixtureFolder dir;
  // The rich-text file has no extension, so it can only be told from plain text by its content.
  dir.WriteBytes("resins", "{\\rtf1{\\colortbl ;\\red0\\green0\\blue255;}\\cf1 Explicaciones de la TABLA\\par "
                           "\\cf0 La puntuaci\\'f3n\\par}");
  edit->LoadFromFile(dir.PathOf("resins"));
  EXPECT_EQ(edit->Lines(), (std::vector<std::string>{"Explicaciones de la TABLA", "La puntuaci\xF3n"}));
  EXPECT_EQ(edit->ColorAt(0), RGB(0, 0, 255));
  EXPECT_EQ(edit->ColorAt(static_cast<int>(edit->Text().find("La"))), clBlack);  // the font's colour

  dir.Write("plano.txt", "uno\ndos\n");
  edit->LoadFromFile(dir.PathOf("plano.txt"));
  EXPECT_EQ(edit->Lines(), (std::vector<std::string>{"uno", "dos"}));

  // A page that cannot be opened is named with the reason of its own open,
  // never one left by an earlier call.
  std::filesystem::create_directory(dir.PathOf("carpeta"));
  const struct {
    const char* name;
    int error;
  } unopened[] = {{"falta", ENOENT}, {"carpeta", EISDIR}};
  for (const auto& u : unopened) {
    SCOPED_TRACE(u.name);
    // errno is set beforehand to a code other than the one the open should give, EACCES for the
    // missing file and ENOENT for the folder, so a message built from that leftover value would
    // not match.
    errno = u.error == ENOENT ? EACCES : ENOENT;  // left by an earlier call
    try {
      edit->LoadFromFile(dir.PathOf(u.name));
      ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.what(), "No se puede abrir el fichero " + dir.PathOf(u.name) + " (" + SystemReason(u.error) + ")");
    }
  }
}

// Many places marked in one go, as the statistics page marks its headings:
// only they change, a range past either end is cut to the text, and the
// selection stays where it was.
TEST_F(RichEditTest, AppliesTheAttributesToManyRangesAtOnce) {
  edit->Clear();
  edit->AddLine("uno dos tres");
  edit->AddLine("cuatro");
  edit->SetSelStart(1);
  edit->SelAttributes().SetColor(0x000080);  // nothing selected: no text changes
  edit->SelAttributes().SetStyle(fsBold);
  // Ranges are start and length: {4,3} marks "dos"; {15,100} runs past the end and is cut to
  // "atro" at 15 to 18; {-5,2} ends before the text and {13,0} is empty, so neither marks
  // anything.
  edit->ApplyToRanges({{4, 3}, {15, 100}, {-5, 2}, {13, 0}});
  const std::string text = edit->Text();
  ASSERT_EQ(text, "uno dos tres\ncuatro");
  std::string marcado;
  for (int i = 0; i < static_cast<int>(text.size()); ++i)
    marcado += edit->ColorAt(i) == 0x000080 && edit->StyleAt(i) == fsBold ? 'x' : '.';
  EXPECT_EQ(marcado, "....xxx........xxxx");
  EXPECT_EQ(edit->SelStart(), 1);
  EXPECT_EQ(edit->SelLength(), 0);
}

// One job means one file: its page count and title are read from pdfinfo's output after printing
// through a PDF printer set with SetPrinter.
TEST_F(RichEditTest, PrintsItselfAsOneJob) {
  testsupport::FixtureFolder dir;
  const std::string pdf = dir.PathOf("master.pdf");
  auto previous = SetPrinter(MakePdfPrinter(pdf, 150));
  edit->Clear();
  for (int i = 1; i <= 120; ++i) edit->AddLine("Master universitario numero " + std::to_string(i));
  edit->Print("Master");
  // The earlier printer is put back before any assertion, so a failure cannot leave the PDF
  // printer in place for later tests.
  SetPrinter(std::move(previous));
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
  // Waits up to ten seconds; if pdfinfo is absent or hangs, the output has no Pages line and the
  // assertion shows whatever was printed.
  p.waitForFinished(10000);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
  ASSERT_TRUE(m.hasMatch()) << out.toStdString();
  EXPECT_GE(m.captured(1).toInt(), 2);  // 120 lines do not fit one page
  EXPECT_TRUE(QRegularExpression(QStringLiteral("Title:\\s+Master")).match(out).hasMatch());
}
