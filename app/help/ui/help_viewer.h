// The help viewer "help.exe" of the program folder, started with a page's short path as its
// one argument. A viewer that is missing or cannot start gives no message.
#pragma once

#include <string>

constexpr char kHelpViewer[] = "help.exe";

void StartHelpViewer(const std::string& pagePath);
