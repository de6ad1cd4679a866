#pragma once
// A print server of the test's own: cupsd with its configuration, spool and
// socket in a temporary folder, and one printer, the default, whose paper is
// a PDF file the test reads back. The machine's own printing is never asked:
// the client library and Qt's print support reach this server alone
// (CUPS_SERVER), so it must start before the process first asks for a
// printer.
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace testsupport {

class PrintServer {
 public:
  // The printer: a generic PDF printer whose filters apply the job's page
  // ranges and orientation, on a file device.
  static constexpr const char* kPrinter = "Papel";

  // Starts the server and waits until it answers; Error() says why it
  // could not.
  PrintServer();
  ~PrintServer();
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;

  // Empty once the server answers.
  const std::string& Error() const { return error_; }
  std::string Socket() const;
  // The file the printer's last job wrote.
  std::string Paper() const;
  // How long the server took to answer, in milliseconds.
  qint64 StartMilliseconds() const { return startMs_; }

  // Waits until the server ended every job sent to it; false, with Error()
  // set, when one did not complete or the server gave up waiting.
  bool WaitForJobs();
  // The names of the jobs the server completed, the oldest first.
  std::vector<std::string> CompletedJobTitles();

 private:
  bool Start();
  std::string LogTail() const;

  QTemporaryDir dir_;
  QProcess cupsd_;
  std::string error_;
  qint64 startMs_ = 0;
};

// The server of this test process, started on first use.
PrintServer& TheTestPrintServer();

}  // namespace testsupport
