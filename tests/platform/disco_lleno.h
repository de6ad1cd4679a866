#pragma once
// A full disk for the scope of a test, without being root: the largest file
// the process may write drops to `sitio` bytes (0 by default), so a write
// that would grow a file past it is cut short or fails (with the signal that
// would end the process ignored), as a disk with that much room left does.
// Both are put back as they were at the end of the scope.
#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class DiscoLleno {
 public:
  explicit DiscoLleno(rlim_t sitio = 0) {
    getrlimit(RLIMIT_FSIZE, &antes_);
    rlimit lleno = antes_;
    lleno.rlim_cur = sitio;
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
