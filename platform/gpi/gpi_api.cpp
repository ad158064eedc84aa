// The graphics operations of platform/graphics.h, on the layer's handle tables.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/gpi/graphics_module.h"
#include "platform/gpi/pel_copy.h"
#include "platform/gpi/text.h"
#include "platform/gpi/window_target.h"
#include "platform/graphics.h"

using platform::gpi::Bitmap;
using platform::gpi::DeviceContext;
using platform::gpi::DrawingScope;
using platform::gpi::Graphics;
using platform::gpi::PresentationSpace;

namespace {

PresentationSpace* Space(HPS hps) { return Graphics().spaces.find(hps); }

// Bits per pel and planes of the one bitmap format there is.
constexpr LONG kPlanes = 1;
constexpr LONG kBitsPerPel = 32;

}  // namespace

// ---- Device contexts, presentation spaces, bitmaps ---------------------------------------------

HDC DevOpenDC(HAB, LONG lType, PCSZ, LONG, PVOID, HDC) {
  if (lType != OD_MEMORY) return NULLHANDLE;
  return Graphics().deviceContexts.add(std::make_unique<DeviceContext>());
}

HDC DevCloseDC(HDC hdc) {
  DeviceContext* dc = Graphics().deviceContexts.find(hdc);
  // The handle comes back as the sign of failure, for an unknown context too; NULLHANDLE means
  // closed. A space is therefore destroyed before its context is closed.
  if (!dc || dc->associated != NULLHANDLE) return hdc;  // a space still draws on it
  Graphics().deviceContexts.remove(hdc);
  return NULLHANDLE;
}

HPS GpiCreatePS(HAB, HDC hdc, const SIZEL*, ULONG flOptions) {
  DeviceContext* dc = Graphics().deviceContexts.find(hdc);
  // A context takes one space at a time. The link is kept on both sides: in associated here, and
  // in the space, which is made with hdc.
  if (!dc || dc->associated != NULLHANDLE) return NULLHANDLE;
  if (!(flOptions & PU_PELS) || !(flOptions & GPIA_ASSOC)) return NULLHANDLE;
  const HPS hps = Graphics().spaces.add(std::make_unique<PresentationSpace>(hdc));
  dc->associated = hps;
  return hps;
}

BOOL GpiDestroyPS(HPS hps) {
  PresentationSpace* space = Space(hps);
  if (!space || space->isWindow()) return FALSE;  // a window's space goes with WinReleasePS
  // Both links are undone while the space can still be asked for its handles. The bitmap and the
  // context live on: the bitmap can be set elsewhere, the context closed or given another space.
  if (Bitmap* bitmap = Graphics().bitmaps.find(space->bitmapHandle())) bitmap->selectedInto = NULLHANDLE;
  if (DeviceContext* dc = Graphics().deviceContexts.find(space->dc())) dc->associated = NULLHANDLE;
  Graphics().spaces.remove(hps);
  return TRUE;
}

BOOL GpiQueryDeviceBitmapFormats(HPS hps, LONG lCount, LONG* alArray) {
  // The one format needs two entries; further ones are zeroed, so a count of 4 gives 1, 32, 0, 0.
  if (!Space(hps) || !alArray || lCount < 2) return FALSE;
  alArray[0] = kPlanes;
  alArray[1] = kBitsPerPel;
  for (LONG i = 2; i < lCount; ++i) alArray[i] = 0;
  return TRUE;
}

HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER* pbmpNew, ULONG flOptions, const BYTE* pbInitData, PVOID) {
  // Bitmaps are made empty (opaque black); there is no initial data to take.
  if (!Space(hps) || !pbmpNew || flOptions != 0 || pbInitData) return NULLHANDLE;
  if (pbmpNew->cPlanes != kPlanes || pbmpNew->cBitCount != kBitsPerPel) return NULLHANDLE;
  auto bitmap = std::make_unique<Bitmap>(pbmpNew->cx, pbmpNew->cy);
  // A size of 0 passes, since such a bitmap stays valid, and it gets a handle too.
  if (!bitmap->valid()) return NULLHANDLE;
  return Graphics().bitmaps.add(std::move(bitmap));
}

// Returns the handle of the bitmap set before, which the caller can put back later; NULLHANDLE as
// hbm takes the present bitmap out.
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm) {
  PresentationSpace* space = Space(hps);
  if (!space || space->isWindow()) return HBM_ERROR;
  Bitmap* bitmap = nullptr;
  if (hbm != NULLHANDLE) {
    bitmap = Graphics().bitmaps.find(hbm);
    // A bitmap set in another space is refused; setting the one this space already holds is
    // allowed.
    if (!bitmap || (bitmap->selectedInto != NULLHANDLE && bitmap->selectedInto != hps)) return HBM_ERROR;
  }
  const HBITMAP previous = space->bitmapHandle();
  // Cleared before the new link is made: if old and new are the same bitmap, the reverse order
  // would leave it marked as free while it is set.
  if (Bitmap* old = Graphics().bitmaps.find(previous)) old->selectedInto = NULLHANDLE;
  if (bitmap) bitmap->selectedInto = hps;
  space->setBitmap(hbm, bitmap);
  return previous;
}

BOOL GpiDeleteBitmap(HBITMAP hbm) {
  Bitmap* bitmap = Graphics().bitmaps.find(hbm);
  if (!bitmap || bitmap->selectedInto != NULLHANDLE) return FALSE;  // still set in a space
  Graphics().bitmaps.remove(hbm);
  return TRUE;
}

// ---- Attributes and drawing ----------------------------------------------------------------------

BOOL GpiSetColor(HPS hps, LONG lColor) {
  PresentationSpace* space = Space(hps);
  if (!space) return FALSE;
  space->color = lColor;
  return TRUE;
}

LONG GpiQueryColor(HPS hps) {
  PresentationSpace* space = Space(hps);
  return space ? space->color : CLR_ERROR;
}

BOOL GpiSetBackColor(HPS hps, LONG lColor) {
  PresentationSpace* space = Space(hps);
  if (!space) return FALSE;
  space->backColor = lColor;
  return TRUE;
}

BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* parcpArcParams) {
  PresentationSpace* space = Space(hps);
  return space && parcpArcParams && space->setArcParams(*parcpArcParams);
}

BOOL GpiSetLineType(HPS hps, LONG lLineType) {
  PresentationSpace* space = Space(hps);
  return space && space->setLineType(lLineType);
}

BOOL GpiMove(HPS hps, const POINTL* pptlPoint) {
  PresentationSpace* space = Space(hps);
  if (!space || !pptlPoint) return FALSE;
  space->position = *pptlPoint;
  return TRUE;
}

BOOL GpiQueryCurrentPosition(HPS hps, POINTL* pptlPoint) {
  PresentationSpace* space = Space(hps);
  if (!space || !pptlPoint) return FALSE;
  *pptlPoint = space->position;
  return TRUE;
}

LONG GpiLine(HPS hps, const POINTL* pptlEndPoint) {
  PresentationSpace* space = Space(hps);
  if (!space || !pptlEndPoint) return GPI_ERROR;
  // The scope lasts until the return, so the whole of the drawing happens inside it; the arc, box
  // and fillet calls do the same.
  DrawingScope scope(*space);
  return space->line(*pptlEndPoint);
}

LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier) {
  PresentationSpace* space = Space(hps);
  if (!space) return GPI_ERROR;
  DrawingScope scope(*space);
  return space->fullArc(lControl, fxMultiplier);
}

LONG GpiPartialArc(HPS hps, const POINTL* pptlCenter, FIXED fxMultiplier, FIXED fxStartAngle, FIXED fxSweepAngle) {
  PresentationSpace* space = Space(hps);
  if (!space || !pptlCenter) return GPI_ERROR;
  DrawingScope scope(*space);
  return space->partialArc(*pptlCenter, fxMultiplier, fxStartAngle, fxSweepAngle);
}

LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound) {
  PresentationSpace* space = Space(hps);
  if (!space || !pptlPoint) return GPI_ERROR;
  DrawingScope scope(*space);
  return space->box(lControl, *pptlPoint, lHRound, lVRound);
}

LONG GpiPolyFillet(HPS hps, LONG lCount, const POINTL* aptlPoints) {
  PresentationSpace* space = Space(hps);
  // The count is checked first, as a negative one would become a huge span size after the cast.
  if (!space || !aptlPoints || lCount <= 0) return GPI_ERROR;
  DrawingScope scope(*space);
  return space->polyFillet(std::span<const POINTL>(aptlPoints, static_cast<std::size_t>(lCount)));
}

// ---- Paths and clipping --------------------------------------------------------------------------

BOOL GpiBeginPath(HPS hps, LONG idPath) {
  PresentationSpace* space = Space(hps);
  // A missing space and a refusal by the space both come out as FALSE.
  return space && space->beginPath(idPath);
}

BOOL GpiEndPath(HPS hps) {
  PresentationSpace* space = Space(hps);
  return space && space->endPath();
}

BOOL GpiSetClipPath(HPS hps, LONG idPath, LONG lOptions) {
  PresentationSpace* space = Space(hps);
  return space && space->setClipPath(idPath, lOptions);
}

// ---- Fonts ---------------------------------------------------------------------------------------

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics) {
  if (!Space(hps) || pfmMetrics == nullptr || lMetricsLength < 0) return FALSE;
  // The metrics do not depend on the space, which is only checked to exist.
  const platform::gpi::FontMetrics& font = platform::gpi::QueryFontMetrics();
  const FONTMETRICS metrics{font.ascent, font.descent, font.height, font.averageCharWidth};
  // Copies no more than the caller has room for: a short length gets the first bytes of the
  // structure, and a longer one leaves the rest untouched.
  std::memcpy(pfmMetrics, &metrics, std::min(static_cast<std::size_t>(lMetricsLength), sizeof metrics));
  return TRUE;
}

// ---- Bit-block transfer --------------------------------------------------------------------------

LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG cPoints, const POINTL* aptlPoints, LONG lRop, ULONG) {
  PresentationSpace* target = Space(hpsTarget);
  PresentationSpace* source = Space(hpsSource);
  if (!target || !source || !aptlPoints || lRop != ROP_SRCCOPY) return GPI_ERROR;
  // Three points, or four whose source is as large as the target: pels are never stretched.
  if (cPoints != 3 && cPoints != 4) return GPI_ERROR;
  // low and high are opposite corners of the target rectangle, the high one exclusive; from is the
  // source's low corner.
  const POINTL low = aptlPoints[0], high = aptlPoints[1], from = aptlPoints[2];
  // Compared in 64 bits, since the difference of two LONGs can overflow. A target from 10 to 30
  // matches a source from 100 to 120, but not one from 100 to 140.
  if (cPoints == 4 && (std::int64_t{aptlPoints[3].x} - from.x != std::int64_t{high.x} - low.x ||
                       std::int64_t{aptlPoints[3].y} - from.y != std::int64_t{high.y} - low.y))
    return GPI_ERROR;
  DrawingScope scope(*target);
  platform::gpi::Canvas& canvas = target->canvas();
  if (!canvas.attached()) return GPI_OK;  // no pels to copy onto, as for any drawing

  // Only the part of the target rectangle that lies on the target's surface is copied.
  const RECTL& bounds = canvas.bounds();
  const POINTL origin = canvas.origin();
  // The bounds are in surface coordinates and the points in the space's, so the origin is
  // subtracted. With origin 0, bounds from 0 to 100 and a target from -5 to 15, x0 is 0 and x1 is
  // 15.
  const std::int64_t x0 = std::max<std::int64_t>(low.x, std::int64_t{bounds.xLeft} - origin.x);
  const std::int64_t y0 = std::max<std::int64_t>(low.y, std::int64_t{bounds.yBottom} - origin.y);
  const std::int64_t x1 = std::min<std::int64_t>(high.x, std::int64_t{bounds.xRight} - origin.x);
  const std::int64_t y1 = std::min<std::int64_t>(high.y, std::int64_t{bounds.yTop} - origin.y);
  // Also taken when high is not above low: such a rectangle is empty, not mirrored.
  if (x0 >= x1 || y0 >= y1) return GPI_OK;
  // The shift from target to source, taken from the uncut corners so that cutting moves both
  // alike: if low.x is -5 and from.x is 100, dx is 105 and x0 = 0 reads from 105.
  const std::int64_t dx = std::int64_t{from.x} - low.x, dy = std::int64_t{from.y} - low.y;
  const auto clamp = [](std::int64_t value) {
    return static_cast<LONG>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
  };
  // The shift can carry a corner past the range of LONG; clamping keeps it from wrapping around.
  const RECTL sourceRect{clamp(x0 + dx), clamp(y0 + dy), clamp(x1 + dx), clamp(y1 + dy)};
  const POINTL targetPoint{static_cast<LONG>(x0), static_cast<LONG>(y0)};

  if (const platform::gpi::WindowTarget* window = source->windowTarget()) {
    // A window's space reads what the screen shows there.
    if (!window->readScreen) return GPI_ERROR;
    // The buffer is kept in Graphics() and reused by later calls. It is sized by the cut
    // rectangle, so a huge target costs no more than the canvas bounds.
    std::vector<std::uint32_t>& pels = Graphics().screenPels;
    const int width = static_cast<int>(x1 - x0), height = static_cast<int>(y1 - y0);
    pels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const platform::host::PixelBuffer buffer{pels.data(), width, height, width * 4};
    if (!window->readScreen(sourceRect, buffer)) return GPI_ERROR;
    // The pels just read start at (0, 0) of the buffer, not at the corner of sourceRect.
    platform::gpi::CopyPels(canvas, targetPoint, buffer, RECTL{0, 0, width, height}, Graphics().overlapPels);
    return GPI_OK;
  }
  // A memory space's coordinates are its bitmap's.
  platform::gpi::CopyPels(canvas, targetPoint, source->canvas().pixels(), sourceRect, Graphics().overlapPels);
  return GPI_OK;
}
