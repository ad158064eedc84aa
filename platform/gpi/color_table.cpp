#include "platform/gpi/color_table.h"

#include "platform/graphics.h"

namespace platform::gpi {

namespace {

// CLR_BLUE (1) to CLR_PALEGRAY (15); 0 is the background, white.
constexpr std::uint32_t kClassic[16] = {
    0xFFFFFF,  // CLR_BACKGROUND
    0x0000FF,  // CLR_BLUE
    0xFF0000,  // CLR_RED
    0xFF00FF,  // CLR_PINK
    0x00FF00,  // CLR_GREEN
    0x00FFFF,  // CLR_CYAN
    0xFFFF00,  // CLR_YELLOW
    0x000000,  // CLR_NEUTRAL
    0x808080,  // CLR_DARKGRAY
    0x000080,  // CLR_DARKBLUE
    0x800000,  // CLR_DARKRED
    0x800080,  // CLR_DARKPINK
    0x008000,  // CLR_DARKGREEN
    0x008080,  // CLR_DARKCYAN
    0x808000,  // CLR_BROWN
    0xC0C0C0,  // CLR_PALEGRAY
};

// SYSCLR_BACKGROUND (-24) down to SYSCLR_HILITEFOREGROUND (-45): a clean classic desktop.
constexpr std::uint32_t kSystem[] = {
    0x3A6EA5,  // SYSCLR_BACKGROUND: calm blue-grey desktop
    0xFFFFFF,  // SYSCLR_WINDOW
    0x000000,  // SYSCLR_WINDOWTEXT
    0x404040,  // SYSCLR_WINDOWFRAME
    0x2A5A8C,  // SYSCLR_ACTIVETITLE
    0xB4BCC6,  // SYSCLR_INACTIVETITLE
    0xFFFFFF,  // SYSCLR_ACTIVETITLETEXT
    0x404040,  // SYSCLR_INACTIVETITLETEXT
    0xC8CDD3,  // SYSCLR_ACTIVEBORDER
    0xDCDFE3,  // SYSCLR_INACTIVEBORDER
    0xF0F0F0,  // SYSCLR_MENU
    0x000000,  // SYSCLR_MENUTEXT
    0xFFFFFF,  // SYSCLR_MENUHILITE
    0x2A5A8C,  // SYSCLR_MENUHILITEBGND
    0x8C8C8C,  // SYSCLR_MENUDISABLEDTEXT
    0xECECEC,  // SYSCLR_DIALOGBACKGROUND
    0xFFFFFF,  // SYSCLR_BUTTONLIGHT
    0xE1E1E1,  // SYSCLR_BUTTONMIDDLE
    0x808080,  // SYSCLR_BUTTONDARK
    0x2A5A8C,  // SYSCLR_BUTTONDEFAULT
    0x2A5A8C,  // SYSCLR_HILITEBACKGROUND
    0xFFFFFF,  // SYSCLR_HILITEFOREGROUND
};
static_assert(sizeof(kSystem) / sizeof(kSystem[0]) == SYSCLR_BACKGROUND - SYSCLR_HILITEFOREGROUND + 1);

}  // namespace

std::uint32_t RgbFromColorIndex(LONG color) {
  if (color == CLR_WHITE) return 0xFFFFFF;
  if (color == CLR_BLACK) return 0x000000;
  if (color >= 0 && color <= CLR_PALEGRAY) return kClassic[color];
  if (color <= SYSCLR_BACKGROUND && color >= SYSCLR_HILITEFOREGROUND) return kSystem[SYSCLR_BACKGROUND - color];
  return 0x000000;
}

}  // namespace platform::gpi
