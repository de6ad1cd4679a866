// The program itself, started as a pupil starts it for the first time (a
// home of its own, nothing in it), where the largest file it may write is a
// single byte: its settings cannot be written, and it still reaches its main
// window, leaving no half-written file behind. It runs on a virtual screen of
// its own, watched as a window manager would: the main window (1024 x 720)
// takes the focus once the splash is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts `args` in a process of its own with `entorno` added to this one's
// environment (the first of a name wins), and with the largest file it may
// write cut to `limite` bytes when it is not 0. The signal that a write over
// the limit raises keeps its default, whatever this process does with it.
pid_t Lanzar(std::vector<std::string> args, const std::vector<std::string>& entorno, rlim_t limite = 0) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables(entorno);
  for (char** e = environ; *e; ++e) variables.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // Only calls that are safe between fork and exec.
  signal(SIGXFSZ, SIG_DFL);
  if (limite != 0) {
    const rlimit r{limite, limite};
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(126);
  }
  execve(argv[0], argv.data(), envp.data());
  _exit(127);
}

// How a child ended, in words.
std::string Final(int estado) {
  if (WIFSIGNALED(estado)) return std::string("killed by ") + strsignal(WTERMSIG(estado));
  return "exit " + std::to_string(WEXITSTATUS(estado));
}

// A virtual screen of 1280 x 800 on the first free display number, and the
// program's main window seen on it.
class Pantalla {
 public:
  Pantalla() {
    const std::string xvfb = QStandardPaths::findExecutable("Xvfb").toStdString();
    if (xvfb.empty()) return;
    int tubo[2];
    if (pipe(tubo) != 0) return;
    // The screen says its number on the pipe once it takes connections.
    pid_ = Lanzar({xvfb, "-displayfd", std::to_string(tubo[1]), "-nolisten", "tcp", "-screen", "0", "1280x800x24"},
                  {});
    close(tubo[1]);
    std::string numero;
    char c;
    while (read(tubo[0], &c, 1) == 1 && c != '\n') numero += c;
    close(tubo[0]);
    if (numero.empty()) return;
    display_ = ":" + numero;
    conexion_ = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(conexion_)) display_.clear();
  }
  ~Pantalla() {
    if (conexion_) xcb_disconnect(conexion_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

  // True when the window with the focus is as large as the main window.
  bool VentanaPrincipal() {
    xcb_get_input_focus_reply_t* foco = xcb_get_input_focus_reply(conexion_, xcb_get_input_focus(conexion_), nullptr);
    if (!foco) return false;
    const xcb_window_t w = foco->focus;
    free(foco);
    if (w == XCB_NONE || w == XCB_INPUT_FOCUS_POINTER_ROOT) return false;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(conexion_, xcb_get_geometry(conexion_, w), nullptr);
    if (!g) return false;
    const bool principal = g->width == 1024 && g->height == 720;
    free(g);
    return principal;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
  xcb_connection_t* conexion_ = nullptr;
};

TEST(ProgramaConLimiteDeFichero, AFirstStartReachesTheMainWindowAndLeavesNoHalfWrittenFile) {
  Pantalla pantalla;
  if (pantalla.display().empty()) GTEST_SKIP() << "no virtual screen (Xvfb) to start the program on";
  QTemporaryDir casa;
  const std::string c = casa.path().toStdString();
  // Qt takes a runtime folder only the user may enter.
  ASSERT_EQ(mkdir((c + "/run").c_str(), 0700), 0);
  const pid_t pid = Lanzar({RUMBORA_PROGRAMA, "N"},
                           {"HOME=" + c, "XDG_CONFIG_HOME=" + c + "/config", "XDG_RUNTIME_DIR=" + c + "/run",
                            "XDG_CACHE_HOME=" + c + "/cache", "DISPLAY=" + pantalla.display(), "QT_QPA_PLATFORM=xcb"},
                           1);
  ASSERT_GT(pid, 0);

  // A bound on the wait only, so a program that hangs fails instead of
  // holding the suite: the start takes a few seconds.
  const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  bool vista = false;
  int estado = 0;
  bool terminado = false;
  while (!vista && !terminado && std::chrono::steady_clock::now() < hasta) {
    terminado = waitpid(pid, &estado, WNOHANG) == pid;
    vista = !terminado && pantalla.VentanaPrincipal();
    if (!vista && !terminado) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!terminado) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  EXPECT_FALSE(terminado) << "the program ended before its main window: " << Final(estado);
  EXPECT_TRUE(vista || terminado) << "no main window on the screen";

  std::vector<std::string> nuevos;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(c))
    if (e.path().extension() == ".new") nuevos.push_back(e.path().string());
  EXPECT_EQ(nuevos, std::vector<std::string>{});
}

}  // namespace
