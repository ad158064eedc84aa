// The settings records: their stored bytes, defaults, the rules for loading them and the placement
// record built for a save.
#include <cstring>
#include <optional>
#include <string>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "app/profile_records.h"
#include "app/settings.h"
#include "app/window_info.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "temporary_profile.h"

namespace {

// The records are packed, so their fields are compared as values (unary +), never bound to a
// reference that could be misaligned.

using Bytes = std::vector<unsigned char>;

// Copies the object representation, so a comparison covers field order, widths and byte order at
// once. The records are packed, which leaves no padding bytes of undefined value in the result.
template <typename Record>
Bytes BytesOf(const Record& record) {
  Bytes bytes(sizeof(Record));
  std::memcpy(bytes.data(), &record, sizeof(Record));
  return bytes;
}

// The stored form is 24 little-endian bytes: four 4-byte edges, two 2-byte icon coordinates and a
// 4-byte state. -2 becomes FE FF FF FF, 0x1234 becomes 34 12, and WS_MINIMIZED (0x01000000) puts
// its 01 in the last byte. Profiles on disk hold this layout, so changing a field's type or place
// breaks them.
TEST(SettingsRecords, WindowInfoBytes) {
  WINDOWINFO wi{};
  wi.rclRestore = RECTL{-2, 0x01020304, 0x7FFFFFFF, 5};
  wi.xMinimize = -1;
  wi.yMinimize = 0x1234;
  wi.flState = WS_MINIMIZED;
  EXPECT_EQ(BytesOf(wi), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0x7F,
                                0x05, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x34, 0x12, 0x00, 0x00, 0x00, 0x01}));
}

TEST(SettingsRecords, DefaultColorsBytes) {
  // The fill makes a colour that SetDefaultColors leaves unset show up as 0x55 bytes instead of
  // passing as zero.
  std::memset(&eyecolors, 0x55, sizeof eyecolors);
  SetDefaultColors();
  // Eyeliner black, eyeball white, iris dark blue, pupil black, gleam white, lid dark gray, vessels red.
  // clang-format off
  EXPECT_EQ(BytesOf(eyecolors), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x09, 0, 0, 0, 0xFF, 0xFF,
                                       0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x08, 0, 0, 0, 0x02, 0, 0, 0}));
  // clang-format on
}

// The record is 13 bytes with no padding. The blink seconds take one byte at offset 4, so the
// 2-byte flags after it start at offsets 5, 7, 9 and 11. With ordinary alignment a padding byte
// would follow the seconds and shift them.
TEST(SettingsRecords, OptionsBytesHaveFlagsAtOddOffsets) {
  std::memset(&eyeoptions, 0x55, sizeof eyeoptions);
  SetDefaultOptions();
  EXPECT_EQ(BytesOf(eyeoptions), (Bytes{0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0}));

  // The two bytes of a flag differ and no two fields share a value, so swapped fields or swapped
  // bytes cannot cancel out. For example fWink = 0x0405 has to appear as 05 04 at offsets 5 and 6.
  eyeoptions.bAppearanceLeft = 1;
  eyeoptions.bAppearanceRight = 2;
  eyeoptions.fHideAtStartup = 0x0103;
  eyeoptions.bBlinkSeconds = 255;
  eyeoptions.fWink = 0x0405;
  eyeoptions.fBloodshot = 0x0607;
  eyeoptions.fTransparent = 0x0809;
  eyeoptions.fRiseAbove = 0x0A0B;
  EXPECT_EQ(BytesOf(eyeoptions), (Bytes{1, 2, 0x03, 0x01, 255, 0x05, 0x04, 0x07, 0x06, 0x09, 0x08, 0x0B, 0x0A}));
}

// ---- Loading --------------------------------------------------------------------------------------

class LoadSettings : public ::testing::Test {
 protected:
  // The live records are globals shared by the tests of this program. With 0x5A in them, a field
  // the loader skips differs from both the stored values and the defaults.
  void SetUp() override {
    // Whatever the run before left in the live records must not show through.
    std::memset(&windowinfo, 0x5A, sizeof windowinfo);
    std::memset(&eyecolors, 0x5A, sizeof eyecolors);
    std::memset(&eyeoptions, 0x5A, sizeof eyeoptions);
  }
  // The size passed is that of the vector, not of a record, which lets the tests store values that
  // are too short or too long. ASSERT_TRUE returns from this helper alone; the calling test goes
  // on after a failed write.
  static void Store(PCSZ key, const Bytes& value) {
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Glinter", key, value.data(), static_cast<ULONG>(value.size())));
  }
  // A reset placement is not all zeros: the rectangle and the state are 0, but both icon
  // coordinates are 0xFFFF, which is -1 as a signed 16-bit value.
  static Bytes ResetWindowInfo() {
    return Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
  }
  static Bytes DefaultColors() {
    SetDefaultColors();
    return BytesOf(eyecolors);
  }
  // Written out by hand instead of taken from SetDefaultOptions, so a wrong default cannot agree
  // with itself. The single nonzero byte is the 30 blink seconds at offset 4.
  static Bytes DefaultOptions() { return Bytes{0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0}; }

  // As a member it is built before SetUp runs and destroyed after TearDown, so a test starts
  // without a profile file and leaves none to the next one.
  TemporaryProfile profile_;
};

TEST_F(LoadSettings, EmptyProfileGivesResetRecords) {
  LoadSettingsRecords();
  EXPECT_EQ(BytesOf(windowinfo), ResetWindowInfo());
  EXPECT_EQ(BytesOf(eyeoptions), DefaultOptions());
  EXPECT_EQ(BytesOf(eyecolors), DefaultColors());
}

// The three values have the sizes of their records, 24, 28 and 13 bytes, and must arrive byte for
// byte. The last four bytes of the window info are 0x00800000, the maximized state.
TEST_F(LoadSettings, RecordsOfTheirExactSizeAreTakenAsStored) {
  const Bytes info{0x10, 0, 0, 0, 0x20, 0, 0, 0, 0x90, 0, 0, 0, 0x80, 0, 0, 0, 0x05, 0, 0x06, 0, 0, 0, 0x80, 0};
  Bytes colors(28);
  // The largest value is 27 * 9 = 243, which still fits a byte, so the 28 bytes are all different
  // and a shifted or repeated byte is noticed.
  for (size_t i = 0; i < colors.size(); ++i) colors[i] = static_cast<unsigned char>(i * 9);
  const Bytes options{1, 2, 1, 0, 25, 1, 0, 0, 7, 0, 0, 1, 0};  // no range tests: 25 s and a flag of 7 stay
  Store("Window info", info);
  Store("Colors", colors);
  Store("Options", options);
  LoadSettingsRecords();
  EXPECT_EQ(BytesOf(windowinfo), info);
  EXPECT_EQ(BytesOf(eyecolors), colors);
  EXPECT_EQ(BytesOf(eyeoptions), options);
}

// The right edge is 0 while the top is 0x80. The loader does not treat such a record as damaged:
// its size is right, so it is taken whole, with icon position (5, 6) and the minimized state.
TEST_F(LoadSettings, WindowInfoWithoutARectangleKeepsItsStateAndIconPosition) {
  const Bytes info{0x10, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0x05, 0, 0x06, 0, 0, 0, 0, 0x01};
  Store("Window info", info);
  LoadSettingsRecords();
  EXPECT_EQ(BytesOf(windowinfo), info);
  EXPECT_EQ(+windowinfo.rclRestore.xRight, 0);
  EXPECT_EQ(+windowinfo.xMinimize, 5);
  EXPECT_EQ(+windowinfo.flState, WS_MINIMIZED);
}

// A value of another size resets its record whole, also the bytes a shorter value held.
struct WrongSizeCase {
  const char* key;
  // The number of bytes stored under the key, chosen to differ from the size of that key's record.
  size_t size;
};

// GoogleTest finds this by argument-dependent lookup. The instantiation gives its cases no names,
// so they are numbered and this text is what identifies a failing one.
void PrintTo(const WrongSizeCase& c, std::ostream* os) { *os << c.key << " of " << c.size << " bytes"; }

class LoadSettingsWrongSize : public LoadSettings, public ::testing::WithParamInterface<WrongSizeCase> {};

// The three records start out valid, then one is replaced by a value of the wrong size. The other
// two show that a bad record does not drag its neighbours back to their defaults.
TEST_P(LoadSettingsWrongSize, ResetsThatRecordOnly) {
  const Bytes goodInfo{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 6, 0, 0, 0, 0x80, 0};
  const Bytes goodOptions{2, 2, 0, 0, 60, 1, 0, 0, 0, 0, 0, 0, 0};
  Store("Window info", goodInfo);
  Store("Options", goodOptions);
  Store("Colors", Bytes(28, 0x03));
  // Writing the same key again replaces the good value stored above; the other two keys keep
  // theirs.
  Store(GetParam().key, Bytes(GetParam().size, 0x0A));  // 0x0A: blink seconds 10, all flags set
  LoadSettingsRecords();

  const std::string key = GetParam().key;
  EXPECT_EQ(BytesOf(windowinfo), key == "Window info" ? ResetWindowInfo() : goodInfo);
  EXPECT_EQ(BytesOf(eyecolors), key == "Colors" ? DefaultColors() : Bytes(28, 0x03));
  EXPECT_EQ(BytesOf(eyeoptions), key == "Options" ? DefaultOptions() : goodOptions);
}

// The sizes lie one below and one above the right one: 12 and 14 around 13, 27 and 29 around 28,
// 23 and 25 around 24. The others end on a field boundary or near the start: 4 is one colour, and
// 16 is the rectangle without the icon position and state.
INSTANTIATE_TEST_SUITE_P(Cases, LoadSettingsWrongSize,
                         ::testing::Values(WrongSizeCase{"Options", 12}, WrongSizeCase{"Options", 14},
                                           WrongSizeCase{"Options", 0}, WrongSizeCase{"Options", 1},
                                           WrongSizeCase{"Colors", 27}, WrongSizeCase{"Colors", 29},
                                           WrongSizeCase{"Colors", 4}, WrongSizeCase{"Window info", 23},
                                           WrongSizeCase{"Window info", 25}, WrongSizeCase{"Window info", 16}));

// ---- Smooth following: a byte under a key of its own ------------------------------------------------

struct SmoothTrackingCase {
  const char* name;
  std::optional<Bytes> stored;  // none: the key is missing, as in every older profile
  BOOL fExpected;
};

void PrintTo(const SmoothTrackingCase& c, std::ostream* os) { *os << c.name; }

class LoadSmoothTracking : public LoadSettings, public ::testing::WithParamInterface<SmoothTrackingCase> {};

TEST_P(LoadSmoothTracking, OnlyTheByteOneIsOnAndTheOptionsRecordIsUntouched) {
  const Bytes options{1, 2, 1, 0, 25, 1, 0, 0, 7, 0, 0, 1, 0};
  Store("Options", options);
  if (GetParam().stored) Store("Smooth tracking", *GetParam().stored);
  // SetUp fills the three records but not this flag. Being neither TRUE nor FALSE, the value shows
  // that the load assigns the flag even when the key is missing.
  fSmoothTracking = 0x5A;
  LoadSettingsRecords();
  EXPECT_EQ(fSmoothTracking, GetParam().fExpected);
  EXPECT_EQ(BytesOf(eyeoptions), options);
}

// The smooth-following key may be present while the options record is not. Its byte must then
// neither count as an options record nor keep the defaults from being set.
TEST_P(LoadSmoothTracking, WithoutAnOptionsRecordTheOptionsAreTheDefaults) {
  if (GetParam().stored) Store("Smooth tracking", *GetParam().stored);
  LoadSettingsRecords();
  EXPECT_EQ(fSmoothTracking, GetParam().fExpected);
  EXPECT_EQ(BytesOf(eyeoptions), DefaultOptions());
}

// The value has to be one byte long and equal to 1. 01 00 and 01 00 00 00 would also read as 1 in
// little-endian order, but their length turns them down, and 02 or FF is not taken as true.
INSTANTIATE_TEST_SUITE_P(Cases, LoadSmoothTracking,
                         ::testing::Values(SmoothTrackingCase{"Missing", std::nullopt, FALSE},
                                           SmoothTrackingCase{"On", Bytes{0x01}, TRUE},
                                           SmoothTrackingCase{"Off", Bytes{0x00}, FALSE},
                                           SmoothTrackingCase{"Two", Bytes{0x02}, FALSE},
                                           SmoothTrackingCase{"AllBits", Bytes{0xFF}, FALSE},
                                           SmoothTrackingCase{"Empty", Bytes{}, FALSE},
                                           SmoothTrackingCase{"OnAsAWord", Bytes{0x01, 0x00}, FALSE},
                                           SmoothTrackingCase{"OnAsAFlagOfTheRecords", Bytes{0x01, 0x00, 0x00, 0x00},
                                                              FALSE}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The placement record of a save ---------------------------------------------------------------------

struct PlacementCase {
  // The frame rectangle and the restore values differ in the cases, so the expected rectangle
  // tells which of the two was used. A normal frame takes rclFrame; a minimized or maximized one
  // takes ausRestore, with {100, 200, 140, 100} giving the edges 100, 200, 100 + 140 = 240 and 200
  // + 100 = 300.
  const char* name;
  RECTL rclFrame;
  ULONG flStyle;
  USHORT ausRestore[4];  // x, y, cx, cy
  USHORT ausMinimize[2];
  RECTL rclExpected;
  // The state bits alone: WS_VISIBLE in the style must not reach the record, and with both bits
  // set the minimized one is kept.
  ULONG flStateExpected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class SavedPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SavedPlacement, FromTheFrame) {
  const PlacementCase& c = GetParam();
  WINDOWINFO wi;
  // The record starts as 0x5A bytes, so a field BuildWindowInfo does not write fails its
  // comparison.
  std::memset(&wi, 0x5A, sizeof wi);
  BuildWindowInfo(&wi, &c.rclFrame, c.flStyle, c.ausRestore[0], c.ausRestore[1], c.ausRestore[2], c.ausRestore[3],
                  c.ausMinimize[0], c.ausMinimize[1]);
  EXPECT_EQ(+wi.rclRestore.xLeft, c.rclExpected.xLeft);
  EXPECT_EQ(+wi.rclRestore.yBottom, c.rclExpected.yBottom);
  EXPECT_EQ(+wi.rclRestore.xRight, c.rclExpected.xRight);
  EXPECT_EQ(+wi.rclRestore.yTop, c.rclExpected.yTop);
  EXPECT_EQ(+wi.flState, c.flStateExpected);
  // The field is signed, so 0xFFFF reads back as -1 and would not equal the unsigned 65535. The
  // cast compares the 16 stored bits.
  EXPECT_EQ(static_cast<USHORT>(wi.xMinimize), c.ausMinimize[0]);
  EXPECT_EQ(static_cast<USHORT>(wi.yMinimize), c.ausMinimize[1]);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedPlacement,
    ::testing::Values(
        PlacementCase{"Normal", {460, 350, 600, 450}, WS_VISIBLE, {1, 2, 3, 4}, {0xFFFF, 0xFFFF},
                      {460, 350, 600, 450}, 0},
        PlacementCase{"NormalKeepsNegativeEdges", {-30, -5, 110, 95}, 0, {0, 0, 0, 0}, {10, 20}, {-30, -5, 110, 95}, 0},
        PlacementCase{"MinimizedStoresTheRestoreRectangle", {0, 0, 40, 40}, WS_VISIBLE | WS_MINIMIZED,
                      {100, 200, 140, 100}, {12, 34}, {100, 200, 240, 300}, 0x01000000},
        PlacementCase{"MaximizedStoresTheRestoreRectangle", {-4, -4, 644, 484}, WS_MAXIMIZED, {100, 200, 140, 100},
                      {0xFFFF, 0xFFFF}, {100, 200, 240, 300}, 0x00800000},
        PlacementCase{"MinimizedWinsOverMaximized", {0, 0, 1, 1}, WS_MINIMIZED | WS_MAXIMIZED, {5, 6, 7, 8},
                      {0, 0}, {5, 6, 12, 14}, 0x01000000},
        // -100 as a 16-bit word is 65436, widened without sign; its low 16 bits read back as -100.
        PlacementCase{"NegativeRestorePositionIsWidenedWithZeros", {0, 0, 40, 40}, WS_MINIMIZED,
                      {static_cast<USHORT>(-100), static_cast<USHORT>(-20), 140, 100}, {0, 0},
                      {65436, 65516, 65436 + 140, 65516 + 100}, 0x01000000}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
