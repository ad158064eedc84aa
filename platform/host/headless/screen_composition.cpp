// The headless screen as the user would see it, reading it back, and saving it as PNG.
#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "platform/host/headless/headless_host.h"

namespace platform::host::headless {

// Every pel goes through put, which drops what falls outside the screen, so a window may hang over
// an edge. It also turns y round: on a screen 480 high, y = 0 lands in row 479, the last one
// stored.
void HeadlessHost::paint(std::vector<std::uint32_t>& screen, const Window& w) const {
  const LONG width = screen_.cx, height = screen_.cy;
  auto put = [&](LONG x, LONG y, std::uint32_t pel) {
    if (x >= 0 && x < width && y >= 0 && y < height) screen[static_cast<size_t>((height - 1 - y) * width + x)] = pel;
  };
  if (!w.ours) {
    for (LONG y = w.rect.y; y < w.rect.y + w.rect.cy; ++y)
      for (LONG x = w.rect.x; x < w.rect.x + w.rect.cx; ++x) put(x, y, w.colour);
    return;
  }
  // The frame is laid down first, so that the pels presented afterwards cover it and it stays
  // visible only where nothing has been presented.
  if (frame_) {
    const Region frame = framed(w);
    for (const RECTL& r : frame.rects())
      for (LONG sy = r.yBottom; sy < r.yTop; ++sy)
        for (LONG sx = r.xLeft; sx < r.xRight; ++sx) put(w.rect.x + sx, w.rect.y + sy, *frame_);
  }
  const Region region = shown(w);
  // The index uses the surface's own height: in a surface of 10 x 4, pel (2, 0) is at (4 - 1 - 0)
  // * 10 + 2 = 32. It is not checked here, so the presented region has to lie within the surface's
  // current size.
  for (const RECTL& r : region.rects())
    for (LONG sy = r.yBottom; sy < r.yTop; ++sy)
      for (LONG sx = r.xLeft; sx < r.xRight; ++sx)
        put(w.rect.x + sx, w.rect.y + sy, w.pixels[static_cast<size_t>((w.rect.cy - 1 - sy) * w.rect.cx + sx)]);
}

Region HeadlessHost::shown(const Window& w) const {
  Region region = w.presented;
  // Works on a copy: pels cut off by the outline stay recorded as presented, and show again once
  // the outline no longer excludes them.
  if (!w.state.outline.empty()) region.intersect(framed(w));
  return region;
}

Region HeadlessHost::framed(const Window& w) const {
  Region region;
  if (w.state.outline.empty()) {
    region.add(RECTL{0, 0, w.rect.cx, w.rect.cy});
  } else {
    for (const Rect& r : w.state.outline) region.add(RECTL{r.x, r.y, r.x + r.cx, r.y + r.cy});
  }
  return region;
}

std::vector<std::uint32_t> HeadlessHost::composeScreen() const {
  std::vector<std::uint32_t> screen(static_cast<size_t>(screen_.cx) * static_cast<size_t>(screen_.cy), desktop_);
  // From the bottom up, so that a higher window overwrites a lower one.
  for (const Window& w : windows_)
    if (w.visible && !w.minimized) paint(screen, w);
  return screen;
}

// One pel, without composing the whole screen: the topmost window that shows something there.
std::uint32_t HeadlessHost::screenPixel(LONG x, LONG y) const {
  if (x < 0 || y < 0 || x >= screen_.cx || y >= screen_.cy) return 0;
  // Has to agree with paint: from the top down the first hit wins, and within a surface presented
  // pels come before the frame.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    const Window& w = *it;
    if (!w.visible || w.minimized) continue;
    LONG sx = x - w.rect.x, sy = y - w.rect.y;
    if (sx < 0 || sy < 0 || sx >= w.rect.cx || sy >= w.rect.cy) continue;
    if (!w.ours) return w.colour;
    const Region region = shown(w);
    for (const RECTL& r : region.rects())
      if (sx >= r.xLeft && sx < r.xRight && sy >= r.yBottom && sy < r.yTop)
        return w.pixels[static_cast<size_t>((w.rect.cy - 1 - sy) * w.rect.cx + sx)];
    // With no frame, an unpresented pel lets the next window down show through.
    if (!frame_) continue;
    const Region frame = framed(w);
    for (const RECTL& r : frame.rects())
      if (sx >= r.xLeft && sx < r.xRight && sy >= r.yBottom && sy < r.yTop) return *frame_;
  }
  return desktop_;
}

// Pels outside the screen read as 0; FALSE when none of the rectangle is on the screen.
bool HeadlessHost::readScreen(const Rect& screenRect, const PixelBuffer& out) {
  if (!out.data || out.width <= 0 || out.height <= 0) return false;
  RECTL want{screenRect.x, screenRect.y, screenRect.x + screenRect.cx, screenRect.y + screenRect.cy};
  if (IsEmpty(Intersection(want, RECTL{0, 0, screen_.cx, screen_.cy}))) return false;
  std::vector<std::uint32_t> screen = composeScreen();
  // The buffer's size decides how much is read, not the rectangle's; the rectangle gives the left
  // edge and the top row. With y = 100 and cy = 50, row 0 reads y = 149.
  for (int row = 0; row < out.height; ++row) {
    auto* line = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::byte*>(out.data) + row * out.stride);
    LONG y = screenRect.y + screenRect.cy - 1 - row;
    for (int col = 0; col < out.width; ++col) {
      LONG x = screenRect.x + col;
      bool on = x >= 0 && y >= 0 && x < screen_.cx && y < screen_.cy;
      line[col] = on ? screen[static_cast<size_t>((screen_.cy - 1 - y) * screen_.cx + x)] : 0;
    }
  }
  return true;
}

bool HeadlessHost::writePng(const std::string& path) const {
  std::vector<std::uint32_t> screen = composeScreen();
  int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, screen_.cx);
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, screen_.cx, screen_.cy);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return false;
  }
  // Cairo wants a flush before its pixels are touched directly and mark_dirty afterwards.
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  // Copied row by row, because cairo's stride may be wider than the screen's cx * 4 bytes.
  for (LONG row = 0; row < screen_.cy; ++row)
    std::memcpy(data + row * stride, screen.data() + row * screen_.cx, static_cast<size_t>(screen_.cx) * 4);
  cairo_surface_mark_dirty(image);
  bool ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  return ok;
}

}  // namespace platform::host::headless
