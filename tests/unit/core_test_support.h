// A fresh window system on a headless host for each test, and a procedure that records what it
// receives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/harness/install.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/typed_key.h"
#include "platform/core/layer.h"
#include "platform/window.h"

namespace coretest {

struct Received {
  HWND hwnd;
  USHORT msg;
  MPARAM mp1;
  MPARAM mp2;
};

// What the recording procedures have received, in order.
inline std::vector<Received>& Log() {
  // Being local to an inline function, this is one vector for every source file that includes the
  // header, so entries last until a clear.
  static std::vector<Received> log;
  return log;
}

inline std::vector<USHORT> MessagesTo(HWND hwnd) {
  std::vector<USHORT> out;
  for (const Received& r : Log())
    if (r.hwnd == hwnd) out.push_back(r.msg);
  return out;
}

inline int CountOf(HWND hwnd, USHORT msg) {
  int n = 0;
  // The comparisons bind tighter than &&, and the resulting bool adds 0 or 1.
  for (const Received& r : Log()) n += r.hwnd == hwnd && r.msg == msg;
  return n;
}

inline MRESULT RecordProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  // Logged before the default processing, so a message sent from inside that call lands after the
  // one that caused it.
  Log().push_back({hwnd, msg, mp1, mp2});
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    host = &platform::harness::InstallHeadlessHost();
    hab = WinInitialize(0);
    // A failed ASSERT leaves SetUp and skips the test body, but TearDown still runs, possibly with
    // null handles.
    ASSERT_NE(hab, NULLHANDLE);
    hmq = WinCreateMsgQueue(hab, 0);
    ASSERT_NE(hmq, NULLHANDLE);
    ASSERT_TRUE(WinRegisterClass(hab, "Recorder", RecordProc, 0, 8));
  }
  void TearDown() override {
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    // Cleared last, to drop what the windows record while the queue and anchor block go away.
    Log().clear();
  }

  HWND TopLevel(LONG x, LONG y, LONG cx, LONG cy, ULONG style = WS_VISIBLE, PCSZ cls = "Recorder") {
    return WinCreateWindow(HWND_DESKTOP, cls, "", style, x, y, cx, cy, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
  }
  // x and y count from the parent's lower-left corner: a child at (10, 10) in a parent at (100,
  // 100) starts at screen (110, 110).
  HWND Child(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style = WS_VISIBLE, USHORT id = 0) {
    return WinCreateWindow(parent, "Recorder", "", style, x, y, cx, cy, NULLHANDLE, HWND_TOP, id, nullptr, nullptr);
  }
  platform::host::SurfaceId SurfaceOf(HWND hwnd);
  // Takes every message that is ready and dispatches it; returns how many.
  int Drain() {
    int n = 0;
    QMSG q;
    // Peeking returns at once when nothing is ready. Messages posted during a dispatch are taken
    // and counted too, so a procedure that keeps reposting would never let this end.
    while (WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) {
      WinDispatchMsg(hab, &q);
      ++n;
    }
    return n;
  }

  platform::host::headless::HeadlessHost* host = nullptr;
  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
};

}  // namespace coretest
