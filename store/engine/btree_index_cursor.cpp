// The cursor: its moves along the leaf chain, the key and record number it stands on, and the
// walks over equal keys.
#include "store/engine/btree_index.h"

void BTreeIndex::ClearCursor() {
  cursorPage_ = 0;
  cursorPosition_ = 0;
  pageSteps_ = 0;
  stepDirection_ = 0;
}

bool BTreeIndex::CountPageStep(int direction) {
  if (direction != stepDirection_) {
    stepDirection_ = direction;
    pageSteps_ = 0;
  }
  if (++pageSteps_ <= header_.nextPage) return true;
  MarkUnsound();
  return false;
}
// The internal entry that holds the key of position 0 of a leaf: found in the lowest ancestor
// that the leaf does not reach through leftmost slots. -1 for the first leaf.
int BTreeIndex::SeparatorOf(std::int32_t leaf, std::int32_t* holder) const {
  std::int32_t child = leaf;
  int level = 0;
  for (std::int32_t page = View(child).Parent(); page != 0; page = View(page).Parent()) {
    if (++level == kMostLevels) {
      MarkUnsound();
      return -1;
    }
    IndexPage view = View(page);
    if (view.Leftmost() != child) {
      *holder = page;
      return view.EntryOfChild(child);
    }
    child = page;
  }
  return -1;
}

const std::uint8_t* BTreeIndex::KeyAt(std::int32_t page, int position) const {
  if (position > 0) return View(page).Entry(position - 1);
  std::int32_t holder = 0;
  int entry = SeparatorOf(page, &holder);
  return entry < 0 ? nullptr : View(holder).Entry(entry);
}

std::int32_t BTreeIndex::ValueAt(std::int32_t page, int position) const {
  IndexPage view = View(page);
  return position == 0 ? view.Leftmost() : view.Value(position - 1);
}

bool BTreeIndex::StepForward() {
  if (cursorPage_ == 0) return false;
  IndexPage view = View(cursorPage_);
  if (cursorPosition_ < view.Count()) {
    ++cursorPosition_;
  } else if (view.Right() != 0) {
    // A neighbour that does not point back, or a chain that goes round, is a damaged tree.
    const std::int32_t right = view.Right();
    if (View(right).Left() != cursorPage_ || !CountPageStep(1)) {
      MarkUnsound();
      return false;
    }
    cursorPage_ = right;
    cursorPosition_ = 0;
  } else {
    return false;
  }
  return true;
}

bool BTreeIndex::StepBack() {
  if (cursorPage_ == 0) return false;
  if (cursorPosition_ > 0) {
    --cursorPosition_;
  } else {
    std::int32_t left = View(cursorPage_).Left();
    if (left == 0) return false;
    if (View(left).Right() != cursorPage_ || !CountPageStep(-1)) {
      MarkUnsound();
      return false;
    }
    cursorPage_ = left;
    cursorPosition_ = View(left).Count();
  }
  return true;
}

// Cursor on the entry with that key and record number, walking on from the first equal key.
bool BTreeIndex::FindEntry(const void* key, std::int32_t recordNumber) {
  if (!SeekFirstNotLess(key)) return false;
  for (;;) {
    if (ValueAt(cursorPage_, cursorPosition_) == recordNumber) return true;
    if (!StepForward()) return false;
    const std::uint8_t* next = KeyAt(cursorPage_, cursorPosition_);
    if (next == nullptr || compare_(key, next, header_.keyLength) != 0) return false;
  }
}

bool BTreeIndex::ContainsKeyBesides(const void* key, std::int32_t recordNumber) {
  if (!Contains(key)) return false;
  for (;;) {
    if (ValueAt(cursorPage_, cursorPosition_) != recordNumber) return true;
    if (!StepForward()) return false;
    const std::uint8_t* next = KeyAt(cursorPage_, cursorPosition_);
    if (next == nullptr || compare_(key, next, header_.keyLength) != 0) return false;
  }
}

std::int32_t BTreeIndex::First() {
  if (!IsOpen() || IsEmpty()) {
    ClearCursor();
    return -1;
  }
  ClearCursor();
  if (View(header_.firstLeaf).Left() != 0) {
    MarkUnsound();
    return -1;
  }
  cursorPage_ = header_.firstLeaf;
  cursorPosition_ = 1;
  return Current();
}

std::int32_t BTreeIndex::Last() {
  if (!IsOpen() || IsEmpty()) {
    ClearCursor();
    return -1;
  }
  ClearCursor();
  if (View(header_.lastLeaf).Right() != 0) {
    MarkUnsound();
    return -1;
  }
  cursorPage_ = header_.lastLeaf;
  cursorPosition_ = View(cursorPage_).Count();
  return Current();
}

std::int32_t BTreeIndex::Next() {
  if (cursorPage_ == 0) return First();
  return StepForward() ? Current() : -1;
}

std::int32_t BTreeIndex::Previous() {
  if (cursorPage_ == 0) return Last();
  return StepBack() ? Current() : -1;
}

std::int32_t BTreeIndex::Current() const {
  return cursorPage_ == 0 ? -1 : ValueAt(cursorPage_, cursorPosition_);
}

const std::uint8_t* BTreeIndex::CurrentKey() const {
  return cursorPage_ == 0 ? nullptr : KeyAt(cursorPage_, cursorPosition_);
}
