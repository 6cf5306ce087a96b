// Text helpers shared by the windows and stores: cleaning texts, recognising phone labels,
// e-mail and web addresses in address fields, and the "(G)", "(H)", "(W)" type markers at the
// start of address-field labels. Texts are zero-terminated 8-bit strings.
#pragma once

#include <cstddef>

// Removes every carriage return, line feed and tab in place; the new length (0 for an empty
// text).
int StripLineBreaks(char* text);

// Lowered to small letters, the label contains "phone", "teleph", "mobil" or "cell".
bool IsPhoneLabel(const char* label);
// The text contains "@".
bool IsEmailText(const char* text);
// Lowered to small letters, the text contains "http://" or "www.".
bool IsWebText(const char* text);

// The extractors read an address field of width characters (it need not be terminated within
// them) and write into result, which holds at least width + 1 bytes; the result is terminated.
//
// The blank-delimited word around the field's first "@"; 1, or 0 when there is no "@".
int ExtractEmailAddress(const char* field, char* result, int width);
// The address from "http://" (else "www.", both in small letters as written) up to the next
// blank or the end of the text; 1 when that end lies inside the width, 0 when the field holds
// neither or the address runs to the width.
int ExtractWebAddress(const char* field, char* result, int width);
// 1 and the whole field when it holds at least five digits, else 0.
int ExtractPhoneNumber(const char* field, char* result, int width);

// "(G) ", "(H) ", "(W) " spelled out as "General ", "Home ", "Work " ("(H) Phone" gives
// "Home Phone"); markers are tried in the order G, H, W and the result starts at the marker
// found. 1, or 0 with the label copied unchanged when it has no marker. The result is cut to
// resultSize bytes with its terminator.
int ExpandTypeMarker(const char* label, char* result, std::size_t resultSize);
// The same, except that "(G)" and the one character after it are dropped ("(G) Title" gives
// "Title").
int ExpandTypeMarkerNoGeneral(const char* label, char* result, std::size_t resultSize);
// The reverse: the first of "General", "Home", "Work" found (tried in that order) becomes its
// marker and the result starts there ("Home Phone" gives "(H) Phone"); 0 with the label copied
// when none occurs.
int CompressTypeMarker(const char* label, char* result, std::size_t resultSize);
