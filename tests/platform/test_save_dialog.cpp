// Where the save dialog opens, and the toolkit's dialog itself: the name typed
// gets the default extension before the dialog asks about replacing a file,
// after No the next name typed or row clicked is the one saved (offscreen and
// on an X screen), and the chosen path comes back in the system's bytes.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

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
// there, or clicks the dialog's Save button when `clickSave`; answers the
// first question with `answer` and any later one with Yes, clicking the
// button or, for No, with the keyboard as `way` says. After No the user types
// `thenTyped` or clicks the row of `thenRow`, and presses Enter where the
// keyboard focus is; with neither, cancels the dialog. The work is queued to
// the dialogs' own loops; what waits for the keyboard focus waits for the
// window system to give it, which on a screen comes later than on the
// offscreen platform.
class User : public QObject {
 public:
  enum class Way { Click, Escape, Return };

  std::string typed;
  bool clickSave = false;
  QMessageBox::StandardButton answer = QMessageBox::Yes;
  Way way = Way::Click;
  std::string thenTyped;
  std::string thenRow;  // a full path
  QString shownFolder;
  bool typedWithFocus = false;
  bool readyAfterNo = false;  // the name field had the focus, its text all selected
  QString rowFilled;          // the name field after the row's click
  QStringList questions;
  QFileDialog* dialog = nullptr;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    if (auto* d = qobject_cast<QFileDialog*>(o)) {
      dialog = d;
      QMetaObject::invokeMethod(d, [this, d] {
        shownFolder = d->directory().absolutePath();
        d->activateWindow();
        Field()->setFocus();
        WhenFocused(Field(), [this](bool focused) {
          typedWithFocus = focused;
          Field()->selectAll();
          Type(Field(), typed);
          if (clickSave) {
            QPushButton* save = SaveButton();
            Click(save, save->rect().center());
          } else {
            Key(Field(), Qt::Key_Return, QLatin1Char('\r'));
          }
        });
      }, Qt::QueuedConnection);
    } else if (auto* box = qobject_cast<QMessageBox*>(o)) {
      questions << box->text();
      const auto button = questions.size() == 1 ? answer : QMessageBox::Yes;
      QMetaObject::invokeMethod(box, [this, box, button] { Answer(box, button); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QLineEdit* Field() const { return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
  QPushButton* SaveButton() const {
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save);
  }

  // Presses `button` once the question has the keyboard focus, as the pupil
  // answers it only once it shows; after No, what the user does next waits
  // until the question is gone and the dialog's own loop runs again.
  void Answer(QMessageBox* box, QMessageBox::StandardButton button) {
    QAbstractButton* pressed = box->button(button);
    box->activateWindow();
    pressed->setFocus();
    WhenFocused(pressed, [this, pressed, button](bool) {
      if (button == QMessageBox::No) {
        QMetaObject::invokeMethod(dialog, [this] { AfterNo(); }, Qt::QueuedConnection);
      }
      if (button == QMessageBox::Yes || way == Way::Click) {
        Click(pressed, pressed->rect().center());
      } else if (way == Way::Escape) {
        Key(pressed, Qt::Key_Escape, QChar(0x1B));
      } else {
        Key(pressed, Qt::Key_Return, QLatin1Char('\r'));
      }
    });
  }

  void AfterNo() {
    if (thenTyped.empty() && thenRow.empty()) {
      dialog->reject();
      return;
    }
    WhenFocused(Field(), [this](bool focused) {
      readyAfterNo = focused && !Field()->text().isEmpty() && Field()->selectedText() == Field()->text();
      if (!thenRow.empty()) {
        ClickRow(thenRow);
        rowFilled = Field()->text();
      }
      Type(Focused(), thenTyped);
      Key(Focused(), Qt::Key_Return, QLatin1Char('\r'));
      // A dialog that Enter left open is cancelled: the test fails, not hangs.
      QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
  }

  // Runs `then` once `w` has the keyboard focus, or, when the window system
  // has not given it within five seconds, without it (a bound that only a
  // fault reaches); `then` is told which.
  static void WhenFocused(QWidget* w, std::function<void(bool)> then) {
    if (w->hasFocus()) {
      then(true);
      return;
    }
    auto* bound = new QTimer(w);
    bound->setSingleShot(true);
    const auto done = [w, bound, then](bool focused) {
      QObject::disconnect(qApp, nullptr, bound, nullptr);
      bound->stop();
      bound->deleteLater();
      // Out of the focus change itself: `then` may open a nested dialog.
      QMetaObject::invokeMethod(w, [then, focused] { then(focused); }, Qt::QueuedConnection);
    };
    QObject::connect(qApp, &QApplication::focusChanged, bound, [w, done](QWidget*, QWidget* now) {
      if (now == w) done(true);
    });
    QObject::connect(bound, &QTimer::timeout, [done] { done(false); });
    bound->start(5000);
  }

  // Where the keyboard sends what is typed now.
  QWidget* Focused() const {
    QWidget* w = QApplication::focusWidget();
    return w != nullptr ? w : dialog;
  }

  void ClickRow(const std::string& path) {
    for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
      auto* model = qobject_cast<QFileSystemModel*>(view->model());
      if (!view->isVisible() || model == nullptr) continue;
      Click(view->viewport(), view->visualRect(model->index(QString::fromUtf8(path))).center());
      return;
    }
  }

  static void Type(QWidget* w, const std::string& text) {
    for (const QChar ch : QString::fromUtf8(text)) Key(w, Qt::Key_unknown, ch);
  }

  // A key pressed and released on `w`, as the keyboard sends it (a key the
  // field does not take goes on to the dialog).
  static void Key(QWidget* w, int key, QChar text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(text));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(text));
    QApplication::sendEvent(w, &release);
  }

  // The left button pressed and released at `at` in `w`, as the pointer
  // does it: the press first gives the focus to the first widget from `w`
  // up that takes it on a click, as the toolkit does for a real one.
  static void Click(QWidget* w, QPoint at) {
    for (QWidget* f = w; f != nullptr; f = f->isWindow() ? nullptr : f->parentWidget()) {
      if ((f->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
        f->setFocus(Qt::MouseFocusReason);
        break;
      }
    }
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w, &e);
    }
  }
};

QString NameOf(const std::string& path) { return QString::fromUtf8(path.substr(path.rfind('/') + 1)); }

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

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

// After No the name the user types next, or the row the user clicks, is the
// file written; the refused file stays as it was, however No was given.
TEST(SaveDialogReal, AfterNoTheNextNameOrClickedRowIsSaved) {
  testsupport::FixtureFolder root;
  const std::string carpeta = root.PathOf("informes");
  fs::create_directories(carpeta);
  const std::string ana = carpeta + "/Ana P\xC3\xA9rez.TXT";
  const std::string informe = carpeta + "/informe.txt";
  auto previous = SetDialogService(nullptr);  // the toolkit's own dialogs
  User user;
  qApp->installEventFilter(&user);

  const struct {
    const char* typed;
    bool clickSave;  // else Enter in the name field
    std::string refused;
    const char* thenTyped;
    std::string thenRow;
    std::string saved;
  } cases[] = {
      {"Ana P\xC3\xA9rez", false, ana, "Zoe Ruiz", "", carpeta + "/Zoe Ruiz.TXT"},
      {"informe.txt", false, informe, "Luis Gil", "", carpeta + "/Luis Gil.TXT"},
      {"Ana P\xC3\xA9rez", false, ana, "", informe, informe},
      // The Save button clicked has the keyboard focus when the question shows.
      {"Ana P\xC3\xA9rez", true, ana, "Zoe Ruiz", "", carpeta + "/Zoe Ruiz.TXT"},
  };
  const struct {
    User::Way way;
    const char* name;
  } ways[] = {
      {User::Way::Click, "No clicked"}, {User::Way::Escape, "Escape"}, {User::Way::Return, "Enter on No"}};
  for (const auto& c : cases) {
    for (const auto& w : ways) {
      SCOPED_TRACE(std::string(c.typed) + (c.clickSave ? ", Save clicked, " : ", ") + w.name + ", then " +
                   (c.thenRow.empty() ? c.thenTyped : "a row"));
      WriteFileBytes(ana, "Ana antes\r\n");
      WriteFileBytes(informe, "informe antes\r\n");
      fs::remove(carpeta + "/Zoe Ruiz.TXT");
      fs::remove(carpeta + "/Luis Gil.TXT");
      const std::string before = Bytes(c.refused);
      user.typed = c.typed;
      user.clickSave = c.clickSave;
      user.answer = QMessageBox::No;
      user.way = w.way;
      user.thenTyped = c.thenTyped;
      user.thenRow = c.thenRow;
      user.questions.clear();
      user.readyAfterNo = false;
      user.rowFilled.clear();
      SaveDialog dlg;
      dlg.InitialDir = carpeta;
      dlg.DefaultExt = "TXT";
      const bool chosen = dlg.Execute();
      if (chosen) WriteFileBytes(dlg.FileName, "despues");  // as the window saves it

      EXPECT_TRUE(user.readyAfterNo) << "after No the name field had no keyboard focus with its text selected";
      const QString refused = NameOf(c.refused), row = NameOf(c.thenRow);
      EXPECT_EQ(user.questions.size(), c.thenRow.empty() ? 1 : 2)
          << user.questions.join(QLatin1Char('|')).toStdString();
      EXPECT_TRUE(user.questions.value(0).startsWith(refused + QLatin1Char(' ')));
      if (!c.thenRow.empty()) {
        EXPECT_EQ(user.rowFilled, row);
        EXPECT_TRUE(user.questions.value(1).startsWith(row + QLatin1Char(' ')));
      }
      EXPECT_TRUE(chosen);
      EXPECT_EQ(dlg.FileName, c.saved);
      EXPECT_EQ(Bytes(c.saved), "despues");
      EXPECT_EQ(Bytes(c.refused), before);
    }
  }
  qApp->removeEventFilter(&user);
  SetDialogService(std::move(previous));
}

// The test above on a virtual X screen of its own: there the keyboard focus
// comes from the window system, later than offscreen, and after the question
// nothing but the dialog itself gives it back to the name field. This
// program runs again on that screen with that test alone.
TEST(SaveDialogReal, AfterNoTheNextNameOrClickedRowIsSavedOnAnXScreen) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "no virtual screen (Xvfb) to run the dialog on";
  QProcess screen;
  screen.setStandardErrorFile(QProcess::nullDevice());
  // The screen writes its number on its output once it takes connections.
  screen.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1280x800x24")});
  while (!screen.canReadLine() && screen.waitForReadyRead(30000)) {
  }
  const QByteArray number = screen.readLine().trimmed();
  ASSERT_FALSE(number.isEmpty()) << "the virtual screen did not start";

  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // No desktop bus: the bus library would otherwise try to start one for
  // this screen, and where it cannot, the buffer it loses is what the leak
  // check of the sanitizer build reports.
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=SaveDialogReal.AfterNoTheNextNameOrClickedRowIsSaved")});
  // A bound that only a hung dialog reaches: the run takes a second or two.
  const bool ended = run.waitForFinished(120000);
  if (!ended) {
    run.kill();
    run.waitForFinished();
  }
  const QString output = QString::fromUtf8(run.readAll());
  EXPECT_TRUE(ended) << "still running after two minutes";
  EXPECT_TRUE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
              output.contains(QStringLiteral("[  PASSED  ] 1 test.")))
      << output.toStdString();
  screen.terminate();
  screen.waitForFinished();
}

}  // namespace
