// Our surfaces, found by id or by X window.
#pragma once

#include <X11/Xlib.h>

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/host/x11/surface.h"

namespace platform::host::x11 {

class SurfaceDirectory {
 public:
  SurfaceId add(std::unique_ptr<Surface> surface);
  void remove(SurfaceId id);
  Surface* find(SurfaceId id) const;
  Surface* findWindow(Window window) const;
  // The surface held by a window manager's frame window.
  Surface* findFrame(Window frame) const;
  // The surface whose input stand-in the window is (see input_stand_in.h).
  Surface* findStandIn(Window standIn) const;
  // The surface whose pointer events go to the window: its own, or its stand-in.
  Surface* findPointerTarget(Window window) const {
    Surface* s = findWindow(window);
    return s ? s : findStandIn(window);
  }
  SurfaceId nextId() const { return nextId_; }
  const std::unordered_map<Window, SurfaceId>& windows() const { return windows_; }

 private:
  std::map<SurfaceId, std::unique_ptr<Surface>> surfaces_;
  std::unordered_map<Window, SurfaceId> windows_;
  SurfaceId nextId_ = 1;
};

}  // namespace platform::host::x11
