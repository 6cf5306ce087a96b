/*
 * Cuts a delimited file into records that end in CR LF. ReadImportRecord loads a window at the
 * given position, SplitImportLine walks it, and SplitImportField finds the fields, with
 * CountQuotes deciding whether a quoted one has really ended. Fields are offsets into the caller's
 * line buffer, so they hold only until the next read refills it. Reading has to start at position
 * 0, because that read sets the firstLineFieldCount that later lines are measured by and padded
 * to.
 */
#include "exchange/import_reader.h"

#include <cstring>

#include "platform/file_io.h"

namespace {

constexpr char kQuote = '"';

// Only the pair CR LF ends a line; a lone CR or LF stays part of the field. A CR in the last byte
// is no line end, as its LF cannot be seen.
bool IsLineEnd(const char* line, std::int32_t at, std::int32_t end) {
  return at + 1 < end && line[at] == '\r' && line[at + 1] == '\n';
}

// The quoted field's text made whole: each doubled quote becomes one, in place.
std::int32_t UndoubleQuotes(char* text, std::int32_t length) {
  std::int32_t out = 0;
  for (std::int32_t in = 0; in < length; ++in) {
    text[out++] = text[in];
    // Skipping the second quote of a pair keeps it from pairing again with a third: three quotes
    // in a row become two, and four also become two.
    if (text[in] == kQuote && in + 1 < length && text[in + 1] == kQuote) ++in;
  }
  return out;
}

}  // namespace

// Quotes inside the text come doubled, so a finished field holds an even number, its outer two
// included. In "a""b", four quotes stand before the comma, which ends the field; in "a"",b" three
// stand before it, so the comma is text.
int CountQuotes(const char* line, std::int32_t start, std::int32_t closing, char quote) {
  int quotes = 1;  // the opening one
  for (std::int32_t i = start; i < closing; ++i)
    if (line[i] == quote) ++quotes;
  return quotes % 2 == 0 ? closing - start : -1;
}

int SplitImportField(const ExchangeOptions& options, char* line, std::int32_t* position,
                     std::int32_t end, std::int32_t* start, std::int32_t* length) {
  const std::int32_t a = *position;
  const char delimiter = options.delimiter;
  const bool qualified = options.qualifier != kNoQualifier;
  const char quote = qualified ? options.qualifier : kQuote;
  if (a >= end) return kFieldUnended;
  if (line[a] == quote) {
    if (a + 1 >= end) return kFieldUnended;
    for (std::int32_t i = a + 1; i < end; ++i) {
      // A delimiter or line end can close the field only right after a quote other than the
      // opening one. For the empty field "" the second quote is enough, and the length comes out
      // as 0.
      bool candidate =
          (line[i] == delimiter || IsLineEnd(line, i, end)) && line[i - 1] == quote && i - 1 > a;
      if (!candidate) continue;
      // Quotes from the opening one up to the one before i: an even count closes the field.
      if (CountQuotes(line, a + 1, i, quote) < 0) continue;
      *start = a + 1;
      *length = UndoubleQuotes(line + a + 1, i - a - 2);
      *position = i + 1;
      return IsLineEnd(line, i, end) ? kFieldEndsLine : kFieldFollows;
    }
    return kFieldUnended;
  }
  if (qualified && line[a] == delimiter) {
    *start = a;
    *length = 0;
    *position = a + 1;
    if (IsLineEnd(line, a + 1, end)) {
      *position = a + 2;
      return kFieldEndsLine;
    }
    return kFieldFollows;
  }
  for (std::int32_t i = a; i < end; ++i) {
    if (line[i] == delimiter || IsLineEnd(line, i, end)) {
      *start = a;
      *length = i - a;
      *position = i + 1;
      return IsLineEnd(line, i, end) ? kFieldEndsLine : kFieldFollows;
    }
  }
  return kFieldUnended;
}

int SplitImportLine(const ExchangeOptions& options, char* data, std::int32_t end,
                    ImportRecord* record, std::int32_t* lineEnd) {
  int count = 0;
  std::int32_t p = 0;
  for (;;) {
    std::int32_t start = 0, length = 0;
    int split = SplitImportField(options, data, &p, end, &start, &length);
    if (split == kFieldUnended) return -1;
    // Fields past the limit are still walked, so that p reaches the end of the line, but they are
    // neither stored nor counted.
    if (count < kImportMaxFields) {
      record->fields[count].offset = start;
      record->fields[count].length = length;
      ++count;
    }
    if (split == kFieldEndsLine) break;
  }
  *lineEnd = p;
  return count;
}

int ReadImportRecord(ImportRecord* record, std::vector<char>* line, ExchangeOptions* options,
                     std::int32_t* position, FileHandle openFile, int* fieldsInLine) {
  // The buffer is larger than the window, which leaves room for the line end added below.
  line->assign(kImportBufferSize, '\0');
  FileHandle file =
      openFile != kNoFile ? openFile : OpenExistingFile(options->file, kAccessRead, 0);
  if (file == kNoFile) return kImportCannotRead;
  std::int32_t size = GetFileLength(file);
  // Stays -1 when the length or the seek fails, so these end as kImportCannotRead too, after the
  // file is closed.
  std::int32_t n = -1;
  if (size >= 0 && SeekFile(file, *position, 0) == *position)
    n = ReadFileBytes(file, line->data(), kImportWindowSize);
  if (openFile == kNoFile) CloseFile(file);
  if (n < 0) return kImportCannotRead;
  char* data = line->data();
  // The last line gets its line end; a lone last byte too, unless it is a stray line end.
  bool strayEnd = n == 1 && (data[0] == '\r' || data[0] == '\n');
  if (n < kImportWindowSize && n >= 1 && !strayEnd &&
      !(n > 1 && data[n - 2] == '\r' && data[n - 1] == '\n')) {
    data[n++] = '\r';
    data[n++] = '\n';
  }
  std::int32_t p = 0;
  int count = SplitImportLine(*options, data, n, record, &p);
  if (count < 0) return kImportNoLineEnd;
  // Taken before the padding below, so a short line still shows its own count, which
  // FindFieldCountMismatch needs.
  if (fieldsInLine) *fieldsInLine = count;
  int result = kImportLineRead;
  if (*position == 0) options->firstLineFieldCount = count;
  if (count > options->firstLineFieldCount) result = kImportTooManyFields;
  for (; count < options->firstLineFieldCount && count < kImportMaxFields; ++count)
    record->fields[count].offset = record->fields[count].length = 0;
  record->fieldCount = count;
  // p stands on the LF that ended the line.
  *position += p + 1;
  // The added line end can carry the position past the file: "a,b" of 3 bytes is read as 5, so the
  // test is >= and not ==. A last line with too many fields keeps kImportTooManyFields.
  if (result == kImportLineRead && *position >= size) result = kImportLastLine;
  return result;
}

int CountLineBreaks(const char* data, std::int32_t n) {
  int breaks = 0;
  for (std::int32_t i = 0; i < n; ++i) breaks += data[i] == '\n' ? 1 : 0;
  return breaks;
}

int CountLinesFrom(FileHandle file, std::int32_t position) {
  if (file == kNoFile || SeekFile(file, position, 0) != position) return 0;
  std::vector<char> chunk(1 << 16);
  int lines = 0;
  // Starting as a line end makes an empty rest count 0. For "a\nb" the one LF and the open last
  // line give 2.
  char last = '\n';
  for (;;) {
    std::int32_t n = ReadFileBytes(file, chunk.data(), static_cast<std::int32_t>(chunk.size()));
    if (n <= 0) break;
    lines += CountLineBreaks(chunk.data(), n);
    last = chunk[static_cast<std::size_t>(n) - 1];
  }
  return lines + (last != '\n' ? 1 : 0);
}

bool FindFieldCountMismatch(const ExchangeOptions& options, int lines, FieldCountMismatch* found) {
  FileHandle file = OpenExistingFile(options.file, kAccessRead, 0);
  if (file == kNoFile) return false;
  // ReadImportRecord writes the first line's field count into its options, so it works on a copy
  // here.
  ExchangeOptions reading = options;
  ImportRecord record{};
  std::vector<char> line;
  std::int32_t position = 0;
  int fileLine = 1;
  bool differs = false;
  // Round 0 reads the first line, which only sets the measure, hence <= for the records after it.
  for (int i = 0; i <= lines && !differs; ++i) {
    std::int32_t at = position;
    int fields = 0;
    int result = ReadImportRecord(&record, &line, &reading, &position, file, &fields);
    if (result <= 0) break;
    if (i > 0 && (fields > reading.firstLineFieldCount ||
                  (options.headerFlag == 1 && fields != reading.firstLineFieldCount))) {
      *found = {reading.firstLineFieldCount, fileLine, fields};
      differs = true;
    }
    fileLine += CountLineBreaks(line.data(), position - at);
    if (result == kImportLastLine) break;
  }
  CloseFile(file);
  return differs;
}

char DetectFieldDelimiter(const std::string& text) {
  std::size_t end = text.find_first_of("\r\n");
  std::size_t at = text.find_first_of("\t;,");
  // Without a line end, end is npos, the largest value, so the whole text is searched. A delimiter
  // found only after the first line does not count.
  if (at == std::string::npos || at > end) return ',';
  return text[at];
}
