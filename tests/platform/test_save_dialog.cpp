// Where the save dialog opens, and the toolkit's dialog itself: the name typed
// gets the default extension before the dialog asks about replacing a file,
// and the chosen path comes back in the system's bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFileDialog>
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
// in the save dialog and saves, answers Yes to a question. The work is
// queued to the dialog's own loop, so nothing waits on a clock.
class User : public QObject {
 public:
  std::string typed;
  QString shownFolder;
  int questions = 0;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    if (auto* dialog = qobject_cast<QFileDialog*>(o)) {
      QMetaObject::invokeMethod(dialog, [this, dialog] {
        shownFolder = dialog->directory().absolutePath();
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromUtf8(typed));
        QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
      }, Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(o)) {
      ++questions;
      QMetaObject::invokeMethod(box, [box] { box->button(QMessageBox::Yes)->click(); }, Qt::QueuedConnection);
    }
    return false;
  }
};

TEST(SaveDialogReal, TypedNameGetsTheExtensionBeforeTheReplaceQuestion) {
  testsupport::FixtureFolder root;
  const std::string carpeta = root.PathOf("\xC5\x81\xC3\xB3" "d\xC5\xBA");  // beyond Windows-1252
  fs::create_directories(carpeta);
  WriteFileBytes(carpeta + "/Ana.TXT", "antes");
  auto previous = SetDialogService(nullptr);  // the toolkit's own dialogs
  User user;
  qApp->installEventFilter(&user);

  const struct {
    const char* typed;
    std::string saved;
    int questions;  // whether replacing a file was asked
  } cases[] = {
      {"M. J. P\xC3\xA9rez", carpeta + "/M. J. P\xC3\xA9rez.TXT", 0},
      {"informe.txt", carpeta + "/informe.txt", 0},
      {"Ana", carpeta + "/Ana.TXT", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    user.typed = c.typed;
    user.questions = 0;
    SaveDialog dlg;
    dlg.InitialDir = carpeta;
    dlg.FileName = "Ana  Ruiz";
    dlg.DefaultExt = "TXT";
    ASSERT_TRUE(dlg.Execute());
    EXPECT_EQ(dlg.FileName, c.saved);
    EXPECT_EQ(user.questions, c.questions);
    EXPECT_EQ(user.shownFolder, QString::fromUtf8(carpeta));
  }
  qApp->removeEventFilter(&user);
  SetDialogService(std::move(previous));
}

}  // namespace
