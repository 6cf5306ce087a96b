// Lines of a delimited text file and mail-client contacts made into contacts, and the mail
// client's field names.
#include <cstring>
#include <string>
#include <vector>

#include "address/store/address_import.h"
#include "address/store/tests/address_store_fixture.h"
#include "store/engine/section_codes.h"
#include "store/sections/attached_note_store.h"

namespace {

// A line and its import record: each column's text with its target.
struct Line {
  std::string text;
  ImportRecord record{};
  void Column(std::int32_t target, const std::string& value) {
    // The offset is taken before the text grows: "John" then "Q" get offsets 0 and 5, as the comma
    // after each value is counted in the text but not in the length.
    ImportField& field = record.fields[record.fieldCount++];
    field.offset = static_cast<std::int32_t>(text.size());
    field.length = static_cast<std::int32_t>(value.size());
    field.target = target;
    text += value + ",";
  }
};

ExchangeOptions ImportOptions(const std::string& group) {
  ExchangeOptions options;
  options.section = kSectionAddressBook;
  CopyFixedText(options.group, group.c_str());
  return options;
}

// A missing note reads "(none)", which keeps it apart from a note that is stored but empty.
std::string NoteOf(const AddressRecord& record) {
  std::string note;
  if (!GetAttachedNote(static_cast<std::uint32_t>(record.stamp.recordIdLow),
                       record.stamp.recordIdHigh, &note))
    return "(none)";
  // Cuts the text at its first zero byte, so nothing behind a terminator enters the comparison.
  return std::string(note.c_str());
}

}  // namespace

class AddressImportTest : public AddressStoreTest {
 protected:
  int Import(Line& line, int g = 1) {
    return ImportAddressRecord(ImportOptions(GroupName(g)), line.record, line.text.data(),
                               static_cast<std::int32_t>(line.text.size()));
  }
  // Gives the first contact in Name order without looking for a second; tests that care about the
  // number use NamesIn.
  AddressRecord Only(int g = 1) {
    AddressWalkScope walk;
    walk.Choose(static_cast<std::uint8_t>(g), kAddressNameIndex);
    AddressRecord record{};
    EXPECT_EQ(FirstInGroup(&record), 1);
    return record;
  }
};

TEST_F(AddressImportTest, NamePartsJoinUnlessTheLineHasAName) {
  Line parts;
  // The three negative targets are the first, middle and last name, joined with blanks. A positive
  // target is one above its field, so 9 lands in field 8, and -1 drops the column.
  parts.Column(-17566, "John");
  parts.Column(-17569, "Q");
  parts.Column(-17567, "Smith");
  parts.Column(9, "555-0100");
  parts.Column(-1, "ignored");
  EXPECT_EQ(Import(parts), 1);
  EXPECT_EQ(NamesIn(1), std::vector<std::string>{"John Q Smith"});
  EXPECT_EQ(FieldOf(Only(), 8), "555-0100");
  // The copy takes the text along with the record, so the offsets already stored stay right when a
  // column is added. The full name then wins over the parts.
  Line named = parts;
  named.Column(-17568, "Johnny Smith");
  EXPECT_EQ(Import(named, 2), 1);
  EXPECT_EQ(NamesIn(2), std::vector<std::string>{"Johnny Smith"});
  // A single part must come out without blanks around it.
  Line lastOnly;
  lastOnly.Column(-17567, "Jones");
  EXPECT_EQ(Import(lastOnly, 3), 1);
  EXPECT_EQ(NamesIn(3), std::vector<std::string>{"Jones"});
}

TEST_F(AddressImportTest, StreetLinesNotesAndLongFields) {
  Line line;
  // A field keeps 79 characters of the 100.
  line.Column(-17568, std::string(100, 'n'));
  line.Column(-17573, "12 Oak Rd");
  // The lone line feed becomes a CR LF pair, and the same pair joins this column to the street
  // line before it.
  line.Column(-17574, "Flat 3\nBack door");
  line.Column(-17571, "Building B");
  // The note is cut at 14999 characters, and the second note column leaves no trace in it.
  line.Column(-17576, std::string(20000, 'x'));
  line.Column(-17576, "second note");
  EXPECT_EQ(Import(line), 1);
  AddressRecord record = Only();
  EXPECT_EQ(FieldOf(record, 1), std::string(79, 'n'));
  EXPECT_EQ(FieldOf(record, 2), "12 Oak Rd\r\nFlat 3\r\nBack door");
  EXPECT_EQ(FieldOf(record, 14), "Building B");
  EXPECT_EQ(NoteOf(record), std::string(14999, 'x'));
}

TEST_F(AddressImportTest, ALineIsStoredOncePerGroup) {
  Line line;
  line.Column(-17568, "Adams");
  line.Column(3, "Paris");
  EXPECT_EQ(Import(line, 1), 1);
  // Differs from the stored line only in letter case, which still counts as the same contact
  // within a group. Another group takes the line again.
  Line sameButCase;
  sameButCase.Column(-17568, "ADAMS");
  sameButCase.Column(3, "paris");
  EXPECT_EQ(Import(sameButCase, 1), 0);
  EXPECT_EQ(Import(line, 2), 1);
  EXPECT_EQ(NamesIn(1).size(), 1u);
  EXPECT_EQ(NamesIn(2).size(), 1u);
  EXPECT_EQ(ImportAddressRecord(ImportOptions("Nobody"), line.record, line.text.data(),
                                static_cast<std::int32_t>(line.text.size())),
            0);
}

TEST_F(AddressImportTest, ColumnsOutsideTheLineStoreNothing) {
  struct Case {
    std::int32_t offset, length;
  };
  // The line "Adams,Paris," is 12 characters long. The cases run past its end, start before it,
  // have a negative length, start behind the end with no length, and add up to 0x80000010, which
  // no longer fits a signed 32-bit sum.
  for (Case bad : {Case{0, 500}, Case{-4, 2}, Case{3, -1}, Case{20, 0},
                   Case{0x7ffffff0, 0x20}}) {
    Line line;
    line.Column(-17568, "Adams");
    line.Column(3, "Paris");
    // Only the city column is spoilt; the name is still good, yet the whole line must be refused.
    line.record.fields[1].offset = bad.offset;
    line.record.fields[1].length = bad.length;
    EXPECT_EQ(Import(line), 0) << bad.offset << " " << bad.length;
  }
  Line line;
  line.Column(-17568, "Adams");
  line.record.fieldCount = 100000;  // counts past the record are bounded
  line.record.fields[1] = {0, 1, -1};
  // Every remaining entry gets a range inside the line and target -1, so the count is the one
  // thing out of bounds here.
  for (int i = 2; i < kImportMaxFields; ++i) line.record.fields[i] = {0, 0, -1};
  EXPECT_EQ(Import(line), 1);
  EXPECT_EQ(NamesIn(1), std::vector<std::string>{"Adams"});
}

TEST_F(AddressImportTest, MailClientContacts) {
  MailContactRecord contact{};
  auto set = [&contact](int slot, const char* text) {
    std::snprintf(contact.slots[slot], kMailContactSlotSize, "%s", text);
  };
  set(kMailContactFirstSlot, "Dr.");
  set(kMailContactFirstName, "Ann");
  set(kMailContactHomeZip, "75001");
  set(kMailContactHomeCountry, "France");
  set(kMailContactPager, "pager");
  set(kMailContactWorkPhone2, "work 2");
  set(kMailContactAnniversary, "6/1/1999");
  set(kMailContactCompany, std::string(200, 'c').c_str());
  std::snprintf(contact.notes, sizeof contact.notes, "%s", "met in Lyon");
  AddressRecord converted{};
  EXPECT_EQ(ConvertMailContact(contact, &converted), 1);
  EXPECT_EQ(FieldOf(converted, 0), "Dr.");
  EXPECT_EQ(FieldOf(converted, 1), "Ann ");  // a first name alone keeps its blank
  EXPECT_EQ(FieldOf(converted, 5), "France");
  EXPECT_EQ(FieldOf(converted, 6), "75001");
  // The company was set from 200 characters; the field holds 79 of them.
  EXPECT_EQ(FieldOf(converted, 13), std::string(79, 'c'));
  EXPECT_EQ(FieldOf(converted, 26), "pager");
  EXPECT_EQ(FieldOf(converted, 28), "work 2");
  EXPECT_EQ(FieldOf(converted, 39), "6/1/1999");
  set(kMailContactFirstName, "");
  set(kMailContactLastName, "Lee");
  // With the first name emptied, the last name stands alone and gets no blank in front.
  ConvertMailContact(contact, &converted);
  EXPECT_EQ(FieldOf(converted, 1), "Lee");

  EXPECT_EQ(ImportMailClientContact(contact, GroupName(2)), 1);
  // The same contact again is a duplicate and stores nothing, as does an unknown group.
  EXPECT_EQ(ImportMailClientContact(contact, GroupName(2)), 0);
  EXPECT_EQ(ImportMailClientContact(contact, "Nobody"), 0);
  EXPECT_EQ(NoteOf(Only(2)), "met in Lyon");
}

TEST_F(AddressImportTest, MailClientFieldNames) {
  EXPECT_EQ(SetMailClientFieldNames(GroupName(3)), 1);
  AddressGroup group;
  // GetAddressGroup counts from 0 while GroupName takes filter values from 1, so both calls mean
  // the same group.
  GetAddressGroup(2, &group);
  EXPECT_EQ(SlotName(group, 23), "(W) Web");
  EXPECT_EQ(SlotName(group, 24), "Department");
  EXPECT_EQ(SlotName(group, 36), "Assistant's Phone");
  EXPECT_EQ(SlotName(group, 39), "Anniversary");
  EXPECT_EQ(SetMailClientFieldNames("Nobody"), 0);
}
