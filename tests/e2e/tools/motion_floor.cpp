// The least a program can do to follow every motion of the pointer without grabbing anything, for
// bench/desktop-load to measure beside Glinter: it hears raw motion on the root window and, after
// each burst, asks the server where the pointer is (raw motion tells no position). It draws
// nothing. With --no-query it only hears the motion, which shows what the question itself costs.
//
// Usage: motion_floor [--no-query]   (runs until it is ended)
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool query = !(argc == 2 && std::strcmp(argv[1], "--no-query") == 0);
  if (argc > 2 || (argc == 2 && query)) {
    std::fprintf(stderr, "usage: %s [--no-query]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "motion_floor: no display\n");
    return 2;
  }
  int opcode = 0, event = 0, error = 0, major = 2, minor = 0;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success) {
    std::fprintf(stderr, "motion_floor: no XInput 2\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawMotion);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
  XISelectEvents(display, root, &mask, 1);
  XFlush(display);
  for (;;) {
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    if (poll(&fd, 1, -1) < 0 || (fd.revents & (POLLHUP | POLLERR))) return 0;
    bool moved = false;
    while (XPending(display) > 0) {
      XEvent xevent;
      XNextEvent(display, &xevent);
      if (xevent.xcookie.type == GenericEvent && xevent.xcookie.extension == opcode) moved = true;
    }
    if (moved && query) {
      Window rootReturn = None, child = None;
      int rootX = 0, rootY = 0, x = 0, y = 0;
      unsigned buttons = 0;
      XQueryPointer(display, root, &rootReturn, &child, &rootX, &rootY, &x, &y, &buttons);
    }
  }
}
