// The one installed table of a kind of hooks: a struct of function pointers whose defaults do
// nothing, which the program replaces whole at start-up (and tests as they need).
#pragma once

template <typename Hooks>
Hooks& InstalledHooks() {
  static Hooks hooks;
  return hooks;
}
