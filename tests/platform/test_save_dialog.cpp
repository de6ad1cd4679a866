// Where the save dialog opens, and the toolkit's dialog itself: the name typed
// gets the default extension before the dialog asks about replacing a file,
// and the chosen path comes back in the system's bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "support/fixture_folder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, QByteArray::fromStdString(value));
  }
  ~ScopedEnv() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

// A home folder of its own, with no desktop folders file to redirect the
// documents folder.
struct FakeHome {
  testsupport::FixtureFolder dir;
  ScopedEnv home{"HOME", dir.PathOf("home")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.PathOf("config")};
  FakeHome() { fs::create_directories(dir.PathOf("home")); }
};

TEST(SaveDialogFolder, DocumentsThenHomeThenTheLastFolderOfTheRun) {
  ResetRegisteredState();
  FakeHome home;
  ScopedScriptedDialogs dialogs;
  SaveDialog dlg;
  dlg.DefaultExt = "TXT";

  EXPECT_EQ(SaveFolder(), home.dir.PathOf("home"));  // no documents folder
  fs::create_directories(home.dir.PathOf("home/Documents"));
  const std::string otra = home.dir.PathOf("\xC5\x81\xC3\xB3" "d\xC5\xBA");  // beyond Windows-1252
  dialogs->SaveAnswers = {otra + "/Ana", std::string("/tmp/Luis")};
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(dialogs->SaveRequests[0].InitialDir, home.dir.PathOf("home/Documents"));
  EXPECT_EQ(dlg.FileName, otra + "/Ana.TXT");
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(dialogs->SaveRequests[1].InitialDir, otra);  // remembered, bytes as they were
  EXPECT_EQ(SaveFolder(), "/tmp");
  ResetRegisteredState();
}

// Acts as the user in the toolkit's dialogs as each one shows: types a name
// key by key in the focused name field of the save dialog and presses Enter
// there; answers a question with `answer` (No leaves the save dialog open,
// and the user then cancels it). The work is queued to the dialog's own
// loop, so nothing waits on a clock.
class User : public QObject {
 public:
  std::string typed;
  QMessageBox::StandardButton answer = QMessageBox::Yes;
  QString shownFolder;
  bool typedWithFocus = false;
  QStringList questions;
  QFileDialog* dialog = nullptr;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    if (auto* d = qobject_cast<QFileDialog*>(o)) {
      dialog = d;
      QMetaObject::invokeMethod(d, [this, d] {
        shownFolder = d->directory().absolutePath();
        d->activateWindow();
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setFocus();
        TypeOnceFocused(d, 100);
      }, Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(o)) {
      questions << box->text();
      QMetaObject::invokeMethod(box, [this, box] {
        box->button(answer)->click();
        if (answer == QMessageBox::No) QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
      }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  // Types the name once the dialog is active and its name field has the
  // focus (the window system says so through the event loop), then presses
  // Enter there.
  void TypeOnceFocused(QFileDialog* d, int turns) {
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit->hasFocus() && turns > 0) {
      QMetaObject::invokeMethod(d, [this, d, turns] { TypeOnceFocused(d, turns - 1); }, Qt::QueuedConnection);
      return;
    }
    typedWithFocus = edit->hasFocus();
    edit->selectAll();
    for (const QChar ch : QString::fromUtf8(typed)) Key(edit, Qt::Key_unknown, ch);
    Key(edit, Qt::Key_Return, QLatin1Char('\r'));
  }

  // A key pressed and released on `w`, as the keyboard sends it (a key the
  // field does not take goes on to the dialog).
  static void Key(QWidget* w, int key, QChar text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(text));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(text));
    QApplication::sendEvent(w, &release);
  }
};

// The file named in the replace question is the file written, and No
// leaves the earlier file as it was.
TEST(SaveDialogReal, TypedNameGetsTheExtensionBeforeTheReplaceQuestion) {
  testsupport::FixtureFolder root;
  const std::string carpeta = root.PathOf("\xC5\x81\xC3\xB3" "d\xC5\xBA");  // beyond Windows-1252
  fs::create_directories(carpeta);
  auto previous = SetDialogService(nullptr);  // the toolkit's own dialogs
  User user;
  qApp->installEventFilter(&user);

  const struct {
    const char* typed;
    QMessageBox::StandardButton answer;
    const char* asked;  // the file the replace question names, if any
    std::string saved;  // empty: nothing chosen
  } cases[] = {
      {"M. J. P\xC3\xA9rez", QMessageBox::Yes, nullptr, carpeta + "/M. J. P\xC3\xA9rez.TXT"},
      {"informe.txt", QMessageBox::Yes, nullptr, carpeta + "/informe.txt"},
      {"Alumno 4B", QMessageBox::Yes, "Alumno 4B.TXT", carpeta + "/Alumno 4B.TXT"},
      {"Alumno 4B", QMessageBox::No, "Alumno 4B.TXT", ""},
      {"M. J. P\xC3\xA9rez", QMessageBox::No, "M. J. P\xC3\xA9rez.TXT", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.answer == QMessageBox::Yes ? " / yes" : " / no"));
    fs::remove(carpeta + "/M. J. P\xC3\xA9rez.TXT");
    fs::remove(carpeta + "/informe.txt");
    WriteFileBytes(carpeta + "/Alumno 4B.TXT", "antes");
    if (c.asked != nullptr && c.typed[0] == 'M') WriteFileBytes(carpeta + "/M. J. P\xC3\xA9rez.TXT", "antes");
    user.typed = c.typed;
    user.answer = c.answer;
    user.questions.clear();
    SaveDialog dlg;
    dlg.InitialDir = carpeta;
    dlg.FileName = "Ana  Ruiz";
    dlg.DefaultExt = "TXT";
    const bool chosen = dlg.Execute();
    if (chosen) WriteFileBytes(dlg.FileName, "despues");  // as the window saves it
    EXPECT_TRUE(user.typedWithFocus);
    EXPECT_EQ(user.shownFolder, QString::fromUtf8(carpeta));
    if (c.asked == nullptr) {
      EXPECT_TRUE(user.questions.isEmpty()) << user.questions.join(QLatin1Char('|')).toStdString();
    } else {
      EXPECT_EQ(user.questions.size(), 1);
      const QString question = user.questions.value(0);
      EXPECT_TRUE(question.startsWith(QString::fromUtf8(c.asked) + QLatin1Char(' '))) << question.toStdString();
    }
    EXPECT_EQ(chosen, !c.saved.empty());
    if (chosen) {
      EXPECT_EQ(dlg.FileName, c.saved);
      EXPECT_EQ(ReadAllTextLines(c.saved), std::vector<std::string>{"despues"});
    }
    if (c.answer == QMessageBox::No) {
      EXPECT_EQ(ReadAllTextLines(carpeta + "/" + c.asked), std::vector<std::string>{"antes"});
      EXPECT_FALSE(fs::exists(carpeta + "/" + c.typed));
    }
  }
  qApp->removeEventFilter(&user);
  SetDialogService(std::move(previous));
}

}  // namespace
