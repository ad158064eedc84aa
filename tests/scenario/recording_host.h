// The headless host with a record of what the program asked it to show: every present, with the
// host time it came at, and an observer that may look at the surface's pixels right then.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/host/host.h"

namespace scenario {

using platform::host::Event;
using platform::host::ForeignId;
using platform::host::PixelBuffer;
using platform::host::Rect;
using platform::host::StackEntry;
using platform::host::SurfaceId;
using platform::host::WallClock;
using platform::host::headless::HeadlessHost;

struct Presented {
  SurfaceId surface = 0;
  Rect rect;  // surface coordinates
  std::int64_t ms = 0;
};

class RecordingHost final : public platform::host::Host {
 public:
  explicit RecordingHost(SIZEL screen) : screen_(std::make_unique<HeadlessHost>(screen)) {}

  HeadlessHost& headless() { return *screen_; }
  std::vector<Presented> presents;
  std::function<void(const Presented&)> onPresent;

  SIZEL screenSize() const override { return screen_->screenSize(); }
  SurfaceId createSurface(const Rect& r) override { return screen_->createSurface(r); }
  void destroySurface(SurfaceId s) override { screen_->destroySurface(s); }
  PixelBuffer pixels(SurfaceId s) override { return screen_->pixels(s); }
  void present(SurfaceId s, const Rect& changed) override {
    screen_->present(s, changed);
    presents.push_back({s, changed, screen_->monotonicMs()});
    if (onPresent) onPresent(presents.back());
  }
  void setRect(SurfaceId s, const Rect& r) override { screen_->setRect(s, r); }
  void setVisible(SurfaceId s, bool visible) override { screen_->setVisible(s, visible); }
  void raise(SurfaceId s) override { screen_->raise(s); }
  void lower(SurfaceId s) override { screen_->lower(s); }
  void activate(SurfaceId s) override { screen_->activate(s); }
  void setMinimized(SurfaceId s, bool minimized) override { screen_->setMinimized(s, minimized); }
  void setTitle(SurfaceId s, std::string_view title) override { screen_->setTitle(s, title); }
  void setTaskbarEntry(SurfaceId s, bool listed, std::string_view title) override {
    screen_->setTaskbarEntry(s, listed, title);
  }
  void setIcon(SurfaceId s, const PixelBuffer& icon) override { screen_->setIcon(s, icon); }
  void setSizeLimits(SurfaceId s, SIZEL minimum, SIZEL maximum) override { screen_->setSizeLimits(s, minimum, maximum); }
  bool beginInteractiveMove(SurfaceId s, USHORT trackFlags, POINTL pointer, unsigned button) override {
    return screen_->beginInteractiveMove(s, trackFlags, pointer, button);
  }
  bool readScreen(const Rect& r, const PixelBuffer& out) override { return screen_->readScreen(r, out); }
  POINTL pointer() override { return screen_->pointer(); }
  unsigned buttons() override { return screen_->buttons(); }
  std::vector<StackEntry> stacking() override { return screen_->stacking(); }
  void watchDestroy(ForeignId w, bool watch) override { screen_->watchDestroy(w, watch); }
  std::int64_t monotonicMs() override { return screen_->monotonicMs(); }
  WallClock wallClock() override { return screen_->wallClock(); }
  bool nextEvent(Event& event, std::int64_t timeoutMs) override { return screen_->nextEvent(event, timeoutMs); }

 private:
  std::unique_ptr<HeadlessHost> screen_;
};

}  // namespace scenario
