// The X11 host against a real X server: Xvfb started for each test, optionally with openbox.
// GoogleTest goes first: Xlib defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <X11/extensions/Xrandr.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/host/x11/key_translation.h"
#include "platform/host/x11/refresh_rates.h"
#include "platform/host/x11/x11_host.h"
#include "platform/window.h"
#include "tests/x11/server_without_shape.h"

namespace platform::host::x11 {
namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// A program run for the test, ended (and reaped) when the object goes.
class ChildProcess {
 public:
  // Runs argv with stdout and stderr going nowhere; keepFd stays open in the child.
  ChildProcess(std::vector<std::string> argv, int keepFd = -1) {
    pid_ = fork();
    if (pid_ == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keepFd) close(fd);
      }
      std::vector<char*> args;
      for (auto& a : argv) args.push_back(a.data());
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
  }
  ~ChildProcess() { stop(SIGTERM); }
  // Sends a signal and goes on (SIGSTOP and SIGCONT hold a window manager up for a while).
  void signal(int number) {
    if (pid_ > 0) kill(pid_, number);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void stop(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// Xvfb on a display number it picks itself.
class XvfbServer {
 public:
  XvfbServer() {
    int ends[2];
    if (pipe(ends) != 0) return;
    const std::string size = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    process_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", size,
                                              "-nolisten", "tcp"},
                     ends[1]);
    close(ends[1]);
    std::string number;
    char c;
    while (read(ends[0], &c, 1) == 1 && c != '\n') number += c;
    close(ends[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  const std::string& name() const { return name_; }
  void kill() { process_->stop(SIGKILL); }

 private:
  std::optional<ChildProcess> process_;
  std::string name_;
};

// A window manager the test plays itself, step by step, on a connection of its own: it announces
// itself as one does and does with a window only what the test tells it, leaving it unreparented.
class ScriptedWindowManager {
 public:
  explicit ScriptedWindowManager(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (!display_) return;
    const Window root = DefaultRootWindow(display_);
    XSelectInput(display_, root, SubstructureRedirectMask | SubstructureNotifyMask);
    check_ = XCreateSimpleWindow(display_, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom supportingCheck = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    for (const Window w : {root, check_})
      XChangeProperty(display_, w, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&check_), 1);
    XSync(display_, False);
  }
  ~ScriptedWindowManager() {
    if (display_) XCloseDisplay(display_);
  }
  ScriptedWindowManager(const ScriptedWindowManager&) = delete;
  ScriptedWindowManager& operator=(const ScriptedWindowManager&) = delete;

  bool running() const { return display_ != nullptr; }

  // The window of the next map request (None when none comes within a few seconds).
  Window takeMapRequest() {
    XEvent event;
    for (int i = 0; i < 200; ++i) {
      XSync(display_, False);
      if (XCheckTypedEvent(display_, MapRequest, &event)) return event.xmaprequest.window;
      usleep(10000);
    }
    return None;
  }
  void map(Window w) {
    XMapWindow(display_, w);
    XSync(display_, False);
  }
  void unmap(Window w) {
    XUnmapWindow(display_, w);
    XSync(display_, False);
  }
  // The places asked by configure requests since last taken, in X coordinates: "x y width height".
  // None is carried out.
  std::vector<std::string> takeConfigureRequests() {
    std::vector<std::string> asked;
    XSync(display_, False);
    XEvent event;
    while (XCheckTypedEvent(display_, ConfigureRequest, &event)) {
      const XConfigureRequestEvent& e = event.xconfigurerequest;
      asked.push_back(std::to_string(e.x) + " " + std::to_string(e.y) + " " + std::to_string(e.width) + " " +
                      std::to_string(e.height));
    }
    return asked;
  }
  // Whether the window was asked to be iconified (WM_CHANGE_STATE) since last taken, within a few
  // seconds.
  bool takeIconifyRequest(Window w) {
    const Atom changeState = XInternAtom(display_, "WM_CHANGE_STATE", False);
    XEvent event;
    for (int i = 0; i < 200; ++i) {
      XSync(display_, False);
      while (XCheckTypedEvent(display_, ClientMessage, &event)) {
        const XClientMessageEvent& e = event.xclient;
        if (e.window == w && e.message_type == changeState && e.data.l[0] == IconicState) return true;
      }
      usleep(10000);
    }
    return false;
  }
  // Iconifies the window as a window manager does, or shows it (again).
  void iconify(Window w) {
    unmap(w);
    writeState(w, IconicState);
  }
  void show(Window w) {
    map(w);
    writeState(w, NormalState);
  }
  // Lets go of the window as a window manager does when it stops managing it.
  void letGo(Window w) {
    XDeleteProperty(display_, w, XInternAtom(display_, "WM_STATE", False));
    XSync(display_, False);
  }
  void writeState(Window w, long state) {
    const Atom wmState = XInternAtom(display_, "WM_STATE", False);
    const long value[] = {state, static_cast<long>(None)};
    XChangeProperty(display_, w, wmState, wmState, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(value),
                    2);
    XSync(display_, False);
  }

 private:
  Display* display_;
  Window check_ = None;
};

bool SameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy; }

class X11HostTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    server_.emplace();
    ASSERT_FALSE(server_->name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server_->name().c_str(), 1);
    other_ = XOpenDisplay(server_->name().c_str());
    ASSERT_NE(other_, nullptr);
  }

  void TearDown() override {
    host_.reset();
    if (other_) XCloseDisplay(other_);
    wm_.reset();
    server_.reset();
  }

  void openHost(X11HostOptions options = {}) {
    std::string error;
    host_ = OpenX11Host(&error, options);
    ASSERT_NE(host_, nullptr) << error;
  }

  void startOpenbox() { startWindowManager("openbox", {"openbox", "--sm-disable"}); }

  // Runs a window manager (the program, and how it is started) and waits until it manages windows.
  void startWindowManager(const std::string& program, std::vector<std::string> argv) {
    if (!OnPath(program)) GTEST_SKIP() << program << " is not installed";
    wm_.emplace(std::move(argv));
    // Ready when it manages windows: a probe window gets a frame.
    const Window probe = foreignWindow(0, 0, 10, 10);
    for (int i = 0; i < 200; ++i) {
      Window root, parent, *children = nullptr;
      unsigned count = 0;
      XQueryTree(other_, probe, &root, &parent, &children, &count);
      if (children) XFree(children);
      if (parent != root) {
        XDestroyWindow(other_, probe);
        XSync(other_, False);
        return;
      }
      usleep(50000);
    }
    FAIL() << program << " did not start";
  }

  // Another application's window at an X rectangle, mapped, with a background colour.
  Window foreignWindow(int x, int y, int width, int height, unsigned long pixel = 0x808080) {
    const Window w = XCreateSimpleWindow(other_, DefaultRootWindow(other_), x, y, width, height, 0, 0, pixel);
    XMapWindow(other_, w);
    XSync(other_, False);
    return w;
  }

  // The root window's resource database, written as xrdb -merge writes it: all of it at once.
  void setResources(const std::string& resources) {
    XChangeProperty(other_, DefaultRootWindow(other_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    XSync(other_, False);
  }

  // Events until one matches (for at most a few seconds): the matching one.
  std::optional<Event> waitFor(const std::function<bool(const Event&)>& match) {
    Event event;
    for (int i = 0; i < 100; ++i) {
      if (other_) XSync(other_, False);
      if (host_->nextEvent(event, 100) && match(event)) return event;
    }
    return std::nullopt;
  }
  std::optional<Event> waitFor(EventKind kind) {
    return waitFor([kind](const Event& e) { return e.kind == kind; });
  }

  // The window system looks at the host's queue before it hands out each message; the host
  // answers for the state of the server at that moment. The event seen, if any, is dropped.
  void backToTheQueue() {
    Event event;
    host_->nextEvent(event, 0);
  }

  // The events until the host has been quiet for a moment.
  std::vector<Event> settle() {
    std::vector<Event> events;
    Event event;
    for (int quiet = 0; quiet < 2 && events.size() < 1000;) {
      if (other_) XSync(other_, False);
      if (host_->nextEvent(event, 100)) {
        events.push_back(event);
        quiet = 0;
      } else {
        ++quiet;
      }
    }
    return events;
  }

  SurfaceId shownSurface(const Rect& rect) {
    const SurfaceId s = host_->createSurface(rect);
    host_->setVisible(s, true);
    EXPECT_TRUE(waitFor(EventKind::Exposed)) << "the surface was not shown";
    return s;
  }

  // Our X window, found as another application would: by its class (and title, when given).
  Window ourWindow(const char* title = nullptr) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = None;
    std::function<void(Window)> search = [&](Window w) {
      XClassHint hint{};
      if (XGetClassHint(other_, w, &hint)) {
        if (std::string(hint.res_name) == "glinter" && std::string(hint.res_class) == "Glinter" && titled(w, title)) {
          found = w;
        }
        XFree(hint.res_name);
        XFree(hint.res_class);
      }
      Window* kids = nullptr;
      unsigned n = 0;
      if (XQueryTree(other_, w, &root, &parent, &kids, &n)) {
        for (unsigned i = 0; i < n; ++i) search(kids[i]);
        if (kids) XFree(kids);
      }
    };
    if (XQueryTree(other_, DefaultRootWindow(other_), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count; ++i) search(children[i]);
      if (children) XFree(children);
    }
    return found;
  }

  Window parentOf(Window w) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(other_, w, &root, &parent, &children, &count)) return None;
    if (children) XFree(children);
    return parent;
  }

  bool titled(Window w, const char* title) {
    if (!title) return true;
    char* name = nullptr;
    const bool same = XFetchName(other_, w, &name) && name && std::string(name) == title;
    if (name) XFree(name);
    return same;
  }

  // Another client sees the host's requests only once the server has carried them out: the
  // host sends them without waiting, and a round trip on another connection does not wait for
  // them. A pause of no time waits for the server on the host's own connection.
  void serverCaughtUp() {
    host_->pause(0);
    XSync(other_, False);
  }

  // What the screen shows at an X position, as another client sees it once the host's requests
  // have been carried out.
  unsigned long screenPixel(int x, int y) {
    serverCaughtUp();
    XImage* image = XGetImage(other_, DefaultRootWindow(other_), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
  }

  // Asks for the window's activation as a task bar does when the user picks its entry.
  void pick(Window w) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = w;
    message.xclient.message_type = XInternAtom(other_, "_NET_ACTIVE_WINDOW", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = 2;  // from a task bar
    XSendEvent(other_, DefaultRootWindow(other_), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XSync(other_, False);
  }
  std::vector<unsigned long> longs(Window w, const char* property) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(other_, w, XInternAtom(other_, property, False), 0, 1024, False, AnyPropertyType, &type, &format,
                       &count, &after, &data);
    std::vector<unsigned long> items;
    if (data && format == 32)
      items.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    if (data) XFree(data);
    return items;
  }

  std::optional<XvfbServer> server_;
  std::optional<ChildProcess> wm_;
  Display* other_ = nullptr;
  std::unique_ptr<Host> host_;
};

void Fill(const PixelBuffer& b, int x, int yTop, int width, int height, std::uint32_t colour) {
  for (int y = yTop; y < yTop + height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(b.data) + y * b.stride);
    std::fill(row + x, row + x + width, colour);
  }
}

std::uint32_t At(const PixelBuffer& b, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(b.data) + y * b.stride)[x];
}

// ---- Pixels, both ways they can travel.

class X11PresentTest : public X11HostTest, public testing::WithParamInterface<bool> {};

TEST_P(X11PresentTest, PresentedPixelsReachTheScreenUprightAndOnlyTheChangedPart) {
  openHost({.sharedMemory = GetParam()});
  // 40 x 30 at (100, 50) from the bottom-left: X rows 400 to 429.
  const SurfaceId s = shownSurface({100, 50, 40, 30});
  EXPECT_EQ(UsesSharedMemory(*host_, s), GetParam());
  const PixelBuffer b = host_->pixels(s);
  ASSERT_EQ(b.width, 40);
  ASSERT_EQ(b.height, 30);
  Fill(b, 0, 0, 40, 15, 0xFFFF0000);   // top half red
  Fill(b, 0, 15, 40, 15, 0xFF0000FF);  // bottom half blue
  host_->present(s, {0, 0, 40, 30});
  EXPECT_EQ(screenPixel(110, 402), 0xFF0000u);
  EXPECT_EQ(screenPixel(110, 427), 0x0000FFu);

  // Two changes, one shown: the bottom-left 10 x 5 (layer coordinates) becomes green.
  Fill(b, 0, 25, 10, 5, 0xFF00FF00);
  Fill(b, 30, 0, 10, 5, 0xFF00FF00);
  host_->present(s, {0, 0, 10, 5});
  EXPECT_EQ(screenPixel(102, 428), 0x00FF00u);
  EXPECT_EQ(screenPixel(102, 423), 0x0000FFu);
  EXPECT_EQ(screenPixel(135, 402), 0xFF0000u) << "a part that was not presented reached the screen";

  // The host reads back what the screen shows, top row first.
  std::vector<std::uint32_t> out(40 * 30);
  const PixelBuffer read{out.data(), 40, 30, 40 * 4};
  ASSERT_TRUE(host_->readScreen({100, 50, 40, 30}, read));
  EXPECT_EQ(At(read, 5, 0), 0xFFFF0000u);
  EXPECT_EQ(At(read, 5, 29), 0xFF00FF00u);
  EXPECT_EQ(At(read, 5, 20), 0xFF0000FFu);

  // New size, new pixels.
  host_->setRect(s, {100, 50, 60, 20});
  EXPECT_EQ(host_->pixels(s).width, 60);
  EXPECT_EQ(host_->pixels(s).height, 20);
}

// A paint of a dialog presents once per control; all of it must cost one round trip at most, and
// that only when the program draws again before the server has answered anything since.
TEST_P(X11PresentTest, ManyPresentsCostOneRoundTripWhenTheProgramGoesBackToItsQueue) {
  openHost({.sharedMemory = GetParam()});
  const SurfaceId s = shownSurface({100, 50, 250, 250});
  const PixelBuffer b = host_->pixels(s);
  Fill(b, 0, 0, 250, 250, 0xFF00FF00);
  backToTheQueue();
  const std::uint64_t before = RoundTripsForPresents(*host_);
  host_->present(s, {0, 245, 250, 5});  // the dialog's own part, then its 25 controls
  for (int i = 0; i < 25; ++i) host_->present(s, {(i % 5) * 48, (i / 5) * 48, 40, 40});
  EXPECT_EQ(RoundTripsForPresents(*host_), before) << "a present waited for the server";
  backToTheQueue();
  EXPECT_EQ(RoundTripsForPresents(*host_), before) << "sending the presents waited for the server";
  host_->pixels(s);  // about to draw again: the shared pels must have been read by now
  EXPECT_LE(RoundTripsForPresents(*host_) - before, GetParam() ? 1u : 0u);
  const std::uint64_t afterDrawing = RoundTripsForPresents(*host_);
  backToTheQueue();  // nothing new presented: nothing to wait for
  host_->pixels(s);
  EXPECT_EQ(RoundTripsForPresents(*host_), afterDrawing);
  // The controls' parts reached the screen, the first and the last, and only they (X rows from
  // the top).
  EXPECT_EQ(screenPixel(120, 479 - 50 - 20), 0x00FF00u);
  EXPECT_EQ(screenPixel(100 + 4 * 48 + 20, 479 - 50 - 4 * 48 - 20), 0x00FF00u);
  EXPECT_NE(screenPixel(100 + 44, 479 - 50 - 20), 0x00FF00u);
}

INSTANTIATE_TEST_SUITE_P(SharedAndPlain, X11PresentTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SharedMemory" : "PlainImage"; });

TEST_F(X11HostTest, AnExposureBurstIsOneExposedInSurfaceCoordinates) {
  openHost();
  // X: the surface covers 100..139 x 400..429.
  const SurfaceId s = shownSurface({100, 50, 40, 30});
  settle();
  // A covers part of it, B lies over the middle of A: when A goes, a ring of the surface comes
  // to light, which X reports as several rectangles.
  const Window a = foreignWindow(105, 405, 20, 20);
  foreignWindow(110, 410, 5, 5);
  settle();
  XUnmapWindow(other_, a);
  XSync(other_, False);
  std::vector<Event> exposed;
  for (const Event& e : settle()) {
    if (e.kind == EventKind::Exposed) exposed.push_back(e);
  }
  ASSERT_EQ(exposed.size(), 1u);
  EXPECT_EQ(exposed[0].surface, s);
  EXPECT_TRUE(SameRect(exposed[0].rect, {5, 5, 20, 20}));
}

TEST_F(X11HostTest, ReadScreenReadsOnlyWhatLiesOnTheScreen) {
  openHost();
  foreignWindow(600, 0, 40, 480, 0x00FF00);  // a green strip along the right edge
  constexpr std::uint32_t kUntouched = 0x12345678;
  struct Case {
    Rect rect;
    bool read;
    int firstUntouchedColumn;  // columns from here on lie off the screen
    int firstUntouchedRow;     // rows from here on lie off the screen
  } cases[] = {
      {{620, 400, 40, 20}, true, 20, 20},  // past the right edge
      {{620, -10, 10, 20}, true, 10, 10},  // below the bottom: the lower rows are off
      {{700, 0, 10, 10}, false, 0, 0},     // entirely off
      {{610, 0, 0, 10}, false, 0, 0},      // empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.cx << "x" << c.rect.cy);
    std::vector<std::uint32_t> out(std::max(1, c.rect.cx * c.rect.cy), kUntouched);
    const PixelBuffer b{out.data(), c.rect.cx, c.rect.cy, c.rect.cx * 4};
    ASSERT_EQ(host_->readScreen(c.rect, b), c.read);
    if (!c.read) continue;
    for (int y = 0; y < c.rect.cy; ++y) {
      for (int x = 0; x < c.rect.cx; ++x) {
        const bool on = x < c.firstUntouchedColumn && y < c.firstUntouchedRow;
        ASSERT_EQ(At(b, x, y), on ? 0xFF00FF00u : kUntouched) << "at " << x << "," << y;
      }
    }
  }
}

// ---- Stacking, without and with a window manager.

class X11StackingTest : public X11HostTest, public testing::WithParamInterface<bool> {};

TEST_P(X11StackingTest, StackingFollowsRaiseLowerRectAndVisibility) {
  if (GetParam()) startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  // The desktop's own window is the floor that lower() stops at.
  const Window desktop =
      XCreateSimpleWindow(other_, DefaultRootWindow(other_), 0, 0, kScreenWidth, kScreenHeight, 0, 0, 0);
  const Atom desktopType = XInternAtom(other_, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
  XChangeProperty(other_, desktop, XInternAtom(other_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&desktopType), 1);
  XMapWindow(other_, desktop);
  const Window other = foreignWindow(0, 0, 200, 200);
  const SurfaceId s = shownSurface({50, 300, 60, 40});
  auto indexOf = [&](Window w) {
    const auto stack = host_->stacking();
    for (int i = 0; i < static_cast<int>(stack.size()); ++i) {
      if (!stack[i].ours && stack[i].foreign == w) return i;
    }
    return -1;
  };
  auto positions = [&] {
    XSync(other_, False);
    int ours = -1;
    int theirs = -1;
    std::optional<StackEntry> entry;
    std::optional<StackEntry> foreign;
    const auto stack = host_->stacking();
    for (int i = 0; i < static_cast<int>(stack.size()); ++i) {
      if (stack[i].ours && stack[i].surface == s) ours = i, entry = stack[i];
      if (!stack[i].ours && stack[i].foreign == other) theirs = i, foreign = stack[i];
    }
    return std::tuple{ours, theirs, entry, foreign};
  };

  host_->raise(s);
  settle();
  auto [ours, theirs, entry, foreign] = positions();
  ASSERT_TRUE(entry && foreign);
  EXPECT_GT(ours, theirs);
  EXPECT_TRUE(entry->visible);
  EXPECT_TRUE(SameRect(entry->rect, {50, 300, 60, 40})) << "frame rect differs: decorations?";
  if (!GetParam()) {
    EXPECT_TRUE(SameRect(foreign->rect, {0, 280, 200, 200}));
  }

  host_->lower(s);
  settle();
  std::tie(ours, theirs, entry, foreign) = positions();
  EXPECT_LT(ours, theirs);
  EXPECT_GE(indexOf(desktop), 0);
  EXPECT_LT(indexOf(desktop), ours) << "lowered below the desktop";

  host_->setRect(s, {10, 20, 70, 50});
  settle();
  std::tie(ours, theirs, entry, foreign) = positions();
  ASSERT_TRUE(entry);
  EXPECT_TRUE(SameRect(entry->rect, {10, 20, 70, 50}));

  host_->setVisible(s, false);
  settle();
  std::tie(ours, theirs, entry, foreign) = positions();
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->visible);
}

INSTANTIATE_TEST_SUITE_P(WindowManager, X11StackingTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Openbox" : "None"; });

// Under a window manager, what another application shows on the screen is all there: its
// override-redirect windows in their place in the order, and its managed windows with their title
// bars.
TEST_F(X11HostTest, WithOpenboxOtherApplicationsWindowsCoverWhatTheyShow) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const Window managed = foreignWindow(100, 100, 200, 150);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  const Window popup = XCreateWindow(other_, DefaultRootWindow(other_), 20, 30, 40, 50, 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWOverrideRedirect, &attributes);
  XMapWindow(other_, popup);
  XSync(other_, False);
  settle();
  const auto stack = host_->stacking();
  auto find = [&](Window w) {
    return std::find_if(stack.begin(), stack.end(), [&](const StackEntry& e) { return !e.ours && e.foreign == w; });
  };
  const auto popupEntry = find(popup);
  const auto managedEntry = find(managed);
  ASSERT_NE(popupEntry, stack.end()) << "another application's override-redirect window is not listed";
  ASSERT_NE(managedEntry, stack.end());
  EXPECT_TRUE(popupEntry->visible);
  EXPECT_TRUE(SameRect(popupEntry->rect, {20, kScreenHeight - 80, 40, 50}));
  EXPECT_GT(popupEntry, managedEntry) << "the override-redirect window lies above the managed ones";
  Window child = None;
  int x = 0;
  int y = 0;
  XTranslateCoordinates(other_, managed, DefaultRootWindow(other_), 0, 0, &x, &y, &child);
  const Rect& r = managedEntry->rect;
  EXPECT_GT(r.y + r.cy, kScreenHeight - y) << "the title bar above the client area is not covered";
  EXPECT_LE(r.x, x);
  EXPECT_GE(r.x + r.cx, x + 200);
}

// The user gives another application's window the always-on-top state and takes it away again,
// as wmctrl -b add,above / remove,above does: the host tells it each time it is asked.
TEST_F(X11HostTest, WithOpenboxTheAboveStateOfAnotherApplicationsWindowIsSeen) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const Window other = foreignWindow(100, 100, 200, 150);
  auto setAbove = [&](bool above) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = other;
    message.xclient.message_type = XInternAtom(other_, "_NET_WM_STATE", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = above ? 1 : 0;  // add, remove
    message.xclient.data.l[1] = static_cast<long>(XInternAtom(other_, "_NET_WM_STATE_ABOVE", False));
    message.xclient.data.l[3] = 2;  // from the user's tools
    XSendEvent(other_, DefaultRootWindow(other_), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XSync(other_, False);
  };
  auto keptAboveBecomes = [&](bool above) {
    for (int i = 0; i < 100; ++i) {
      backToTheQueue();
      if (host_->keptAbove(other) == above) return true;
      usleep(50000);
    }
    return false;
  };
  EXPECT_TRUE(keptAboveBecomes(false));
  setAbove(true);
  EXPECT_TRUE(keptAboveBecomes(true));
  setAbove(false);
  EXPECT_TRUE(keptAboveBecomes(false)) << "the state taken away without a restack";
  XDestroyWindow(other_, other);
  XSync(other_, False);
  EXPECT_FALSE(host_->keptAbove(other)) << "a window that is gone";
}

TEST_F(X11HostTest, AnotherApplicationsChangesAreReportedAndSeen) {
  openHost();
  const Window other = foreignWindow(10, 10, 50, 50);
  EXPECT_TRUE(waitFor(EventKind::StackingChanged));
  auto rectOf = [&] {
    for (const StackEntry& e : host_->stacking()) {
      if (!e.ours && e.foreign == other) return std::optional<Rect>(e.rect);
    }
    return std::optional<Rect>();
  };
  ASSERT_TRUE(rectOf());
  EXPECT_TRUE(SameRect(*rectOf(), {10, 420, 50, 50}));
  // Asked again once the program has been back to its queue after the other application moved
  // it: the new place, although the events about it have not been handed out yet.
  XMoveResizeWindow(other_, other, 30, 40, 60, 70);
  XSync(other_, False);
  backToTheQueue();
  ASSERT_TRUE(rectOf());
  EXPECT_TRUE(SameRect(*rectOf(), {30, 370, 60, 70}));
  XUnmapWindow(other_, other);
  XSync(other_, False);
  backToTheQueue();
  for (const StackEntry& e : host_->stacking()) {
    if (!e.ours && e.foreign == other) {
      EXPECT_FALSE(e.visible);
    }
  }
}

TEST_F(X11HostTest, MonitorsAreListedPrimaryFirstAndFollowed) {
  openHost();
  ASSERT_EQ(host_->monitors().size(), 1u);
  EXPECT_TRUE(SameRect(host_->monitors()[0], {0, 0, kScreenWidth, kScreenHeight})) << "the screen's own monitor";

  // Another client splits the screen: a left monitor that takes the screen's output, and a
  // shorter one on the right, bottom-aligned, declared second but the primary.
  const Window root = DefaultRootWindow(other_);
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(other_, root);
  ASSERT_TRUE(resources && resources->noutput > 0);
  auto setMonitor = [&](const char* name, bool primary, int x, int y, int width, int height, bool output) {
    XRRMonitorInfo* monitor = XRRAllocateMonitor(other_, output ? 1 : 0);
    monitor->name = XInternAtom(other_, name, False);
    monitor->primary = primary;
    monitor->x = x;
    monitor->y = y;
    monitor->width = width;
    monitor->height = height;
    monitor->mwidth = width / 4;
    monitor->mheight = height / 4;
    if (output) monitor->outputs[0] = resources->outputs[0];
    XRRSetMonitor(other_, root, monitor);
    XRRFreeMonitors(monitor);
    XSync(other_, False);
  };
  setMonitor("left", false, 0, 0, 400, 480, true);
  setMonitor("right", true, 400, 80, 240, 400, false);
  XRRFreeScreenResources(resources);
  ASSERT_TRUE(waitFor(EventKind::MonitorsChanged));
  settle();
  std::vector<Rect> monitors = host_->monitors();
  ASSERT_EQ(monitors.size(), 2u);
  EXPECT_TRUE(SameRect(monitors[0], {400, 0, 240, 400})) << "the primary first, in the layer's coordinates";
  EXPECT_TRUE(SameRect(monitors[1], {0, 0, 400, 480}));

  // The right monitor goes.
  XRRDeleteMonitor(other_, root, XInternAtom(other_, "right", False));
  XSync(other_, False);
  ASSERT_TRUE(waitFor(EventKind::MonitorsChanged));
  monitors = host_->monitors();
  ASSERT_EQ(monitors.size(), 1u);
  EXPECT_TRUE(SameRect(monitors[0], {0, 0, 400, 480}));
}

TEST_F(X11HostTest, DestroyOfAWatchedWindowIsReportedOnce) {
  openHost();
  const Window other = foreignWindow(10, 10, 50, 50);
  host_->watchDestroy(other, true);
  XDestroyWindow(other_, other);
  XSync(other_, False);
  const auto destroyed = waitFor(EventKind::ForeignDestroyed);
  ASSERT_TRUE(destroyed);
  EXPECT_EQ(destroyed->foreign, other);
  EXPECT_TRUE(SameRect(destroyed->rect, {10, 420, 50, 50})) << "where it was last seen";
  for (const Event& e : settle()) EXPECT_NE(e.kind, EventKind::ForeignDestroyed) << "reported twice";

  // Watching a window that is already gone reports it at once, and nothing fails.
  host_->watchDestroy(other, true);
  const auto gone = waitFor(EventKind::ForeignDestroyed);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->foreign, other);
  for (const StackEntry& e : host_->stacking()) EXPECT_FALSE(!e.ours && e.foreign == other);
}

TEST_F(X11HostTest, WindowsVanishingDuringQueriesAreSkipped) {
  openHost();
  const SurfaceId s = shownSurface({0, 0, 20, 20});
  // Another process makes and destroys windows as fast as it can while we look.
  const pid_t churn = fork();
  if (churn == 0) {
    Display* d = XOpenDisplay(server_->name().c_str());
    if (!d) _exit(1);
    for (int i = 0; i < 400; ++i) {
      const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), i % 600, i % 400, 30, 30, 0, 0, 0);
      XMapWindow(d, w);
      if (i % 2) XDestroyWindow(d, w);
      XFlush(d);
    }
    XCloseDisplay(d);
    _exit(0);
  }
  int status = 0;
  std::vector<std::uint32_t> out(100);
  do {
    bool foundOurs = false;
    for (const StackEntry& e : host_->stacking()) {
      if (!e.ours) host_->watchDestroy(e.foreign, true);
      foundOurs = foundOurs || (e.ours && e.surface == s);
    }
    EXPECT_TRUE(foundOurs);
    host_->readScreen({0, 0, 10, 10}, {out.data(), 10, 10, 40});
    Event event;
    while (host_->nextEvent(event, 0)) {
    }
  } while (waitpid(churn, &status, WNOHANG) == 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Another application shows windows over the place and takes each away a moment later while the
// place is read again and again. One that came and went within a read is in the copy though
// neither look at the stacking saw it: such a copy is not kept. Every copy kept shows only
// windows that the stacking order read right after it names, so that the program can watch them.
TEST_F(X11HostTest, ACopyKeptShowsOnlyWindowsTheStackingNamesAfterIt) {
  openHost();
  const Rect place{100, 100, 40, 30};
  const pid_t churn = fork();
  if (churn == 0) {
    Display* d = XOpenDisplay(server_->name().c_str());
    if (!d) _exit(1);
    for (int i = 0; i < 1500; ++i) {
      const Window w =
          XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, kScreenWidth, kScreenHeight, 0, 0, 0xFF00FF);
      XMapWindow(d, w);
      XSync(d, False);
      usleep(i % 7 * 50);
      XDestroyWindow(d, w);
      XSync(d, False);
    }
    XCloseDisplay(d);
    _exit(0);
  }
  std::vector<std::uint32_t> out(static_cast<size_t>(place.cx * place.cy));
  int kept = 0;
  int unnamed = 0;
  int status = 0;
  do {
    if (host_->readScreen(place, {out.data(), place.cx, place.cy, place.cx * 4})) {
      ++kept;
      const bool shown = std::find(out.begin(), out.end(), 0xFFFF00FFu) != out.end();
      const std::vector<StackEntry> stacking = host_->stacking();
      const bool named = std::any_of(stacking.begin(), stacking.end(), [](const StackEntry& e) { return !e.ours; });
      if (shown && !named) ++unnamed;
    }
    Event event;
    while (host_->nextEvent(event, 0)) {
    }
  } while (waitpid(churn, &status, WNOHANG) == 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_GT(kept, 0);
  EXPECT_EQ(unnamed, 0) << "of " << kept << " copies kept";
}

// ---- Pointer, buttons and input.

// The shape of a window as X holds it: its rectangles, each as "x,y wxh" (X coordinates).
std::vector<std::string> ShapeOf(Display* display, Window window, int kind) {
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(display, window, kind, &count, &ordering);
  std::vector<std::string> shape;
  for (int i = 0; i < count; ++i) {
    shape.push_back(std::to_string(rects[i].x) + "," + std::to_string(rects[i].y) + " " + std::to_string(rects[i].width) +
                    "x" + std::to_string(rects[i].height));
  }
  if (rects) XFree(rects);
  std::sort(shape.begin(), shape.end());
  return shape;
}

// A surface outside the task bar cut to an outline under a window manager: only the outline shows
// and it keeps it through a hide (shaped to nothing) and a show; given back, the surface shows
// whole. Its input shape stays the whole window.
TEST_F(X11HostTest, WithOpenboxAnOutlineIsTheBoundingShapeThroughAHideAndAShow) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  ASSERT_TRUE(host_->canOutline());
  const SurfaceId s = host_->createSurface({100, 50, 40, 30});
  host_->setTaskbarEntry(s, false, "");
  host_->setFocusOnShow(s, false);
  host_->setVisible(s, true);
  settle();
  const PixelBuffer b = host_->pixels(s);
  Fill(b, 0, 0, 40, 30, 0xFFFFFFFF);
  // Layer coordinates: a 10 x 5 block at the bottom left, a 20 x 10 one at the top right.
  host_->setOutline(s, {{0, 0, 10, 5}, {20, 20, 20, 10}});
  host_->present(s, {0, 0, 40, 30});
  backToTheQueue();
  const Window w = ourWindow();
  const std::vector<std::string> outline{"0,25 10x5", "20,0 20x10"};
  EXPECT_EQ(ShapeOf(other_, w, ShapeBounding), outline);
  EXPECT_EQ(ShapeOf(other_, w, ShapeInput), std::vector<std::string>{"0,0 40x30"});
  int x = 0, y = 0;
  Window child = None;
  XTranslateCoordinates(other_, w, DefaultRootWindow(other_), 0, 0, &x, &y, &child);
  EXPECT_EQ(screenPixel(x + 2, y + 27), 0xFFFFFFu) << "within the outline";
  EXPECT_EQ(screenPixel(x + 30, y + 5), 0xFFFFFFu) << "within the outline";
  EXPECT_NE(screenPixel(x + 5, y + 10), 0xFFFFFFu) << "outside the outline";

  host_->setVisible(s, false);
  backToTheQueue();
  EXPECT_EQ(ShapeOf(other_, w, ShapeBounding), std::vector<std::string>{"-1,-1 1x1"}) << "hidden: shaped to nothing";
  host_->setVisible(s, true);
  host_->present(s, {0, 0, 40, 30});
  backToTheQueue();
  EXPECT_EQ(ShapeOf(other_, w, ShapeBounding), outline) << "shown again";
  EXPECT_EQ(ShapeOf(other_, w, ShapeInput), std::vector<std::string>{"0,0 40x30"});

  host_->setOutline(s, {});
  // What the whole shape uncovers is put back from the pels once the server tells of it.
  serverCaughtUp();
  backToTheQueue();
  EXPECT_EQ(ShapeOf(other_, w, ShapeBounding), std::vector<std::string>{"0,0 40x30"});
  EXPECT_EQ(screenPixel(x + 5, y + 10), 0xFFFFFFu) << "whole again";
}

// The pointer beside an outline is the window's own: the server gives none outside the bounding
// shape, and an input-only stand-in of the window's rectangle lies directly below it (below its
// frame) while it is cut and shown. Without and with a window manager.
class X11OutlineInputTest : public X11HostTest, public testing::WithParamInterface<bool> {
 protected:
  // The root's children from the bottom up.
  std::vector<Window> rootChildren() {
    Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    XSync(other_, False);
    if (!XQueryTree(other_, DefaultRootWindow(other_), &root, &parent, &children, &count)) return {};
    std::vector<Window> order(children, children + count);
    if (children) XFree(children);
    return order;
  }
  // The child of the root that holds the window.
  Window topLevelOf(Window w) {
    for (Window parent = parentOf(w); parent != None && parent != DefaultRootWindow(other_); parent = parentOf(w))
      w = parent;
    return w;
  }
  // What lies at the window's rectangle (X coordinates) to take the pointer there, as another
  // client sees it: "none", "directly below" when one mapped input-only override-redirect child
  // of the root of that rectangle lies directly below the window's top level, else what there is.
  std::string standIn(const XRect& r, Window ours) {
    const std::vector<Window> order = rootChildren();
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < order.size(); ++i) {
      XWindowAttributes a{};
      if (XGetWindowAttributes(other_, order[i], &a) && a.c_class == InputOnly && a.override_redirect &&
          a.map_state == IsViewable && a.x == r.x && a.y == r.y && a.width == r.width && a.height == r.height)
        found.push_back(i);
    }
    if (found.empty()) return "none";
    const auto top = std::find(order.begin(), order.end(), topLevelOf(ours)) - order.begin();
    if (found.size() == 1 && static_cast<std::ptrdiff_t>(found[0]) == top - 1) return "directly below";
    return std::to_string(found.size()) + " stand-ins, the first at " + std::to_string(found[0]) +
           " of the stacking, the window at " + std::to_string(top);
  }
  // Where the window is on the screen (X coordinates).
  XRect placeOf(Window w) {
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(other_, w, DefaultRootWindow(other_), 0, 0, &x, &y, &child);
    XWindowAttributes a{};
    XGetWindowAttributes(other_, w, &a);
    return {x, y, a.width, a.height};
  }
  // A click of button 1 at an X position, as the user's device makes it.
  void click(int x, int y) {
    XTestFakeMotionEvent(other_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(other_, 1, True, CurrentTime);
    XTestFakeButtonEvent(other_, 1, False, CurrentTime);
    XSync(other_, False);
  }
};

TEST_P(X11OutlineInputTest, AClickBesideTheOutlineIsTheWindowsAndItsStandInFollowsIt) {
  if (GetParam()) startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const SurfaceId s = host_->createSurface({100, 50, 60, 40});
  host_->setTaskbarEntry(s, false, "");
  host_->setFocusOnShow(s, false);
  host_->setVisible(s, true);
  settle();
  const Window w = ourWindow();
  ASSERT_NE(w, None);
  // A 20 x 20 block in the middle: what lies 3 pels in from the window's corner is margin.
  const std::vector<Rect> outline{{20, 10, 20, 20}};
  auto present = [&] {
    const PixelBuffer b = host_->pixels(s);
    Fill(b, 0, 0, b.width, b.height, 0xFFFFFFFF);
    host_->present(s, {0, 0, b.width, b.height});
  };
  Window over = None;
  struct Step {
    const char* name;
    std::function<void()> act;
    const char* standIn;
    bool clicked;  // a click on the margin is told as the surface's
  } steps[] = {
      {"cut to its outline",
       [&] {
         host_->setOutline(s, outline);
         present();
       },
       "directly below", true},
      {"moved and sized",
       [&] {
         host_->setRect(s, {200, 100, 80, 50});
         host_->setOutline(s, outline);
         present();
       },
       "directly below", true},
      {"covered by another window, then raised",
       [&] {
         const XRect r = placeOf(w);
         over = XCreateSimpleWindow(other_, DefaultRootWindow(other_), r.x - 10, r.y - 10, r.width + 20,
                                    r.height + 20, 0, 0, 0x808080);
         // Where it asks to be: a window manager places it there, over ours.
         XSizeHints hints{};
         hints.flags = USPosition | USSize;
         XSetWMNormalHints(other_, over, &hints);
         XMapWindow(other_, over);
         settle();
         host_->raise(s);
       },
       "directly below", true},
      {"hidden", [&] { host_->setVisible(s, false); }, "none", false},
      {"shown again",
       [&] {
         host_->setVisible(s, true);
         present();
       },
       "directly below", true},
      {"given back whole", [&] { host_->setOutline(s, {}); }, "none", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    settle();
    const XRect r = placeOf(w);
    EXPECT_EQ(standIn(r, w), step.standIn);
    if (!step.clicked) continue;
    click(r.x + 3, r.y + 3);
    const auto down = waitFor([&](const Event& e) { return e.kind == EventKind::ButtonDown; });
    ASSERT_TRUE(down) << "no press told";
    EXPECT_EQ(down->surface, s);
    EXPECT_EQ(down->button, 1u);
    EXPECT_EQ(down->point.x, r.x + 3);
    EXPECT_EQ(down->point.y, kScreenHeight - 1 - (r.y + 3));
    EXPECT_TRUE(waitFor(EventKind::ButtonUp));
  }
  if (over != None) XDestroyWindow(other_, over);
}

INSTANTIATE_TEST_SUITE_P(WindowManager, X11OutlineInputTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Openbox" : "None"; });

TEST_F(X11HostTest, PointerIsReportedFromTheBottomLeft) {
  openHost();
  struct Case {
    int xx, xy;  // X: from the top-left
    POINTL expected;
  } cases[] = {{10, 20, {10, 459}}, {0, 0, {0, 479}}, {639, 479, {639, 0}}};
  for (const Case& c : cases) {
    XWarpPointer(other_, None, DefaultRootWindow(other_), 0, 0, 0, 0, c.xx, c.xy);
    XSync(other_, False);
    backToTheQueue();
    const POINTL p = host_->pointer();
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
  }
  EXPECT_EQ(host_->buttons(), 0u);
}

// Motion anywhere on the screen, as a device makes it (XTest), is told while it is watched, without
// the pointer being taken from anyone; a warp moves no device and is not motion of the user.
TEST_F(X11HostTest, PointerMotionIsToldOnlyWhileWatched) {
  openHost();
  auto move = [&](int x, int y) {
    XTestFakeMotionEvent(other_, -1, x, y, CurrentTime);
    XSync(other_, False);
  };
  auto told = [&] {
    const std::vector<Event> events = settle();
    return std::count_if(events.begin(), events.end(), [](const Event& e) { return e.kind == EventKind::PointerMoved; });
  };
  move(10, 10);
  EXPECT_EQ(told(), 0) << "not watched";

  host_->watchPointerMotion(true);
  move(200, 100);
  EXPECT_TRUE(waitFor(EventKind::PointerMoved));
  EXPECT_EQ(host_->pointer().x, 200);
  // Nothing holds the pointer: another client can still take it.
  EXPECT_EQ(XGrabPointer(other_, DefaultRootWindow(other_), False, 0, GrabModeAsync, GrabModeAsync, None, None,
                         CurrentTime),
            GrabSuccess);
  XUngrabPointer(other_, CurrentTime);
  move(300, 300);
  move(310, 300);
  EXPECT_GE(told(), 1);

  host_->watchPointerMotion(false);
  move(20, 20);
  EXPECT_EQ(told(), 0) << "no longer watched";
}

// Xvfb shows its screen in one mode; a monitor's rate is that mode's, or 0 where the mode tells of
// no timing.
TEST_F(X11HostTest, RefreshRateIsTheModesOrUnknown) {
  openHost();
  const double hz = host_->refreshRate(host_->monitors()[0]);
  EXPECT_TRUE(hz == 0 || (hz >= 1 && hz <= 1000)) << hz;
  EXPECT_EQ(host_->refreshRate({5000, 5000, 10, 10}), 0) << "no monitor there";
}

TEST(X11RefreshRates, AModesRateComesFromItsTimings) {
  struct Case {
    const char* name;
    unsigned long dotClock;
    unsigned hTotal, vTotal;
    unsigned long flags;
    double hz;
  } cases[] = {
      {"1080p at 60", 148500000, 2200, 1125, 0, 60.0},
      {"1440p at 144", 592000000, 2720, 1510, 0, 144.0},  // a reduced-blanking mode, 144.1 Hz
      {"interlaced 1080i", 74250000, 2200, 1125, RR_Interlace, 60.0},
      {"double-scan 320x240", 12587500, 400, 262, RR_DoubleScan, 60.0},
      {"no timings (Xvfb)", 0, 0, 0, 0, 0.0},
      {"a clock without totals", 25000000, 0, 525, 0, 0.0},
  };
  for (const Case& c : cases) {
    XRRModeInfo mode{};
    mode.dotClock = c.dotClock;
    mode.hTotal = c.hTotal;
    mode.vTotal = c.vTotal;
    mode.modeFlags = c.flags;
    EXPECT_NEAR(ModeRate(mode), c.hz, 0.2) << c.name;
  }
}

TEST_F(X11HostTest, WindowManagerCloseRequestAndWindowProperties) {
  openHost();
  const SurfaceId s = shownSurface({100, 100, 30, 30});
  const Window w = ourWindow();
  ASSERT_NE(w, None);
  const auto motif = longs(w, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  EXPECT_EQ(motif[0] & 2, 2u);
  EXPECT_EQ(motif[2], 0u) << "decorations";
  EXPECT_EQ(longs(w, "_NET_WM_PID"), std::vector<unsigned long>{static_cast<unsigned long>(getpid())});
  const Atom deleteWindow = XInternAtom(other_, "WM_DELETE_WINDOW", False);
  const auto protocols = longs(w, "WM_PROTOCOLS");
  EXPECT_NE(std::find(protocols.begin(), protocols.end(), deleteWindow), protocols.end());

  host_->setTitle(s, "Glinter");
  host_->setTaskbarEntry(s, false, "Glinter");
  serverCaughtUp();
  host_->setVisible(s, false);
  host_->setVisible(s, true);  // unmanaged: the state property is ours to write
  serverCaughtUp();
  const auto state = longs(w, "_NET_WM_STATE");
  EXPECT_NE(std::find(state.begin(), state.end(), XInternAtom(other_, "_NET_WM_STATE_SKIP_TASKBAR", False)),
            state.end());

  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = w;
  message.xclient.message_type = XInternAtom(other_, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(deleteWindow);
  XSendEvent(other_, w, False, NoEventMask, &message);
  XSync(other_, False);
  const auto close = waitFor(EventKind::CloseRequested);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->surface, s);
}

TEST_F(X11HostTest, TaskBarActivationOfAHiddenWindowIsReported) {
  openHost();
  const SurfaceId s = shownSurface({100, 100, 30, 30});
  const Window w = ourWindow();
  host_->setVisible(s, false);
  settle();
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = w;
  message.xclient.message_type = XInternAtom(other_, "_NET_ACTIVE_WINDOW", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = 2;  // from a pager or task bar
  XSendEvent(other_, DefaultRootWindow(other_), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
  XSync(other_, False);
  const auto activated = waitFor(EventKind::Activated);
  ASSERT_TRUE(activated);
  EXPECT_EQ(activated->surface, s);
}

TEST_F(X11HostTest, InteractiveMoveNeedsAWindowManager) {
  openHost();
  const SurfaceId s = shownSurface({100, 100, 30, 30});
  EXPECT_FALSE(host_->beginInteractiveMove(s, platform::host::kAllEdges, {110, 110}, 1));
}

TEST_F(X11HostTest, WithOpenboxADialogIsTransientForItsOwnerAndOffTheTaskBar) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const SurfaceId owner = host_->createSurface({100, 100, 200, 150});
  host_->setTitle(owner, "Owner");
  host_->setVisible(owner, true);
  const SurfaceId dialog = host_->createSurface({150, 150, 120, 80});
  host_->setTitle(dialog, "Dialog");
  host_->setDialogOwner(dialog, owner);
  host_->setVisible(dialog, true);
  settle();
  serverCaughtUp();
  const Window d = ourWindow("Dialog");
  ASSERT_NE(d, None);
  Window transientFor = None;
  ASSERT_TRUE(XGetTransientForHint(other_, d, &transientFor));
  EXPECT_EQ(transientFor, ourWindow("Owner"));
  EXPECT_EQ(longs(d, "_NET_WM_WINDOW_TYPE"),
            std::vector<unsigned long>{XInternAtom(other_, "_NET_WM_WINDOW_TYPE_DIALOG", False)});
  const auto state = longs(d, "_NET_WM_STATE");  // as the window manager keeps it
  for (const char* skip : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    EXPECT_NE(std::find(state.begin(), state.end(), XInternAtom(other_, skip, False)), state.end()) << skip;
  }
}

TEST_F(X11HostTest, WithOpenboxAPopUpIsLeftAloneByTheWindowManagerIsTopmostAndHoldsThePointer) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const SurfaceId frame = host_->createSurface({100, 100, 200, 150});
  host_->setTitle(frame, "Frame");
  host_->setVisible(frame, true);
  const SurfaceId popup = host_->createSurface({120, 60, 100, 120});
  host_->setTitle(popup, "Popup");
  host_->setPopup(popup, true);
  host_->setVisible(popup, true);
  host_->raise(popup);
  settle();
  serverCaughtUp();
  const Window p = ourWindow("Popup");
  ASSERT_NE(p, None);
  XWindowAttributes attributes{};
  ASSERT_TRUE(XGetWindowAttributes(other_, p, &attributes));
  EXPECT_TRUE(attributes.override_redirect);
  EXPECT_EQ(attributes.map_state, IsViewable);
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  ASSERT_TRUE(XQueryTree(other_, p, &root, &parent, &children, &count));
  if (children) XFree(children);
  EXPECT_EQ(parent, root) << "the window manager took the pop-up in";
  const auto clients = longs(DefaultRootWindow(other_), "_NET_CLIENT_LIST");
  EXPECT_EQ(std::find(clients.begin(), clients.end(), p), clients.end());
  EXPECT_NE(std::find(clients.begin(), clients.end(), ourWindow("Frame")), clients.end()) << "the frame is listed";
  const auto stacking = host_->stacking();
  ASSERT_FALSE(stacking.empty());
  EXPECT_EQ(stacking.back().surface, popup) << "the pop-up is not the topmost window";
  EXPECT_TRUE(stacking.back().visible);
  EXPECT_TRUE(std::any_of(stacking.begin(), stacking.end(), [&](const StackEntry& e) { return e.surface == frame; }));

  // While it holds the pointer no other client can take it.
  ASSERT_TRUE(host_->grabPointer(popup));
  auto otherGrab = [&] {
    const int result = XGrabPointer(other_, DefaultRootWindow(other_), False, ButtonPressMask, GrabModeAsync,
                                    GrabModeAsync, None, None, CurrentTime);
    if (result == GrabSuccess) XUngrabPointer(other_, CurrentTime);
    XSync(other_, False);
    return result;
  };
  EXPECT_EQ(otherGrab(), AlreadyGrabbed);
  host_->releasePointer();
  serverCaughtUp();
  EXPECT_EQ(otherGrab(), GrabSuccess);
}

TEST_F(X11HostTest, WithOpenboxMovesSizesAndMinimizesAreReported) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const SurfaceId s = host_->createSurface({100, 100, 60, 40});
  host_->setVisible(s, true);
  // While the window manager takes the window in, it may pass through other places; what is
  // reported last is where it ends up (where we asked).
  const auto events = settle();
  std::optional<Rect> lastConfigured;
  for (const Event& e : events) {
    if (e.kind == EventKind::Configured) lastConfigured = e.rect;
  }
  if (lastConfigured) {
    EXPECT_TRUE(SameRect(*lastConfigured, {100, 100, 60, 40}));
  }
  const Window w = ourWindow();
  ASSERT_NE(w, None);

  // Another client (a pager, say) moves our window: the window manager does it.
  XMoveResizeWindow(other_, w, 200, 150, 80, 50);
  XSync(other_, False);
  const auto configured = waitFor([&](const Event& e) {
    return e.kind == EventKind::Configured && SameRect(e.rect, {200, kScreenHeight - 150 - 50, 80, 50});
  });
  EXPECT_TRUE(configured) << "no Configured with the new rectangle";
  // The pixels are the window's new size, for the layer draws the whole window at that size.
  EXPECT_EQ(host_->pixels(s).width, 80);
  EXPECT_EQ(host_->pixels(s).height, 50);

  host_->setMinimized(s, true);
  EXPECT_TRUE(waitFor(EventKind::Minimized));
  host_->setMinimized(s, false);
  EXPECT_TRUE(waitFor(EventKind::Restored));

  // Activation moves between our windows; each change is reported once.
  const SurfaceId second = shownSurface({300, 300, 30, 30});
  settle();
  host_->activate(s);
  EXPECT_TRUE(waitFor([&](const Event& e) { return e.kind == EventKind::Activated && e.surface == s; }));
  settle();
  host_->activate(second);
  const auto after = settle();
  auto count = [&](EventKind kind, SurfaceId id) {
    return std::count_if(after.begin(), after.end(), [&](const Event& e) { return e.kind == kind && e.surface == id; });
  };
  EXPECT_EQ(count(EventKind::Deactivated, s), 1);
  EXPECT_EQ(count(EventKind::Activated, second), 1);

  host_->setTaskbarEntry(s, false, "Glinter");
  const Atom skip = XInternAtom(other_, "_NET_WM_STATE_SKIP_TASKBAR", False);
  bool skipped = false;
  for (int i = 0; i < 50 && !skipped; ++i) {
    settle();
    const auto state = longs(w, "_NET_WM_STATE");
    skipped = std::find(state.begin(), state.end(), skip) != state.end();
  }
  EXPECT_TRUE(skipped);

  EXPECT_TRUE(host_->beginInteractiveMove(s, platform::host::kAllEdges, {210, 300}, 1));
  // Let the window manager drop the move again, as a release of the button would.
  XEvent cancel{};
  cancel.xclient.type = ClientMessage;
  cancel.xclient.window = w;
  cancel.xclient.message_type = XInternAtom(other_, "_NET_WM_MOVERESIZE", False);
  cancel.xclient.format = 32;
  cancel.xclient.data.l[2] = 11;
  XSendEvent(other_, DefaultRootWindow(other_), False, SubstructureRedirectMask | SubstructureNotifyMask, &cancel);
  XSync(other_, False);
}

// The program's frame hidden with only its client on the desktop: the frame keeps its task-bar
// entry, the client is none and does not take the keyboard, and picking the entry is reported
// once; a window the program keeps hidden goes back to the task bar.
TEST_F(X11HostTest, WithOpenboxAHiddenListedWindowStaysInTheTaskBar) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const Window theirs = foreignWindow(400, 0, 100, 100);
  const SurfaceId frame = host_->createSurface({100, 100, 60, 40});
  host_->setTitle(frame, "Glinter");
  host_->setTaskbarEntry(frame, true, "Glinter");
  host_->setVisible(frame, true);
  const SurfaceId eyes = host_->createSurface({110, 100, 40, 30});
  host_->setTitle(eyes, "eyes");
  host_->setTaskbarEntry(eyes, false, "");
  host_->setFocusOnShow(eyes, false);
  host_->setKeepAbove(eyes, true);
  settle();
  const Window frameWindow = ourWindow("Glinter");
  ASSERT_NE(frameWindow, None);
  auto has = [&](Window w, const char* property, const char* atom) {
    const auto items = longs(w, property);
    return std::find(items.begin(), items.end(), XInternAtom(other_, atom, False)) != items.end();
  };
  auto iconic = [&] {
    const auto state = longs(frameWindow, "WM_STATE");
    return !state.empty() && state[0] == IconicState;
  };
  auto activeWindow = [&] {
    const auto active = longs(DefaultRootWindow(other_), "_NET_ACTIVE_WINDOW");
    return active.empty() ? None : active[0];
  };

  // The user works in another application while the frame goes and the eyes come.
  XSetInputFocus(other_, theirs, RevertToPointerRoot, CurrentTime);
  host_->setVisible(frame, false);
  host_->setVisible(eyes, true);
  host_->raise(eyes);
  const auto hidden = settle();
  for (const Event& e : hidden) EXPECT_NE(e.kind, EventKind::Minimized) << "hiding is no minimizing";
  EXPECT_TRUE(iconic());
  const auto clients = longs(DefaultRootWindow(other_), "_NET_CLIENT_LIST");
  EXPECT_NE(std::find(clients.begin(), clients.end(), frameWindow), clients.end()) << "the entry went";
  const Window eyesWindow = ourWindow("eyes");
  ASSERT_NE(eyesWindow, None);
  EXPECT_TRUE(has(eyesWindow, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(has(eyesWindow, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
  EXPECT_NE(activeWindow(), eyesWindow) << "showing the eyes took the focus";
  EXPECT_EQ(activeWindow(), theirs);

  // A pager picks the entry, and the program answers by showing the frame: one activation.
  pick(frameWindow);
  const auto picked = waitFor(EventKind::Activated);
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->surface, frame);
  host_->setVisible(frame, true);
  host_->setKeepAbove(eyes, false);
  const auto shown = settle();
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const Event& e) { return e.kind == EventKind::Activated; }),
            0);
  EXPECT_FALSE(iconic());
  EXPECT_FALSE(has(eyesWindow, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));

  // Picked while the program keeps it hidden, it goes back to the task bar.
  host_->setVisible(frame, false);
  settle();
  pick(frameWindow);
  EXPECT_TRUE(waitFor([&](const Event& e) { return e.kind == EventKind::Activated && e.surface == frame; }));
  bool backInTheTaskBar = false;
  for (int i = 0; i < 20 && !backInTheTaskBar; ++i) {
    settle();
    backInTheTaskBar = iconic();
  }
  EXPECT_TRUE(backInTheTaskBar);
}

// ---- The end of a session from outside.

class X11SignalTest : public X11HostTest, public testing::WithParamInterface<int> {};

TEST_P(X11SignalTest, SignalBecomesQuit) {
  openHost();
  std::raise(GetParam());
  Event event;
  ASSERT_TRUE(host_->nextEvent(event, 1000));
  EXPECT_EQ(event.kind, EventKind::Quit);
  EXPECT_EQ(event.reason, GetParam() == SIGTERM ? "SIGTERM" : GetParam() == SIGHUP ? "SIGHUP" : "SIGINT");
  EXPECT_FALSE(event.displayLost) << "a signal is no lost display";
}

INSTANTIATE_TEST_SUITE_P(Signals, X11SignalTest, testing::Values(SIGTERM, SIGHUP, SIGINT));

// The loop reads the pipe only after a signal came; two that came together are both told.
TEST_F(X11HostTest, TwoSignalsAreBothTold) {
  openHost();
  std::raise(SIGHUP);
  std::raise(SIGTERM);
  Event first;
  Event second;
  ASSERT_TRUE(host_->nextEvent(first, 1000));
  ASSERT_TRUE(host_->nextEvent(second, 1000));
  EXPECT_EQ(first.reason, "SIGHUP");
  EXPECT_EQ(second.reason, "SIGTERM");
  Event none;
  EXPECT_FALSE(host_->nextEvent(none, 100) && none.kind == EventKind::Quit) << "no third";
}

// The loss is met first by the event loop or in the middle of any other call.
class X11LostDisplayTest : public X11HostTest, public testing::WithParamInterface<const char*> {};

TEST_P(X11LostDisplayTest, LosingTheDisplayBecomesQuitAndLeavesAQuietHost) {
  openHost();
  const SurfaceId s = shownSurface({10, 10, 20, 20});
  XCloseDisplay(other_);
  other_ = nullptr;
  server_->kill();
  const std::string first = GetParam();
  std::vector<std::uint32_t> out(100);
  if (first == "stacking") {
    EXPECT_TRUE(host_->stacking().empty());
  } else if (first == "present") {
    host_->present(s, {0, 0, 20, 20});
  } else if (first == "readScreen") {
    EXPECT_FALSE(host_->readScreen({0, 0, 10, 10}, {out.data(), 10, 10, 40}));
  }
  Event event;
  ASSERT_TRUE(host_->nextEvent(event, 5000));
  EXPECT_EQ(event.kind, EventKind::Quit);
  EXPECT_EQ(event.reason, "lost the X display");
  EXPECT_TRUE(event.displayLost);

  // Whatever the program does while it saves and ends, nothing fails.
  const POINTL before = host_->pointer();
  EXPECT_EQ(host_->pointer().x, before.x);
  EXPECT_TRUE(host_->stacking().empty());
  EXPECT_FALSE(host_->readScreen({0, 0, 10, 10}, {out.data(), 10, 10, 40}));
  host_->present(s, {0, 0, 20, 20});
  host_->setRect(s, {0, 0, 30, 30});
  host_->raise(s);
  host_->watchDestroy(12345, true);
  EXPECT_FALSE(host_->beginInteractiveMove(s, platform::host::kAllEdges, {0, 0}, 1));
  EXPECT_EQ(host_->createSurface({0, 0, 5, 5}), 0u);
  host_->destroySurface(s);
  EXPECT_FALSE(host_->nextEvent(event, 0)) << "Quit is reported once";
}

INSTANTIATE_TEST_SUITE_P(FirstCall, X11LostDisplayTest,
                         testing::Values("nextEvent", "stacking", "present", "readScreen"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(X11HostTest, OpenDesktopInstallsTheHostForTheWindowSystem) {
  std::string error;
  const DESKTOPHOST hosts[] = {X11Desktop()};
  ASSERT_TRUE(WinOpenDesktop(hosts, &error)) << error;
  const HAB hab = WinInitialize(0);
  ASSERT_NE(hab, NULLHANDLE);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), kScreenWidth);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), kScreenHeight);
  EXPECT_FALSE(WinOpenDesktop(hosts, &error)) << "replaced the host of a running window system";
  EXPECT_FALSE(error.empty());
  WinTerminate(hab);
}

// The scale the desktop publishes in the root window's resources, as xrdb -merge leaves it, is the
// window system's from its start: none at first, Xft.dpi 192 once it is there.
TEST_F(X11HostTest, TheDesktopsResourcesGiveTheScale) {
  openHost();
  EXPECT_EQ(host_->desktopDpi(), 96.0);
  host_.reset();

  setResources("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n");
  openHost();
  EXPECT_EQ(host_->desktopDpi(), 192.0);
  host_.reset();

  std::string error;
  const DESKTOPHOST hosts[] = {X11Desktop()};
  ASSERT_TRUE(WinOpenDesktop(hosts, &error)) << error;
  const HAB hab = WinInitialize(0);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_DESKTOPDPI), 192);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR), 44);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), kScreenWidth) << "the screen stays in pels";
  WinTerminate(hab);
}

// A new Xft.dpi written while the host runs is reported once as a change of scale; the database
// written again with the same resolution (another resource changed) is no change.
TEST_F(X11HostTest, ANewXftDpiWhileRunningIsAChangeOfScale) {
  openHost();
  setResources("Xft.dpi:\t192\n");
  ASSERT_TRUE(waitFor(EventKind::ScaleChanged)) << "no change of scale reported";
  EXPECT_EQ(host_->desktopDpi(), 192.0);

  setResources("Xft.antialias:\t1\nXft.dpi:\t192\n");
  setResources("Xft.dpi:\t96\n");
  // Both writes have reached the server: their notices come, then nothing more.
  int changes = 0;
  Event event;
  while (host_->nextEvent(event, 500)) changes += event.kind == EventKind::ScaleChanged;
  EXPECT_EQ(host_->desktopDpi(), 96.0);
  EXPECT_EQ(changes, 1) << "the same resolution written again is no change";
}

// Every size of the icon goes into _NET_WM_ICON, one after the other, each as width, height and
// its pels with straight (not premultiplied) alpha.
TEST_F(X11HostTest, TheIconIsOfferedAtEverySizeGiven) {
  openHost();
  const SurfaceId s = shownSurface({100, 100, 30, 30});
  std::uint32_t small[4] = {0xFF0000FF, 0x80400000, 0x00000000, 0xFFFFFFFF};
  std::vector<std::uint32_t> large(16, 0xFF00FF00);
  host_->setIcon(s, {PixelBuffer{small, 2, 2, 8}, PixelBuffer{large.data(), 4, 4, 16}});
  serverCaughtUp();
  // Xlib hands 32-bit items out sign-extended in longs.
  std::vector<unsigned long> items = longs(ourWindow(), "_NET_WM_ICON");
  for (unsigned long& item : items) item &= 0xFFFFFFFFu;
  ASSERT_EQ(items.size(), 2u + 4 + 2 + 16);
  EXPECT_EQ((std::vector<unsigned long>(items.begin(), items.begin() + 6)),
            (std::vector<unsigned long>{2, 2, 0xFF0000FF, 0x80800000, 0x00000000, 0xFFFFFFFF}));
  EXPECT_EQ(items[6], 4u);
  EXPECT_EQ(items[7], 4u);
  EXPECT_EQ(items[8], 0xFF00FF00u);
}

TEST(X11HostOpen, WithoutADisplayTheMessageSaysSo) {
  const char* saved = std::getenv("DISPLAY");
  const std::string previous = saved ? saved : "";
  unsetenv("DISPLAY");
  std::string error;
  EXPECT_EQ(OpenX11Host(&error), nullptr);
  EXPECT_NE(error.find("DISPLAY"), std::string::npos);
  error.clear();
  const DESKTOPHOST hosts[] = {X11Desktop()};
  EXPECT_FALSE(WinOpenDesktop(hosts, &error));
  EXPECT_NE(error.find("DISPLAY"), std::string::npos);
  setenv("DISPLAY", ":999", 1);
  EXPECT_EQ(OpenX11Host(&error), nullptr);
  EXPECT_NE(error.find(":999"), std::string::npos);
  if (saved)
    setenv("DISPLAY", previous.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

// ---- Keys.

TEST(X11KeyTranslation, KeysBecomeVirtualKeysOrCharacters) {
  using namespace platform::host;
  struct Case {
    KeySym symbol;
    unsigned state;
    Key key;
    char32_t ch;
    unsigned modifiers;
  } cases[] = {
      {XK_Tab, 0, Key::Tab, 0, 0},
      {XK_Tab, ShiftMask, Key::BackTab, 0, kShift},
      {XK_ISO_Left_Tab, ShiftMask, Key::BackTab, 0, kShift},
      {XK_Return, 0, Key::Newline, 0, 0},
      {XK_KP_Enter, 0, Key::Enter, 0, 0},
      {XK_Escape, 0, Key::Esc, 0, 0},
      {XK_space, 0, Key::Space, U' ', 0},
      {XK_Left, 0, Key::Left, 0, 0},
      {XK_Down, 0, Key::Down, 0, 0},
      {XK_Home, 0, Key::Home, 0, 0},
      {XK_End, 0, Key::End, 0, 0},
      {XK_F1, 0, Key::F1, 0, 0},
      {XK_F10, 0, Key::F10, 0, 0},
      {XK_Alt_L, Mod1Mask, Key::Alt, 0, kAlt},
      {XK_Control_R, 0, Key::Ctrl, 0, 0},
      {XK_Shift_L, 0, Key::Shift, 0, 0},
      {XK_a, Mod1Mask, Key::Character, U'a', kAlt},
      {XK_A, ShiftMask, Key::Character, U'A', kShift},
      {XK_c, ControlMask, Key::Character, U'c', kCtrl},
      {XK_udiaeresis, 0, Key::Character, U'\u00FC', 0},
      {0x010020AC, 0, Key::Character, U'\u20AC', 0},  // the euro sign as a Unicode key symbol
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "keysym 0x" << std::hex << c.symbol);
    const auto key = TranslateKey(c.symbol, c.state, false);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key, c.key);
    EXPECT_EQ(key->ch, c.ch);
    EXPECT_EQ(key->modifiers, c.modifiers);
  }
  EXPECT_FALSE(TranslateKey(XK_F11, 0, false)) << "a key without use";
  EXPECT_TRUE(TranslateKey(XK_Escape, 0, true)->up);
}

}  // namespace
// The hidden eyes, hidden for a moment to read what lies behind them and shown again: the window
// manager goes on managing them as they were, the read shows the window behind, and they come
// back with their next pels.
TEST_F(X11HostTest, WithOpenboxAWindowOutsideTheTaskBarHidesForAMomentWithoutBeingManagedAgain) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const Window theirs = foreignWindow(0, 0, 300, 300, 0xFF0000);
  settle();
  // Whatever the window manager made of it, this is what lies behind the eyes.
  const unsigned long behind = screenPixel(110, 160) & 0xFFFFFF;
  ASSERT_NE(behind, 0x0000FFu);
  const SurfaceId eyes = host_->createSurface({100, 300, 40, 30});  // X: (100, 150) on 480 rows
  host_->setTaskbarEntry(eyes, false, "");
  host_->setFocusOnShow(eyes, false);
  host_->setVisible(eyes, true);
  host_->raise(eyes);
  settle();
  const Window eyesWindow = ourWindow();
  ASSERT_NE(eyesWindow, None);
  PixelBuffer own = host_->pixels(eyes);
  for (int y = 0; y < own.height; ++y)
    for (int x = 0; x < own.width; ++x) own.data[y * own.stride / 4 + x] = 0xFF0000FF;
  host_->present(eyes, {0, 0, 40, 30});
  serverCaughtUp();
  ASSERT_EQ(screenPixel(110, 160) & 0xFFFFFF, 0x0000FFu);
  const auto clients = longs(DefaultRootWindow(other_), "_NET_CLIENT_LIST");

  host_->setVisible(eyes, false);
  const auto hidden = settle();
  for (const Event& e : hidden) EXPECT_NE(e.kind, EventKind::Exposed) << "a repaint was asked for";
  XWindowAttributes attributes{};
  ASSERT_TRUE(XGetWindowAttributes(other_, eyesWindow, &attributes));
  EXPECT_EQ(attributes.map_state, IsViewable) << "withdrawn: the window manager would take it in anew";
  EXPECT_EQ(longs(DefaultRootWindow(other_), "_NET_CLIENT_LIST"), clients);
  EXPECT_EQ(screenPixel(110, 160) & 0xFFFFFF, behind) << "the screen shows what lies behind";
  for (const StackEntry& e : host_->stacking()) {
    if (e.ours) {
      EXPECT_FALSE(e.visible) << "the stacking reports it as shown";
    }
  }

  // Shown again: until its next pels the screen still shows what lies behind, for the read.
  host_->setVisible(eyes, true);
  std::vector<std::uint32_t> read(40 * 30);
  ASSERT_TRUE(host_->readScreen({100, 300, 40, 30}, {read.data(), 40, 30, 160}));
  EXPECT_EQ(read[0] & 0xFFFFFF, behind);
  host_->present(eyes, {0, 0, 40, 30});
  const auto shown = settle();
  for (const Event& e : shown) EXPECT_NE(e.kind, EventKind::Exposed) << "a repaint was asked for";
  EXPECT_EQ(screenPixel(110, 160) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(longs(DefaultRootWindow(other_), "_NET_CLIENT_LIST"), clients);
  XDestroyWindow(other_, theirs);
}

// A window manager may raise the window it gives the keyboard to a moment after ours went (an
// auto-raise). Eyes just put on top stay there for a moment; a window merely raised over them, or
// given the keyboard after that moment, stays over them.
TEST_F(X11HostTest, WithOpenboxAWindowPutOnTopIsHeldThereAgainstTheNextActiveWindow) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  constexpr std::int64_t kHoldMs = 4000;
  openHost({.holdOnTopMs = kHoldMs});
  const Window first = foreignWindow(400, 300, 100, 100, 0x00FF00);
  const Window theirs = foreignWindow(100, 100, 200, 150, 0xFF0000);
  // Given the keyboard as by a pick in the task bar; openbox raises the window it activates.
  auto activate = [&](Window w) {
    pick(w);
    settle();
  };
  activate(theirs);
  const SurfaceId eyes = host_->createSurface({150, 250, 40, 30});
  host_->setTaskbarEntry(eyes, false, "");
  host_->setFocusOnShow(eyes, false);
  host_->setVisible(eyes, true);
  host_->raise(eyes);
  settle();
  auto eyesOnTop = [&] {
    const auto stack = host_->stacking();
    const auto ours = std::find_if(stack.begin(), stack.end(), [&](const StackEntry& e) { return e.ours && e.surface == eyes; });
    const auto other = std::find_if(stack.begin(), stack.end(), [&](const StackEntry& e) { return !e.ours && e.foreign == theirs; });
    EXPECT_NE(ours, stack.end());
    EXPECT_NE(other, stack.end());
    return ours > other;
  };
  ASSERT_TRUE(eyesOnTop());
  // Long after it was given the keyboard: the user's raise.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  XRaiseWindow(other_, theirs);
  XSync(other_, False);
  settle();
  EXPECT_FALSE(eyesOnTop()) << "a window that had the keyboard before was not let over the eyes";

  activate(first);
  host_->raise(eyes);
  settle();
  // The hold runs from the raise, or from the window manager's taking the window in.
  const auto heldSince = std::chrono::steady_clock::now();
  ASSERT_TRUE(eyesOnTop());
  activate(theirs);
  EXPECT_TRUE(eyesOnTop()) << "the window given the keyboard a moment later came over the eyes";

  std::this_thread::sleep_until(heldSince + std::chrono::milliseconds(kHoldMs + 100));
  activate(first);
  activate(theirs);
  EXPECT_FALSE(eyesOnTop()) << "kept on top for good";
  XDestroyWindow(other_, theirs);
  XDestroyWindow(other_, first);
}

// ---- A window manager that takes its time, or acts as it sees fit.

class X11WindowManagerTimingTest : public X11HostTest {
 protected:
  XWindowAttributes attributesOf(Window w) {
    serverCaughtUp();
    XWindowAttributes attributes{};
    XGetWindowAttributes(other_, w, &attributes);
    return attributes;
  }
  // The window's place on the screen in X coordinates and its size: "x y width height".
  std::string placeOf(Window w) {
    const XWindowAttributes a = attributesOf(w);
    Window child = None;
    int x = 0;
    int y = 0;
    XTranslateCoordinates(other_, w, DefaultRootWindow(other_), 0, 0, &x, &y, &child);
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(a.width) + " " + std::to_string(a.height);
  }
  bool iconic(Window w) {
    const auto state = longs(w, "WM_STATE");
    return !state.empty() && state[0] == IconicState;
  }
  bool listed(Window w) {
    const auto clients = longs(DefaultRootWindow(other_), "_NET_CLIENT_LIST");
    return std::find(clients.begin(), clients.end(), w) != clients.end();
  }
  // A window with a task-bar entry, not shown yet.
  SurfaceId listedSurface(const char* title) {
    const SurfaceId s = host_->createSurface({100, 200, 60, 40});
    host_->setTitle(s, title);
    host_->setTaskbarEntry(s, true, title);
    return s;
  }
  // A window with a task-bar entry, shown minimized as a start does.
  SurfaceId showMinimized() {
    const SurfaceId s = listedSurface("Glinter");
    host_->setMinimized(s, true);
    host_->setVisible(s, true);
    return s;
  }
  // A window with a task-bar entry shown and hidden again at once, as a start with it hidden does.
  SurfaceId hiddenWithEntry(const char* title) {
    const SurfaceId s = listedSurface(title);
    host_->setVisible(s, true);
    host_->setVisible(s, false);
    return s;
  }
  // A window outside the task bar, kept on top and never given the keyboard, shown.
  SurfaceId shownOnTop(const char* title) {
    const SurfaceId s = host_->createSurface({300, 200, 40, 30});
    host_->setTitle(s, title);
    host_->setTaskbarEntry(s, false, "");
    host_->setFocusOnShow(s, false);
    host_->setKeepAbove(s, true);
    host_->setVisible(s, true);
    return s;
  }
  bool hasState(Window w, const char* atom) {
    const auto items = longs(w, "_NET_WM_STATE");
    return std::find(items.begin(), items.end(), XInternAtom(other_, atom, False)) != items.end();
  }
  // The events until done() holds (for at most ten seconds) and the host has been quiet a moment.
  std::vector<Event> eventsUntil(const std::function<bool()>& done) {
    std::vector<Event> events;
    Event event;
    for (int i = 0; i < 100 && !done(); ++i) {
      XSync(other_, False);
      if (host_->nextEvent(event, 100)) events.push_back(event);
    }
    for (const Event& e : settle()) events.push_back(e);
    return events;
  }
  // The events of the next given milliseconds.
  std::vector<Event> eventsFor(int ms) {
    std::vector<Event> events;
    Event event;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
      if (host_->nextEvent(event, left)) events.push_back(event);
    }
    return events;
  }
  // Events until the window manager has been running again for a moment after a stop.
  std::vector<Event> afterAStopOf(int ms) {
    std::vector<Event> events = eventsFor(ms);
    wm_->signal(SIGCONT);
    for (const Event& e : settle()) events.push_back(e);
    return events;
  }
};

// The program makes its window (with no size yet), places it and shows it while the window
// manager is held up: what the window manager does on the way (the old size, reparenting)
// is never reported as a size or place of the user's choice, and the window ends where it was put.
TEST_F(X11WindowManagerTimingTest, WindowShownWhileTheWindowManagerIsHeldUpEndsWhereItWasPut) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  wm_->signal(SIGSTOP);
  const SurfaceId s = host_->createSurface({0, 0, 0, 0});
  host_->setTitle(s, "Glinter");
  host_->setRect(s, {100, 200, 60, 40});
  host_->setVisible(s, true);
  host_->activate(s);
  for (const Event& e : afterAStopOf(500)) {
    if (e.kind == EventKind::Configured) {
      ADD_FAILURE() << "reported as placed at (" << e.rect.x << ", " << e.rect.y << ") " << e.rect.cx << "x"
                    << e.rect.cy;
    }
    EXPECT_NE(e.kind, EventKind::Minimized);
  }
  const Window w = ourWindow("Glinter");
  ASSERT_NE(w, None);
  EXPECT_EQ(placeOf(w), "100 240 60 40");
  EXPECT_EQ(attributesOf(w).map_state, IsViewable);
}

// Shown, then hidden with its task-bar entry before the window manager has taken it in (a start
// with the frame hidden): it stays hidden in the task bar, and neither the window manager's
// activation of a new window nor the program's own request to activate it counts as the user's
// pick.
TEST_F(X11WindowManagerTimingTest, WindowHiddenBeforeTheWindowManagerTookItInStaysHidden) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  wm_->signal(SIGSTOP);
  const SurfaceId s = host_->createSurface({100, 200, 60, 40});
  host_->setTitle(s, "Glinter");
  host_->setTaskbarEntry(s, true, "Glinter");
  host_->setVisible(s, true);
  host_->activate(s);
  Event event;
  host_->nextEvent(event, 100);
  host_->setVisible(s, false);
  for (const Event& e : afterAStopOf(500)) EXPECT_NE(e.kind, EventKind::Activated) << "taken as a pick";
  const Window w = ourWindow("Glinter");
  ASSERT_NE(w, None);
  EXPECT_TRUE(iconic(w));
  EXPECT_TRUE(listed(w)) << "no task-bar entry";
  EXPECT_NE(attributesOf(w).map_state, IsViewable);
  // The window manager's notice of the activation of the window it took in, come late.
  const long active[] = {static_cast<long>(w)};
  XChangeProperty(other_, DefaultRootWindow(other_), XInternAtom(other_, "_NET_ACTIVE_WINDOW", False), XA_WINDOW, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(active), 1);
  XSync(other_, False);
  for (const Event& e : settle()) EXPECT_NE(e.kind, EventKind::Activated) << "a late notice taken as a pick";
  // The user's pick is still reported.
  pick(w);
  EXPECT_TRUE(waitFor([&](const Event& e) { return e.kind == EventKind::Activated && e.surface == s; }));
}

// On a server without SHAPE a window hidden with its task-bar entry stays on the screen until the
// window manager iconifies it (here held up): a read of the screen there is no copy of what lies
// behind, until the window has gone.
TEST_F(X11WindowManagerTimingTest, WithoutShapeAHiddenWindowStillOnTheScreenIsNotReadAsWhatLiesBehind) {
  const ServerWithoutShape withoutShape;
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const SurfaceId s = listedSurface("Glinter");
  host_->setVisible(s, true);
  ASSERT_TRUE(waitFor(EventKind::Exposed));
  const PixelBuffer b = host_->pixels(s);
  Fill(b, 0, 0, 60, 40, 0xFF00FF00);
  host_->present(s, {0, 0, 60, 40});
  settle();
  const Window w = ourWindow("Glinter");
  ASSERT_NE(w, None);
  std::vector<std::uint32_t> out(60 * 40);
  const PixelBuffer read{out.data(), 60, 40, 60 * 4};

  wm_->signal(SIGSTOP);
  host_->setVisible(s, false);
  backToTheQueue();
  ASSERT_EQ(attributesOf(w).map_state, IsViewable) << "taken off the screen with the window manager held up";
  EXPECT_FALSE(host_->readScreen({100, 200, 60, 40}, read)) << "read as what lies behind: " << std::hex << At(read, 5, 5);
  EXPECT_TRUE(host_->readScreen({200, 200, 60, 40}, read)) << "beside it";

  for (const Event& e : afterAStopOf(200)) EXPECT_NE(e.kind, EventKind::Restored);
  eventsUntil([&] { return iconic(w); });
  ASSERT_TRUE(iconic(w));
  EXPECT_TRUE(host_->readScreen({100, 200, 60, 40}, read)) << "gone to the task bar";
}

// A window shown minimized is taken in iconic, with its task-bar entry, and a pick there restores
// it; a window manager that maps it all the same is reported as having restored it.
TEST_F(X11WindowManagerTimingTest, WindowShownMinimizedIsTakenInIconicAndRestoredByAPick) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  showMinimized();
  for (const Event& e : settle()) EXPECT_NE(e.kind, EventKind::Restored);
  const Window w = ourWindow("Glinter");
  ASSERT_NE(w, None);
  EXPECT_TRUE(iconic(w));
  EXPECT_TRUE(listed(w));
  EXPECT_NE(attributesOf(w).map_state, IsViewable);
  pick(w);
  EXPECT_TRUE(waitFor(EventKind::Restored));
  EXPECT_EQ(attributesOf(w).map_state, IsViewable);
}

// Started minimized and hidden at once, as a start with the frame hidden from a profile saved
// minimized: a pick in the task bar restores it as well as showing it, so that the program draws
// it, also when the program has shown the hidden frame meanwhile (a click on the eyes, which
// leaves it minimized). It stayed minimized to the program, and showed as a black box no one drew.
TEST_F(X11WindowManagerTimingTest, AWindowStartedMinimizedAndHiddenIsRestoredByAPick) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  for (const bool shownFirst : {false, true}) {
    SCOPED_TRACE(shownFirst ? "shown by the program, then picked" : "picked while hidden");
    const char* title = shownFirst ? "second" : "first";
    const SurfaceId s = listedSurface(title);
    host_->setMinimized(s, true);
    host_->setVisible(s, true);
    host_->setVisible(s, false);
    const Window w = ourWindow(title);
    ASSERT_NE(w, None);
    for (const Event& e : eventsUntil([&] { return iconic(w) && listed(w); })) {
      EXPECT_NE(e.kind, EventKind::Restored);
      EXPECT_NE(e.kind, EventKind::Activated);
    }
    ASSERT_TRUE(iconic(w));
    if (shownFirst) host_->setVisible(s, true);
    pick(w);
    bool restored = false;
    bool activated = false;
    for (const Event& e : eventsUntil([&] { return attributesOf(w).map_state == IsViewable; })) {
      restored = restored || (e.kind == EventKind::Restored && e.surface == s);
      activated = activated || (e.kind == EventKind::Activated && e.surface == s);
    }
    EXPECT_TRUE(restored) << "picked, but still minimized to the program";
    EXPECT_TRUE(activated || shownFirst) << "the pick was not told";
    host_->destroySurface(s);
    settle();
  }
}

// Started minimized and hidden at once, and the window manager dies: without one nothing is
// minimized, and the program hears that the window is restored (it stayed minimized to the
// program, and the frame shown later was a black box no one drew).
TEST_F(X11WindowManagerTimingTest, AWindowStartedMinimizedAndHiddenIsRestoredWhenTheWindowManagerDies) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const SurfaceId s = showMinimized();
  host_->setVisible(s, false);
  const Window w = ourWindow("Glinter");
  ASSERT_NE(w, None);
  eventsUntil([&] { return iconic(w) && listed(w); });
  ASSERT_TRUE(iconic(w));
  wm_->stop(SIGKILL);
  bool restored = false;
  for (const Event& e : settle()) restored = restored || (e.kind == EventKind::Restored && e.surface == s);
  EXPECT_TRUE(restored) << "still minimized to the program with no window manager to show it";
  host_->setVisible(s, true);
  settle();
  EXPECT_EQ(attributesOf(w).map_state, IsViewable);
}

// A window manager may map a window it takes in iconic on its way there, and write that it is
// iconic only after (Fluxbox): that map is no restore, nor a sign that the window manager cannot
// iconify. A map with the state written as normal is one.
TEST_F(X11WindowManagerTimingTest, AMapOnTheWayToIconicIsNoRestore) {
  ScriptedWindowManager wm(server_->name());
  ASSERT_TRUE(wm.running());
  openHost();
  showMinimized();
  const Window w = wm.takeMapRequest();
  ASSERT_NE(w, None) << "the window was never mapped";
  wm.map(w);
  std::vector<Event> events = settle();  // the host reads the map before the state is written
  wm.writeState(w, IconicState);
  wm.unmap(w);
  for (const Event& e : settle()) events.push_back(e);
  for (const Event& e : events) {
    EXPECT_NE(e.kind, EventKind::Restored) << "the map on the way taken as a restore";
    EXPECT_NE(e.kind, EventKind::Configured) << "moved to (" << e.rect.x << ", " << e.rect.y << ")";
  }
  // The user's pick in the task bar.
  wm.map(w);
  wm.writeState(w, NormalState);
  EXPECT_TRUE(waitFor(EventKind::Restored));
}

// A window manager that lets go of a window it was taking in iconic (IceWM may, while it takes the
// windows over from another), after it wrote the iconic state or while it had the window mapped on
// the way, leaves it with no task-bar entry: the window, minimized or hidden with its entry, is
// asked for again, iconic, and the program hears of no change.
struct LetGo {
  const char* name;
  bool hidden;   // hidden with its entry, else minimized
  bool onTheWay;  // let go of while mapped on the way, else after its iconic state was written
};
void PrintTo(const LetGo& l, std::ostream* os) { *os << l.name; }

class X11WindowManagerLetsGoTest : public X11WindowManagerTimingTest, public testing::WithParamInterface<LetGo> {};

TEST_P(X11WindowManagerLetsGoTest, AWindowToBeIconicLetGoOfIsAskedForAgain) {
  ScriptedWindowManager wm(server_->name());
  ASSERT_TRUE(wm.running());
  openHost();
  if (GetParam().hidden) {
    hiddenWithEntry("hidden");
  } else {
    showMinimized();
  }
  const Window w = wm.takeMapRequest();
  ASSERT_NE(w, None) << "the window was never mapped";
  if (GetParam().onTheWay) {
    wm.map(w);
    settle();
    wm.unmap(w);
  } else {
    wm.writeState(w, IconicState);  // taken in iconic, never mapped
    settle();
    wm.letGo(w);
  }
  const std::vector<Event> events = eventsFor(4000);
  EXPECT_EQ(wm.takeMapRequest(), w) << "not asked for again";
  XWMHints* hints = XGetWMHints(other_, w);
  ASSERT_NE(hints, nullptr);
  EXPECT_TRUE((hints->flags & StateHint) && hints->initial_state == IconicState) << "asked for shown";
  XFree(hints);
  for (const Event& e : events) {
    EXPECT_TRUE(e.kind != EventKind::Restored && e.kind != EventKind::Minimized && e.kind != EventKind::Activated)
        << "told of a change: " << static_cast<int>(e.kind);
  }
}

INSTANTIATE_TEST_SUITE_P(MinimizedOrHidden, X11WindowManagerLetsGoTest,
                         testing::Values(LetGo{"MinimizedWhileIconic", false, false},
                                         LetGo{"HiddenWhileIconic", true, false},
                                         LetGo{"MinimizedOnTheWay", false, true},
                                         LetGo{"HiddenOnTheWay", true, true}),
                         [](const testing::TestParamInfo<LetGo>& info) { return info.param.name; });

// A window manager may drop a move asked of a window it holds iconic (Fluxbox does): the move is
// asked again when it shows the window, and where it showed it is no place of the user's.
TEST_F(X11WindowManagerTimingTest, AMoveAskedWhileIconicIsAskedAgainWhenShown) {
  ScriptedWindowManager wm(server_->name());
  ASSERT_TRUE(wm.running());
  openHost();
  const SurfaceId s = showMinimized();
  const Window w = wm.takeMapRequest();
  ASSERT_NE(w, None) << "the window was never mapped";
  wm.writeState(w, IconicState);  // taken in iconic, never mapped
  settle();
  host_->setRect(s, {300, 100, 60, 40});
  serverCaughtUp();
  EXPECT_EQ(wm.takeConfigureRequests(), std::vector<std::string>{"300 340 60 40"});
  // The user's pick in the task bar shows it where it was.
  wm.map(w);
  wm.writeState(w, NormalState);
  for (const Event& e : settle()) {
    EXPECT_NE(e.kind, EventKind::Configured) << "taken as moved to (" << e.rect.x << ", " << e.rect.y << ")";
  }
  serverCaughtUp();
  EXPECT_EQ(wm.takeConfigureRequests(), std::vector<std::string>{"300 340 60 40"}) << "not asked again";
}

// Iconic is what the window manager makes a window, not what another client writes on it.
TEST_F(X11WindowManagerTimingTest, IconicStateWrittenByAnotherClientIsNoMinimize) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const SurfaceId s = shownSurface({100, 200, 60, 40});
  settle();
  const Window w = ourWindow();
  ASSERT_NE(w, None);
  const Atom wmState = XInternAtom(other_, "WM_STATE", False);
  const long iconicState[] = {IconicState, 0};
  XChangeProperty(other_, w, wmState, wmState, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(iconicState),
                  2);
  const Atom hidden = XInternAtom(other_, "_NET_WM_STATE_HIDDEN", False);
  XChangeProperty(other_, w, XInternAtom(other_, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&hidden), 1);
  XSync(other_, False);
  for (const Event& e : settle()) EXPECT_NE(e.kind, EventKind::Minimized) << "a foreign property taken as a minimize";
  // The window manager's own minimize still is one, and its restore too.
  host_->setMinimized(s, true);
  EXPECT_TRUE(waitFor(EventKind::Minimized));
  pick(w);
  EXPECT_TRUE(waitFor(EventKind::Restored));
}

// Where nothing iconifies the window, a minimize is reported as not carried out: restored.
TEST_F(X11WindowManagerTimingTest, WithoutAWindowManagerAMinimizeIsReportedRestored) {
  openHost();
  const SurfaceId s = shownSurface({100, 200, 60, 40});
  settle();
  host_->setMinimized(s, true);
  const auto restored = waitFor(EventKind::Restored);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->surface, s);
}

// A window manager held up for longer than the host waits before it asks again takes the windows
// meant to be iconic in iconic all the same, a minimized one and one hidden with its task-bar
// entry: the request asked again is no request to show them, and its answer no pick of the user's.
TEST_F(X11WindowManagerTimingTest, AWindowManagerSlowerThanTheRepeatedRequestStillTakesWindowsInIconic) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  wm_->signal(SIGSTOP);
  showMinimized();
  hiddenWithEntry("hidden");
  std::vector<Event> events = afterAStopOf(4000);
  const Window minimized = ourWindow("Glinter");
  const Window hidden = ourWindow("hidden");
  ASSERT_NE(minimized, None);
  ASSERT_NE(hidden, None);
  for (const Event& e : eventsUntil([&] { return iconic(minimized) && iconic(hidden); })) events.push_back(e);
  for (const Event& e : events) {
    EXPECT_NE(e.kind, EventKind::Restored) << "the minimized window taken as restored";
    EXPECT_NE(e.kind, EventKind::Activated) << "taken as a pick";
  }
  for (const Window w : {minimized, hidden}) {
    EXPECT_TRUE(iconic(w)) << (w == hidden ? "hidden" : "minimized") << " window shown";
    EXPECT_TRUE(listed(w)) << "no task-bar entry";
    EXPECT_NE(attributesOf(w).map_state, IsViewable);
  }
}

// A window manager that lists no allowed actions and iconifies a window later than the host waits
// for it: the minimize is reported undone meanwhile, the late iconify is taken as it comes, and the
// next minimize and the next hide with a task-bar entry are asked of the window manager again.
TEST_F(X11WindowManagerTimingTest, ALateIconifyIsTakenAsItComesAndMinimizingStaysOn) {
  ScriptedWindowManager wm(server_->name());
  ASSERT_TRUE(wm.running());
  openHost();
  const SurfaceId s = listedSurface("Glinter");
  host_->setVisible(s, true);
  const Window w = wm.takeMapRequest();
  ASSERT_NE(w, None) << "the window was never mapped";
  wm.show(w);
  settle();
  host_->setMinimized(s, true);
  serverCaughtUp();
  ASSERT_TRUE(wm.takeIconifyRequest(w));
  EXPECT_TRUE(waitFor(EventKind::Restored)) << "no answer reported";
  wm.iconify(w);
  EXPECT_TRUE(waitFor(EventKind::Minimized)) << "the late iconify was not taken";
  wm.show(w);  // the user's pick in the task bar
  EXPECT_TRUE(waitFor(EventKind::Restored));

  host_->setMinimized(s, true);
  serverCaughtUp();
  EXPECT_TRUE(wm.takeIconifyRequest(w)) << "minimizing was switched off";
  wm.iconify(w);
  for (const Event& e : settle()) EXPECT_NE(e.kind, EventKind::Restored);
  wm.show(w);
  EXPECT_TRUE(waitFor(EventKind::Restored));
  host_->setVisible(s, false);
  serverCaughtUp();
  EXPECT_TRUE(wm.takeIconifyRequest(w)) << "hidden by withdrawing: the task-bar entry is lost";
}

// ---- The window manager comes, goes, dies or is replaced while the program runs.

// A window manager that comes after the program takes the window hidden with its task-bar entry
// in iconic, with that entry, and the eyes as they are, on top.
class X11WindowManagerComesLaterTest : public X11WindowManagerTimingTest,
                                       public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(X11WindowManagerComesLaterTest, AndListsTheHiddenWindow) {
  const std::vector<std::string>& wm = GetParam();
  if (!OnPath(wm[0])) GTEST_SKIP() << wm[0] << " is not installed";
  openHost();
  hiddenWithEntry("Glinter");
  const SurfaceId eyes = shownOnTop("eyes");
  settle();
  const Window frame = ourWindow("Glinter");
  ASSERT_NE(frame, None);
  EXPECT_NE(attributesOf(frame).map_state, IsViewable);
  startWindowManager(wm[0], std::vector<std::string>(wm.begin() + 1, wm.end()));
  if (HasFatalFailure() || IsSkipped()) return;
  const Window eyesWindow = ourWindow("eyes");
  for (const Event& e : eventsUntil([&] { return iconic(frame) && listed(frame); })) {
    EXPECT_NE(e.kind, EventKind::Activated) << "taken as a pick";
    EXPECT_NE(e.kind, EventKind::Restored);
  }
  EXPECT_TRUE(iconic(frame));
  EXPECT_TRUE(listed(frame)) << "no task-bar entry";
  EXPECT_EQ(attributesOf(eyesWindow).map_state, IsViewable);
  EXPECT_TRUE(hasState(eyesWindow, "_NET_WM_STATE_ABOVE"));
  EXPECT_TRUE(host_->beginInteractiveMove(eyes, kAllEdges, {310, 210}, 1)) << "the window manager not known";
  host_->cancelInteractiveMove(eyes);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, X11WindowManagerComesLaterTest,
                         testing::Values(std::vector<std::string>{"openbox", "openbox", "--sm-disable"},
                                         std::vector<std::string>{"mutter", "dbus-run-session", "--", "mutter",
                                                                  "--x11", "--replace"}),
                         [](const auto& info) { return info.param[0]; });

// A window manager killed while the frame is hidden in its task bar: the program works on as
// without one (the hidden frame withdrawn, no move left to the window manager), and the server's
// mapping of the windows the dead one held is no pick of the user's. Started again, it is handed
// the frame shown as the program holds it, with nothing of the dead one's state left on it.
TEST_F(X11WindowManagerTimingTest, AWindowManagerThatDiesAndComesBackGetsTheWindowsAsTheProgramHoldsThem) {
  startOpenbox();
  if (HasFatalFailure() || IsSkipped()) return;
  openHost();
  const SurfaceId frame = hiddenWithEntry("Glinter");
  const SurfaceId eyes = shownOnTop("eyes");
  const Window frameWindow = ourWindow("Glinter");
  ASSERT_NE(frameWindow, None);
  eventsUntil([&] { return iconic(frameWindow); });
  ASSERT_TRUE(iconic(frameWindow));
  const Window eyesWindow = ourWindow("eyes");

  wm_->stop(SIGKILL);
  for (const Event& e : settle()) {
    EXPECT_NE(e.kind, EventKind::Activated) << "the server's map taken as a pick";
    EXPECT_NE(e.kind, EventKind::Restored);
  }
  EXPECT_NE(attributesOf(frameWindow).map_state, IsViewable) << "the hidden frame shows";
  EXPECT_EQ(attributesOf(eyesWindow).map_state, IsViewable);
  EXPECT_FALSE(host_->beginInteractiveMove(eyes, kAllEdges, {310, 210}, 1)) << "a move left to a dead window manager";

  // The user clicks the eyes: the frame comes back, the eyes go.
  host_->setVisible(frame, true);
  host_->setVisible(eyes, false);
  settle();
  EXPECT_EQ(attributesOf(frameWindow).map_state, IsViewable);
  startOpenbox();
  std::vector<Event> events = eventsUntil([&] { return listed(frameWindow); });
  for (const Event& e : events) EXPECT_NE(e.kind, EventKind::Minimized) << "taken in iconic";
  EXPECT_TRUE(listed(frameWindow));
  EXPECT_FALSE(iconic(frameWindow));
  EXPECT_FALSE(hasState(frameWindow, "_NET_WM_STATE_HIDDEN"));
  EXPECT_EQ(attributesOf(frameWindow).map_state, IsViewable);
  EXPECT_TRUE(host_->beginInteractiveMove(frame, kAllEdges, {110, 210}, 1)) << "the new window manager not known";
  host_->cancelInteractiveMove(frame);
}

// Another window manager takes over (--replace) while the frame is hidden in the task bar and the
// eyes show: the frame stays hidden in the new one's task bar, the eyes stay shown on top, and
// nothing of the change is a pick of the user's.
struct Replacement {
  const char* name;
  std::vector<std::string> first;  // the program, then how it is started
  std::vector<std::string> next;
};
void PrintTo(const Replacement& r, std::ostream* os) { *os << r.name; }

class X11WindowManagerReplacedTest : public X11WindowManagerTimingTest,
                                     public testing::WithParamInterface<Replacement> {
 protected:
  // The first window manager, and the host on it (see HasFatalFailure and IsSkipped).
  void startTheFirst() {
    const Replacement& r = GetParam();
    if (!OnPath(r.next[0])) GTEST_SKIP() << r.next[0] << " is not installed";
    startWindowManager(r.first[0], std::vector<std::string>(r.first.begin() + 1, r.first.end()));
    if (HasFatalFailure() || IsSkipped()) return;
    openHost();
  }
  // The next one, started to replace it.
  std::vector<std::string> replacementCommand() const {
    return std::vector<std::string>(GetParam().next.begin() + 1, GetParam().next.end());
  }
};

TEST_P(X11WindowManagerReplacedTest, HandsOverTheWindowsAsTheProgramHoldsThem) {
  startTheFirst();
  if (HasFatalFailure() || IsSkipped()) return;
  hiddenWithEntry("Glinter");
  shownOnTop("eyes");
  const Window frameWindow = ourWindow("Glinter");
  ASSERT_NE(frameWindow, None);
  eventsUntil([&] { return iconic(frameWindow); });
  ASSERT_TRUE(iconic(frameWindow));
  const Window eyesWindow = ourWindow("eyes");
  const auto checkBefore = longs(DefaultRootWindow(other_), "_NET_SUPPORTING_WM_CHECK");
  const Window oldFrame = parentOf(frameWindow);

  ChildProcess next(replacementCommand());
  // The new window manager takes each window in on its own time: the eyes may get their state
  // after the frame is listed.
  const auto eyesOnTop = [&] {
    return attributesOf(eyesWindow).map_state == IsViewable && hasState(eyesWindow, "_NET_WM_STATE_ABOVE");
  };
  const auto replaced = [&] {
    const auto check = longs(DefaultRootWindow(other_), "_NET_SUPPORTING_WM_CHECK");
    return check != checkBefore && parentOf(frameWindow) != oldFrame && iconic(frameWindow) && listed(frameWindow) &&
           eyesOnTop();
  };
  std::vector<Event> events = eventsUntil(replaced);
  // What the old one wrote on the windows and the root may stay there for a moment after it let
  // go of them: the state has to hold.
  for (const Event& e : eventsFor(1500)) events.push_back(e);
  for (const Event& e : events) {
    EXPECT_NE(e.kind, EventKind::Activated) << "the change taken as a pick";
    EXPECT_NE(e.kind, EventKind::Restored);
  }
  EXPECT_TRUE(replaced()) << "the frame is not hidden in the new window manager's task bar: the check window "
                          << (longs(DefaultRootWindow(other_), "_NET_SUPPORTING_WM_CHECK") != checkBefore ? "changed"
                                                                                                           : "stayed")
                          << ", iconic " << iconic(frameWindow) << ", listed " << listed(frameWindow);
  EXPECT_EQ(attributesOf(eyesWindow).map_state, IsViewable);
  EXPECT_TRUE(hasState(eyesWindow, "_NET_WM_STATE_ABOVE"));
}

// The user minimized the window there (not the program): the new window manager is handed it
// minimized too, and it is not reported restored.
TEST_P(X11WindowManagerReplacedTest, KeepsAWindowMinimizedThereMinimized) {
  startTheFirst();
  if (HasFatalFailure() || IsSkipped()) return;
  const SurfaceId s = listedSurface("Glinter");
  host_->setVisible(s, true);
  const Window w = ourWindow("Glinter");
  ASSERT_NE(w, None);
  eventsUntil([&] { return attributesOf(w).map_state == IsViewable && listed(w); });
  XIconifyWindow(other_, w, DefaultScreen(other_));
  XSync(other_, False);
  EXPECT_TRUE(waitFor(EventKind::Minimized));
  const auto checkBefore = longs(DefaultRootWindow(other_), "_NET_SUPPORTING_WM_CHECK");
  const Window oldFrame = parentOf(w);

  ChildProcess next(replacementCommand());
  const auto replaced = [&] {
    return longs(DefaultRootWindow(other_), "_NET_SUPPORTING_WM_CHECK") != checkBefore && parentOf(w) != oldFrame &&
           iconic(w) && listed(w);
  };
  std::vector<Event> events = eventsUntil(replaced);
  for (const Event& e : eventsFor(1500)) events.push_back(e);
  for (const Event& e : events) EXPECT_NE(e.kind, EventKind::Restored);
  EXPECT_TRUE(replaced()) << "iconic " << iconic(w) << ", listed " << listed(w) << ", viewable "
                          << (attributesOf(w).map_state == IsViewable);
}

INSTANTIATE_TEST_SUITE_P(
    WindowManagers, X11WindowManagerReplacedTest,
    testing::Values(Replacement{"OpenboxByOpenbox",
                                {"openbox", "openbox", "--sm-disable"},
                                {"openbox", "openbox", "--sm-disable", "--replace"}},
                    Replacement{"IceWmByMutter",
                                {"icewm", "icewm"},
                                {"mutter", "dbus-run-session", "--", "mutter", "--x11", "--replace"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace platform::host::x11
