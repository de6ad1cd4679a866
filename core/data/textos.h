#pragma once
// The language texts: the file "textos" of the language folder and the UI texts
// copied from it.
//
// UI text n is line n of "textos" (n = 2..749). Windows read it as UI[n]:
//
//     label->SetCaption(enlace::UI[49].str());
//     std::string titulo = enlace::UI[515] + "  " + enlace::NombreCentro;
//
// Each UI text has a fixed capacity of its own (CapacidadUI(n), between 2 and
// 75), sized for the place where it is shown; assigning a longer text keeps its
// first bytes, like the other table strings. Lines that no window shows (1, 172,
// 554, 573, 574, 672, 675, 676, 699..710) have capacity 0 and stay empty.
// Texts are Windows-1252 bytes; convert at the screen with platform::cp1252.
#include <array>
#include <string>
#include <string_view>

#include "core/data/tablas.h"

namespace enlace {

inline constexpr int kPrimerTextoUI = 2;
inline constexpr int kUltimoTextoUI = 749;

// The capacity of UI text n; 0 for a line that is not copied or is out of range.
int CapacidadUI(int n);

// One UI text: a string that keeps at most its own capacity.
class TextoUI {
 public:
  TextoUI() = default;
  explicit TextoUI(int capacidad) : capacidad_(capacidad) {}

  TextoUI& operator=(std::string_view s) { Assign(s); return *this; }
  void Assign(std::string_view s) {
    text_.assign(s.substr(0, static_cast<std::size_t>(capacidad_)));
  }
  void Clear() { text_.clear(); }

  int capacidad() const { return capacidad_; }
  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  operator std::string_view() const { return text_; }  // NOLINT
  operator const std::string&() const { return text_; }  // NOLINT
  // The character at 1-based position i, or a blank past the end.
  char At(std::size_t i) const { return (i >= 1 && i <= text_.size()) ? text_[i - 1] : ' '; }

  friend bool operator==(const TextoUI& a, std::string_view b) { return a.text_ == b; }
  friend std::string operator+(const TextoUI& a, std::string_view b) {
    return a.text_ + std::string(b);
  }
  friend std::string operator+(std::string_view a, const TextoUI& b) {
    return std::string(a) + b.text_;
  }
  friend std::string operator+(const TextoUI& a, const TextoUI& b) { return a.text_ + b.text_; }

 private:
  int capacidad_ = 0;
  std::string text_;
};

// The UI texts, indexed by their line in "textos" (entries 0, 1 and the lines
// above 749 are never filled).
extern std::array<TextoUI, kUltimoTextoUI + 1> UI;

// Reads the language file into `tabla` (the start-up passes Textos): entry 0
// the path (cut to 75), entry n line n without its trailing blanks, cut to 75.
// A file that cannot be opened shows "Faltan ficheros (path). Vuelva a
// instalar el programa", sets FaltanFicheros and leaves the table as it was;
// a file of fewer than 749 lines is read, then said and flagged the same way
// (one that opens but does not read).
void LoadTextosFile(const std::string& path, Lista75& tabla);

// Copies Textos entries 2..749 (the lines shown somewhere) into the UI texts,
// each cut to its capacity.
void AsignaTextos();

// Empties every UI text (ResetAll calls it).
void ResetTextosUI();

}  // namespace enlace
