// Asking for and changing the password of a database: "LOZINKA" and "IZMENALOZINKE".
#pragma once

#include <windows.h>

#include <string>

enum class PasswordAnswer { kAccepted, kWrong, kCancelled };

// "LOZINKA": asks for the password of the database in the folder; a wrong one is reported with
// "Incorrect Password." before the answer kWrong.
PasswordAnswer AskPassword(HWND owner, const std::string& folder);
// Asks until the password is right (kAccepted) or the user cancels (kCancelled).
PasswordAnswer AskPasswordUntilRight(HWND owner, const std::string& folder);
// "IZMENALOZINKE": sets, changes or deletes the password of the database in the folder.
void ShowChangePasswordDialog(HWND owner, const std::string& folder);
