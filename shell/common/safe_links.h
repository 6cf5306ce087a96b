// What the program hands the system to open from outside text (contact fields, imported
// records): only web addresses over http or https and plain e-mail addresses, so that a field
// can never name a local file, a script or a mail client's extra parameters.
#pragma once

#include <string>

// The address to open for a web text: "http://" or "https://" addresses as they stand, "www."
// ones with "http://" in front, each made only of the characters an address may hold and
// naming a host. False (nothing to open) for anything else.
bool MakeSafeWebAddress(const std::string& text, std::string* address);
// A plain "name@host" address: no blanks, line breaks, "?", "&" or other characters that a
// "mailto:" target would read as more than the address.
bool IsPlainMailAddress(const std::string& text);
// Whether opening the file through the shell would run it as a program: programs, scripts,
// installers, shortcuts and the like by their extension (trailing dots and blanks, which the
// system drops, ignored), and names without one, which the shell may complete to a program.
bool IsRunnableFileName(const std::string& path);
