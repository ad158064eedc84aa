// snapshot: draws the eyes as the program does, on a virtual screen, and saves them as a PNG.
//
// The eyes window is placed on a headless screen, its image is made and composed, both eyes are
// drawn towards the pointer and copied to the window, as on a timer tick of the program; then the
// window's pels are written out.
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/globals.h"
#include "app/settings.h"
#include "eyes/drawing.h"
#include "eyes/image.h"
#include "platform/graphics.h"
#include "platform/host/headless/headless_host.h"
#include "platform/core/layer.h"
#include "platform/window.h"

namespace {

// Turns a command line into one PNG of the eyes window, in a single pass from main. ParseOptions
// fills an Options value or throws UsageError, Snapshot draws on a headless screen and returns the
// window's pels, and WritePng stores them. Between these steps data travels by value, but the
// drawing code is steered through globals: eyecolors, eyeoptions, fFrameHidden and the memory
// image handles. Snapshot therefore has to set those globals before it calls the drawing
// functions, and it releases the image handles before it returns.
constexpr const char* kUsage =
    "usage: snapshot --out FILE [options]\n"
    "Draws the eyes as Glinter does and writes the eyes window as a PNG.\n"
    "\n"
    "  --out FILE          the PNG to write (required)\n"
    "  --size WxH          size of the eyes window in pels (default 200x100)\n"
    "  --at X,Y            screen position of the window's lower-left corner\n"
    "                      (default: the window centred on the screen)\n"
    "  --pointer X,Y       pointer position on the screen (default: above and to the right of\n"
    "                      the window)\n"
    "  --appearance A      alert, relaxed or drowsy, for both eyes (default alert)\n"
    "  --left A, --right A the appearance of one eye\n"
    "  --bloodshot         draw the blood vessels\n"
    "  --eyeliner N  --eyeball N  --iris N  --pupil N  --gleam N  --eyelid N  --vessels N\n"
    "                      colour indexes of the eye parts: -2 white, -1 black, 0 to 15 the\n"
    "                      default colour table (1 blue ... 15 pale gray)\n"
    "  --hidden-over N     the frame hidden with a transparent background, over a screen filled\n"
    "                      with colour index N\n"
    "  --help              this text\n"
    "\n"
    "The screen is 1920x1080, or larger when the window or the pointer need it; y grows upwards.\n";

// What the command line asked for, with defaults for the rest. An empty optional means the option
// was not given, and the choice is then left to Place or Snapshot.
struct Options {
  std::string out;
  SIZEL size = {200, 100};
  std::optional<POINTL> at;
  std::optional<POINTL> pointer;
  // Index 0 is the left eye and index 1 the right, each holding a number from ParseAppearance; 0
  // is alert.
  BYTE abAppearance[2] = {0, 0};
  bool fBloodshot = false;
  // Optional rather than a reserved number, because negative values are colours too: -2 is white
  // and -1 black.
  std::optional<LONG> clrHiddenOver;
  EYECOLORS colors{};
};

// Thrown for a command line that cannot be used; the message says why.
struct UsageError {
  // Left empty for --help, which main tells apart from a real error by this alone.
  std::string message;
};

// Accepts a decimal number only when it fills the whole text. "12a" fails because parsing stops
// before the end, "+5" and " 5" because from_chars takes neither a plus sign nor leading blanks,
// and a number too large for LONG through ec.
std::optional<LONG> ParseLong(std::string_view text) {
  LONG value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// Two numbers joined by a separator, as in "200x100" or "10,20".
std::pair<LONG, LONG> ParsePair(std::string_view option, std::string_view text, char separator) {
  // Splits at the first separator. "10,20,30" leaves "20,30" as the second part, which ParseLong
  // refuses, so extra numbers are an error and not dropped. Negative numbers pass here; the caller
  // checks the range.
  const size_t split = text.find(separator);
  if (split != std::string_view::npos) {
    auto first = ParseLong(text.substr(0, split));
    auto second = ParseLong(text.substr(split + 1));
    if (first && second) {
      return {*first, *second};
    }
  }
  throw UsageError{std::string(option) + ": expected two numbers separated by '" + separator + "', got '" +
                   std::string(text) + "'"};
}

LONG ParseColor(std::string_view option, std::string_view text) {
  auto value = ParseLong(text);
  if (!value || *value < CLR_WHITE || *value > CLR_PALEGRAY) {
    throw UsageError{std::string(option) + ": expected a colour index from -2 to 15, got '" + std::string(text) + "'"};
  }
  return *value;
}

BYTE ParseAppearance(std::string_view option, std::string_view text) {
  if (text == "alert") return 0;
  if (text == "relaxed") return 1;
  if (text == "drowsy") return 2;
  throw UsageError{std::string(option) + ": expected alert, relaxed or drowsy, got '" + std::string(text) + "'"};
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  // The defaults are written to the global eyecolors and copied from there, so a colour option
  // changes just its own field. Snapshot later puts the finished set back into the global.
  SetDefaultColors();
  options.colors = eyecolors;

  // Ties an option's name to the field it sets, so that one loop serves every eye part; a further
  // colour option needs just a row in the table.
  struct ColorOption {
    const char* name;
    LONG EYECOLORS::*field;
  };
  static const ColorOption aColorOptions[] = {
      {"--eyeliner", &EYECOLORS::clrEyeliner},
      {"--eyeball", &EYECOLORS::clrEyeball},
      {"--iris", &EYECOLORS::clrIris},
      {"--pupil", &EYECOLORS::clrPupil},
      {"--gleam", &EYECOLORS::clrGleam},
      {"--eyelid", &EYECOLORS::clrEyelid},
      {"--vessels", &EYECOLORS::clrBloodVessels},
  };

  for (int i = 1; i < argc; i++) {
    const std::string_view option = argv[i];
    // The two options without a value are handled before the check for a following argument, so
    // that either may stand last on the line.
    if (option == "--bloodshot") {
      options.fBloodshot = true;
      continue;
    }
    if (option == "--help") {
      throw UsageError{};
    }
    if (i + 1 >= argc) {
      throw UsageError{std::string(option) + (option.starts_with("--") ? ": needs a value" : ": unknown option")};
    }
    // Takes the value and moves i past it, so the loop does not read it as an option. The next
    // argument is taken whatever it looks like, which lets "--pointer" get as far as ParsePair
    // with a wrong value and be reported there.
    const std::string_view value = argv[++i];

    bool fColor = false;
    for (const ColorOption& c : aColorOptions) {
      if (option == c.name) {
        options.colors.*c.field = ParseColor(option, value);
        fColor = true;
      }
    }
    if (fColor) {
      continue;
    }

    if (option == "--out") {
      options.out = value;
    } else if (option == "--size") {
      auto [cx, cy] = ParsePair(option, value, 'x');
      // The upper limit also bounds the memory needed: 4096 x 4096 pels of 4 bytes are 64 MiB for
      // the rows.
      if (cx < 1 || cy < 1 || cx > 4096 || cy > 4096) {
        throw UsageError{"--size: width and height must be 1 to 4096 pels"};
      }
      options.size = {cx, cy};
    } else if (option == "--at" || option == "--pointer") {
      auto [x, y] = ParsePair(option, value, ',');
      // The limits hold for the point itself, not for the window's far edge. A window 4096 wide at
      // x 8192 is accepted, and Place widens the screen to 12288.
      if (x < 0 || y < 0 || x > 8192 || y > 8192) {
        throw UsageError{std::string(option) + ": the point must lie on the screen (0 to 8192 each way)"};
      }
      (option == "--at" ? options.at : options.pointer) = POINTL{x, y};
    } else if (option == "--appearance") {
      // Sets both eyes, so order matters: "--appearance drowsy --left alert" gives one alert eye,
      // while the reverse order makes both drowsy.
      options.abAppearance[0] = options.abAppearance[1] = ParseAppearance(option, value);
    } else if (option == "--left") {
      options.abAppearance[0] = ParseAppearance(option, value);
    } else if (option == "--right") {
      options.abAppearance[1] = ParseAppearance(option, value);
    } else if (option == "--hidden-over") {
      options.clrHiddenOver = ParseColor(option, value);
    } else {
      throw UsageError{std::string(option) + ": unknown option"};
    }
  }
  if (options.out.empty()) {
    throw UsageError{"--out FILE is required"};
  }
  return options;
}

// Where everything goes on the screen, and how large the screen must be.
struct Placement {
  SIZEL screen;
  POINTL at;
  POINTL pointer;
};

// Fills in the missing positions, then enlarges the screen until window and pointer fit. With the
// default 200x100 window, at becomes (860, 490) and the pointer (1050, 650), and the screen stays
// 1920x1080.
Placement Place(const Options& options) {
  Placement placement;
  placement.screen = {1920, 1080};
  placement.at = options.at.value_or(POINTL{(1920 - options.size.cx) / 2, (1080 - options.size.cy) / 2});
  // Centring gives a negative corner for a window larger than the starting screen: width 4096
  // gives (1920 - 4096) / 2 = -1088. The window then starts at 0 and the screen grows to 4096.
  if (placement.at.x < 0) placement.at.x = 0;
  if (placement.at.y < 0) placement.at.y = 0;
  placement.pointer = options.pointer.value_or(
      POINTL{placement.at.x + options.size.cx * 3 / 4 + 40, placement.at.y + options.size.cy + 60});
  auto grow = [](LONG& extent, LONG needed) {
    if (extent < needed) extent = needed;
  };
  grow(placement.screen.cx, placement.at.x + options.size.cx);
  grow(placement.screen.cy, placement.at.y + options.size.cy);
  // A pel at x needs a screen at least x + 1 wide, so a pointer at 2000 makes it 2001.
  grow(placement.screen.cx, placement.pointer.x + 1);
  grow(placement.screen.cy, placement.pointer.y + 1);
  return placement;
}

// Expects size.cx * size.cy pels, top row first, the order in which cairo keeps its rows. Returns
// false if the surface cannot be made or the file cannot be written.
bool WritePng(const std::string& path, const std::vector<std::uint32_t>& rows, SIZEL size) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.cx, size.cy);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return false;
  }
  // Cairo asks for a flush before its pels are touched directly and for mark_dirty afterwards, so
  // that it does not work from stale contents.
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (LONG row = 0; row < size.cy; row++) {
    // Copied row by row because cairo chooses the stride, while the source rows follow each other
    // without a gap.
    std::memcpy(data + static_cast<size_t>(row) * stride, rows.data() + static_cast<size_t>(row) * size.cx,
                static_cast<size_t>(size.cx) * 4);
  }
  cairo_surface_mark_dirty(image);
  const bool ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  return ok;
}

// Draws the eyes on the headless screen and returns the window's pels, rows from the top down.
std::vector<std::uint32_t> Snapshot(const Options& options) {
  const Placement placement = Place(options);
  auto owned = std::make_unique<platform::host::headless::HeadlessHost>(placement.screen);
  // Taken before the move, which leaves owned empty. The pointer is needed later to move the
  // pointer and read the screen, so the installed host has to live until then.
  platform::host::headless::HeadlessHost* host = owned.get();
  platform::core::InstallHost(std::move(owned));
  hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  // The class uses the default window procedure, so the program's own message handling does not
  // run, and the drawing steps are called by hand below.
  WinRegisterClass(hab, "Eyes", WinDefWindowProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS, 0);

  eyecolors = options.colors;
  SetDefaultOptions();
  // Set after SetDefaultOptions so that the defaults do not replace what was asked for.
  eyeoptions.bAppearanceLeft = options.abAppearance[0];
  eyeoptions.bAppearanceRight = options.abAppearance[1];
  eyeoptions.fBloodshot = options.fBloodshot ? TRUE : FALSE;

  if (options.clrHiddenOver) {
    // The screen behind the eyes, in the colour asked for: a window of its own under the eyes.
    HWND hwndBehind = WinCreateWindow(HWND_DESKTOP, "Eyes", "", WS_VISIBLE, 0, 0, placement.screen.cx,
                                      placement.screen.cy, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    HPS hps = WinGetPS(hwndBehind);
    RECTL rcl = {0, 0, placement.screen.cx, placement.screen.cy};
    WinFillRect(hps, &rcl, *options.clrHiddenOver);
    WinReleasePS(hps);
    // Both switches are set before the eyes window is made and drawn. The window behind was
    // created first, so the eyes window, also placed at HWND_TOP, comes to lie above it.
    fFrameHidden = TRUE;
    eyeoptions.fTransparent = TRUE;
  }

  // Must come before WinQueryPointerPos below, whose answer is the point the eyes are drawn
  // towards.
  host->movePointer(placement.pointer);
  HWND hwnd = WinCreateWindow(HWND_DESKTOP, "Eyes", "", WS_VISIBLE, placement.at.x, placement.at.y, options.size.cx,
                              options.size.cy, NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);

  // As the eyes window's WM_SIZE and its first timer tick do.
  HPS hps = WinGetPS(hwnd);
  // The memory image has to exist before ComposeEyes draws into hpsMemory and before its parts are
  // copied to the window.
  CreateMemoryBitmap(hwnd, hps);
  InvalidateEyes(hwnd, FALSE);
  ComposeEyes(hwnd, hpsMemory);
  DrawEyesImage(hwnd, hps);
  POINTL ptl;
  WinQueryPointerPos(HWND_DESKTOP, &ptl);
  for (LONG iEye = 0; iEye < 2; iEye++) {
    // DrawEye works in the memory image, and the part to copy is in arclUpdate for that eye. The
    // target is the rectangle's own lower-left corner, so it lands at the same place in the
    // window. An eye for which DrawEye returns false is not copied.
    if (DrawEye(hwnd, iEye, &ptl, FALSE)) {
      const POINTL ptlDest = {arclUpdate[iEye].xLeft, arclUpdate[iEye].yBottom};
      WinDrawBitmap(hps, hbmMemory, &arclUpdate[iEye], &ptlDest, 0, 0, DBM_IMAGEATTRS);
    }
  }
  WinReleasePS(hps);

  std::vector<std::uint32_t> rows(static_cast<size_t>(options.size.cx) * options.size.cy);
  platform::host::PixelBuffer out{rows.data(), static_cast<int>(options.size.cx), static_cast<int>(options.size.cy),
                                  static_cast<int>(options.size.cx) * 4};
  // Reads the screen at the window's place, not the memory image, so the result is what the copies
  // above left visible. The last number of the buffer is its row length in bytes, 800 for a window
  // 200 wide.
  host->readScreen({placement.at.x, placement.at.y, options.size.cx, options.size.cy}, out);

  // The bitmap is deleted last, after the presentation space and device context that use it are
  // gone. Clearing the globals keeps later code from using dead handles.
  GpiDestroyPS(hpsMemory);
  DevCloseDC(hdcMemory);
  GpiDeleteBitmap(hbmMemory);
  hpsMemory = hdcMemory = hbmMemory = NULLHANDLE;
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const UsageError& error) {
    // Help goes to stdout with status 0. Real usage errors go to stderr with status 2, which a
    // script can tell from status 1, a PNG that could not be written.
    if (error.message.empty()) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    std::fprintf(stderr, "snapshot: %s\n(snapshot --help lists the options)\n", error.message.c_str());
    return 2;
  }

  const std::vector<std::uint32_t> rows = Snapshot(options);
  if (!WritePng(options.out, rows, options.size)) {
    std::fprintf(stderr, "snapshot: cannot write %s\n", options.out.c_str());
    return 1;
  }
  return 0;
}
