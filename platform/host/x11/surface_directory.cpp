#include "platform/host/x11/surface_directory.h"

namespace platform::host::x11 {

SurfaceId SurfaceDirectory::add(std::unique_ptr<Surface> surface) {
  const SurfaceId id = surface->id();
  windows_[surface->window()] = id;
  surfaces_[id] = std::move(surface);
  nextId_ = id + 1;
  return id;
}

void SurfaceDirectory::remove(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  // The key is read from the surface, so this entry has to go before the surface is destroyed.
  windows_.erase(it->second->window());
  surfaces_.erase(it);
}

Surface* SurfaceDirectory::find(SurfaceId id) const {
  auto it = surfaces_.find(id);
  return it == surfaces_.end() ? nullptr : it->second.get();
}

Surface* SurfaceDirectory::findWindow(Window window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : find(it->second);
}

Surface* SurfaceDirectory::findFrame(Window frame) const {
  for (const auto& [id, surface] : surfaces_) {
    if (surface->frame() == frame && frame != surface->window()) return surface.get();
  }
  return nullptr;
}

Surface* SurfaceDirectory::findStandIn(Window standIn) const {
  if (standIn == None) return nullptr;
  for (const auto& [id, surface] : surfaces_) {
    if (surface->standIn() == standIn) return surface.get();
  }
  return nullptr;
}

}  // namespace platform::host::x11
