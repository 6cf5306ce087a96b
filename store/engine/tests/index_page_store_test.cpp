#include "store/engine/index_page_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<std::uint8_t> PageOf(std::size_t n) {
  std::vector<std::uint8_t> bytes(kIndexPageSize);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(n * 7 + i);
  std::memcpy(bytes.data(), &n, sizeof n);
  return bytes;
}

bool Keeps(const IndexPageStore& store, std::size_t n) {
  return std::memcmp(store[n].bytes, PageOf(n).data(), kIndexPageSize) == 0;
}

}  // namespace

// A store grown at its end passes from heap blocks to large pieces and through several pieces:
// every page keeps its bytes and its place while later ones are added.
TEST(IndexPageStoreTest, PagesGrownAtTheEndKeepBytesAndPlaceAcrossPieces) {
  const std::size_t pagesPerPiece = kLargePieceBytes / sizeof(IndexPageImage);
  const std::size_t count = IndexPageStore::kPagesBeforePieces + 2 * pagesPerPiece + 5;
  const std::size_t watched[] = {0, IndexPageStore::kPagesBeforePieces - 1,
                                 IndexPageStore::kPagesBeforePieces + 1,
                                 IndexPageStore::kPagesBeforePieces + pagesPerPiece + 3};
  IndexPageStore store;
  std::vector<const IndexPageImage*> places;
  for (std::size_t n = 0; n < count; ++n) {
    store.emplace_back(PageOf(n).data());
    for (std::size_t w : watched)
      if (n == w) places.push_back(&store[n]);
  }
  ASSERT_EQ(store.size(), count);
  for (std::size_t n = 0; n < count; ++n) {
    ASSERT_TRUE(store.Holds(n)) << n;
    ASSERT_TRUE(Keeps(store, n)) << n;
  }
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], &store[watched[i]]);
  store.emplace_back();
  for (std::uint8_t byte : store[count].bytes) ASSERT_EQ(byte, 0);

  store.clear();
  EXPECT_EQ(store.size(), 0u);
  store.emplace_back(PageOf(3).data());
  EXPECT_EQ(std::memcmp(store[0].bytes, PageOf(3).data(), kIndexPageSize), 0);
}

// A store of absent pages holds only the pages put, wherever they are, also pages added at its
// end afterwards.
TEST(IndexPageStoreTest, AbsentPagesAreHeldOnlyOncePut) {
  const std::size_t count = IndexPageStore::kPagesBeforePieces * 2;
  IndexPageStore store;
  store.Absent(count);
  ASSERT_EQ(store.size(), count);
  const std::size_t put[] = {count - 1, 5, IndexPageStore::kBlockPages};
  for (std::size_t n : put) store.Put(n, PageOf(n).data());
  store.emplace_back(PageOf(count).data());
  for (std::size_t n = 0; n <= count; ++n) {
    const bool wasPut = n == count || n == put[0] || n == put[1] || n == put[2];
    ASSERT_EQ(store.Holds(n), wasPut) << n;
    if (wasPut) {
      EXPECT_TRUE(Keeps(store, n)) << n;
    }
  }
}
