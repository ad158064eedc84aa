// How long a program takes to show that the pointer moved: the pointer jumps (XTest, as a real
// device moves it) after a random pause, from one side of a part of the screen to the other, and
// that part is read every millisecond until it differs from what it showed before the jump.
//
// Prints "latency MS" for each jump (-1 when nothing changed within a second), then
// "jumps N median MS p95 MS max MS". The pauses are 200 to 700 ms, drawn from SEED (default 1),
// so that the jumps fall anywhere between two ticks of a program that draws on a clock.
//
// Usage: jump_latency X Y WIDTH HEIGHT JUMPS [SEED]   (X coordinates: from the top-left)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGiveUpMs = 1000;

struct Area {
  int x, y, width, height;
};

// XDestroyImage is a macro.
struct ImageRelease {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageRelease>;

Image Read(Display* display, const Area& area) {
  return Image(
      XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height, AllPlanes, ZPixmap));
}

bool Same(const XImage& a, const XImage& b) {
  return a.height == b.height && a.bytes_per_line == b.bytes_per_line &&
         std::memcmp(a.data, b.data, static_cast<std::size_t>(a.bytes_per_line) * a.height) == 0;
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The latency of one jump to (x, y), or -1.
double Jump(Display* display, const Area& area, int x, int y) {
  const Image before = Read(display, area);
  if (!before) return -1;
  const Clock::time_point start = Clock::now();
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XFlush(display);
  while (MsSince(start) < kGiveUpMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Image now = Read(display, area);
    if (now && !Same(*before, *now)) return MsSince(start);
  }
  return -1;
}

// Nearest rank.
double Percentile(std::vector<double> sorted, double p) {
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
  return sorted[std::max<std::size_t>(rank, 1) - 1];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT JUMPS [SEED]\n", argv[0]);
    return 2;
  }
  const Area area{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
  const int jumps = std::atoi(argv[5]);
  const unsigned seed = argc == 7 ? static_cast<unsigned>(std::atol(argv[6])) : 1u;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "jump_latency: no display\n");
    return 2;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (area.width <= 0 || area.height <= 0 || jumps <= 0 || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "jump_latency: nothing to watch, or no XTest\n");
    XCloseDisplay(display);
    return 2;
  }

  // Level with the middle of the area, halfway between it and each edge of the screen.
  const int screenWidth = DisplayWidth(display, DefaultScreen(display));
  const int y = area.y + area.height / 2;
  const int left = area.x / 2;
  const int right = area.x + area.width + (screenWidth - area.x - area.width) / 2;

  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pauseMs(200, 699);
  XTestFakeMotionEvent(display, -1, left, y, CurrentTime);
  XFlush(display);

  std::vector<double> seen;
  for (int i = 0; i < jumps; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
    const double ms = Jump(display, area, i % 2 ? left : right, y);
    std::printf("latency %.1f\n", ms);
    std::fflush(stdout);
    seen.push_back(ms < 0 ? kGiveUpMs : ms);
  }
  std::sort(seen.begin(), seen.end());
  std::printf("jumps %d median %.1f p95 %.1f max %.1f\n", jumps, Percentile(seen, 0.5), Percentile(seen, 0.95),
              seen.back());
  XCloseDisplay(display);
  return 0;
}
