// Secrets the program keeps for the user (the outgoing mail password): stored as text that only
// the same user on the same machine can turn back, through the system's data protection.
#pragma once

#include <string>

// The protected form of a secret, as one line of text; false when the system refuses.
bool ProtectUserSecret(const std::string& secret, std::string* text);
// True and the secret when the text is a protected form this user can open; false for any other
// text (a plain value written by an earlier version, or another user's secret).
bool UnprotectUserSecret(const std::string& text, std::string* secret);
// True when the text has the form of a protected secret.
bool LooksProtected(const std::string& text);

// The backends' own protection of bytes.
bool ProtectBytes(const std::string& plain, std::string* sealed);
bool UnprotectBytes(const std::string& sealed, std::string* plain);
