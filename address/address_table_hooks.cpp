/*
 * Holds the program's one set of hooks; installing returns the previous set, so a caller can
 * restore it.
 */
#include "address/address_table_hooks.h"

namespace {
AddressTableHooks g_hooks;
}

AddressTableHooks SetAddressTableHooks(const AddressTableHooks& hooks) {
  AddressTableHooks previous = g_hooks;
  g_hooks = hooks;
  return previous;
}

const AddressTableHooks& GetAddressTableHooks() {
  return g_hooks;
}

void ResetAddressTableHooksForTests() {
  g_hooks = AddressTableHooks{};
}
