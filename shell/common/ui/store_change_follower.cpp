/*
 * Gathers store announcements and shows them later in one go. Hear keeps one merged change per
 * section and puts its follower on a shared waiting list; the list's first entry posts a message
 * to the relay window, whose procedure takes the whole list and calls ShowHeldChanges on each
 * follower. The list and the window have no lock, so all of this belongs to one thread.
 */
#include "shell/common/ui/store_change_follower.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace {

constexpr char kRelayClass[] = "OrvaneStoreChangeRelay";
constexpr UINT kShowHeldChanges = WM_APP + 1;

// The followers holding changes not shown yet, in the order they first heard one.
std::vector<StoreChangeFollower*>& Waiting() {
  static std::vector<StoreChangeFollower*> waiting;
  return waiting;
}

void Forget(StoreChangeFollower* follower) {
  auto& waiting = Waiting();
  waiting.erase(std::remove(waiting.begin(), waiting.end(), follower), waiting.end());
}

LRESULT CALLBACK RelayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kShowHeldChanges) return DefWindowProcA(window, message, wParam, lParam);
  // A view's function may write again (and so be heard again): take the list first.
  std::vector<StoreChangeFollower*> due = std::move(Waiting());
  Waiting().clear();
  for (StoreChangeFollower* follower : due) follower->ShowHeldChanges();
  return 0;
}

// A message-only window of the thread that runs the views.
HWND Relay() {
  static HWND relay = nullptr;
  // A relay window that has been destroyed is made again.
  if (relay && IsWindow(relay)) return relay;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = RelayProc;
  wc.hInstance = instance;
  wc.lpszClassName = kRelayClass;
  RegisterClassA(&wc);  // an existing class stays as it is
  relay =
      CreateWindowExA(0, kRelayClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  return relay;
}

}  // namespace

StoreChangeFollower::~StoreChangeFollower() {
  Stop();
}

void StoreChangeFollower::Follow(std::initializer_list<int> sections, ShowChange show) {
  // Drops the old subscription and any held changes of the former sections before the new ones are
  // set.
  Stop();
  sections_.assign(sections.begin(), sections.end());
  show_ = show;
  subscription_.Listen([this](const StoreChange& change) { Hear(change); });
}

void StoreChangeFollower::Stop() {
  subscription_.Cancel();
  show_ = nullptr;
  held_.clear();
  Forget(this);
}

void StoreChangeFollower::Hear(const StoreChange& change) {
  if (std::find(sections_.begin(), sections_.end(), change.section) == sections_.end()) return;
  auto earlier = std::find_if(held_.begin(), held_.end(), [&](const StoreChange& held) {
    return held.section == change.section;
  });
  if (earlier != held_.end()) {
    MergeStoreChange(*earlier, change);
    return;
  }
  held_.push_back(change);
  auto& waiting = Waiting();
  if (std::find(waiting.begin(), waiting.end(), this) != waiting.end()) return;
  // A list with entries already has its message on the way, so ten changes in a row cost one post.
  if (waiting.empty()) PostMessageA(Relay(), kShowHeldChanges, 0, 0);
  waiting.push_back(this);
}

void StoreChangeFollower::ShowHeldChanges() {
  Forget(this);
  // Taken out first: a write made by the view's function is then held for a later round instead of
  // changing the vector being walked. The function is tested before each call because it may call
  // Stop.
  std::vector<StoreChange> held = std::move(held_);
  held_.clear();
  for (const StoreChange& change : held)
    if (show_) show_(change);
}
