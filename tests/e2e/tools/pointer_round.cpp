// Moves the pointer as a device does (XTest, which a program watching raw motion hears; a warp of
// the pointer is no device's motion): round an ellipse over nearly the whole screen, four times in
// SECONDS, MOVES_PER_SECOND moves a second on a steady clock.
//
// Usage: pointer_round SECONDS MOVES_PER_SECOND
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SECONDS MOVES_PER_SECOND\n", argv[0]);
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  const double rate = std::atof(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "pointer_round: no display\n");
    return 2;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (seconds <= 0 || rate <= 0 || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "pointer_round: nothing to do, or no XTest\n");
    XCloseDisplay(display);
    return 2;
  }
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int height = DisplayHeight(display, DefaultScreen(display));
  const long moves = std::lround(seconds * rate);
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < moves; ++i) {
    const double t = 4 * 2 * 3.141592653589793 * static_cast<double>(i) / static_cast<double>(moves);
    const int x = static_cast<int>(width / 2 + (width / 2 - 10) * std::cos(t));
    const int y = static_cast<int>(height / 2 + (height / 2 - 10) * std::sin(t));
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_until(start + std::chrono::duration<double>(static_cast<double>(i + 1) / rate));
  }
  XCloseDisplay(display);
  return 0;
}
