#pragma once
// A full disk for the scope of a test, without being root: the largest file
// the process may write drops to 0 bytes, so every write that would grow a
// file fails (with the signal that would end the process ignored). Both are
// put back as they were at the end of the scope.
#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class DiscoLleno {
 public:
  DiscoLleno() {
    getrlimit(RLIMIT_FSIZE, &antes_);
    rlimit lleno = antes_;
    lleno.rlim_cur = 0;
    activo_ = setrlimit(RLIMIT_FSIZE, &lleno) == 0;
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~DiscoLleno() {
    setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, senal_);
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;
  bool activo() const { return activo_; }

 private:
  rlimit antes_{};
  bool activo_ = false;
  void (*senal_)(int) = SIG_DFL;
};

}  // namespace testsupport
