#pragma once
// The texts of the main menu window, composed from the UI texts of the
// language in use. A line break inside a composed text is a lone CR.
#include <string>
#include <string_view>

namespace principal {

inline constexpr char kSalto = '\r';
inline constexpr const char* kCurso = "2022/23";

// The caption of a label, button or radio button of the window (by its
// component name); empty for a name the window does not caption.
std::string CaptionDe(std::string_view componente);

// The hint of a door label or of the certificates sign; empty for others.
std::string HintDe(std::string_view componente);

// The back button: UI text 82 (back to the world) when the world is the
// entry screen in use at creation, else UI text 222 (finish).
std::string CaptionRetroceso(bool animacionActiva);

}  // namespace principal
