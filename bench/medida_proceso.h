#pragma once
// What a process started by a benchmark measures of itself, with Qt alone:
// the clocks, its resident memory, and the moment its window first painted.
// The bare window program links nothing else, so this stays header-only.
#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace banco {

inline std::int64_t Reloj(clockid_t reloj) {
  timespec ts{};
  clock_gettime(reloj, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}
// The monotonic clock, comparable between processes.
inline std::int64_t AhoraNs() { return Reloj(CLOCK_MONOTONIC); }
// Processor time of this process (all its threads), user and system.
inline std::int64_t CpuProcesoNs() { return Reloj(CLOCK_PROCESS_CPUTIME_ID); }

// Resident memory of this process in kB (0 where it can not be read).
inline long MemoriaResidenteKB() {
  std::ifstream status("/proc/self/status");
  std::string clave;
  while (status >> clave) {
    if (clave == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

// Waits for the first paint of the window `ventana()` names (or of any of its
// controls). Once that paint has finished it notes the time and the
// processor time so far; `espera` milliseconds later, with the message loop
// running all along, it prints "<time ns> <processor ns> <resident kB>" and
// ends the process.
class PrimerPintado : public QObject {
 public:
  PrimerPintado(std::function<QWidget*()> ventana, int espera) : ventana_(std::move(ventana)), espera_(espera) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!hecho_ && evento->type() == QEvent::Paint && widget && widget->window() == ventana_()) {
      hecho_ = true;
      QTimer::singleShot(0, [this] {
        const std::int64_t t = AhoraNs(), cpu = CpuProcesoNs();
        QTimer::singleShot(espera_, [t, cpu] {
          std::printf("%lld %lld %ld\n", static_cast<long long>(t), static_cast<long long>(cpu), MemoriaResidenteKB());
          std::fflush(stdout);
          std::_Exit(0);
        });
      });
    }
    return false;
  }

 private:
  std::function<QWidget*()> ventana_;
  int espera_;
  bool hecho_ = false;
};

}  // namespace banco
