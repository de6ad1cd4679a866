#pragma once
// Answers a modal window from the test: the answer runs once the window is up
// in its own message loop, and a window still waiting two seconds later fails
// the test and is closed, so a lost answer never hangs the run.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>

#include "platform/dialogs.h"
#include "platform/forms.h"

namespace testsupport {

class RespuestaModal {
 public:
  template <class F>
  RespuestaModal(F*& ventana, std::function<void()> respuesta)
      : ventana_([&ventana]() -> platform::Form* { return ventana; }), respuesta_(std::move(respuesta)) {
    espera_.setInterval(1);
    QObject::connect(&espera_, &QTimer::timeout, [this] { Responder(); });
    espera_.start();
    limite_.setSingleShot(true);
    limite_.setInterval(2000);
    QObject::connect(&limite_, &QTimer::timeout, [this] { Cortar(); });
    limite_.start();
  }
  RespuestaModal(const RespuestaModal&) = delete;
  RespuestaModal& operator=(const RespuestaModal&) = delete;

  bool Respondida() const { return respondida_; }

 private:
  void Responder() {
    platform::Form* f = ventana_();
    if (respondida_) {
      // Answered and closed: a later question is not this one's to cut.
      if (!f || !f->Modal()) {
        espera_.stop();
        limite_.stop();
      }
      return;
    }
    if (!f || !f->Modal() || !f->Visible()) return;
    respondida_ = true;
    respuesta_();
  }
  void Cortar() {
    espera_.stop();
    platform::Form* f = ventana_();
    if (f && f->Modal()) {
      ADD_FAILURE() << f->Name << " was still waiting for an answer";
      f->SetModalResult(platform::mrCancel);
    }
  }

  std::function<platform::Form*()> ventana_;
  std::function<void()> respuesta_;
  QTimer espera_;
  QTimer limite_;
  bool respondida_ = false;
};

}  // namespace testsupport
