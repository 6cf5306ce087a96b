// The address book's section of the user settings file; each key is named where it is read.
#pragma once

inline constexpr char kAddressSettingsSection[] = "Address";
