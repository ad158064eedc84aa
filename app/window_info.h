// Building the stored placement of the frame from what the frame reports.
#pragma once

#include "app/settings.h"

// prclFrame: the frame's rectangle in screen coordinates; flStyle: its QWL_STYLE; the rest its
// QWS_XRESTORE, QWS_YRESTORE, QWS_CXRESTORE, QWS_CYRESTORE, QWS_XMINIMIZE and QWS_YMINIMIZE words.
void BuildWindowInfo(WINDOWINFO* pwi, const RECTL* prclFrame, ULONG flStyle, USHORT usXRestore, USHORT usYRestore,
                     USHORT usCxRestore, USHORT usCyRestore, USHORT usXMinimize, USHORT usYMinimize);
