// The user profile: binary values under (application name, key).
#pragma once

#include "platform/types.h"

using HINI = LHANDLE;
inline constexpr HINI HINI_USERPROFILE = 0;

// Copies at most *pcbBuffer bytes of the stored value into pBuffer and leaves in *pcbBuffer the
// number of bytes delivered: 0 when the key is missing or cannot be read.
BOOL PrfQueryProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, PVOID pBuffer, ULONG* pcbBuffer);
// Stores cchBufferMax bytes under the application name and key; FALSE, and nothing changed, on failure.
BOOL PrfWriteProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, const void* pData, ULONG cchBufferMax);
