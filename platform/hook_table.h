// The one way a lower floor calls up into a higher one. Each seam is a struct of function
// pointers named for the one relation it serves, whose defaults are harmless; the caller below
// reads the installed table, a program installs each table whole in its one start-up place and
// a test replaces one for its scope with ScopedHooks.
#pragma once

namespace hook_table_detail {
template <class Hooks>
Hooks& Slot() {
  static Hooks hooks;
  return hooks;
}
}  // namespace hook_table_detail

// The installed table (its defaults until InstallHooks).
template <class Hooks>
const Hooks& InstalledHooks() {
  return hook_table_detail::Slot<Hooks>();
}

template <class Hooks>
void InstallHooks(const Hooks& hooks) {
  hook_table_detail::Slot<Hooks>() = hooks;
}

// Installs a table for its lifetime and puts the one it replaced back.
template <class Hooks>
class ScopedHooks {
 public:
  explicit ScopedHooks(const Hooks& hooks) : previous_(InstalledHooks<Hooks>()) {
    InstallHooks(hooks);
  }
  ~ScopedHooks() { InstallHooks(previous_); }
  ScopedHooks(const ScopedHooks&) = delete;
  ScopedHooks& operator=(const ScopedHooks&) = delete;

 private:
  Hooks previous_;
};
