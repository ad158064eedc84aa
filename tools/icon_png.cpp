// Writes the program's icon to a PNG file, for the desktop's application menu.
#include <cairo.h>

#include <cstdio>

#include "platform/core/picture_image.h"
#include "platform/resources.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icon_png FILE.png\n");
    return 2;
  }
  const PICTURE* icon = WinQueryProgramResources().pIcon;
  if (!icon) {
    std::fprintf(stderr, "icon_png: the program has no icon\n");
    return 1;
  }
  // The pels belong to image, and cairo draws on that memory without copying it. image therefore
  // has to stay alive until the surface is destroyed, which its place in this scope ensures.
  platform::core::PictureImage image(*icon);
  const platform::host::PixelBuffer pels = image.pixels();
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pels.data), CAIRO_FORMAT_ARGB32, pels.width, pels.height, pels.stride);
  // If the surface could not be made, cairo hands back an error surface and writing it returns
  // that error, so this one status covers both steps.
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "icon_png: cannot write %s: %s\n", argv[1], cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
