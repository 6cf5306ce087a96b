/*
 * Pins the stored layout of an appointment record. A record written byte by byte at fixed offsets
 * is unpacked into an item and packed again, and the bytes have to match. The date does not come
 * from the item: packing takes it from the list or from the caller. A further test checks the
 * empty items made for the slots of a day.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "store/sections/tests/appointment_fixture.h"

namespace {

// A stored record built byte by byte at the documented offsets.
struct RecordBytes {
  // 96 bytes, as the last field starts at 92 and takes 4. Bytes that nothing sets, such as 67 to
  // 71, stay zero.
  std::uint8_t bytes[96] = {};
  void Byte(int offset, std::uint8_t value) { bytes[offset] = value; }
  void Int16(int offset, std::int16_t value) { std::memcpy(bytes + offset, &value, 2); }
  // Copied, not assigned through a pointer, because offsets such as 3 are not aligned for the
  // type.
  void Int32(int offset, std::int32_t value) { std::memcpy(bytes + offset, &value, 4); }
};

RecordBytes HandMadeRecord() {
  RecordBytes r;
  r.Byte(0, 0);  // 12:30 PM is hour 0
  r.Byte(1, 30);
  r.Byte(2, 2);
  r.Int32(3, 0);  // timed
  r.Int32(7, 4711);
  r.Byte(11, 3);  // alarm sound 1
  r.Byte(12, 15);
  r.Int32(13, 15);
  r.Int32(17, 4);
  r.Int32(21, 2003);
  r.Byte(25, 1);  // until 1:45 PM
  r.Byte(26, 45);
  r.Byte(27, 2);
  r.Int32(28, 900);  // an occurrence of series 900: weekly on Tuesdays and Thursdays
  r.Byte(32, 2);
  r.Byte(33, 255);
  r.Byte(34, 1);
  r.Byte(35, 1);
  r.Byte(36, 4);
  r.Int16(37, 2003);
  r.Byte(39, 30);
  r.Byte(40, 6);
  r.Int16(41, 2003);
  // Bit 0 stands for Monday, so Tuesday and Thursday give 2 + 8 = 10.
  r.Int32(43, (1 << 1) | (1 << 3));
  r.Int16(47, 0);
  r.Int32(49, 2);           // two link ends
  r.Int32(53, 0x11223344);  // stamp id low, high
  r.Int32(57, 0x55667788);
  r.Int32(61, 77);  // handheld id
  r.Byte(65, 2);
  r.Byte(66, 1);
  r.Int32(72, 14);  // creation date
  r.Int32(76, 4);
  r.Int32(80, 2003);
  r.Int32(84, 15);  // last change
  r.Int32(88, 4);
  r.Int32(92, 2003);
  return r;
}

class AppointmentRecordTest : public CalendarTest {};

TEST_F(AppointmentRecordTest, UnpackAndPackOnTheRecordsDayGiveTheSameBytes) {
  RecordBytes stored = HandMadeRecord();
  AppointmentRecord record;
  std::memcpy(&record, stored.bytes, sizeof record);

  AppointmentItem item;
  // The non-zero fill shows up any checked field that unpacking leaves unset; packing gets the
  // same treatment below.
  std::memset(&item, 0x5A, sizeof item);
  UnpackAppointment(record, &item);
  EXPECT_EQ(item.start, (ClockTime{0, 30, 2}));
  EXPECT_EQ(item.end, (ClockTime{1, 45, 2}));
  EXPECT_EQ(+item.uniqueId, 4711);
  EXPECT_EQ(+item.seriesId, 900);
  EXPECT_EQ(+item.rule.firstYear, 2003);
  EXPECT_EQ(+item.rule.dayMask, 10);
  EXPECT_EQ(+item.linkField, 2);
  EXPECT_EQ(+item.stamp.handheldId, 77);
  EXPECT_EQ(+item.recordPosition, kNoRecordPosition);
  EXPECT_EQ(item.text[0], 0);
  EXPECT_EQ(item.text[kItemTextSize - 1], 0) << "the whole text area is cleared";

  AppointmentRecord packed;
  std::memset(&packed, 0xA5, sizeof packed);
  list_.PackItem(&packed, item);  // the list shows 15 April 2003, the record's day
  EXPECT_EQ(std::memcmp(&packed, stored.bytes, sizeof packed), 0);

  ASSERT_EQ(list_.SetDate(2003, 4, 16), 1);
  list_.PackItem(&packed, item);
  // The plus passes a copy: EXPECT_EQ takes references, and the day lies at the unaligned offset
  // 13.
  EXPECT_EQ(+packed.day, 16) << "packing takes the date from the list";

  PackAppointmentOnDate(item, 14, 4, 2003, &packed);
  EXPECT_EQ(+packed.day, 14) << "or from the caller";
  // With the day put back all bytes must match, so the date passed in changed nothing else.
  packed.day = 15;
  EXPECT_EQ(std::memcmp(&packed, stored.bytes, sizeof packed), 0);
}

TEST(AppointmentItemTest, EmptySlotsStepThroughTheDayOnTheFiveMinuteGrid) {
  AppointmentItem first = MakeEmptyItem(0);
  EXPECT_EQ(first.start, (ClockTime{0, 0, 1}));
  EXPECT_EQ(+first.uniqueId, -1);
  EXPECT_EQ(+first.linkField, -1);
  EXPECT_EQ(+first.seriesId, -1);
  EXPECT_EQ(+first.recordPosition, -1);
  EXPECT_EQ(+first.alarmKind, 255);
  EXPECT_EQ(+first.alarmLead, 30);
  EXPECT_EQ(first.end, (ClockTime{0, 0, 0}));
  EXPECT_EQ(first.rule, kNoRecurrence);
  // 143 = 11 * 12 + 11 gives 11:55 AM, and 157 = 144 + 13 gives 1:05 PM.
  EXPECT_EQ(MakeEmptyItem(143).start, (ClockTime{11, 55, 1}));
  EXPECT_EQ(MakeEmptyItem(144).start, (ClockTime{0, 0, 2})) << "noon turns to PM";
  EXPECT_EQ(MakeEmptyItem(157).start, (ClockTime{1, 5, 2}));
}

}  // namespace
