// Report definitions: the text that names a report, its thumbnail, whether it is offered
// without data, its paper formats and its frames, each frame naming a data kind and the
// layout mode that fills it. The reader takes the text a line at a time; every level counts
// into one line counter and formats its own error text.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

constexpr std::size_t kDefinitionLineMax = 519;
constexpr std::size_t kDefinitionTextMax = 511;
constexpr std::size_t kPaperNameMax = 103;
constexpr int kMaxPaperFormats = 50;

// The definition text as a stream: lines are taken after any white space, up to a carriage
// return, line feed or NUL, and cut to kDefinitionLineMax characters.
class DefinitionStream {
 public:
  DefinitionStream(const char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
  bool AtEnd() const { return pos_ >= size_; }
  // False when nothing but white space is left.
  bool TakeLine(std::string* line);
  // A paper-format line read straight from the stream: six numbers and the rest of the line
  // (at least one character). False when any of the seven does not convert.
  bool ReadFormatLine(double numbers[6], std::string* name);

 private:
  void SkipWhite();
  bool Number(double* value);
  const char* bytes_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// In page units (tenths of a millimetre); the printable rectangle inside the margins.
struct PaperFormat {
  double width = 0, height = 0, left = 0, right = 0, top = 0, bottom = 0;
  double printLeft = 0, printTop = 0, printRight = 0, printBottom = 0;
  std::string name;
};

using FrameParams = std::map<std::string, std::string>;

// A frame of a report as its definition gives it: the data kind, position and size in per
// mille of the printable rectangle, and its keys.
class CFrameDefinition {
 public:
  int Read(DefinitionStream& in, const std::string& kind, int* line, std::string* error);
  bool GetParam(const std::string& key, std::string* value) const;
  bool GetIntParam(const std::string& key, int* value) const;

  std::string Kind;
  double X = 0, Y = 0, Width = 0, Height = 0;
  FrameParams Params;
};

class CReport {
 public:
  int Read(DefinitionStream& in, const std::string& name, int* line, std::string* error);

  std::string Name;
  std::string FormatName;
  int Icon = 0;
  int ShowIfEmpty = 0;
  int TimeSpan = 0;
  std::array<PaperFormat, kMaxPaperFormats> PaperFormats;
  int PaperCount = 0;
  std::vector<std::unique_ptr<CFrameDefinition>> Frames;
};

// Whether a report is offered: every frame's kind names a loaded data file exactly; with no
// data at all (emptyMode) only reports with ShowIfEmpty.
bool ReportQualifies(const CReport& report, const std::vector<std::string>& dataNames,
                     bool emptyMode);

// Parses a list of reports; the qualifying ones are appended to reports. 0, or 1 with the
// error text set.
int ParseReportList(DefinitionStream& in, const std::vector<std::string>& dataNames, bool emptyMode,
                    std::vector<std::unique_ptr<CReport>>* reports, std::string* error);

// "Error %s\r\nLine %d >\"%s\"" filled in.
std::string DefinitionError(const char* reason, int line, const std::string& lastLine);

// The built-in definitions' resource names, in list-bar order.
extern const char* const kBuiltinReportNames[31];
