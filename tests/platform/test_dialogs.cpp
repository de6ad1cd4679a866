// Message boxes and dialogs answered by the scripted service.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/reset.h"

using namespace platform;

namespace {

// Reads the buttons of each message box as it shows, then presses its first
// button (queued to the box's own loop, so nothing waits on a clock).
class BoxReader : public QObject {
 public:
  std::vector<std::string> captions;
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* box = qobject_cast<QMessageBox*>(o);
    if (box == nullptr || e->type() != QEvent::Show) return false;
    captions.clear();
    for (QAbstractButton* b : box->buttons()) captions.push_back(b->text().toStdString());
    std::sort(captions.begin(), captions.end());
    QMetaObject::invokeMethod(box, [box] { box->buttons().front()->click(); }, Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

// Qt has no Galician or Basque catalogue: the program gives the message
// boxes' buttons its own captions for those languages.
TEST(Dialogs, MessageBoxButtonsTakeTheCaptionsOfTheRun) {
  ResetRegisteredState();
  auto previous = SetDialogService(nullptr);  // the toolkit's own boxes
  BoxReader reader;
  qApp->installEventFilter(&reader);
  const struct {
    MessageButtonTexts texts;
    std::vector<std::string> yesNo, ok;  // sorted
  } cases[] = {
      {{}, {"&No", "&Yes"}, {"OK"}},  // the toolkit's own (no catalogue in tests)
      {{"Si", "Non", "Aceptar"}, {"&Non", "&Si"}, {"Aceptar"}},
      {{"Bai", "Ez", "Ados"}, {"&Bai", "&Ez"}, {"Ados"}},
      {{"S\xED & m\xE1s", "", ""}, {"&No", "&S\xC3\xAD && m\xC3\xA1s"}, {"OK"}},
  };
  for (const auto& c : cases) {
    SetMessageButtonTexts(c.texts);
    MessageBox("\xBFSalir?", "", TMsgButtons::mbYesNo, TMsgIcon::Question);
    EXPECT_EQ(reader.captions, c.yesNo) << c.texts.yes;
    ShowMessage("Faltan ficheros");
    EXPECT_EQ(reader.captions, c.ok) << c.texts.ok;
  }
  qApp->removeEventFilter(&reader);
  SetDialogService(std::move(previous));
  ResetRegisteredState();
}

TEST(Dialogs, YesNoQuestionsReturnTheScriptedAnswer) {
  ScopedScriptedDialogs dialogs;
  dialogs->Answers = {mrYes, mrNo};
  EXPECT_EQ(MessageBox("Desea salir?", "", TMsgButtons::mbYesNo, TMsgIcon::Question), 6);
  EXPECT_EQ(MessageBox("Desea salir?", "", TMsgButtons::mbYesNo, TMsgIcon::Question), 2);
  ShowMessage("Faltan ficheros (x). Vuelva a instalar el programa");
  ASSERT_EQ(dialogs->Messages.size(), 3u);
  EXPECT_EQ(dialogs->Messages[0].Icon, TMsgIcon::Question);
  EXPECT_EQ(dialogs->Messages[0].Caption, "");
  EXPECT_EQ(dialogs->Messages[2].Buttons, TMsgButtons::mbOk);
  EXPECT_EQ(dialogs->Messages[2].Text, "Faltan ficheros (x). Vuelva a instalar el programa");
}

TEST(Dialogs, PrintDialogCancelsUnlessScripted) {
  ScopedScriptedDialogs dialogs;
  PrintDialog dlg;
  dlg.AllowPrintToFile = true;
  EXPECT_FALSE(dlg.Execute());
  dialogs->PrintAnswers = {true};
  EXPECT_TRUE(dlg.Execute());
  EXPECT_TRUE(dialogs->PrintRequests.back().AllowPrintToFile);
}

// With no printer installed, the warning before the print dialog speaks the
// run's language; then the user cancels the dialog.
TEST(Dialogs, TheNoPrinterWarningSpeaksTheRunsLanguage) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  ResetRegisteredState();
  auto previous = SetDialogService(nullptr);  // the toolkit's own dialogs
  struct User : QObject {
    QStringList warnings;
    bool dialogShown = false;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() != QEvent::Show) return false;
      if (auto* box = qobject_cast<QMessageBox*>(o)) {
        warnings << box->text();
        QMetaObject::invokeMethod(box, [box] { box->buttons().front()->click(); }, Qt::QueuedConnection);
      } else if (auto* dialog = qobject_cast<QPrintDialog*>(o)) {
        dialogShown = true;
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
      }
      return false;
    }
  } user;
  qApp->installEventFilter(&user);
  SetPrintTexts({"Non hai ningunha impresora instalada.", "Esta listaxe imprimiuse no ficheiro"});
  PrintDialog dlg;
  dlg.AllowPrintToFile = true;
  dlg.WarnIfNoPrinter = true;
  EXPECT_FALSE(dlg.Execute());
  EXPECT_EQ(user.warnings.join(QLatin1Char('|')).toStdString(), "Non hai ningunha impresora instalada.");
  EXPECT_TRUE(user.dialogShown);
  qApp->removeEventFilter(&user);
  SetDialogService(std::move(previous));
  ResetRegisteredState();
}

TEST(Dialogs, SaveDialogProposesTheNameAndAddsTheDefaultExtensionUnlessThere) {
  ScopedScriptedDialogs dialogs;
  SaveDialog dlg;
  dlg.FileName = "Ana Perez";
  dlg.DefaultExt = "TXT";
  dialogs->SaveAnswers = {std::string("/tmp/informe"), std::nullopt};
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(dialogs->SaveRequests[0].FileName, "Ana Perez");
  EXPECT_TRUE(dialogs->SaveRequests[0].OverwritePrompt);
  EXPECT_EQ(dlg.FileName, "/tmp/informe.TXT");
  EXPECT_FALSE(dlg.Execute());

  const struct {
    std::string chosen, saved;
  } cases[] = {
      {"/tmp/M. J. P\xC3\xA9rez", "/tmp/M. J. P\xC3\xA9rez.TXT"},  // dots in a name are no extension
      {"/tmp/informe.txt", "/tmp/informe.txt"},                      // already there, in any case
      {"/tmp/informe.TXT", "/tmp/informe.TXT"},
      {"/tmp/informe.doc", "/tmp/informe.doc.TXT"},
      {"/tmp/x.TXT/informe", "/tmp/x.TXT/informe.TXT"},  // nor is a dot in a folder name
      {"/tmp/informeTXT", "/tmp/informeTXT.TXT"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.chosen, "TXT"), c.saved) << c.chosen;
}
