// The graphics layer's one instance: the objects behind device-context, presentation-space and
// bitmap handles, and the buffers reused from call to call.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gpi/bitmap.h"
#include "platform/gpi/font.h"
#include "platform/gpi/handle_table.h"
#include "platform/gpi/presentation_space.h"
#include "platform/types.h"

namespace platform::gpi {

struct DeviceContext {
  HPS associated = NULLHANDLE;  // the presentation space drawing on it, if any
};

class GraphicsModule {
 private:
  // Declared first, so destroyed last: when every cairo object of the layer is gone, frees the
  // font caches of cairo and fontconfig, which would otherwise live until the process ends.
  struct FontLibraries {
    FontLibraries() = default;
    FontLibraries(const FontLibraries&) = delete;
    FontLibraries& operator=(const FontLibraries&) = delete;
    ~FontLibraries();
  } fontLibraries_;

 public:
  HandleTable<DeviceContext> deviceContexts{1};
  HandleTable<PresentationSpace> spaces{2};
  HandleTable<Bitmap> bitmaps{3};
  // Pels read from the screen, and a copy of a source that shares memory with its target; kept
  // so that steady drawing allocates nothing.
  std::vector<std::uint32_t> screenPels;
  std::vector<std::uint32_t> overlapPels;
  // Released window presentation spaces, ready to be made anew.
  std::vector<std::unique_ptr<PresentationSpace>> spareWindowSpaces;

  // The desktop font, loaded on first use at the size last set (13 pels until one is).
  Font& font() {
    if (!font_ || font_->pixelSize() != fontPixelSize_) font_ = std::make_unique<Font>(fontPixelSize_);
    return *font_;
  }
  void setFontPixelSize(LONG pixelSize) { fontPixelSize_ = pixelSize; }
  // Whether filled ellipses, and clip paths made of them, get smooth edges: where pels are small
  // enough that a stair-stepped edge shows (set with the desktop's scale).
  bool smoothEdges() const { return smoothEdges_; }
  void setSmoothEdges(bool smooth) { smoothEdges_ = smooth; }

 private:
  std::unique_ptr<Font> font_;
  LONG fontPixelSize_ = Font::kPixelSize;
  bool smoothEdges_ = false;
};

GraphicsModule& Graphics();

// Brackets one drawing operation on a presentation space, so that a window's space reports the
// part of the surface it touched.
class DrawingScope {
 public:
  explicit DrawingScope(PresentationSpace& space) : space_(space) { space_.beginDrawing(); }
  ~DrawingScope() { space_.endDrawing(); }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;

 private:
  PresentationSpace& space_;
};

}  // namespace platform::gpi
