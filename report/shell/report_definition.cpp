/*
 * Parses report definitions by nested readers that share one stream: ParseReportList takes "name:"
 * lines, CReport::Read the body of a report and CFrameDefinition::Read the body of a frame. Each
 * reader stops at its own terminator, "end", "end." or "end:", and hands the stream back just
 * after it. The first error sets the text and returns 1 through all levels. A report is checked
 * against the loaded data only after it has been read whole.
 */
#include "report/shell/report_definition.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report/shell/print_scanner.h"
#include "report/shell/report_frame.h"

namespace {

// A scan over one line: a blank matches any white space, other characters match exactly.
class LineScan {
 public:
  explicit LineScan(const std::string& line) : s_(line) {}
  void White() {
    while (p_ < s_.size() && IsWhite(s_[p_])) ++p_;
  }
  // A blank in text also matches no white space at all, which is why keys such as " pos:" fit
  // lines whose leading white space TakeLine has removed. A mismatch leaves the position where it
  // stopped, so each alternative needs a new LineScan.
  bool Literal(const char* text) {
    for (const char* c = text; *c; ++c) {
      if (*c == ' ') {
        White();
      } else {
        if (p_ >= s_.size() || s_[p_] != *c) return false;
        ++p_;
      }
    }
    return true;
  }
  bool Int(int* value) {
    White();
    const char* start = s_.c_str() + p_;
    char* end = nullptr;
    long number = std::strtol(start, &end, 10);
    if (end == start || number > 2147483647L || number < -2147483647L - 1) return false;
    *value = static_cast<int>(number);
    // The position and *value change only on success, and text after the number stays unread.
    p_ += static_cast<std::size_t>(end - start);
    return true;
  }
  bool Double(double* value) {
    White();
    const char* start = s_.c_str() + p_;
    char* end = nullptr;
    double number = std::strtod(start, &end);
    if (end == start) return false;
    *value = number;
    p_ += static_cast<std::size_t>(end - start);
    return true;
  }
  // The rest of the line, at least one character, cut to limit.
  bool Rest(std::size_t limit, std::string* text) {
    if (p_ >= s_.size()) return false;
    text->assign(s_, p_, limit);
    // The whole line counts as used even when the copy was cut to limit.
    p_ = s_.size();
    return true;
  }
  // Characters up to one of stops, at least one, cut to limit.
  bool Until(char stop, std::size_t limit, std::string* text) {
    std::size_t end = s_.find(stop, p_);
    // Without the stop character the rest of the line is taken; a following Char() then fails,
    // which is how a line without a colon is noticed.
    if (end == std::string::npos) end = s_.size();
    if (end == p_) return false;
    text->assign(s_, p_, std::min(end - p_, limit));
    p_ = end;
    return true;
  }
  bool Char() {
    if (p_ >= s_.size()) return false;
    ++p_;
    return true;
  }

 private:
  // Held by reference: the string must outlive the scan and stay unchanged while it runs.
  const std::string& s_;
  std::size_t p_ = 0;
};

// Leaves text alone on failure, so callers can pass a field directly while trying one key after
// another. A key with nothing after it fails too.
bool RestAfter(const std::string& line, const char* key, std::size_t limit, std::string* text) {
  LineScan scan(line);
  if (!scan.Literal(key)) return false;
  scan.White();
  return scan.Rest(limit, text);
}

bool IntAfter(const std::string& line, const char* key, int* value) {
  LineScan scan(line);
  return scan.Literal(key) && scan.Int(value);
}

bool IsComment(const std::string& line) {
  return !line.empty() && line[0] == '/';
}

int Fail(const char* reason, int line, const std::string& lastLine, std::string* error) {
  *error = DefinitionError(reason, line, lastLine);
  return 1;
}

// Must run once per filled format, since it multiplies in place. The print edges come from the
// scaled values: width 210 with margins of 10 gives 2100, printLeft 100 and printRight 2000.
void ScaleFormat(PaperFormat* format) {
  for (double* value : {&format->width, &format->height, &format->left, &format->right,
                        &format->top, &format->bottom})
    *value *= 10;
  format->printLeft = format->left;
  format->printTop = format->top;
  format->printRight = format->width - format->right;
  format->printBottom = format->height - format->bottom;
}

// The numbers come in the order width, height, left, right, top, bottom.
void FillFormat(const double numbers[6], const std::string& name, PaperFormat* format) {
  format->width = numbers[0], format->height = numbers[1], format->left = numbers[2];
  format->right = numbers[3], format->top = numbers[4], format->bottom = numbers[5];
  format->name = name.substr(0, kPaperNameMax);
}

}  // namespace

const char* const kBuiltinReportNames[31] = {
    "IDR_TCAL02", "IDR_TCAL03", "IDR_TCAL01", "IDR_TCAL04", "IDR_TCAL05", "IDR_TCAL06",
    "IDR_TCAL07", "IDR_TCAL08", "IDR_TCAL10", "IDR_TCAL11", "IDR_TCAL12", "IDR_TTODO1",
    "IDR_TTODO2", "IDR_TTODO4", "IDR_TTODO3", "IDR_TTODO5", "IDR_TTODO6", "IDR_TTODO7",
    "IDR_TAB1",   "IDR_TAB2",   "IDR_TAB3",   "IDR_TAB5",   "IDR_TAB4",   "IDR_TAB6",
    "IDR_TPLAN2", "IDR_TPLAN1", "IDR_TANN1",  "IDR_TANN2",  "IDR_TANN3",  "IDR_TANN4",
    "IDR_TANN5"};

std::string DefinitionError(const char* reason, int line, const std::string& lastLine) {
  return std::string("Error ") + reason + "\r\nLine " + std::to_string(line) + " >\"" + lastLine +
         "\"";
}

void DefinitionStream::SkipWhite() {
  while (pos_ < size_ && IsWhite(bytes_[pos_])) ++pos_;
}

bool DefinitionStream::TakeLine(std::string* line) {
  SkipWhite();
  // The caller's line is untouched here, so the errors for a missing terminator can still quote
  // the last line read.
  if (AtEnd()) return false;
  line->clear();
  while (pos_ < size_ && bytes_[pos_] != '\r' && bytes_[pos_] != '\n' && bytes_[pos_] != '\0') {
    // Characters beyond the limit are still consumed; otherwise the tail would come back as a line
    // of its own.
    if (line->size() < kDefinitionLineMax) line->push_back(bytes_[pos_]);
    ++pos_;
  }
  return true;
}

bool DefinitionStream::Number(double* value) {
  SkipWhite();
  // strtod needs a terminated string and the stream has only a size, so up to 63 characters are
  // copied first. The stream then advances just by what was converted: "12abc" leaves "abc".
  char text[64];
  std::size_t n = 0;
  while (pos_ + n < size_ && n + 1 < sizeof text && !IsWhite(bytes_[pos_ + n]) &&
         bytes_[pos_ + n] != '\0') {
    text[n] = bytes_[pos_ + n];
    ++n;
  }
  text[n] = '\0';
  char* end = nullptr;
  *value = std::strtod(text, &end);
  if (end == text) return false;
  pos_ += static_cast<std::size_t>(end - text);
  return true;
}

bool DefinitionStream::ReadFormatLine(double numbers[6], std::string* name) {
  // Number skips line breaks as well, so the seven parts may be spread over several lines.
  for (int i = 0; i < 6; ++i)
    if (!Number(&numbers[i])) return false;
  SkipWhite();
  if (AtEnd() || bytes_[pos_] == '\0') return false;
  name->clear();
  while (pos_ < size_ && bytes_[pos_] != '\r' && bytes_[pos_] != '\n' && bytes_[pos_] != '\0') {
    if (name->size() < kDefinitionLineMax) name->push_back(bytes_[pos_]);
    ++pos_;
  }
  return true;
}

int CFrameDefinition::Read(DefinitionStream& in, const std::string& kind, int* line,
                           std::string* error) {
  Kind = kind.substr(0, kDefinitionTextMax);
  std::string text;
  while (in.TakeLine(&text)) {
    ++*line;
    if (IsComment(text)) continue;
    // Tested before the key scan, which would reject "end:" as a key without a value.
    if (text == "end:") return 0;
    // A "pos:" or "wh:" line whose two numbers don't convert is no error: it falls through and is
    // stored as an ordinary key.
    LineScan pos(text);
    double a = 0, b = 0;
    if (pos.Literal(" pos:") && pos.Double(&a) && pos.Double(&b)) {
      X = a, Y = b;
      continue;
    }
    LineScan wh(text);
    if (wh.Literal(" wh:") && wh.Double(&a) && wh.Double(&b)) {
      Width = a, Height = b;
      continue;
    }
    LineScan pair(text);
    std::string key, value;
    pair.White();
    // The key ends at the first colon, so a value may contain more of them: "a:b:c" gives key "a"
    // and value "b:c".
    if (!pair.Until(':', kDefinitionTextMax, &key) || !pair.Char()) {
      return Fail("Bad line", *line, text, error);
    }
    pair.White();
    if (!pair.Rest(kDefinitionTextMax, &value)) return Fail("Bad line", *line, text, error);
    // A repeated key replaces the earlier value.
    Params[key] = value;
  }
  return Fail("No \"end:\"", *line, text, error);
}

bool CFrameDefinition::GetParam(const std::string& key, std::string* value) const {
  auto found = Params.find(key);
  if (found == Params.end()) return false;
  *value = found->second;
  return true;
}

// False when the key is missing or its text doesn't start with a number; "12 mm" gives 12.
bool CFrameDefinition::GetIntParam(const std::string& key, int* value) const {
  std::string text;
  if (!GetParam(key, &text)) return false;
  LineScan scan(text);
  return scan.Int(value);
}

CReport::CReport() = default;
CReport::~CReport() = default;

int CReport::Read(DefinitionStream& in, const std::string& name, int* line, std::string* error) {
  Name = name.substr(0, kDefinitionTextMax);
  std::string text;
  while (in.TakeLine(&text)) {
    ++*line;
    if (IsComment(text)) continue;
    if (text == "end.") return 0;
    std::string rest;
    // Each test writes its field only when it matches, so a line can fall through the whole chain.
    // One that matches nothing, or has a known key with an unusable value, ends as "Bad line".
    if (RestAfter(text, " format:", kDefinitionTextMax, &FormatName)) continue;
    if (IntAfter(text, " icon:", &Icon)) continue;
    if (IntAfter(text, " ShowIfEmpty:", &ShowIfEmpty)) continue;
    if (IntAfter(text, " time_span:", &TimeSpan)) continue;
    LineScan paper(text);
    double numbers[6];
    bool isPaper = paper.Literal(" papersize:");
    for (int i = 0; isPaper && i < 6; ++i) isPaper = paper.Double(&numbers[i]);
    if (isPaper) {
      paper.White();
      isPaper = paper.Rest(kDefinitionLineMax, &rest);
    }
    if (isPaper) {
      // The first format stands on the "papersize:" line itself; the others are read straight from
      // the stream.
      FillFormat(numbers, rest, &PaperFormats[0]);
      int n = 1;
      for (;;) {
        std::string formatName;
        if (!in.ReadFormatLine(numbers, &formatName))
          return Fail("bad paper format!", *line, text, error);
        // A width of 0 ends the list, but that entry still needs its other five numbers and a
        // name, because ReadFormatLine has to succeed first.
        if (numbers[0] == 0) break;
        // Checked after the end mark, so exactly kMaxPaperFormats formats are accepted and one
        // more is refused.
        if (n == kMaxPaperFormats) return Fail("too many paper formats", *line, text, error);
        FillFormat(numbers, formatName, &PaperFormats[static_cast<std::size_t>(n)]);
        ++n;
      }
      PaperCount = n;
      for (int i = 0; i < n; ++i) ScaleFormat(&PaperFormats[static_cast<std::size_t>(i)]);
      continue;
    }
    if (RestAfter(text, " frame:", kDefinitionTextMax, &rest)) {
      auto frame = std::make_unique<CReportFrame>();
      // The frame has already written the error text, so only the result is passed on.
      if (frame->Read(in, rest, line, error) != 0) return 1;
      Frames.push_back(std::move(frame));
      continue;
    }
    return Fail("Bad line", *line, text, error);
  }
  return Fail("No \"end.\"", *line, text, error);
}

bool ReportQualifies(const CReport& report, const std::vector<std::string>& dataNames,
                     bool emptyMode) {
  if (emptyMode && report.ShowIfEmpty == 0) return false;
  for (const auto& frame : report.Frames) {
    bool found = false;
    for (const std::string& name : dataNames) found = found || name == frame->Kind;
    if (!found) return false;
  }
  return true;
}

int ParseReportList(DefinitionStream& in, const std::vector<std::string>& dataNames, bool emptyMode,
                    std::vector<std::unique_ptr<CReport>>* reports, std::string* error) {
  int line = 0;
  std::string text;
  error->clear();
  while (in.TakeLine(&text)) {
    ++line;
    if (IsComment(text)) continue;
    if (text == "end") return 0;
    std::string name;
    if (!RestAfter(text, " name:", kDefinitionTextMax, &name))
      return Fail("Bad line", line, text, error);
    auto report = std::make_unique<CReport>();
    // Read to the end even if the report is then refused, so the stream stands at the next "name:"
    // line. Reports appended before a later error stay in the list.
    if (report->Read(in, name, &line, error) != 0) return 1;
    if (ReportQualifies(*report, dataNames, emptyMode)) reports->push_back(std::move(report));
  }
  return Fail("No \"end.\"", line, text, error);
}
