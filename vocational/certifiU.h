#pragma once
// The professional certificates window: certificates by area and family
// with their requirements and hours.
#include "core/data/certificados.h"
#include "core/ui/seccion.h"

class TCertifica : public TVentanaSeccion {
 public:
  TCertifica();

  void FormCreate(platform::Component* Sender);

  // The nine areas of "certifica".
  enlace::AreasCertificados Areas;
};

extern TCertifica* Certifica;
