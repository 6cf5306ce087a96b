#include "store/engine/btree_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "store/engine/tests/index_file_bytes.h"
#include "store/engine/tests/numbered_text.h"
#include "testsupport/test_folder.h"

namespace {

std::string TextKey(const std::string& text, int keyLength) {
  std::string key(static_cast<std::size_t>(keyLength), '\0');
  std::memcpy(key.data(), text.data(), std::min<std::size_t>(text.size(), key.size()));
  return key;
}

void PutInt32At(std::string* bytes, std::size_t offset, std::int32_t value) {
  std::memcpy(bytes->data() + offset, &value, 4);
}

IndexPageHeader PageHeaderOf(const std::string& file, int page) {
  IndexPageHeader header;
  std::memcpy(&header, file.data() + page * kIndexPageSize, sizeof header);
  return header;
}

// {internal, parent, left, right, count, leftmost} of a page of the file.
std::vector<std::int32_t> PageFields(const std::string& file, int page) {
  IndexPageHeader h = PageHeaderOf(file, page);
  return {h.internal, h.parent, h.left, h.right, h.count, h.leftmost};
}

// Offset of entry i of a page in the file.
std::size_t EntryOffset(int page, int i, int keyLength) {
  return static_cast<std::size_t>(page * kIndexPageSize + kIndexPageHeaderSize +
                                  i * (keyLength + 4));
}

// A fresh index file in a temporary folder, open.
class IndexFile {
 public:
  IndexFile(int keyLength, KeyCompare compare) : compare_(compare) {
    EXPECT_EQ(0, index.Create(name, keyLength));
    EXPECT_EQ(0, index.Open(name, compare));
  }
  void Reopen(bool onDemand = false) {
    index.Close();
    ASSERT_EQ(0, onDemand ? index.OpenOnDemand(name, compare_) : index.Open(name, compare_));
  }
  std::string Bytes() const { return ReadWholeFile(name); }

  TestFolder folder{"btree"};
  std::string name = folder.File("test.i1");
  BTreeIndex index;

 private:
  KeyCompare compare_;
};

std::vector<std::int32_t> WalkForward(BTreeIndex& index) {
  std::vector<std::int32_t> numbers;
  for (std::int32_t n = index.First(); n != -1; n = index.Next()) numbers.push_back(n);
  return numbers;
}

// Last to first; stepping back from the first entry yields 0 once, then -1.
std::vector<std::int32_t> WalkBackward(BTreeIndex& index) {
  std::vector<std::int32_t> numbers;
  std::int32_t n = index.Last();
  for (; n > 0; n = index.Previous()) numbers.push_back(n);
  if (!numbers.empty()) {
    EXPECT_EQ(0, n);
    EXPECT_EQ(-1, index.Previous());
  }
  std::reverse(numbers.begin(), numbers.end());
  return numbers;
}

TEST(CompareKeyTest, TextFoldsCapitalsStopsAtNulAndComparesBytesUnsigned) {
  struct Case {
    std::string a, b;
    int length;
    int sign;
  } cases[] = {
      {"Smith", "sMITH", 80, 0},
      {"_x", "ax", 80, -1},   // underscore before every letter
      {"_", "Z", 80, -1},     // capitals compare as lower case
      {"ab", "abc", 80, -1},  // the shorter text ends first
      {std::string("ab\0zz", 5), std::string("ab\0aa", 5), 80, 0},  // nothing after a NUL
      {"\xE9", "z", 80, 1},                                         // bytes are unsigned
      {"abcX", "abcY", 3, 0},                                       // only key-length bytes
      {"b", "a", 80, 1},
      // Past the first eight bytes, where equal words are passed whole.
      {"Abcdefgh-ijklmnoP", "abcdefgh-IJKLMNOp", 80, 0},
      {"abcdefghijklmnoq", "abcdefghijklmnop", 80, 1},
      {std::string("abc\0defghXYZ", 12), std::string("abc\0defghABC", 12), 80, 0},
      {"abcdefghiK", "abcdefghiL", 10, -1},
      {"abcdefghijK", "abcdefghijL", 10, 0},
      {"abcdefgh", "abcdefgh_", 80, -1},
  };
  for (const Case& c : cases) {
    std::string a = TextKey(c.a, c.length), b = TextKey(c.b, c.length);
    int result = CompareKeyText(a.data(), b.data(), c.length);
    EXPECT_EQ(c.sign, (result > 0) - (result < 0)) << c.a << " vs " << c.b;
  }
}

// Keys equal but for one byte pair, at every place of a word and in the tail past the words:
// the comparison agrees with folding and comparing byte by byte.
TEST(CompareKeyTest, TextAgreesWithByteByByteFoldingForEveryBytePair) {
  auto fold = [](int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  for (int place : {0, 3, 7, 8, 13, 17}) {
    for (int p = 0; p < 256; ++p) {
      for (int q = 0; q < 256; ++q) {
        std::string a(18, 'k'), b(18, 'k');
        a[place] = static_cast<char>(p);
        b[place] = static_cast<char>(q);
        const int expected = fold(p) == fold(q) ? 0 : (fold(p) < fold(q) ? -1 : 1);
        const int result = CompareKeyText(a.data(), b.data(), 18);
        ASSERT_EQ(expected, (result > 0) - (result < 0)) << place << ": " << p << " vs " << q;
      }
    }
  }
}

TEST(CompareKeyTest, IntComparesSignedValues) {
  struct Case {
    std::int32_t a, b;
    int expected;
  } cases[] = {{-1, 0, -1}, {INT_MIN, INT_MAX, -1}, {5, 5, 0}, {0x100, 0x1, 1}, {7, -7, 1}};
  for (const Case& c : cases) {
    std::string a = IntKey(c.a), b = IntKey(c.b);
    EXPECT_EQ(c.expected, CompareKeyInt(a.data(), b.data(), 4)) << c.a << " vs " << c.b;
  }
}

TEST(BTreeIndexTest, CreateWritesOneHeaderPage) {
  IndexFile file(80, CompareKeyText);
  file.index.Close();
  std::string bytes = file.Bytes();
  ASSERT_EQ(static_cast<std::size_t>(kIndexPageSize), bytes.size());
  IndexFileHeader header = HeaderOf(bytes);
  EXPECT_EQ(0, header.root);
  EXPECT_EQ(80, header.keyLength);
  EXPECT_EQ(5, header.maxEntries);
  EXPECT_EQ(1, header.nextPage);
  EXPECT_EQ(0, header.openFlag);
  EXPECT_EQ(std::string(kIndexPageSize - 32, '\0'), bytes.substr(32));
  BTreeIndex other;
  EXPECT_EQ(-1, other.Create(file.folder.File("bad.i1"), 0));
  EXPECT_EQ(-1, other.Create(file.folder.File("bad.i1"), kMaxIndexKeyLength + 1));
}

// A build cut short (the process dies before Close) leaves a file marked open, which the next
// open refuses, so that its table builds it again.
TEST(BTreeIndexTest, AnIndexBeingBuiltIsMarkedOpenUntilItIsClosed) {
  TestFolder folder{"btree"};
  std::string name = folder.File("built.i1");
  for (bool crash : {true, false}) {
    BTreeIndex index;
    ASSERT_EQ(0, index.CreateOpen(name, 4, CompareKeyInt));
    for (std::int32_t key = 1; key <= 100; ++key) ASSERT_EQ(0, index.Insert(&key, key, 1));
    if (crash) ArmFileFault(1, FaultMode::Crash);
    index.Close();
    DisarmFileFault();
    EXPECT_EQ(crash ? 1 : 0, HeaderOf(ReadWholeFile(name)).openFlag) << crash;
    EXPECT_EQ(!crash, BTreeIndex::IsCleanFile(name, 4)) << crash;
    EXPECT_EQ(crash ? -1 : 0, index.Open(name, CompareKeyInt)) << crash;
  }
  std::int32_t key = 77;
  BTreeIndex index;
  ASSERT_EQ(0, index.Open(name, CompareKeyInt));
  EXPECT_EQ(77, index.Search(&key));
}

TEST(BTreeIndexTest, SixtyTwoAscendingIntKeysSplitTheRootLeaf) {
  IndexFile file(4, CompareKeyInt);
  for (int key = 1; key <= 62; ++key) {
    ASSERT_EQ(0, file.index.Insert(IntKey(key).data(), key * 10, 1));
  }
  file.index.Close();
  std::string bytes = file.Bytes();
  ASSERT_EQ(static_cast<std::size_t>(4 * kIndexPageSize), bytes.size());
  IndexFileHeader header = HeaderOf(bytes);
  EXPECT_EQ(3, header.root);
  EXPECT_EQ(61, header.maxEntries);
  EXPECT_EQ(0, header.freeHead);
  EXPECT_EQ(4, header.nextPage);
  EXPECT_EQ(1, header.firstLeaf);
  EXPECT_EQ(2, header.lastLeaf);

  EXPECT_EQ((std::vector<std::int32_t>{0, 3, 0, 2, 31, 0}), PageFields(bytes, 1)) << "left leaf";
  EXPECT_EQ((std::vector<std::int32_t>{0, 3, 1, 0, 30, 320}), PageFields(bytes, 2)) << "right";
  EXPECT_EQ((std::vector<std::int32_t>{1, 0, 0, 0, 1, 1}), PageFields(bytes, 3)) << "root";
  EXPECT_EQ(31, Int32At(bytes, EntryOffset(1, 30, 4)));
  EXPECT_EQ(32, Int32At(bytes, EntryOffset(3, 0, 4)));
  EXPECT_EQ(2, Int32At(bytes, EntryOffset(3, 0, 4) + 4));
  EXPECT_EQ(33, Int32At(bytes, EntryOffset(2, 0, 4)));
  EXPECT_EQ(620, Int32At(bytes, EntryOffset(2, 29, 4) + 4));

  ASSERT_EQ(0, file.index.Open(file.name, CompareKeyInt));
  std::vector<std::int32_t> expected;
  for (int key = 1; key <= 62; ++key) expected.push_back(key * 10);
  EXPECT_EQ(expected, WalkForward(file.index));
  EXPECT_EQ(expected, WalkBackward(file.index));
  EXPECT_EQ(320, file.index.Search(IntKey(32).data()));

  // Filling the right leaf up to 94 keys makes it overflow: it shares with its left neighbour
  // (31 + separator + 62 entries: 46 stay left, key 47 goes up, 47 go right) and no page is
  // taken.
  for (int key = 63; key <= 94; ++key) {
    ASSERT_EQ(0, file.index.Insert(IntKey(key).data(), key * 10, 1));
  }
  file.index.Close();
  bytes = file.Bytes();
  EXPECT_EQ(4, HeaderOf(bytes).nextPage);
  EXPECT_EQ(46, PageHeaderOf(bytes, 1).count);
  EXPECT_EQ(47, PageHeaderOf(bytes, 2).count);
  EXPECT_EQ(470, PageHeaderOf(bytes, 2).leftmost);
  EXPECT_EQ(47, Int32At(bytes, EntryOffset(3, 0, 4)));
}

TEST(BTreeIndexTest, EmptyingTheTreeFreesItsPagesAndInsertsReuseThem) {
  IndexFile file(4, CompareKeyInt);
  ASSERT_EQ(0, file.index.Insert(IntKey(7).data(), 1, 0));
  ASSERT_EQ(0, file.index.Remove(IntKey(7).data(), 1));
  EXPECT_TRUE(file.index.IsEmpty());
  EXPECT_EQ(-1, file.index.First());
  file.index.Close();
  IndexFileHeader header = HeaderOf(file.Bytes());
  EXPECT_EQ(0, header.root);
  EXPECT_EQ(0, header.firstLeaf);
  EXPECT_EQ(0, header.lastLeaf);
  EXPECT_EQ(1, header.freeHead);
  EXPECT_EQ(2, header.nextPage);

  ASSERT_EQ(0, file.index.Open(file.name, CompareKeyInt));
  ASSERT_EQ(0, file.index.Insert(IntKey(8).data(), 2, 0));
  file.Reopen();
  file.index.Close();
  header = HeaderOf(file.Bytes());
  EXPECT_EQ(1, header.root);
  EXPECT_EQ(0, header.freeHead);
  EXPECT_EQ(2, header.nextPage);

  // A larger tree emptied in random order puts every page on the free list; filling it
  // again takes no new page.
  ASSERT_EQ(0, file.index.Open(file.name, CompareKeyInt));
  ASSERT_EQ(0, file.index.Remove(IntKey(8).data(), 2));
  std::vector<int> keys(600);
  for (int i = 0; i < 600; ++i) keys[i] = i;
  std::mt19937 random(7);
  std::shuffle(keys.begin(), keys.end(), random);
  for (int key : keys) ASSERT_EQ(0, file.index.Insert(IntKey(key).data(), key + 1, 1));
  std::shuffle(keys.begin(), keys.end(), random);
  for (int key : keys) ASSERT_EQ(0, file.index.Remove(IntKey(key).data(), key + 1));
  file.index.Close();
  std::string bytes = file.Bytes();
  header = HeaderOf(bytes);
  EXPECT_EQ(0, header.root);
  int freePages = 0;
  for (std::int32_t page = header.freeHead; page != 0; page = PageHeaderOf(bytes, page).parent) {
    ++freePages;
  }
  EXPECT_EQ(header.nextPage - 1, freePages);
  ASSERT_EQ(0, file.index.Open(file.name, CompareKeyInt));
  for (int key : keys) ASSERT_EQ(0, file.index.Insert(IntKey(key).data(), key + 1, 1));
  file.index.Close();
  EXPECT_EQ(header.nextPage, HeaderOf(file.Bytes()).nextPage);
}

TEST(BTreeIndexTest, RefusedDuplicateAndUnknownRecordLeaveTheFileUnchanged) {
  IndexFile file(80, CompareKeyText);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(0, file.index.Insert(TextKey(Numbered("name", i % 70), 80).data(), i + 1, 0));
  }
  file.index.Close();
  std::string before = file.Bytes();
  ASSERT_EQ(0, file.index.Open(file.name, CompareKeyText));
  EXPECT_EQ(-1, file.index.Insert(TextKey("NAME5", 80).data(), 999, 1));
  EXPECT_EQ(0, file.index.Remove(TextKey("name5", 80).data(), 999));  // another record
  EXPECT_EQ(0, file.index.Remove(TextKey("absent", 80).data(), 6));
  file.index.Close();
  EXPECT_EQ(before, file.Bytes());
}

TEST(BTreeIndexTest, SearchFindsTheFirstEqualKeyAndPlacesTheCursor) {
  IndexFile file(80, CompareKeyText);
  // Forty equal keys spread over many five-entry pages, between other keys.
  for (int i = 1; i <= 40; ++i) {
    ASSERT_EQ(0, file.index.Insert(TextKey("same", 80).data(), i, 0));
    ASSERT_EQ(0, file.index.Insert(TextKey(Numbered("a", i), 80).data(), 100 + i, 0));
    ASSERT_EQ(0, file.index.Insert(TextKey(Numbered("t", i), 80).data(), 200 + i, 0));
  }
  EXPECT_EQ(1, file.index.Search(TextKey("SAME", 80).data()));
  for (int i = 2; i <= 40; ++i) EXPECT_EQ(i, file.index.Next());
  EXPECT_EQ(-1, file.index.Search(TextKey("sa", 80).data()));
  EXPECT_EQ(1, file.index.Current()) << "cursor on the first greater key";

  EXPECT_EQ(-1, file.index.Search(TextKey("zzz", 80).data()));
  EXPECT_EQ(-1, file.index.Current()) << "nowhere above the last key";
  EXPECT_EQ(file.index.Last(), file.index.Previous());

  EXPECT_EQ(-1, file.index.Search(TextKey("", 80).data()));
  EXPECT_EQ(file.index.First(), file.index.Current());
  EXPECT_EQ(0, file.index.Previous()) << "the first leaf's leftmost slot";
  EXPECT_EQ(-1, file.index.Previous());
  EXPECT_EQ(file.index.First(), file.index.Next());
}

// The reference: a multimap keeps equal keys in their order of insertion.
struct ModelCase {
  const char* name;
  int keyLength;
  KeyCompare compare;
  // Half the keys share their first eight bytes and differ only later.
  bool sharedStems = false;
};

void PrintTo(const ModelCase& model, std::ostream* out) {
  *out << model.name;
}

class BTreeModelTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(BTreeModelTest, RandomInsertsAndRemovesMatchAMultimap) {
  const ModelCase& param = GetParam();
  const int keyLength = param.keyLength;
  auto less = [&](const std::string& a, const std::string& b) {
    return param.compare(a.data(), b.data(), keyLength) < 0;
  };
  std::multimap<std::string, std::int32_t, decltype(less)> model(less);
  std::mt19937 random(1234);
  auto randomKey = [&]() {
    int value = static_cast<int>(random() % 300);
    if (param.compare == CompareKeyInt) return IntKey(value - 150);
    std::string text =
        Numbered(param.sharedStems && value % 2 ? "key-with-stem-" : "key", value % 90);
    for (char& c : text) {
      if (random() % 2) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return TextKey(text, keyLength);
  };
  auto expected = [&]() {
    std::vector<std::int32_t> numbers;
    for (const auto& entry : model) numbers.push_back(entry.second);
    return numbers;
  };

  IndexFile file(keyLength, param.compare);
  std::int32_t nextNumber = 1;
  for (int step = 0; step < 2500; ++step) {
    unsigned action = random() % 10;
    // Grow first, then shrink, so that trees get deep and then empty again.
    bool grow = step < 1500 ? action < 7 : action < 3;
    if (grow || model.empty()) {
      std::string key = randomKey();
      ASSERT_EQ(0, file.index.Insert(key.data(), nextNumber, 0));
      model.emplace(key, nextNumber++);
    } else {
      auto it = model.begin();
      std::advance(it, random() % model.size());
      if (action == 9) {
        ASSERT_EQ(0, file.index.Remove(it->first.data(), nextNumber + 5));  // no such entry
      } else {
        ASSERT_EQ(0, file.index.Remove(it->first.data(), it->second));
        model.erase(it);
      }
    }
    ASSERT_TRUE(file.index.CheckStructure()) << "step " << step;
    std::vector<std::int32_t> want = expected();
    ASSERT_EQ(want, WalkForward(file.index)) << "step " << step;
    ASSERT_EQ(want, WalkBackward(file.index)) << "step " << step;
    std::string probe = randomKey();
    auto first = model.lower_bound(probe);
    bool present = first != model.end() && !less(probe, first->first);
    ASSERT_EQ(present ? first->second : -1, file.index.Search(probe.data())) << "step " << step;
    ASSERT_EQ(first == model.end() ? -1 : first->second, file.index.Current()) << "step " << step;
    ASSERT_FALSE(file.index.Unsound()) << "step " << step;
    // Every other reopen reads the pages on demand: the next change meets pages not read yet.
    if (step % 500 == 499) file.Reopen(step % 1000 == 499);
  }
}

INSTANTIATE_TEST_SUITE_P(
    KeySizes, BTreeModelTest,
    ::testing::Values(ModelCase{"Int4", 4, CompareKeyInt}, ModelCase{"Text80", 80, CompareKeyText},
                      ModelCase{"Text240", kMaxIndexKeyLength, CompareKeyText},
                      ModelCase{"Text80SharedStems", 80, CompareKeyText, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A closed file of 300 keys in a deep tree (five 80-byte keys per page).
std::string MakeSoundFile(IndexFile& file) {
  for (int i = 0; i < 300; ++i) {
    std::string key = TextKey(Numbered("k", (i * 37) % 300), 80);
    EXPECT_EQ(0, file.index.Insert(key.data(), i + 1, 0));
  }
  file.index.Close();
  return file.Bytes();
}

using Damage = void (*)(std::string*, std::int32_t root, std::int32_t leaf);
struct DamageCase {
  const char* what;
  Damage damage;
};
const DamageCase kDamages[] = {
    {"empty", [](std::string* b, std::int32_t, std::int32_t) { b->clear(); }},
    {"header cut", [](std::string* b, std::int32_t, std::int32_t) { b->resize(100); }},
    {"last page missing",
     [](std::string* b, std::int32_t, std::int32_t) { b->resize(b->size() - kIndexPageSize); }},
    {"last page cut", [](std::string* b, std::int32_t, std::int32_t) { b->resize(b->size() - 7); }},
    {"left open", [](std::string* b, std::int32_t, std::int32_t) { PutInt32At(b, 20, 1); }},
    {"key length", [](std::string* b, std::int32_t, std::int32_t) { PutInt32At(b, 4, 40); }},
    {"root outside", [](std::string* b, std::int32_t, std::int32_t) { PutInt32At(b, 0, 100000); }},
    {"count too big", [](std::string* b, std::int32_t,
                         std::int32_t leaf) { PutInt32At(b, leaf * kIndexPageSize + 16, 6); }},
    {"child is the root", [](std::string* b, std::int32_t root,
                             std::int32_t) { PutInt32At(b, root * kIndexPageSize + 20, root); }},
    {"broken leaf chain",
     [](std::string* b, std::int32_t, std::int32_t leaf) {
       PutInt32At(b, leaf * kIndexPageSize + 12, leaf);
     }},
    {"keys out of order",
     [](std::string* b, std::int32_t, std::int32_t leaf) {
       std::swap((*b)[EntryOffset(leaf, 0, 80) + 1], (*b)[EntryOffset(leaf, 1, 80) + 1]);
     }},
    {"free list into the tree",
     [](std::string* b, std::int32_t root, std::int32_t) { PutInt32At(b, 12, root); }},
    {"garbage page",
     [](std::string* b, std::int32_t, std::int32_t leaf) {
       for (int i = 0; i < kIndexPageSize; ++i) {
         (*b)[leaf * kIndexPageSize + i] = static_cast<char>(i * 131 + 7);
       }
     }},
};

TEST(BTreeIndexTest, DamagedFilesAreRefused) {
  ScopedHooks fatal(kFatalExitThrows);
  IndexFile file(80, CompareKeyText);
  const std::string sound = MakeSoundFile(file);
  const IndexFileHeader header = HeaderOf(sound);
  for (const DamageCase& c : kDamages) {
    std::string bytes = sound;
    c.damage(&bytes, header.root, header.firstLeaf);
    ASSERT_TRUE(WriteWholeFile(file.name, bytes));
    BTreeIndex index;
    EXPECT_EQ(-1, index.Open(file.name, CompareKeyText)) << c.what;
  }
}

// Used as its table uses it: walked both ways, every key searched, a key added. Walks are cut
// off where a sound tree would have ended long before.
void UseEveryPage(BTreeIndex& index) {
  int steps = 0;
  for (std::int32_t n = index.First(); n != -1 && steps < 1000; n = index.Next()) ++steps;
  steps = 0;
  for (std::int32_t n = index.Last(); n > 0 && steps < 1000; n = index.Previous()) ++steps;
  for (int i = 0; i < 300; ++i) index.Search(TextKey(Numbered("k", i), 80).data());
  index.Insert(TextKey("new", 80).data(), 500, 0);
}

// Opened on demand, a damaged page is found when it is used, or at the latest by the check of
// the close: the file is never marked clean again.
TEST(BTreeIndexTest, DamagedFilesOpenedOnDemandAreRefusedOrNeverClosedClean) {
  ScopedHooks fatal(kFatalExitThrows);
  IndexFile file(80, CompareKeyText);
  const std::string sound = MakeSoundFile(file);
  const IndexFileHeader header = HeaderOf(sound);
  {
    ASSERT_TRUE(WriteWholeFile(file.name, sound));
    BTreeIndex index;
    ASSERT_EQ(0, index.OpenOnDemand(file.name, CompareKeyText));
    UseEveryPage(index);
    EXPECT_FALSE(index.Unsound());
    EXPECT_TRUE(index.Close()) << "a sound file";
  }
  int foundInUse = 0;
  for (const DamageCase& c : kDamages) {
    std::string bytes = sound;
    c.damage(&bytes, header.root, header.firstLeaf);
    ASSERT_TRUE(WriteWholeFile(file.name, bytes));
    BTreeIndex index;
    if (index.OpenOnDemand(file.name, CompareKeyText) != 0) continue;
    UseEveryPage(index);
    foundInUse += index.Unsound();
    EXPECT_FALSE(index.Close()) << c.what;
    EXPECT_EQ(1, HeaderOf(ReadWholeFile(file.name)).openFlag) << c.what;
  }
  EXPECT_GE(foundInUse, 5);  // the page cases, found before any check of the whole tree
}

// A file opened on demand is marked open by its first change, not by its open: a program that
// dies after reading it leaves it clean, one that dies after changing it leaves it marked open
// (the close is cut short before it writes anything), so that the next open builds it anew.
TEST(BTreeIndexTest, AnIndexOpenedOnDemandIsMarkedOpenByItsFirstChangeOnly) {
  IndexFile file(80, CompareKeyText);
  const std::string sound = MakeSoundFile(file);
  const std::string key = TextKey(Numbered("k", 7), 80);
  enum Use { kRead, kInsert, kRemove };
  for (const Use use : {kRead, kInsert, kRemove}) {
    for (const bool crash : {true, false}) {
      BTreeIndex index;
      ASSERT_EQ(0, index.OpenOnDemand(file.name, CompareKeyText));
      const std::int32_t at = index.Search(key.data());
      ASSERT_GT(at, 0);
      EXPECT_EQ(WalkForward(index).size(), 300u);
      if (use == kInsert) {
        ASSERT_EQ(0, index.Insert(TextKey("new", 80).data(), 301, 0));
      }
      if (use == kRemove) {
        ASSERT_EQ(0, index.Remove(key.data(), at));
      }
      if (crash) ArmFileFault(1, FaultMode::Crash);
      const bool closed = index.Close();
      DisarmFileFault();
      const bool marked = crash && use != kRead;
      EXPECT_EQ(marked ? 1 : 0, HeaderOf(ReadWholeFile(file.name)).openFlag) << use << crash;
      EXPECT_EQ(!marked, closed) << use << crash;
      if (use == kRead) {
        EXPECT_TRUE(file.Bytes() == sound) << "nothing written, crash " << crash;
      }
      ASSERT_TRUE(WriteWholeFile(file.name, sound));
    }
  }
}

TEST(BTreeIndexTest, RandomlyCorruptedFilesAreRefusedOrSound) {
  IndexFile file(80, CompareKeyText);
  const std::string sound = MakeSoundFile(file);
  std::mt19937 random(99);
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    std::string bytes = sound;
    int flips = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < flips; ++i) {
      bytes[random() % bytes.size()] = static_cast<char>(random());
    }
    ASSERT_TRUE(WriteWholeFile(file.name, bytes));
    BTreeIndex index;
    if (index.Open(file.name, CompareKeyText) != 0) {
      ++refused;
      continue;
    }
    // An accepted file walks to its end both ways (record numbers are data: a damaged one
    // may read as -1 and end a walk early), and changes keep it sound.
    auto steps = [&](std::int32_t (BTreeIndex::*move)()) {
      int n = 0;
      while ((index.*move)() != -1 && n < 1000) ++n;
      return n;
    };
    index.First();
    EXPECT_LT(steps(&BTreeIndex::Next), 1000);
    index.Last();
    EXPECT_LT(steps(&BTreeIndex::Previous), 1000);
    ASSERT_EQ(0, index.Insert(TextKey("new", 80).data(), 500, 0));
    ASSERT_EQ(0, index.Remove(TextKey("k5", 80).data(), 0));
    EXPECT_TRUE(index.CheckStructure());
  }
  EXPECT_GT(refused, 0);
}

// Whatever the damage, a file opened on demand and changed is marked clean by its close only
// when a full open takes it again.
TEST(BTreeIndexTest, RandomlyCorruptedFilesOpenedOnDemandCloseCleanOnlyWhenSound) {
  IndexFile file(80, CompareKeyText);
  const std::string sound = MakeSoundFile(file);
  std::mt19937 random(77);
  int notClean = 0;
  for (int round = 0; round < 300; ++round) {
    std::string bytes = sound;
    int flips = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
    ASSERT_TRUE(WriteWholeFile(file.name, bytes));
    BTreeIndex index;
    if (index.OpenOnDemand(file.name, CompareKeyText) != 0) {
      ++notClean;
      continue;
    }
    UseEveryPage(index);
    index.Remove(TextKey("k5", 80).data(), 0);
    if (!index.Close()) {
      ++notClean;
      continue;
    }
    BTreeIndex check;
    EXPECT_EQ(0, check.Open(file.name, CompareKeyText)) << "round " << round;
  }
  EXPECT_GT(notClean, 0);
}

}  // namespace
