// The user profile: binary values under (application name, key).
#pragma once

#include "platform/types.h"

using HINI = LHANDLE;
inline constexpr HINI HINI_USERPROFILE = 0;

// Copies at most *pcbBuffer bytes of the stored value into pBuffer and leaves in *pcbBuffer the
// number of bytes delivered: 0 when the key is missing or cannot be read. A stored value longer
// than *pcbBuffer is not delivered at all (0 bytes, FALSE), never cut short.
BOOL PrfQueryProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, PVOID pBuffer, ULONG* pcbBuffer);
// Stores cchBufferMax bytes under the application name and key; FALSE, and nothing changed, on failure.
// A failure of the file (not a refusal below) is said on standard error, once a run, with its reason.
// Refused: an empty name, an application name with ']' or a line break, a key with '=' or a line
// break, and values over 64 KiB.
BOOL PrfWriteProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, const void* pData, ULONG cchBufferMax);
// The writes between PrfOpenWriteBatch and PrfCommitWriteBatch reach the file together, as one
// replacement of it (one temporary file, one flush, one rename): a kill or a crash leaves the file
// as it was before all of them or after all of them, and its text is what the same writes one by
// one would leave. Meanwhile PrfWriteProfileData refuses as ever but only gathers what it accepts
// (TRUE), and queries read the file as it is. A batch can be open only while the window system's
// layer exists (from the installation of its host to WinTerminate), and one at a time; open and
// commit it in one procedure, as a batch still open when the layer ends is dropped.
// FALSE when no batch can be opened.
BOOL PrfOpenWriteBatch(HINI hini);
// Writes what the batch gathered and closes it. FALSE, with the file as it was, when the file
// cannot be written, which is said as a failed PrfWriteProfileData says it; TRUE when it was
// written, or there was nothing to write (nothing gathered, no batch open).
BOOL PrfCommitWriteBatch(HINI hini);
// Why the last failed write of the file failed, as said on standard error without the program's
// name: "the settings cannot be saved to FILE: WHY". Copies at most cchMax - 1 characters and a
// zero into pszText (nothing when cchMax is 0); the result is the length of the whole text, 0 when
// no write of the file has failed in this run of the window system.
ULONG PrfQueryWriteFailure(PSZ pszText, ULONG cchMax);
