// Base services: the global information segment, waiting, and ending the process.
#pragma once

#include "platform/types.h"

// The selector of the global information segment; SELECTOROF yields the segment itself.
USHORT DosGetInfoSeg(SEL* pselGlobalSeg, SEL* pselLocalSeg);
GINFOSEG* MAKEPGINFOSEG(SEL sel);

// Lets msec milliseconds pass with everything drawn so far on the screen; 0 on success. The
// window system's clock measures the time (in tests it moves without waiting).
USHORT DosSleep(ULONG msec);

inline constexpr USHORT EXIT_THREAD = 0;
inline constexpr USHORT EXIT_PROCESS = 1;
[[noreturn]] void DosExit(USHORT fTerminate, USHORT usExitCode);
