// The layer's one instance: everything the window system keeps, in one place. Only the layer's
// own sources include this.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/core/class_registry.h"
#include "platform/core/display_scale.h"
#include "platform/core/foreign_windows.h"
#include "platform/core/input_state.h"
#include "platform/core/message_queue.h"
#include "platform/core/motion_pacer.h"
#include "platform/core/switch_list.h"
#include "platform/core/timer_set.h"
#include "platform/core/window_tree.h"
#include "platform/host/host.h"
#include "platform/profile/save_failure_notice.h"
#include "platform/profile/write_batch.h"
#include "platform/window.h"

namespace platform::core {

struct PaintArea;

// A presentation space handed out by WinGetPS (paint null) or WinBeginPaint.
struct HandedOutPS {
  HWND hwnd = NULLHANDLE;
  std::shared_ptr<PaintArea> paint;
};

inline constexpr HAB kTheAnchorBlock = 1;
inline constexpr HMQ kTheQueue = 1;

class Layer {
 public:
  explicit Layer(std::unique_ptr<host::Host> host);
  ~Layer();
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  host::Host& host() { return *host_; }

  bool initialized = false;
  bool queueCreated = false;
  PFNINPUTHOOK inputHook = nullptr;
  ClassRegistry classes;
  WindowTree windows;
  MessageQueue queue;
  TimerSet timers;
  MotionPacer motion;  // WM_POINTERMOTION's watcher and pace
  ForeignWindows foreign;
  SwitchList switches;
  InputState input;
  std::map<HPS, HandedOutPS> windowPS;
  GINFOSEG infoSeg{};
  USHORT lastQueueStatus = 0;
  profile::SaveFailureNotice saveFailureNotice;
  profile::WriteBatch profileWrites;  // the writes of a save in progress
  bool desktopLost = false;  // the host reported that the display went away
  DisplayScale scale;        // the desktop's, taken by WinInitialize and followed while running
  // Visible windows that have just become top-level: shown once the program is back in its queue,
  // at the place it has given them by then (ShowNewTopLevels).
  std::set<HWND> newTopLevels;

 private:
  std::unique_ptr<host::Host> host_;
};

// The instance, or nullptr before InstallHost and after WinTerminate.
Layer* CurrentLayer();
// The instance while initialised (WinInitialize has run), else nullptr.
Layer* RunningLayer();

}  // namespace platform::core
