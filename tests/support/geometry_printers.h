// Comparison and printing of the window system's geometry records, so that EXPECT_EQ on them
// compares every field and a failure shows the values instead of raw bytes. The records are
// global types, so these must be global too for argument-dependent lookup to find them.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/types.h"

inline bool operator==(const POINTL& a, const POINTL& b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const SIZEL& a, const SIZEL& b) { return a.cx == b.cx && a.cy == b.cy; }
inline bool operator==(const RECTL& a, const RECTL& b) {
  return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight && a.yTop == b.yTop;
}

inline std::ostream& operator<<(std::ostream& os, const POINTL& p) { return os << "(" << p.x << ", " << p.y << ")"; }
inline std::ostream& operator<<(std::ostream& os, const SIZEL& s) { return os << s.cx << "x" << s.cy; }
inline std::ostream& operator<<(std::ostream& os, const RECTL& r) {
  return os << "{" << r.xLeft << ", " << r.yBottom << ", " << r.xRight << ", " << r.yTop << "}";
}

// One rectangle against another, for expected values written in braces.
inline void ExpectRect(const RECTL& actual, const RECTL& expected) { EXPECT_EQ(actual, expected); }
