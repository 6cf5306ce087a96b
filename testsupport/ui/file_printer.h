// A printer for print tests: Wine's PostScript driver writing every job into one file of the
// host (a Unix path), made the default printer of the test prefix.
#pragma once

#include <string>

constexpr const char* kFilePrinterName = "Orvane File Printer";

// Adds the printer (or points it at the file) and makes it the default; false when the
// driver or the printer could not be installed.
bool UseFilePrinter(const std::string& unixPath);
// The host (Unix) path of a Windows path, or empty.
std::string UnixPathOf(const std::string& windowsPath);
