// A nested message loop that takes the mouse and the keyboard for itself (menu tracking, moving
// and sizing a frame) while every other message, timers included, is dispatched as usual.
#pragma once

#include "platform/types.h"

namespace platform::controls {

class ModalInput {
 public:
  virtual ~ModalInput() = default;
  // A mouse message (WM_MOUSEMOVE, WM_BUTTONxDOWN/UP/DBLCLK) at a point of the screen.
  virtual void OnMouse(USHORT msg, POINTL ptlScreen) = 0;
  // A key press (never a release): KC_ flags, the character or 0, the VK_ code or 0.
  virtual void OnKey(USHORT fs, char32_t ch, USHORT vkey) = 0;

  void End() { ended_ = true; }
  bool Ended() const { return ended_; }

 private:
  bool ended_ = false;
};

// Runs until input.End() is called or WM_QUIT arrives; WM_QUIT is posted again so that the
// outer loop ends too. Returns FALSE when it stopped for WM_QUIT.
bool RunModalInput(ModalInput& input);

}  // namespace platform::controls
