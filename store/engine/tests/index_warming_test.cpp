#include "store/engine/index_warming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "store/engine/tests/index_file_bytes.h"
#include "testsupport/test_folder.h"

namespace {

std::string TextKey(const std::string& text) {
  std::string key(80, '\0');
  std::memcpy(key.data(), text.data(), std::min<std::size_t>(text.size(), key.size()));
  return key;
}

// The leaf of a closed index file that holds key with record number: in its entries or, where
// the key went up as a separator, in its leftmost slot. 0 when none does.
std::int32_t LeafHolding(const std::string& file, const std::string& key, std::int32_t record) {
  const int entrySize = static_cast<int>(key.size()) + 4;
  for (std::size_t at = kIndexPageSize; at + kIndexPageSize <= file.size(); at += kIndexPageSize) {
    IndexPage page(reinterpret_cast<std::uint8_t*>(const_cast<char*>(file.data())) + at, entrySize);
    if (page.Internal() != 0) continue;
    bool holds = page.Left() != 0 && page.Leftmost() == record;
    for (int i = 0; i < page.Count() && !holds; ++i)
      holds = page.Value(i) == record && std::memcmp(page.Entry(i), key.data(), key.size()) == 0;
    if (holds) return static_cast<std::int32_t>(at / kIndexPageSize);
  }
  return 0;
}

bool Holds(const std::vector<std::int32_t>& pages, std::int32_t page) {
  return std::find(pages.begin(), pages.end(), page) != pages.end();
}

// Two index files as a table has them: text keys five to a page (many levels, as the address
// book's) and 4-byte numbers (few), each filled out of order so that its pages are part full.
struct Indexes {
  Indexes() {
    BTreeIndex text, numbers;
    EXPECT_EQ(0, text.Create(textName, 80));
    EXPECT_EQ(0, text.Open(textName, CompareKeyText));
    EXPECT_EQ(0, numbers.Create(numberName, 4));
    EXPECT_EQ(0, numbers.Open(numberName, CompareKeyInt));
    for (int i = 0; i < 3000; ++i) {
      const int n = (i * 7919) % 3000;
      EXPECT_EQ(0, text.Insert(TextKey("name " + std::to_string(n)).data(), i + 1, 0));
      EXPECT_EQ(0, numbers.Insert(IntKey(2 * n).data(), i + 1, 0));
    }
    EXPECT_TRUE(text.Close());
    EXPECT_TRUE(numbers.Close());
    textBytes = ReadWholeFile(textName);
    numberBytes = ReadWholeFile(numberName);
  }
  TestFolder folder{"warming"};
  std::string textName = folder.File("names.i2");
  std::string numberName = folder.File("ids.i1");
  std::string textBytes, numberBytes;
};

// Whatever the key's place (before every key, between two, equal to one, after every key), the
// leaf that an insert puts the key in was walked, or is a page the insert made beside a walked
// one; the walk of each index followed its own key, though both went level by level together.
TEST(IndexWarmingTest, TheWalkReachesTheLeafEachIndexPutsItsKeyIn) {
  const struct {
    const char* text;
    std::int32_t number;
  } kKeys[] = {{"", -1}, {"name 1500x", 3001}, {"name 2222", 4444}, {"zzz", 9000}};
  Indexes files;
  for (const auto& k : kKeys) {
    ASSERT_TRUE(WriteWholeFile(files.textName, files.textBytes));
    ASSERT_TRUE(WriteWholeFile(files.numberName, files.numberBytes));
    const std::string text = TextKey(k.text), number = IntKey(k.number);
    const std::vector<std::vector<std::int32_t>> walked =
        WalkIndexes({{files.textName, text.data(), CompareKeyText},
                     {files.numberName, number.data(), CompareKeyInt}});
    ASSERT_EQ(2u, walked.size());
    const struct {
      const std::string& name;
      const std::string& key;
      KeyCompare compare;
      const std::vector<std::int32_t>& pages;
    } kIndexes[] = {{files.textName, text, CompareKeyText, walked[0]},
                    {files.numberName, number, CompareKeyInt, walked[1]}};
    for (const auto& index : kIndexes) {
      const IndexFileHeader before = HeaderOf(ReadWholeFile(index.name));
      EXPECT_TRUE(Holds(index.pages, before.root)) << k.text;
      EXPECT_TRUE(Holds(index.pages, before.lastLeaf)) << k.text;
      BTreeIndex tree;
      ASSERT_EQ(0, tree.OpenOnDemand(index.name, index.compare));
      ASSERT_EQ(0, tree.Insert(index.key.data(), 7777, 0));
      ASSERT_TRUE(tree.Close());
      const std::string after = ReadWholeFile(index.name);
      const std::int32_t leaf = LeafHolding(after, index.key, 7777);
      ASSERT_NE(0, leaf) << k.text;
      const bool made = leaf >= before.nextPage;
      EXPECT_TRUE(made || Holds(index.pages, leaf)) << k.text << ", leaf " << leaf;
      if (made) {
        IndexPage page(reinterpret_cast<std::uint8_t*>(const_cast<char*>(after.data())) +
                           static_cast<std::size_t>(leaf) * kIndexPageSize,
                       static_cast<int>(index.key.size()) + 4);
        EXPECT_TRUE(Holds(index.pages, page.Left())) << k.text << ", split leaf " << leaf;
      }
    }
  }
}

// A walk takes nothing it reads on trust: damaged, cut or missing files end it quietly (the
// sanitizers of the host build watch its reads), and no damage makes it go round in circles.
TEST(IndexWarmingTest, DamagedFilesEndTheWalkInsideTheFile) {
  Indexes files;
  const std::string key = TextKey("name 1234");
  EXPECT_EQ(std::vector<std::int32_t>{},
            WalkIndexes({{files.folder.File("missing.i3"), key.data(), CompareKeyText}})[0]);
  std::mt19937 random(5);
  int walkedPages = 0;
  for (int round = 0; round < 300; ++round) {
    std::string bytes = files.textBytes;
    if (round % 10 == 0) bytes.resize(random() % bytes.size());
    const int flips = 1 + static_cast<int>(random() % 16);
    for (int i = 0; i < flips && !bytes.empty(); ++i) {
      // Mostly the header and the page headers, where the links are.
      const std::size_t page = random() % (bytes.size() / kIndexPageSize + 1);
      const std::size_t at = std::min(bytes.size() - 1, page * kIndexPageSize + random() % 32);
      bytes[at] = static_cast<char>(random());
    }
    ASSERT_TRUE(WriteWholeFile(files.textName, bytes));
    const auto walked = WalkIndexes({{files.textName, key.data(), CompareKeyText}});
    ASSERT_EQ(1u, walked.size());
    // A descent of a sound tree and what an insert's splits read stay far below this.
    EXPECT_LT(walked[0].size(), 200u) << "round " << round;
    for (std::int32_t page : walked[0]) EXPECT_GE(page, 1) << "round " << round;
    walkedPages += static_cast<int>(walked[0].size());
  }
  EXPECT_GT(walkedPages, 0);
}

}  // namespace
