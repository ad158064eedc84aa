// Another application whose window changes its colour every 500 ms, and a watch on one pel of the
// screen: how soon after each change the pel shows the new colour. The window opens at once in
// its first colour; the changes begin when a line comes on standard input, so that a journey can
// put other windows (the eyes) in front of it first.
//
// Usage: colour_behind NAME X Y WIDTH HEIGHT PX PY CHANGES   (X coordinates, top-left origin)
// Prints "change N RRGGBB after M ms" for each change, M the time from the change until the pel
// first showed it, or "change N RRGGBB not seen (showed RRGGBB)" when it did not within the
// 500 ms the colour lasts. Exits 0 once all changes are done; 1 when the display cannot be opened.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

constexpr unsigned long kColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF};
constexpr auto kColourLasts = std::chrono::milliseconds(500);

unsigned long PelAt(Display* display, Window root, int x, int y) {
  XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0xFFFFFFFF;
  const unsigned long pel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pel;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 9) {
    std::fprintf(stderr, "usage: %s NAME X Y WIDTH HEIGHT PX PY CHANGES\n", argv[0]);
    return 2;
  }
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  const int width = std::atoi(argv[4]), height = std::atoi(argv[5]);
  const int px = std::atoi(argv[6]), py = std::atoi(argv[7]);
  const int changes = std::atoi(argv[8]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "colour_behind: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Window window = XCreateSimpleWindow(display, root, x, y, static_cast<unsigned>(width),
                                            static_cast<unsigned>(height), 0, 0, kColours[0]);
  XStoreName(display, window, argv[1]);
  XClassHint classHint{argv[1], argv[1]};
  XSetClassHint(display, window, &classHint);
  // Where it is asked to be: window managers honour a place the user gave.
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = width;
  hints.height = height;
  XSetWMNormalHints(display, window, &hints);
  XMapWindow(display, window);
  XSync(display, False);

  std::string line;
  std::getline(std::cin, line);

  for (int n = 1; n <= changes; ++n) {
    const unsigned long colour = kColours[static_cast<std::size_t>(n) % std::size(kColours)];
    XSetWindowBackground(display, window, colour);
    XClearWindow(display, window);
    XSync(display, False);
    const auto changedAt = std::chrono::steady_clock::now();
    const auto until = changedAt + kColourLasts;
    unsigned long seen = 0;
    bool shown = false;
    while (std::chrono::steady_clock::now() < until) {
      seen = PelAt(display, root, px, py);
      if (seen == colour) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - changedAt).count();
        std::printf("change %d %06lX after %ld ms\n", n, colour, static_cast<long>(ms));
        shown = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!shown) std::printf("change %d %06lX not seen (showed %06lX)\n", n, colour, seen);
    std::fflush(stdout);
    std::this_thread::sleep_until(until);
  }
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}
