// Base services: the global information segment and ending the process.
#pragma once

#include "platform/types.h"

// The selector of the global information segment; SELECTOROF yields the segment itself.
USHORT DosGetInfoSeg(SEL* pselGlobalSeg, SEL* pselLocalSeg);
GINFOSEG* MAKEPGINFOSEG(SEL sel);

inline constexpr USHORT EXIT_THREAD = 0;
inline constexpr USHORT EXIT_PROCESS = 1;
[[noreturn]] void DosExit(USHORT fTerminate, USHORT usExitCode);
