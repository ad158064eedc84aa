/*
 * Cuts a window's bounding shape to a list of rectangles while its input shape stays the full
 * rectangle, and separately writes or removes its frame extents property.
 */
#include "platform/host/x11/outline.h"

#include <X11/Xatom.h>
#include <X11/extensions/shape.h>

#include "platform/host/x11/coordinates.h"
#include "platform/host/x11/properties.h"

namespace platform::host::x11 {

bool ServerShapes(Display* display) {
  int shapeEvent = 0;
  int shapeError = 0;
  return XShapeQueryExtension(display, &shapeEvent, &shapeError);
}

void ShapeToOutline(Display* display, Window window, const std::vector<Rect>& outline, int width, int height) {
  XRectangle whole{0, 0, static_cast<unsigned short>(width), static_cast<unsigned short>(height)};
  std::vector<XRectangle> rects;
  rects.reserve(outline.size());
  for (const Rect& r : outline) {
    // Outline rectangles count y up from the window's bottom: with height 100, one at y 10 and 20
    // high starts at X row 70.
    const XRect x = ToX(r, height);
    rects.push_back({static_cast<short>(x.x), static_cast<short>(x.y), static_cast<unsigned short>(x.width),
                     static_cast<unsigned short>(x.height)});
  }
  // ShapeSet replaces the earlier shape, so an empty outline leaves nothing of the window showing.
  // Unsorted lets the rectangles come in any order.
  XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, rects.data(), static_cast<int>(rects.size()), ShapeSet,
                          Unsorted);
  // Taken from a window shaped to nothing (hidden), the input shape comes back too.
  XShapeCombineRectangles(display, window, ShapeInput, 0, 0, &whole, 1, ShapeSet, Unsorted);
}

void DeclineShadow(Display* display, Window window, bool decline) {
  const Atom extents = XInternAtom(display, "_GTK_FRAME_EXTENTS", False);
  if (decline) {
    WriteLongs(display, window, extents, XA_CARDINAL, {0, 0, 0, 0});
  } else {
    // Deleting differs from writing zeros: the window then states no extents at all.
    XDeleteProperty(display, window, extents);
  }
}

}  // namespace platform::host::x11
