// The rectangle helpers of the window manager (right/top exclusive, as everywhere in the layer).
#include <algorithm>

#include "platform/host/region.h"
#include "platform/window.h"

using platform::IsEmpty;

BOOL WinSetRect(HAB, RECTL* prcl, LONG xLeft, LONG yBottom, LONG xRight, LONG yTop) {
  if (!prcl) return FALSE;
  *prcl = {xLeft, yBottom, xRight, yTop};
  return TRUE;
}

BOOL WinSetRectEmpty(HAB, RECTL* prcl) {
  if (!prcl) return FALSE;
  *prcl = {};
  return TRUE;
}

BOOL WinCopyRect(HAB, RECTL* prclDst, const RECTL* prclSrc) {
  if (!prclDst || !prclSrc) return FALSE;
  *prclDst = *prclSrc;
  return TRUE;
}

BOOL WinIsRectEmpty(HAB, const RECTL* prcl) { return !prcl || IsEmpty(*prcl) ? TRUE : FALSE; }

BOOL WinEqualRect(HAB, const RECTL* a, const RECTL* b) {
  if (!a || !b) return FALSE;
  return a->xLeft == b->xLeft && a->yBottom == b->yBottom && a->xRight == b->xRight && a->yTop == b->yTop;
}

BOOL WinPtInRect(HAB, const RECTL* prcl, const POINTL* pptl) {
  if (!prcl || !pptl) return FALSE;
  return pptl->x >= prcl->xLeft && pptl->x < prcl->xRight && pptl->y >= prcl->yBottom && pptl->y < prcl->yTop;
}

BOOL WinOffsetRect(HAB, RECTL* prcl, LONG cx, LONG cy) {
  if (!prcl) return FALSE;
  *prcl = platform::Offset(*prcl, cx, cy);
  return TRUE;
}

BOOL WinInflateRect(HAB, RECTL* prcl, LONG cx, LONG cy) {
  if (!prcl) return FALSE;
  *prcl = {prcl->xLeft - cx, prcl->yBottom - cy, prcl->xRight + cx, prcl->yTop + cy};
  return TRUE;
}

// An empty rectangle adds nothing: the union of an empty and another is the other.
BOOL WinUnionRect(HAB, RECTL* prclDst, const RECTL* a, const RECTL* b) {
  if (!prclDst || !a || !b) return FALSE;
  if (IsEmpty(*a)) {
    *prclDst = IsEmpty(*b) ? RECTL{} : *b;
  } else if (IsEmpty(*b)) {
    *prclDst = *a;
  } else {
    *prclDst = {std::min(a->xLeft, b->xLeft), std::min(a->yBottom, b->yBottom), std::max(a->xRight, b->xRight),
                std::max(a->yTop, b->yTop)};
  }
  return TRUE;
}

// FALSE, with an empty result, when the rectangles share no pel.
BOOL WinIntersectRect(HAB, RECTL* prclDst, const RECTL* a, const RECTL* b) {
  if (!prclDst || !a || !b) return FALSE;
  *prclDst = platform::Intersection(*a, *b);
  return IsEmpty(*prclDst) ? FALSE : TRUE;
}
