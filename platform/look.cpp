/*
 * Holds two fixed colour sets and a pointer to the current one. SelectStyle switches the set and,
 * when a QApplication runs, installs Qt's Fusion style with a palette built from it. SystemColor
 * answers from whichever set is current.
 */
#include "platform/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <array>

#include "platform/canvas.h"

namespace platform {
namespace {

// Fields are filled by position in the two sets below, so the order here must match their order.
struct Look {
  const char* name;
  TColor scrollBar, window, windowText, highlight, highlightText, buttonFace, buttonShadow, grayText,
      buttonText, buttonHighlight, hintText, hintBack;
};

constexpr Look kStandard{"Standard",
                         RGB(0xC8, 0xC8, 0xC8), RGB(0xFF, 0xFF, 0xFF), RGB(0, 0, 0),
                         RGB(0x00, 0x78, 0xD7), RGB(0xFF, 0xFF, 0xFF), RGB(0xF0, 0xF0, 0xF0),
                         RGB(0xA0, 0xA0, 0xA0), RGB(0x6D, 0x6D, 0x6D), RGB(0, 0, 0),
                         RGB(0xFF, 0xFF, 0xFF), RGB(0, 0, 0), RGB(0xFF, 0xFF, 0xE1)};

// Soft lavender faces, amethyst selections and deep plum text.
constexpr Look kAmethyst{kEstiloPrograma,
                         RGB(0xD8, 0xCC, 0xE8), RGB(0xFF, 0xFF, 0xFF), RGB(0x24, 0x18, 0x33),
                         RGB(0x86, 0x5F, 0xB4), RGB(0xFF, 0xFF, 0xFF), RGB(0xEC, 0xE4, 0xF5),
                         RGB(0xA8, 0x96, 0xC2), RGB(0x87, 0x7B, 0x96), RGB(0x2E, 0x1F, 0x42),
                         RGB(0xFF, 0xFF, 0xFF), RGB(0x24, 0x18, 0x33), RGB(0xFF, 0xFF, 0xE1)};

// The plain set is current until SelectStyle picks another.
const Look* current = &kStandard;
std::string currentName = kStandard.name;

QColor Q(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

void ApplyToQt(const Look& look) {
  // Without a QApplication, such as in a console run, only the colours SystemColor returns change.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
  // If Fusion cannot be made, the palette stays as it was although the current set has changed.
  if (!style) return;
  QApplication::setStyle(style);
  // Starting from Fusion's own palette keeps the roles not set here.
  QPalette pal = style->standardPalette();
  pal.setColor(QPalette::Window, Q(look.buttonFace));
  pal.setColor(QPalette::WindowText, Q(look.windowText));
  pal.setColor(QPalette::Base, Q(look.window));
  pal.setColor(QPalette::AlternateBase, Q(look.buttonFace));
  pal.setColor(QPalette::Text, Q(look.windowText));
  pal.setColor(QPalette::Button, Q(look.buttonFace));
  pal.setColor(QPalette::ButtonText, Q(look.buttonText));
  pal.setColor(QPalette::Highlight, Q(look.highlight));
  pal.setColor(QPalette::HighlightedText, Q(look.highlightText));
  pal.setColor(QPalette::ToolTipBase, Q(look.hintBack));
  pal.setColor(QPalette::ToolTipText, Q(look.hintText));
  pal.setColor(QPalette::Light, Q(look.buttonHighlight));
  pal.setColor(QPalette::Mid, Q(look.buttonShadow));
  // darker(130) divides the brightness by 1.3, so Dark sits one step below the shadow colour.
  pal.setColor(QPalette::Dark, Q(look.buttonShadow).darker(130));
  // The disabled text roles all take the gray text colour.
  pal.setColor(QPalette::Disabled, QPalette::Text, Q(look.grayText));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, Q(look.grayText));
  pal.setColor(QPalette::Disabled, QPalette::WindowText, Q(look.grayText));
  QApplication::setPalette(pal);
}

}  // namespace

bool SelectStyle(const std::string& name) {
  const Look* found = nullptr;
  for (const Look* l : {&kStandard, &kAmethyst}) {
    // Names compare exactly, letter case included.
    if (name == l->name) found = l;
  }
  if (!found) return false;
  current = found;
  currentName = found->name;
  // The palette is applied again even when the same set is selected a second time.
  ApplyToQt(*found);
  return true;
}

const std::string& CurrentStyle() { return currentName; }

TColor SystemColor(unsigned index) {
  const Look& l = *current;
  switch (index) {
    case 0x00: return l.scrollBar;
    case 0x05: return l.window;
    case 0x08: return l.windowText;
    case 0x0D: return l.highlight;
    case 0x0E: return l.highlightText;
    case 0x0F: return l.buttonFace;
    case 0x10: return l.buttonShadow;
    case 0x11: return l.grayText;
    case 0x12: return l.buttonText;
    case 0x14: return l.buttonHighlight;
    case 0x17: return l.hintText;
    case 0x18: return l.hintBack;
    // Any index not listed here gives black.
    default: return clBlack;
  }
}

}  // namespace platform
