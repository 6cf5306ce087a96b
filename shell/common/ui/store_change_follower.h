// An open view that follows the stores: it names the sections whose records it shows and a
// function that shows their changes. The announcements of those sections are kept, merged per
// section, and handed to the function once the code that wrote has gone back to the message
// loop (a message to a hidden window of this thread): an item dialog, an import, a sync or the
// bin's restore redraws every open view once, and never in the middle of a view's own write.
#pragma once

#include <initializer_list>
#include <vector>

#include "store/engine/store_changes.h"

class StoreChangeFollower {
 public:
  using ShowChange = void (*)(const StoreChange& change);

  StoreChangeFollower() = default;
  StoreChangeFollower(const StoreChangeFollower&) = delete;
  StoreChangeFollower& operator=(const StoreChangeFollower&) = delete;
  ~StoreChangeFollower();

  // Follows the sections (section codes) from now on, replacing what it followed before.
  void Follow(std::initializer_list<int> sections, ShowChange show);
  // Follows nothing more and forgets the changes not shown yet (the view's window is going).
  void Stop();
  // Shows the changes held now, at once (each section's merged change in the order first heard).
  void ShowHeldChanges();
  bool Following() const { return show_ != nullptr; }

 private:
  void Hear(const StoreChange& change);

  StoreChangeSubscription subscription_;
  std::vector<int> sections_;
  ShowChange show_ = nullptr;
  std::vector<StoreChange> held_;
};
