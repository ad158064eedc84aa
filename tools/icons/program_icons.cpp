// Draws the program's icon for the desktop's icon theme: PNG files at the sizes desktops ask for
// and a scalable SVG, all from one drawing. The drawing follows the program's own 64 x 64 pel
// icon picture: two tall eyes with a thick black rim, looking down, blue irises, black pupils
// and a pale gleam.
//
// Usage: program_icons FOLDER   (writes FOLDER/NxN/apps/glinter.png and
//                                FOLDER/scalable/apps/glinter.svg, the folders of an icon theme)
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Colours of the icon picture's palette, as cairo's fractions.
struct Colour {
  double red, green, blue;
};
constexpr Colour kBlack = {0, 0, 0};
constexpr Colour kWhite = {1, 1, 1};
constexpr Colour kBlue = {0, 0, 1};
constexpr Colour kPaleGray = {192 / 255.0, 192 / 255.0, 192 / 255.0};

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The drawing is made on the icon picture's grid of 64 units.
constexpr double kGrid = 64;

void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
  cairo_fill(cr);
}

// One eye: the rim, the eyeball, the iris and pupil a little off the middle, the gleam up and to
// the left of the pupil.
void DrawEye(cairo_t* cr, double cx, double irisX) {
  FillEllipse(cr, cx, 32, 15, 31, kBlack);
  FillEllipse(cr, cx, 32, 11, 27, kWhite);
  FillEllipse(cr, irisX, 46, 8.5, 8.5, kBlue);
  FillEllipse(cr, irisX, 46, 4.5, 4.5, kBlack);
  FillEllipse(cr, irisX - 2, 44, 1.2, 1.2, kPaleGray);
}

void DrawIcon(cairo_t* cr, double size) {
  cairo_scale(cr, size / kGrid, size / kGrid);
  DrawEye(cr, 16, 15);
  DrawEye(cr, 48, 49);
}

struct SurfaceDestroyer {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroyer {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroyer>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDestroyer>;

bool Draw(cairo_surface_t* surface, double size, const std::string& path) {
  {
    ContextPtr cr(cairo_create(surface));
    DrawIcon(cr.get(), size);
  }
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
    status = cairo_surface_write_to_png(surface, path.c_str());
  }
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "program_icons: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: program_icons FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  for (int size : kSizes) {
    const std::filesystem::path apps = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(apps, error);
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    if (!Draw(surface.get(), size, (apps / "glinter.png").string())) return 1;
  }
  const std::filesystem::path scalable = folder / "scalable" / "apps";
  std::filesystem::create_directories(scalable, error);
  const std::string svg = (scalable / "glinter.svg").string();
  SurfacePtr surface(cairo_svg_surface_create(svg.c_str(), kGrid, kGrid));
  // Sizes in the file are plain numbers, read as pels, rather than points.
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
  return Draw(surface.get(), kGrid, svg) ? 0 : 1;
}
