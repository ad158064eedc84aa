#include "tests/x11/server_without_shape.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {
bool withoutShape = false;
}  // namespace

ServerWithoutShape::ServerWithoutShape() { withoutShape = true; }
ServerWithoutShape::~ServerWithoutShape() { withoutShape = false; }

// Taken before the library's own by every caller in the test program; asked on, the library's.
extern "C" Bool XShapeQueryExtension(Display* display, int* eventBase, int* errorBase) {
  using Query = Bool (*)(Display*, int*, int*);
  static const auto library = reinterpret_cast<Query>(dlsym(RTLD_NEXT, "XShapeQueryExtension"));
  return !withoutShape && library != nullptr && library(display, eventBase, errorBase);
}
