#pragma once
// A section window for tests of the core windows, which never link the real
// sections: it registers under a destination and closes by a given rule.
#include <string>

#include "core/ui/seccion.h"

namespace testsupport {

class SeccionPrueba : public TVentanaSeccion {
 public:
  SeccionPrueba(navegacion::Destino destino, Cierre cierre, const std::string& nombre)
      : TVentanaSeccion(destino, cierre, Fondo::Fondo) {
    Name = nombre;
  }
  int Entradas = 0;  // how many times it was opened
  using TVentanaSeccion::PasoPropio;

 protected:
  void AlEntrar(const navegacion::Entrada&) override { ++Entradas; }
};

}  // namespace testsupport
