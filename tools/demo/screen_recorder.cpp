// Records the screen for a while, as fast as the X server answers, and keeps every picture that
// differs from the one before: an animation of a few tens of milliseconds a frame, which a
// screenshot a quarter of a second would miss, is caught whole.
//
// Usage: screen_recorder MILLISECONDS RRGGBB FOLDER
//
// Writes FOLDER/NNN.ppm for each new picture and prints a line "milliseconds count file" for it,
// the time it was first seen (the first at 0) and how many of its pels have the colour RRGGBB.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
struct ImageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDestroyer>;

// The picture as RGB bytes, row by row.
std::vector<unsigned char> RgbOf(XImage* image) {
  std::vector<unsigned char> rgb;
  rgb.reserve(static_cast<size_t>(image->width) * image->height * 3);
  for (int y = 0; y < image->height; y++) {
    for (int x = 0; x < image->width; x++) {
      const unsigned long pel = XGetPixel(image, x, y);
      rgb.push_back(static_cast<unsigned char>((pel & image->red_mask) >> __builtin_ctzl(image->red_mask)));
      rgb.push_back(static_cast<unsigned char>((pel & image->green_mask) >> __builtin_ctzl(image->green_mask)));
      rgb.push_back(static_cast<unsigned char>((pel & image->blue_mask) >> __builtin_ctzl(image->blue_mask)));
    }
  }
  return rgb;
}

long CountColour(const std::vector<unsigned char>& rgb, unsigned long colour) {
  long count = 0;
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
    const unsigned long pel = (static_cast<unsigned long>(rgb[i]) << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
    if (pel == colour) count++;
  }
  return count;
}

bool WritePpm(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  std::fprintf(file.get(), "P6\n%d %d\n255\n", width, height);
  return std::fwrite(rgb.data(), 1, rgb.size(), file.get()) == rgb.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s MILLISECONDS RRGGBB FOLDER\n", argv[0]);
    return 2;
  }
  const long duration = std::atol(argv[1]);
  const unsigned long colour = std::strtoul(argv[2], nullptr, 16);
  const std::string folder = argv[3];
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "screen_recorder: no display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display.get());
  XWindowAttributes attributes;
  XGetWindowAttributes(display.get(), root, &attributes);

  // Raw pictures are compared, so that a frame costs a copy and a comparison; the colours are
  // read out only for the pictures kept.
  std::vector<char> previous;
  int kept = 0;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    const long ms = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    if (ms > duration) break;
    ImagePtr image(XGetImage(display.get(), root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
    if (!image) {
      std::fprintf(stderr, "screen_recorder: the screen cannot be read\n");
      return 1;
    }
    const size_t size = static_cast<size_t>(image->bytes_per_line) * image->height;
    if (previous.size() == size && std::equal(previous.begin(), previous.end(), image->data)) continue;
    previous.assign(image->data, image->data + size);

    const std::vector<unsigned char> rgb = RgbOf(image.get());
    char name[16];
    std::snprintf(name, sizeof name, "%03d.ppm", kept++);
    const std::string path = folder + "/" + name;
    if (!WritePpm(path, image->width, image->height, rgb)) {
      std::fprintf(stderr, "screen_recorder: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%ld %ld %s\n", ms, CountColour(rgb, colour), path.c_str());
    std::fflush(stdout);
  }
  return 0;
}
