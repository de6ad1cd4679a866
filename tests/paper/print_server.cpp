/*
 * Runs a private CUPS scheduler for the test process and answers questions about its jobs. Start
 * builds the folder tree, writes cupsd.conf, cups-files.conf and printers.conf, copies the PDF
 * printer's PPD and hands everything to lp. It then points CUPS_SERVER at the private socket,
 * launches cupsd in the foreground and polls until the printer "Papel" answers. WaitForJobs and
 * CompletedJobTitles query that same server through CUPS_HTTP_DEFAULT, and failures append the
 * tail of cupsd's error log via LogTail. One instance is created lazily by TheTestPrintServer and
 * destroyed by a gtest global environment after the last test.
 */
#include "paper/print_server.h"

#include <cups/cups.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <csignal>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// The generic PDF printer that Debian's print filters ship.
constexpr const char* kPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
// Long enough for a loaded machine; a server that answers takes well under
// a second.
constexpr int kPatienceMs = 60000;

// False when the file cannot be opened or fewer bytes are written than the UTF-8 encoding holds;
// an existing file is truncated.
bool WriteText(const QString& path, const QString& text) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

// A failed start still leaves a usable object: Error() is non-empty, which is what the fixture
// asserts on. A cupsd that launched but never answered is killed here rather than left running.
PrintServer::PrintServer() {
  if (!Start()) {
    error_ = "the test's print server (cupsd) did not start: " + error_ + LogTail();
    if (cupsd_.state() != QProcess::NotRunning) cupsd_.kill();
  }
}

// terminate sends SIGTERM on Unix; a scheduler that ignores it for 60 s is killed, and the second
// wait reaps it.
PrintServer::~PrintServer() {
  if (cupsd_.state() == QProcess::NotRunning) return;
  cupsd_.terminate();
  if (!cupsd_.waitForFinished(kPatienceMs)) cupsd_.kill();
  cupsd_.waitForFinished(kPatienceMs);
}

// The same path as the Listen line in cupsd.conf, and the value given to CUPS_SERVER.
std::string PrintServer::Socket() const { return QDir(dir_.path()).filePath(QStringLiteral("sock")).toStdString(); }
std::string PrintServer::Paper() const {
  return QDir(dir_.path()).filePath(QStringLiteral("out/papel.pdf")).toStdString();
}

// Every failure returns false through a comma expression that first sets error_.
bool PrintServer::Start() {
  if (!dir_.isValid()) return error_ = "no temporary folder", false;
  // The scheduler drops to this user and refuses root; it writes in the
  // folder.
  const passwd* lp = getpwnam("lp");
  // Both the uid and the gid are needed by the chown calls below.
  const group* lpGroup = getgrnam("lp");
  if (lp == nullptr || lpGroup == nullptr) return error_ = "no user and group lp on this machine", false;
  const QDir d(dir_.path());
  // These are the folders that cups-files.conf and printers.conf name; mkpath also succeeds when a
  // folder already exists.
  for (const char* sub : {"spool", "cache", "state", "temp", "logs", "ppd", "out"}) {
    if (!d.mkpath(QLatin1String(sub))) return error_ = std::string("cannot create ") + sub, false;
  }
  // Substituted for each %1 below, so every path cupsd uses lies inside the temporary folder.
  const QString root = d.path();
  // The && chain stops at the first file that fails, so later files are not written.
  const bool written =
      WriteText(d.filePath(QStringLiteral("cupsd.conf")),
                QStringLiteral("Listen %1/sock\nLogLevel info\nBrowsing Off\nWebInterface No\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                    .arg(root)) &&
      WriteText(d.filePath(QStringLiteral("cups-files.conf")),
                QStringLiteral("User lp\nGroup lp\nFileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\n"
                               "CacheDir %1/cache\nStateDir %1/state\nTempDir %1/temp\n"
                               "AccessLog %1/logs/access_log\nErrorLog %1/logs/error_log\n"
                               "PageLog %1/logs/page_log\n")
                    .arg(root)) &&
      WriteText(d.filePath(QStringLiteral("printers.conf")),
                QStringLiteral("<DefaultPrinter %1>\nInfo %1\nDeviceURI file://%2/out/papel.pdf\nState Idle\n"
                               "Accepting Yes\nErrorPolicy abort-job\n</DefaultPrinter>\n")
                    .arg(QLatin1String(kPrinter), root));
  if (!written) return error_ = "cannot write its configuration in " + root.toStdString(), false;
  // cupsd reads the printer's PPD from ServerRoot/ppd/<printer>.ppd; the copy succeeds only
  // because the fresh folder has no such file yet.
  if (!QFile::copy(QLatin1String(kPpd), d.filePath(QStringLiteral("ppd/%1.ppd").arg(QLatin1String(kPrinter))))) {
    return error_ = std::string("cannot copy ") + kPpd + " (package cups-filters)", false;
  }
  // Lists every entry, hidden ones included, recursively, so every file and folder is given to lp,
  // not just the top folder.
  QDirIterator all(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  if (chown(QFile::encodeName(root).constData(), lp->pw_uid, lpGroup->gr_gid) != 0) {
    return error_ = "cannot give the folder to lp (the tests run as root)", false;
  }
  while (all.hasNext()) {
    if (chown(QFile::encodeName(all.next()).constData(), lp->pw_uid, lpGroup->gr_gid) != 0) {
      return error_ = "cannot give the folder to lp (the tests run as root)", false;
    }
  }

  // Every client of this process asks this server, and only it.
  setenv("CUPS_SERVER", Socket().c_str(), 1);
  // Started before launch, so startMs_ covers process start as well as the polling.
  QElapsedTimer clock;
  clock.start();
  // With stdout and stderr merged, readAll on an early exit returns both.
  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  // A test program that is stopped takes its server with it.
  cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  // -f keeps cupsd in the foreground, so QProcess tracks the scheduler itself rather than a parent
  // that exits at once.
  cupsd_.start(QStringLiteral("cupsd"), {QStringLiteral("-c"), d.filePath(QStringLiteral("cupsd.conf")),
                                          QStringLiteral("-s"), d.filePath(QStringLiteral("cups-files.conf")),
                                          QStringLiteral("-f")});
  if (!cupsd_.waitForStarted(kPatienceMs)) {
    return error_ = "cannot run cupsd (package cups-daemon): " + cupsd_.errorString().toStdString(), false;
  }
  while (true) {
    // CUPS_HTTP_DEFAULT follows CUPS_SERVER, so success means this cupsd answers on its socket and
    // has loaded the printer.
    if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, kPrinter, nullptr)) {
      cupsFreeDests(1, dest);
      startMs_ = clock.elapsed();
      return true;
    }
    // waitForFinished(0) lets QProcess notice an exit without blocking the poll.
    if (cupsd_.state() == QProcess::NotRunning || cupsd_.waitForFinished(0)) {
      return error_ = "cupsd ended at once: " + cupsd_.readAll().toStdString(), false;
    }
    // At 20 ms per poll this allows about 3000 attempts.
    if (clock.elapsed() > kPatienceMs) return error_ = "cupsd never answered", false;
    QThread::msleep(20);
  }
}

// Two phases: wait until no job is active, then check how every job ended.
bool PrintServer::WaitForJobs() {
  QElapsedTimer clock;
  clock.start();
  while (true) {
    cups_job_t* jobs = nullptr;
    const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kPrinter, 0, CUPS_WHICHJOBS_ACTIVE);
    // cupsGetJobs2 returns -1 on error; the count passed to cupsFreeJobs is clamped to 0 then.
    cupsFreeJobs(active < 0 ? 0 : active, jobs);
    if (active < 0) return error_ = std::string("the server does not answer: ") + cupsLastErrorString(), false;
    if (active == 0) break;
    if (clock.elapsed() > kPatienceMs) return error_ = "a job never ended" + LogTail(), false;
    QThread::msleep(20);
  }
  cups_job_t* jobs = nullptr;
  // The server's history spans every earlier test, so a job that failed before also makes this
  // false; error_ names the last such job.
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kPrinter, 0, CUPS_WHICHJOBS_ALL);
  bool completed = true;
  for (int i = 0; i < n; ++i) {
    if (jobs[i].state != IPP_JSTATE_COMPLETED) {
      completed = false;
      error_ = "job " + std::to_string(jobs[i].id) + " ended in state " + std::to_string(jobs[i].state) + LogTail();
    }
  }
  cupsFreeJobs(n < 0 ? 0 : n, jobs);
  return completed;
}

// Sorting by job id puts jobs in submission order; a null title becomes an empty string.
std::vector<std::string> PrintServer::CompletedJobTitles() {
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kPrinter, 0, CUPS_WHICHJOBS_COMPLETED);
  std::vector<std::pair<int, std::string>> byId;
  for (int i = 0; i < n; ++i) byId.emplace_back(jobs[i].id, jobs[i].title ? jobs[i].title : "");
  cupsFreeJobs(n < 0 ? 0 : n, jobs);
  std::sort(byId.begin(), byId.end());
  std::vector<std::string> titles;
  for (auto& [id, title] : byId) titles.push_back(std::move(title));
  return titles;
}

// At most the last 2000 bytes; an empty string when the log cannot be opened, so callers append it
// unconditionally.
std::string PrintServer::LogTail() const {
  QFile log(QDir(dir_.path()).filePath(QStringLiteral("logs/error_log")));
  if (!log.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = log.readAll();
  return "\nits log ends:\n" + text.right(2000).toStdString();
}

namespace {

// A function-local static, so the pointer exists before any test or environment uses it.
std::unique_ptr<PrintServer>& Server() {
  static std::unique_ptr<PrintServer> server;
  return server;
}

// Ends the server when the tests end, while the application still runs.
class StopTheServer : public ::testing::Environment {
 public:
  // Resetting the pointer runs ~PrintServer, which stops cupsd.
  void TearDown() override { Server().reset(); }
};
// Registered during static initialisation; gtest owns the environment and calls TearDown after the
// last test.
[[maybe_unused]] ::testing::Environment* const kStop = ::testing::AddGlobalTestEnvironment(new StopTheServer);

}  // namespace

// The first call builds and starts the server; later calls return the same object, even one whose
// start failed.
PrintServer& TheTestPrintServer() {
  auto& server = Server();
  if (!server) server = std::make_unique<PrintServer>();
  return *server;
}

}  // namespace testsupport
