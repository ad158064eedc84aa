// The cost of drawing the eyes into their off-screen image, by window size: a full composition
// (background, layout, eyeliner, eyeballs, clip path), and the redraw of one eye whose pupil moved,
// plain (the iris square only) and with lids and vessels (the whole eye).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/arguments.h"
#include "app/globals.h"
#include "app/settings.h"
#include "eyes/drawing.h"
#include "eyes/image.h"
#include "platform/graphics.h"
#include "platform/host/headless/headless_host.h"
#include "platform/core/layer.h"
#include "platform/window.h"

namespace {

constexpr POINTL kWindowAt = {100, 100};

// A window system on a headless screen with the eyes window and its image, composed once.
class EyesWindow {
 public:
  EyesWindow(LONG cx, LONG cy) : cx_(cx), cy_(cy) {
    platform::core::InstallHost(
        std::make_unique<platform::host::headless::HeadlessHost>(SIZEL{cx + 2 * kWindowAt.x, cy + 2 * kWindowAt.y}));
    hab = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "Eyes", WinDefWindowProc, CS_SIZEREDRAW | CS_CLIPSIBLINGS, 0);
    hwnd_ = WinCreateWindow(HWND_DESKTOP, "Eyes", "", WS_VISIBLE, kWindowAt.x, kWindowAt.y, cx, cy, NULLHANDLE,
                            HWND_TOP, 0, nullptr, nullptr);
    HPS hps = WinGetPS(hwnd_);
    CreateMemoryBitmap(hwnd_, hps);
    WinReleasePS(hps);
    InvalidateEyes(hwnd_, TRUE);
    ComposeEyes(hwnd_, hpsMemory);
  }
  ~EyesWindow() {
    GpiDestroyPS(hpsMemory);
    DevCloseDC(hdcMemory);
    GpiDeleteBitmap(hbmMemory);
    hpsMemory = hdcMemory = hbmMemory = NULLHANDLE;
    fImageValid = FALSE;
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab);
  }
  EyesWindow(const EyesWindow&) = delete;
  EyesWindow& operator=(const EyesWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // Two pointer positions far to the left and to the right of the eyes, on their row (screen).
  POINTL farLeft() const { return {0, kWindowAt.y + cy_ / 2}; }
  POINTL farRight() const { return {kWindowAt.x + cx_ + kWindowAt.x - 1, kWindowAt.y + cy_ / 2}; }

 private:
  LONG cx_;
  LONG cy_;
  HMQ hmq_ = NULLHANDLE;
  HWND hwnd_ = NULLHANDLE;
};

void SetSettings(bool fLidsAndVessels) {
  SetDefaultColors();
  SetDefaultOptions();
  fFrameHidden = FALSE;
  fArgBloodshot = FALSE;
  fArgTransparent = FALSE;
  if (fLidsAndVessels) {
    eyeoptions.bAppearanceLeft = 2;
    eyeoptions.bAppearanceRight = 2;
    eyeoptions.fBloodshot = TRUE;
  }
}

void BM_ComposeEyes(benchmark::State& state) {
  SetSettings(false);
  EyesWindow window(static_cast<LONG>(state.range(0)), static_cast<LONG>(state.range(1)));
  for (auto _ : state) {
    InvalidateEyes(window.hwnd(), TRUE);
    ComposeEyes(window.hwnd(), hpsMemory);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

// Redraws of the left eye with the pointer jumping from one side to the other, so that each call
// moves the pupil across its whole path and really draws.
void DrawEyeBench(benchmark::State& state, bool fLidsAndVessels) {
  SetSettings(fLidsAndVessels);
  EyesWindow window(static_cast<LONG>(state.range(0)), static_cast<LONG>(state.range(1)));
  const POINTL aptl[2] = {window.farLeft(), window.farRight()};
  int i = 0;
  for (auto _ : state) {
    if (!DrawEye(window.hwnd(), 0, &aptl[i], FALSE)) {
      state.SkipWithError("the pupil did not move");
      break;
    }
    i ^= 1;
  }
}

void BM_DrawEyeAlert(benchmark::State& state) { DrawEyeBench(state, false); }
void BM_DrawEyeLidsAndVessels(benchmark::State& state) { DrawEyeBench(state, true); }

void WindowSizes(benchmark::internal::Benchmark* bench) {
  bench->Args({140, 100})->Args({480, 270})->Args({960, 540})->Args({1920, 1080});
  bench->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ComposeEyes)->Apply(WindowSizes);
BENCHMARK(BM_DrawEyeAlert)->Apply(WindowSizes);
BENCHMARK(BM_DrawEyeLidsAndVessels)->Apply(WindowSizes);

}  // namespace

BENCHMARK_MAIN();
