// Another application that storms the screen with windows: it creates the given number of
// top-level windows, one after the other, over a region of the screen, moves each a few times,
// raises or lowers it, and destroys it, keeping a handful alive at any moment. Every window is
// filled with one colour (magenta), so that a picture of one is easy to find on the screen later.
// When it ends, none of its windows is left.
//
// Usage: window_storm COUNT X Y WIDTH HEIGHT   (the region in X coordinates)
// Prints "created N windows" and exits 0; exits 1 when the display cannot be opened.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <thread>

namespace {

constexpr int kAlive = 12;          // windows alive at once
constexpr int kMovesPerWindow = 3;  // moves of each window before it goes
constexpr unsigned long kMagenta = 0xFF00FF;

struct StormArea {
  int x, y, width, height;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s COUNT X Y WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  const int count = std::atoi(argv[1]);
  const StormArea region{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_storm: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  std::mt19937 random(20261216);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // A place that overlaps the region: the window's centre lies inside it.
  auto place = [&](int width, int height, int* x, int* y) {
    *x = region.x + between(0, region.width) - width / 2;
    *y = region.y + between(0, region.height) - height / 2;
  };

  std::deque<Window> alive;
  auto destroyOldest = [&] {
    XDestroyWindow(display, alive.front());
    alive.pop_front();
  };
  for (int i = 0; i < count; ++i) {
    const int width = between(20, 160), height = between(20, 120);
    int x, y;
    place(width, height, &x, &y);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = kMagenta;
    // Some are override-redirect (menus, tooltips, notifications), the rest are managed.
    attributes.override_redirect = (i % 4 == 0) ? True : False;
    const Window w = XCreateWindow(display, root, x, y, width, height, 0, CopyFromParent, InputOutput, CopyFromParent,
                                   CWBackPixel | CWOverrideRedirect, &attributes);
    XStoreName(display, w, "storm");
    XSizeHints hints{};
    hints.flags = USPosition | PPosition;
    hints.x = x;
    hints.y = y;
    XSetWMNormalHints(display, w, &hints);
    XMapWindow(display, w);
    alive.push_back(w);
    for (int move = 0; move < kMovesPerWindow; ++move) {
      const Window moved = alive[between(0, static_cast<int>(alive.size()) - 1)];
      place(width, height, &x, &y);
      XMoveWindow(display, moved, x, y);
      if (between(0, 1)) {
        XRaiseWindow(display, moved);
      } else {
        XLowerWindow(display, moved);
      }
    }
    if (static_cast<int>(alive.size()) > kAlive) destroyOldest();
    XSync(display, False);
    // Paced so that the storm spans many of the program's ticks (a quarter of a second each).
    std::this_thread::sleep_for(std::chrono::milliseconds(8));
  }
  while (!alive.empty()) destroyOldest();
  XSync(display, False);
  XCloseDisplay(display);
  std::printf("created %d windows\n", count);
  return 0;
}
