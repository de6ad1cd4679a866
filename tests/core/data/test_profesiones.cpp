// The professions file against the short phrases it names: a phrase that is
// not there is reported against the file at fault.
#include "core/data/profesiones.h"
#include "datos_test.h"

using namespace enlace;
using testsupport::Lines;

namespace {

class Profesiones : public datos_test::DatosTest {};

TEST_F(Profesiones, APhraseNotInTheShortPhrasesIsReportedAgainstTheFileAtFault) {
  // Three short phrases, where the professions name five.
  const std::string fracortas = dir_.Write("fracortas", Lines({"SANI CUID Curar", "ARTE      Pintar", "TECN      Montar"}));
  int frases = 0;
  LoadFrasesFile(fracortas, frases, FrasesCortas);
  ASSERT_EQ(frases, 3);
  const std::string nombre = "SANI CUID " + std::string(40, 'n');
  const std::string profesio = dir_.PathOf("profesio");
  struct Caso {
    const char* nombre;
    std::string segunda, tercera;  // columns 51..56 of the second and third professions
    std::string ruta;              // the short-phrase file given to the reader
    std::string culpable;
    int linea;
  };
  const Caso casos[] = {
      // Every phrase after the third is named: the short phrases lost their
      // last lines, from line 4.
      {"the last phrases missing", "  2  5", "  4  1", fracortas, fracortas, 4},
      // Phrase 5 alone, or one no short-phrase file can hold: the
      // professions are wrong.
      {"a phrase named on its own", "  2  5", "  1  2", fracortas, profesio, 2},
      {"a phrase past the table", "  2  4", "  5130", fracortas, profesio, 2},
      {"no short-phrase file named", "  2  5", "  4  1", "", profesio, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ClearErroresDatos();
    dir_.Write("profesio", Lines({nombre + "  1  3", nombre + c.segunda, nombre + c.tercera}));
    int n = 0;
    LoadProfesioFile(profesio, n, frases, c.ruta);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ProfesionFrase1[2], 2);
    EXPECT_EQ(ProfesionFrase2[2], 0);  // names no phrase
    ASSERT_EQ(ErroresDatos().size(), 1u);
    EXPECT_EQ(ErroresDatos()[0].path, c.culpable);
    EXPECT_EQ(ErroresDatos()[0].linea, c.linea);
    EXPECT_EQ(Mensajes().back(), MensajeErrorDatos(c.culpable, c.linea));
  }
}

}  // namespace
