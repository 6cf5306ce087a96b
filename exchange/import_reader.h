// Reading a delimited text file for the import, one line at a time: the line's fields located in
// a line buffer of its own (an ImportRecord points into it), quoted fields with the delimiter or
// line ends inside them, a doubled quote inside a quoted field read as one quote, and the first
// line's field count that every later line is measured against.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/records/exchange_options.h"
#include "store/records/import_record.h"

// The results of ReadImportRecord.
constexpr int kImportLineRead = 1;        // a line was read and more follow
constexpr int kImportLastLine = 10;       // the last line was read
constexpr int kImportTooManyFields = 11;  // a line with more fields than the first: skip it
constexpr int kImportCannotRead = -9;     // the file cannot be opened, positioned or read
constexpr int kImportNoLineEnd = -10;     // no complete line within the window
constexpr int kImportNoMemory = -12;

// The window read at a position, and the line buffer that holds it (zero-filled behind).
constexpr std::int32_t kImportWindowSize = kImportLineSize;
constexpr std::int32_t kImportBufferSize = kImportLineSize + 10;

// Results of SplitImportField.
constexpr int kFieldFollows = 1;
constexpr int kFieldEndsLine = -1;
constexpr int kFieldUnended = -3;

// Splits the field at *position of the line's first `end` bytes with the options' delimiter and
// qualifier ('N' for none; a quoted field always opens with the double quote then). The field's
// start and length go out, *position moves past its end. Inside a quoted field a doubled quote
// stands for one: the field's bytes are moved together in the buffer and the length is that of
// the text as meant.
int SplitImportField(const ExchangeOptions& options, char* line, std::int32_t* position,
                     std::int32_t end, std::int32_t* start, std::int32_t* length);
// The length (closing - start) when the quotes (the qualifier's character) from start up to
// closing, with the opening one, balance (the quote before closing ends the field), else -1.
int CountQuotes(const char* line, std::int32_t start, std::int32_t closing, char quote = '"');

// Locates the fields of the line at the start of the data (at most 200 kept); the number of
// fields with *lineEnd on the LF that ends the line, or -1 when no line ends within the data.
int SplitImportLine(const ExchangeOptions& options, char* data, std::int32_t end,
                    ImportRecord* record, std::int32_t* lineEnd);
// The delimiter a file's field-name line shows: the first tab, semicolon or comma in it (a
// comma when it holds none of them). A blank is never guessed: names hold blanks.
char DetectFieldDelimiter(const std::string& text);

// Reads the line at *position of the options' file into the buffer (resized and zero-filled)
// and locates its fields in the record (whose targets stay as the column map set them).
// The first line (position 0) sets the options' first-line field count; a later line with
// fewer fields gets empty ones up to it. *position moves to the next line. The file is opened
// (without sharing) and closed for the read, or the open file given is read.
// fieldsInLine (when given) receives the number of fields the line itself holds.
int ReadImportRecord(ImportRecord* record, std::vector<char>* line, ExchangeOptions* options,
                     std::int32_t* position, FileHandle openFile = kNoFile,
                     int* fieldsInLine = nullptr);

// The number of LF bytes in the first n bytes of the data.
int CountLineBreaks(const char* data, std::int32_t n);
// The number of lines of the open file from the position to its end (a last line without a
// line end counts); 0 when nothing follows or the file cannot be read.
int CountLinesFrom(FileHandle file, std::int32_t position);

// A line whose field count differs from the first line's, among the first lines of the file.
struct FieldCountMismatch {
  int firstLineFields = 0;
  int line = 0;  // the file line (1 the first) where the differing record starts
  int fields = 0;
};
// Reads the options' file from its start, up to `lines` records after the first, with the
// options' delimiter and qualifier; true with the first record whose field count differs from
// the first line's (with the header flag 0 only a record with more fields counts: those are
// the ones not imported).
bool FindFieldCountMismatch(const ExchangeOptions& options, int lines, FieldCountMismatch* found);
