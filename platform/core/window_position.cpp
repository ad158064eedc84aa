/*
 * Turns a position request into a new rectangle, style and stacking order for a window.
 * SetPosition works on a local SWP, which PlanMinMax and the window's own handlers may rewrite. It
 * compares the result with the record, stores it, passes it to the host and marks what needs
 * painting. Messages about the change go out only after that, so handlers see the finished state.
 * Handlers may destroy the window, so it is looked up again before its record is used further.
 */
#include "platform/core/window_position.h"

#include <algorithm>

#include "platform/core/activation.h"
#include "platform/core/messaging.h"
#include "platform/core/update_regions.h"

namespace platform::core {

namespace {

constexpr USHORT kMinMax = SWP_MINIMIZE | SWP_MAXIMIZE | SWP_RESTORE;
// Indexes into Window::frameWords, which has six places in this order; the last two start as
// kChosenBySystem.
enum FrameWord { kXRestore, kYRestore, kCxRestore, kCyRestore, kXMinimize, kYMinimize };

SIZEL ParentSize(Layer& layer, const Window& w) {
  if (w.parent == HWND_DESKTOP) return layer.host().screenSize();
  const Window* p = layer.windows.find(w.parent);
  return p ? SIZEL{p->cx, p->cy} : SIZEL{0, 0};
}

RECTL MaximizedRect(Layer& layer, HWND hwnd) {
  Window* w = layer.windows.findOwn(hwnd);
  SIZEL area = ParentSize(layer, *w);
  // Zeroed, so a window that leaves the message unanswered has a minimum of 0 and may fill the
  // whole area.
  TRACKINFO ti{};
  ti.rclBoundary = {0, 0, area.cx, area.cy};
  ti.ptlMaxTrackSize = {area.cx, area.cy};
  Send(layer, hwnd, WM_QUERYTRACKINFO, MPFROMSHORT(TF_MOVE), &ti);
  // The minimum is cut to the parent's area, so a large minimum cannot push the window beyond it.
  LONG cx = std::clamp<LONG>(area.cx, std::min(ti.ptlMinTrackSize.x, area.cx), std::max<LONG>(ti.ptlMaxTrackSize.x, 0));
  LONG cy = std::clamp<LONG>(area.cy, std::min(ti.ptlMinTrackSize.y, area.cy), std::max<LONG>(ti.ptlMaxTrackSize.y, 0));
  // Coordinates start at the lower left, so touching the top means raising the bottom. In an area
  // of 1024 x 768 with a maximum of 800 x 600, the result is {0, 168, 800, 768}.
  return {0, area.cy - cy, cx, area.cy};
}

// Fills in the rectangle of a minimize, maximize or restore and keeps the restore rectangle.
void PlanMinMax(Layer& layer, SWP& swp) {
  // The handler gets the SWP itself, so its changes count in the planning below.
  Send(layer, swp.hwnd, WM_MINMAXFRAME, &swp, nullptr);
  Window* w = layer.windows.findOwn(swp.hwnd);
  if (!w) return;
  auto& words = w->frameWords;
  bool normal = !(w->style & (WS_MINIMIZED | WS_MAXIMIZED));
  // Position and size are kept separately, each from the request if given there, otherwise from a
  // window in its normal state. A maximized window being minimized leaves the words alone, so
  // restoring leads back to the rectangle it had before it was maximized.
  auto keepRestore = [&] {
    if (swp.fs & SWP_MOVE) {
      // The words hold 16 bits. Positions are read back through SHORT to keep their sign: -8 is
      // stored as 65528 and returns as -8. Sizes are read unsigned.
      words[kXRestore] = static_cast<USHORT>(swp.x);
      words[kYRestore] = static_cast<USHORT>(swp.y);
    } else if (normal) {
      words[kXRestore] = static_cast<USHORT>(w->x);
      words[kYRestore] = static_cast<USHORT>(w->y);
    }
    if (swp.fs & SWP_SIZE) {
      words[kCxRestore] = static_cast<USHORT>(swp.cx);
      words[kCyRestore] = static_cast<USHORT>(swp.cy);
    } else if (normal) {
      words[kCxRestore] = static_cast<USHORT>(w->cx);
      words[kCyRestore] = static_cast<USHORT>(w->cy);
    }
  };
  if (swp.fs & SWP_MINIMIZE) {
    keepRestore();
    // Where the system chooses, the window waits at the place it is restored to: a window system
    // that shows minimized windows in a task bar brings it back from there, and one minimized at
    // its start has no other place yet.
    bool chosenBySystem = words[kXMinimize] == kChosenBySystem || words[kYMinimize] == kChosenBySystem;
    swp.x = static_cast<SHORT>(chosenBySystem ? words[kXRestore] : words[kXMinimize]);
    swp.y = static_cast<SHORT>(chosenBySystem ? words[kYRestore] : words[kYMinimize]);
    swp.cx = words[kCxRestore];
    swp.cy = words[kCyRestore];
    // The request may have named neither flag; without them SetPosition would ignore the rectangle
    // planned here.
    swp.fs |= SWP_MOVE | SWP_SIZE;
  } else if (swp.fs & SWP_MAXIMIZE) {
    keepRestore();
    RECTL r = MaximizedRect(layer, swp.hwnd);
    swp.x = r.xLeft;
    swp.y = r.yBottom;
    swp.cx = r.xRight - r.xLeft;
    swp.cy = r.yTop - r.yBottom;
    swp.fs |= SWP_MOVE | SWP_SIZE;
  } else if (!normal) {  // restore
    // Only the half the caller left out comes from the stored words. A window already in its
    // normal state does not get here, so restoring it adds no move or size.
    if (!(swp.fs & SWP_MOVE)) {
      swp.x = static_cast<SHORT>(words[kXRestore]);
      swp.y = static_cast<SHORT>(words[kYRestore]);
    }
    if (!(swp.fs & SWP_SIZE)) {
      swp.cx = words[kCxRestore];
      swp.cy = words[kCyRestore];
    }
    swp.fs |= SWP_MOVE | SWP_SIZE;
  }
}

void Restack(Layer& layer, Window& w, HWND insertBehind) {
  Window* parent = layer.windows.find(w.parent);
  if (!parent || insertBehind == w.hwnd) return;
  auto& siblings = parent->children;
  bool known = insertBehind == HWND_TOP || insertBehind == HWND_BOTTOM ||
               std::find(siblings.begin(), siblings.end(), insertBehind) != siblings.end();
  // An insertBehind that is not a sibling leaves the order as it was.
  if (!known) return;
  // Taken first, so that attach does not depend on what detach leaves in w.parent.
  HWND parentHandle = w.parent;
  layer.windows.detach(w);
  layer.windows.attach(w, parentHandle, insertBehind);
  if (parentHandle != HWND_DESKTOP || !w.surface) return;
  host::Host& host = layer.host();
  if (insertBehind == HWND_BOTTOM) {
    host.lower(w.surface);
    return;
  }
  host.raise(w.surface);
  if (insertBehind == HWND_TOP) return;
  // Take A, B, C, D from bottom to top, with A put behind C. The records become B, A, C, D.
  // Raising A gives the host B, C, D, A; raising C and then D gives B, A, C, D. The loop must run
  // upwards, or the windows above would end up reversed.
  auto& order = layer.windows.desktop().children;
  for (auto it = std::find(order.begin(), order.end(), w.hwnd) + 1; it < order.end(); ++it)
    if (Window* above = layer.windows.find(*it); above && above->surface) host.raise(above->surface);
}

}  // namespace

bool SetPosition(Layer& layer, const PositionRequest& request) {
  Window* w = layer.windows.findOwn(request.hwnd);
  if (!w || w->destroying) return false;
  HWND hwnd = request.hwnd;
  // SWP lists its fields in the reverse order of the usual arguments: flags, cy, cx, y, x.
  SWP swp{request.fs, request.cy, request.cx, request.y, request.x, request.insertBehind, hwnd};
  if (swp.fs & kMinMax) {
    PlanMinMax(layer, swp);
    if (!(w = layer.windows.findOwn(hwnd))) return false;
  }
  // Tests swp.fs, not request.fs, because PlanMinMax may have added move and size. The handler can
  // still change the values.
  if ((swp.fs & (SWP_MOVE | SWP_SIZE)) && !(swp.fs & SWP_NOADJUST)) {
    Send(layer, hwnd, WM_ADJUSTWINDOWPOS, &swp, nullptr);
    if (!(w = layer.windows.findOwn(hwnd))) return false;
  }

  const RECTL oldRect = w->rectInParent();
  const LONG oldCx = w->cx, oldCy = w->cy;
  // Values whose flag is missing come from the record. The comparison below is by value, so a
  // request that repeats the present place counts as neither moved nor sized.
  LONG nx = (swp.fs & SWP_MOVE) ? swp.x : w->x;
  LONG ny = (swp.fs & SWP_MOVE) ? swp.y : w->y;
  LONG ncx = (swp.fs & SWP_SIZE) ? std::max<LONG>(swp.cx, 0) : w->cx;
  LONG ncy = (swp.fs & SWP_SIZE) ? std::max<LONG>(swp.cy, 0) : w->cy;
  bool moved = nx != w->x || ny != w->y;
  bool sized = ncx != w->cx || ncy != w->cy;

  // The new style is built aside so that it can be compared with the old. If flags are combined,
  // minimize wins over maximize and restore, and show wins over hide.
  ULONG style = w->style;
  if (swp.fs & SWP_MINIMIZE)
    style = (style | WS_MINIMIZED) & ~WS_MAXIMIZED;
  else if (swp.fs & SWP_MAXIMIZE)
    style = (style | WS_MAXIMIZED) & ~WS_MINIMIZED;
  else if (swp.fs & SWP_RESTORE)
    style &= ~(WS_MINIMIZED | WS_MAXIMIZED);
  if (swp.fs & SWP_SHOW)
    style |= WS_VISIBLE;
  else if (swp.fs & SWP_HIDE)
    style &= ~WS_VISIBLE;
  bool minimizedChanged = ((style ^ w->style) & WS_MINIMIZED) != 0;
  bool visibleChanged = ((style ^ w->style) & WS_VISIBLE) != 0;

  // Must be read before the record changes; the painting decisions below compare it with the new
  // state.
  bool wasShown = layer.windows.visibleOnDesktop(*w);
  w->x = nx;
  w->y = ny;
  w->cx = ncx;
  w->cy = ncy;
  w->style = style;
  bool topLevel = layer.windows.isTopLevel(*w);

  if (swp.fs & SWP_ZORDER) Restack(layer, *w, swp.hwndInsertBehind);
  if (topLevel && w->surface) {
    host::Host& host = layer.host();
    // The host already has a rectangle it reported itself, unless the window adjusted it.
    bool hostHasIt = request.fromHost && (request.fs & SWP_MOVE) && (request.fs & SWP_SIZE) && nx == request.x &&
                     ny == request.y && ncx == request.cx && ncy == request.cy;
    // If the host reports a width of 300 and the window adjusts it to 320, the values differ and
    // the host is given the 320.
    if (!hostHasIt && (moved || sized)) host.setRect(w->surface, {nx, ny, ncx, ncy});
    if (!request.fromHost && minimizedChanged) host.setMinimized(w->surface, w->minimized());
    if (visibleChanged) {
      // The surface's visibility is settled here, so a show still waiting for ShowNewTopLevels is
      // dropped.
      layer.newTopLevels.erase(hwnd);
      host.setVisible(w->surface, w->visible());
    }
  }

  // What needs painting now.
  bool shown = layer.windows.visibleOnDesktop(*w);
  if (!shown) ClearUpdateRegions(layer, hwnd);
  if (!topLevel && wasShown && (moved || sized || !shown)) {
    // What the window no longer covers in its parent (and siblings) shows again.
    Region uncovered(oldRect);
    // A child of 50 x 50 moved from (10, 10) to (20, 10) uncovers only {10, 10, 20, 60}. If it was
    // hidden, its whole old rectangle is marked.
    if (shown) uncovered.subtract(w->rectInParent());
    for (const RECTL& r : uncovered.rects()) Invalidate(layer, w->parent, &r, true);
  }
  if (shown) {
    // A moved child needs full painting because its pixels belong elsewhere on the shared surface.
    // A top-level window that only moved takes its surface along and needs none.
    bool redrawAll = !wasShown || (sized && topLevel) || (!topLevel && moved) ||
                     (sized && w->windowClass && (w->windowClass->style & CS_SIZEREDRAW));
    if (redrawAll) {
      Invalidate(layer, hwnd, nullptr, true);
    } else if (sized) {
      Region uncovered(w->rect());
      // Growing from 100 x 50 to 120 x 50 marks {100, 0, 120, 50}. Shrinking leaves nothing to
      // mark.
      uncovered.subtract(RECTL{0, 0, oldCx, oldCy});
      for (const RECTL& r : uncovered.rects()) Invalidate(layer, hwnd, &r, true);
    }
  }

  // These messages use local values only, as a handler may destroy the window and leave w invalid.
  if (visibleChanged) Send(layer, hwnd, WM_SHOW, MPFROMSHORT((style & WS_VISIBLE) ? TRUE : FALSE), nullptr);
  if (sized) Send(layer, hwnd, WM_SIZE, MPFROM2SHORT(oldCx, oldCy), MPFROM2SHORT(ncx, ncy));
  if (moved) Send(layer, hwnd, WM_MOVE, nullptr, nullptr);
  // Still a success: the change was made before the window went away.
  if (!layer.windows.findOwn(hwnd)) return true;
  if ((swp.fs & SWP_ACTIVATE) && shown) Activate(layer, hwnd, !request.fromHost);
  if (swp.fs & SWP_DEACTIVATE) Deactivate(layer, hwnd);
  return true;
}

}  // namespace platform::core
