// Watches one pel of the screen for a while, as fast as the X server answers, and prints each
// colour it shows with the times between which it began: "FROM TO RRGGBB" lines in milliseconds,
// FROM when the last read that still saw the colour before was asked for, TO when the first read
// that saw this one was answered (the first line from 0). A loaded machine may hold a read up for
// a while; the bounds still hold. Screenshots are far too slow to see an animation frame of a few
// tens of milliseconds.
//
// Usage: pel_sampler X Y MILLISECONDS   (X coordinates: from the top-left of the screen)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s X Y MILLISECONDS\n", argv[0]);
    return 2;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  const long duration = std::atol(argv[3]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "pel_sampler: no display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  const auto start = std::chrono::steady_clock::now();
  auto now = [&] {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
  };
  long last = -1;
  long lastAskedAt = 0;
  for (;;) {
    const long askedAt = now();
    if (askedAt > duration) break;
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) break;
    const long answeredAt = now();
    const long pel = static_cast<long>(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    if (pel != last) {
      std::printf("%ld %ld %06lX\n", lastAskedAt, answeredAt, static_cast<unsigned long>(pel));
      std::fflush(stdout);
      last = pel;
    }
    lastAskedAt = askedAt;
  }
  XCloseDisplay(display);
  return 0;
}
