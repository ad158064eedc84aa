/*
 * Turns argument letters into global flags, one character at a time, so "-dx" sets fArgNoHide and
 * fArgTransparent.
 */
#include "app/arguments.h"

#include "dialogs/about_box.h"
#include "platform/base.h"
#include "platform/window.h"

BOOL fArgNoHide;
BOOL fArgFrameShown;
BOOL fArgFrameHidden;
BOOL fArgTop;
BOOL fArgTransparent;
BOOL fArgBloodshot;

void ParseArguments(int argc, char* argv[]) {
  for (int i = 1; i < argc; i++) {
    const char* pch = argv[i];
    // One leading sign is skipped; a second one reaches the default case and is ignored, as are
    // unknown letters.
    if (*pch == '-' || *pch == '/') pch++;

    for (; *pch != '\0'; pch++) {
      char ch = *pch;
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');

      switch (ch) {
        case 'F':
          // F and H clear each other, so the last one wins: "-fh" ends with only fArgFrameHidden
          // set.
          fArgFrameShown = 1;
          fArgFrameHidden = 0;
          break;
        case 'D': fArgNoHide = 1; break;
        case 'B': fArgBloodshot = 1; break;
        case 'T': fArgTop = 1; break;
        case 'H':
          fArgFrameHidden = 1;
          fArgFrameShown = 0;
          break;
        case 'X': fArgTransparent = 1; break;
        case '?':
          WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, IDD_HELP, nullptr);
          DosExit(EXIT_PROCESS, 1);
        default: break;
      }
    }
  }
}
