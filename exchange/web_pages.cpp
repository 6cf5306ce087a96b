/*
 * Turns appointments, to-dos, planner projects and address records into HTML pages and writes them
 * to files. The free functions only build text; WebPageWriter owns the open files and sends that
 * text to them through Write. A page is created first, which gives the index for the later calls,
 * then gets its header, its entries and its footer, and is closed. The order matters because the
 * header opens tags that only the footer closes. Page names, link rows and the letter bar depend
 * on the same numbering from 0, so they must change together.
 */
#include "exchange/web_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/file_io.h"
#include "shell/common/regional_format.h"
#include "shell/common/text_utils.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"

namespace {

constexpr char kCrLf[] = "\r\n";
// The planner entry's colour cell: light grey.
constexpr long kPlannerCellColour = 12632256;
// The picture of a completed to-do; open ones use 1 to 9, so the two never meet.
constexpr int kCompletedPicture = 10;

// Fixed English names, indexed by month - 1; the callers check the month before they index.
constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

std::string Line(const std::string& text) {
  return text + kCrLf;
}

// Declared apart from the definition to carry the attribute, which lets the compiler check the
// arguments against the format.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...) {
  // Text beyond 511 characters is cut off. Headings, group names and entry texts are therefore
  // joined as strings and do not pass through here.
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  // The inner cast is needed because tolower is undefined for negative values, which a plain char
  // above 127 can have.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ShortDate(int day, int month, int year) {
  char buffer[40];
  FormatShortDate(buffer, sizeof buffer, day, month, year);
  return buffer;
}

std::string TimeText(const ClockTime& time) {
  char buffer[40];
  FormatTime(buffer, sizeof buffer, time.hour, time.minute, time.flag);
  return buffer;
}

// The link row between the pages of a day range. The pictures are named as they are copied
// beside the pages ("prev_d.jpg" ...), so that the links hold on servers that tell case apart.
std::string LinkRow(int section, int n, bool last) {
  // Pages count from 0, so page 1 of three calendar pages links to 0OrvaneCal.html and
  // 2OrvaneCal.html. Page 0 and the last page get a picture without a link on their outer side,
  // and the name built for that side goes unused.
  std::string previous = WebPageFileName(section, n - 1);
  std::string next = WebPageFileName(section, n + 1);
  std::string backward =
      n > 0
          ? Printf("<A HREF=\"%s\"><IMG SRC=\"prev_e.jpg\" BORDER=0 HEIGHT=26 WIDTH=27></A>&nbsp;",
                   previous.c_str())
          : std::string("<IMG SRC=\"prev_d.jpg\" HEIGHT=26 WIDTH=27>&nbsp;");
  std::string forward =
      last ? std::string("<IMG SRC=\"next_d.jpg\" HEIGHT=27 WIDTH=27>")
           : Printf("<A HREF=\"%s\"><IMG SRC=\"next_e.jpg\" BORDER=0 HEIGHT=27 WIDTH=27></A>",
                    next.c_str());
  // The first page of a single-page set keeps both pictures on one line.
  if (n == 0 && last) return Line(backward + forward);
  return Line(backward) + Line(forward);
}

std::string HeadingText(const ExchangeOptions& options) {
  std::string heading = WebHeading(options);
  return heading.empty() ? " " : HtmlEscape(heading);
}

// The page's head names it (a browser shows the title on its tab and in its history).
std::string PageTop(const std::string& title) {
  // Leaves BODY, B and FONT open: the two page heads close B and FONT after the heading, and
  // WebPageFooter closes BODY. The title is escaped here, so callers pass it raw.
  return Line("<HTML>") + Line("<HEAD><TITLE>" + HtmlEscape(title) + "</TITLE></HEAD>") +
         Line(
             "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" VLINK=\"#FF0000\" "
             "ALINK=\"#000088\">") +
         Line("<IMG SRC=\"e.jpg\" HEIGHT=116 WIDTH=471><B><FONT COLOR=\"#000000\">") + Line("<BR>");
}

std::string Rule() {
  return Line("<HR ALIGN=LEFT WIDTH=\"95%\">");
}

// The records' texts are arrays of fixed size; the size limits the search, so a text that fills
// its array without a closing zero is still read correctly.
std::string Field(const char* text, std::size_t size) {
  return std::string(text, strnlen(text, size));
}

}  // namespace

std::string WebPageFileName(int section, int n) {
  // Page 3 of the address book becomes "3OrvaneAdr.html". AddressPageHead spells out this same
  // pattern in its letter links, so a change here must be made there too.
  static const std::map<int, const char*> kPatterns = {{kWebCalendar, "%dOrvaneCal.html"},
                                                       {kWebTodo, "%dOrvaneToDo.html"},
                                                       {kWebPlanner, "%dOrvanePlan.html"},
                                                       {kWebAddressBook, "%dOrvaneAdr.html"}};
  auto found = kPatterns.find(section);
  // A section without a pattern gives an empty name.
  if (found == kPatterns.end()) return {};
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, found->second, n);
  return buffer;
}

std::vector<std::string> WebPictureNames(int section) {
  std::vector<std::string> names = {"prev_d.jpg", "next_e.jpg", "next_d.jpg", "prev_e.jpg",
                                    "e.jpg"};
  if (section == kWebTodo)
    for (int i = 1; i <= 10; ++i) names.push_back("todo_" + std::to_string(i) + ".jpg");
  if (section == kWebAddressBook)
    for (char c = 'a'; c <= 'z'; ++c) {
      names.push_back(std::string(1, c) + "_e.gif");
      names.push_back(std::string(1, c) + "_d.gif");
    }
  return names;
}

// Works in one pass over the input, so the ampersand of a replacement is not escaped again. Both
// kinds of quote are replaced as well, which lets the result stand inside an attribute value, as
// the link in AddressWebEntry does. Escaping a text twice would show the entities to the reader.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

bool IsSafeWebLink(std::string_view address) {
  std::string lowered = Lowered(address);
  for (const char* scheme : {"http://", "https://", "mailto:"})
    if (lowered.rfind(scheme, 0) == 0 && lowered.size() > std::strlen(scheme)) return true;
  return false;
}

// The group field of the options holds two texts: the heading in its first kWebHeadingSize bytes
// and the group name in the rest. The two readers and two setters must keep to the same split.
std::string WebHeading(const ExchangeOptions& options) {
  return Field(options.group, kWebHeadingSize);
}

std::string WebGroupName(const ExchangeOptions& options) {
  return Field(options.group + kWebHeadingSize, kExchangeGroupSize - kWebHeadingSize);
}

void SetWebHeading(ExchangeOptions* options, std::string_view heading) {
  // Clears only the heading's part, which removes the rest of a longer heading and leaves the
  // group name alone. Characters after the 99th are dropped.
  std::memset(options->group, 0, kWebHeadingSize);
  std::memcpy(options->group, heading.data(), std::min<std::size_t>(heading.size(), 99));
}

void SetWebGroupName(ExchangeOptions* options, std::string_view group) {
  // Starts behind the heading, so the two setters can be called in either order.
  std::memset(options->group + kWebHeadingSize, 0, kExchangeGroupSize - kWebHeadingSize);
  std::memcpy(options->group + kWebHeadingSize, group.data(),
              std::min<std::size_t>(group.size(), 99));
}

std::string FormatWebPageDate(int year, int month, int day) {
  char weekday[16] = {};
  // The month check also protects the index below. The day is left out of the result because
  // WebPageHead prints it in front in larger type: for month 3 of 2024 the text ends in "March,
  // 2024".
  if (GetWeekday(year, month, day, weekday) < 0 || month < 1 || month > 12) return {};
  return Printf("%s, %s, %d", weekday, kMonthNames[month - 1], year);
}

// Unlike FormatWebPageDate this passes the day on to the formatter, since the page title has no
// separate number beside it. A date that cannot be resolved gives an empty text.
std::string FormatWebPageTitleDate(int year, int month, int day) {
  char weekday[16] = {};
  if (GetWeekday(year, month, day, weekday) < 0 || month < 1 || month > 12) return {};
  char text[64] = {};
  FormatWeekdayDate(text, sizeof text, day, kMonthNames[month - 1], year, weekday);
  return text;
}

std::string WebPageHead(const ExchangeOptions& options, int section, int year, int month, int day,
                        int n, bool last) {
  std::string heading = WebHeading(options), date = FormatWebPageDate(year, month, day);
  std::string titleDate = FormatWebPageTitleDate(year, month, day);
  // With a heading the title is heading, dash and date; without one the date stands alone, so no
  // dash is left over.
  return PageTop(heading.empty() ? titleDate : heading + " - " + titleDate) +
         Line("<FONT SIZE=+5>" + HeadingText(options) + "</FONT></FONT></B>") + Line("<BR>") +
         Rule() + LinkRow(section, n, last) +
         Line(Printf("<BR><B><FONT SIZE=+3>%d</FONT></B> <FONT SIZE=+1>%s</FONT>", day,
                     date.c_str())) +
         Line("<FONT SIZE=-1>") + Line("<P>");
}

std::string AddressPageHead(const ExchangeOptions& options, int n, bool last,
                            const LetterIndex& letters) {
  std::string heading = WebHeading(options);
  std::string bar;
  for (int i = 0; i < 26; ++i) {
    // Entry 2 belongs to the letter c. If it is present on page 4, the bar gets c_e.gif linked to
    // 4OrvaneAdr.html; otherwise it gets c_d.gif without a link. Each piece is formatted by
    // itself, so the length limit of Printf applies to one letter and not to the whole bar.
    const LetterIndexEntry& entry = letters.entries[i];
    char lower = static_cast<char>('a' + i);
    if (entry.present)
      bar += Printf(
          "<A HREF=%dOrvaneAdr.html><IMG SRC=%c_e.gif BORDER=0 WIDTH=15 HEIGHT=24></A>"
          "&nbsp;",
          entry.page, lower);
    else
      bar += Printf("<IMG SRC=\"%c_d.gif\" WIDTH=15 HEIGHT=24>&nbsp;", lower);
  }
  // The group name and the heading are escaped below; the bar is not, because it is markup
  // already.
  std::string group = WebGroupName(options);
  return PageTop(heading.empty() ? group : heading + " (" + group + ")") +
         Line("<FONT SIZE=+5>" + (heading.empty() ? std::string(" ") : HtmlEscape(heading) + "  ") +
              "</FONT></FONT></B>") +
         Line("<FONT SIZE=+2>(" + HtmlEscape(group) + ")</FONT>") + Line("<BR>") + Rule() +
         Line(bar) + Line("<P>") + LinkRow(kWebAddressBook, n, last) + Line("<FONT SIZE=-1>") +
         Line("<P>");
}

std::string CalendarWebEntry(const AppointmentRecord& record, std::string_view text) {
  return Line("<B>" + TimeText(record.start) + " - " + TimeText(record.end) +
              "</B>&nbsp;&nbsp;&nbsp; " + HtmlEscape(text) + "<BR>");
}

std::string TodoWebEntry(const TodoRecord& record, std::string_view text) {
  bool completed = record.percentComplete >= kTodoComplete;
  int picture = completed ? kCompletedPicture : std::clamp<int>(record.priority, 1, 9);
  std::string start = ShortDate(record.startDay, record.startMonth, record.startYear);
  std::string end = ShortDate(record.endDay, record.endMonth, record.endYear);
  std::string html =
      Line(Printf("<IMG SRC=\"todo_%d.jpg\" HEIGHT=26 WIDTH=26 ALIGN=ABSBOTTOM>", picture)) +
      Line("<FONT SIZE=+0.5>");
  html += Line(completed ? "<B>" + start + "</B>" : "<B>" + start + " to " + end + "</B>");
  html += Line("</FONT>");
  html += Line(completed ? "<BR><STRIKE>" + HtmlEscape(text) + "<BR><BR></STRIKE>"
                         : "<BR>" + HtmlEscape(text) + "<BR><BR>");
  return html;
}

std::string PlannerWebEntry(const PlannerProjectRecord& record, std::string_view text) {
  // 12632256 is hexadecimal C0C0C0, which gives the colour "#C0C0C0". The digits are not padded,
  // so a colour below hexadecimal 100000 would come out shorter than six digits.
  std::string html = Printf("<TABLE><TR><TD BGCOLOR=\"#%lX\">&nbsp;</TD><TD></TD></TR></TABLE>",
                            kPlannerCellColour);
  html += kCrLf;
  html += Line("<B>" + ShortDate(record.startDay, record.startMonth, record.startYear) + " to " +
               ShortDate(record.endDay, record.endMonth, record.endYear) + "</B>");
  html += Line(Printf("<BR>Complete %d%%", static_cast<int>(record.percentComplete)));
  html += Line("<BR>" + HtmlEscape(text) + "<BR><BR><BR>");
  return html;
}

std::string AddressWebEntry(const AddressRecord& record, const AddressGroup& group) {
  std::string first = Field(record.fields[0], kAddressFieldSize);
  std::string second = Field(record.fields[1], kAddressFieldSize);
  std::string html = Line("<FONT SIZE=+2>");
  // Without a first field the second stands alone, so the headline does not begin with a blank.
  html += Line(first.empty() ? "<B>" + HtmlEscape(second) + " </B>"
                             : "<B>" + HtmlEscape(first) + " " + HtmlEscape(second) + "</B>");
  html += Line("</FONT>") + Line("<P>");
  // Fields 0 and 1 are the headline above, so the list starts at 2. The first slot without a name
  // ends it, and fields behind that slot are not written.
  for (int i = 2; i < kAddressFieldCount; ++i) {
    std::string label = Field(group.slots[i].name, kGroupNameSize);
    if (label.empty()) break;
    char caption[64];
    ExpandTypeMarker(label.c_str(), caption, sizeof caption);
    std::string value = Field(record.fields[i], kAddressFieldSize);
    char address[kAddressFieldSize + 1] = {};
    std::string link;
    if (ExtractEmailAddress(record.fields[i], address, kAddressFieldSize - 1) == 1)
      link = std::string("mailto:") + address;
    else if (ExtractWebAddress(record.fields[i], address, kAddressFieldSize - 1) == 1)
      link = Lowered(address).rfind("www.", 0) == 0 ? std::string("http://") + address
                                                    : std::string(address);
    std::string shown = HtmlEscape(caption);
    // The check sees the raw link, and escaping follows only on writing. A field without a link,
    // or with one the check refuses, is shown as plain text. With a link, the extracted address is
    // shown in place of the field's whole value.
    if (!link.empty() && IsSafeWebLink(link))
      html += Line("<B>" + shown + ": </B> <A HREF=\"" + HtmlEscape(link) + "\">" +
                   HtmlEscape(address) + "</A><BR>");
    else
      html += Line("<B>" + shown + ": </B> " + HtmlEscape(value) + "<BR>");
  }
  return html;
}

std::string WebPageFooter() {
  // The second "</FONT>" closes the "<FONT SIZE=-1>" that every page head leaves open.
  return Line("<P><FONT SIZE=-2>&nbsp;") + Line("<BR>&nbsp;") + Line("<BR>&nbsp;") +
         Line("</FONT>") + Line("</FONT>") + Line("</BODY>") + Line("</HTML>");
}

// Closes the pages that were not closed by ClosePage; those that were hold kNoFile and are
// skipped, so no handle is closed twice.
WebPageWriter::~WebPageWriter() {
  for (FileHandle& file : pages_)
    if (file != kNoFile) CloseFile(file);
  pages_.clear();
}

int WebPageWriter::CreatePage(const ExchangeOptions& options, int pageNumber) {
  std::string folder = Field(options.file, kExchangeFileSize);
  if (!CreateFolder(folder)) {
    // Remembered separately, because a file that could not be created also returns -1.
    folderMissing_ = true;
    return -1;
  }
  FileHandle file = CreateNewFile(JoinPath(folder, WebPageFileName(section_, pageNumber)));
  if (file == kNoFile) return -1;
  pages_.push_back(file);
  // This index into pages_ is not the page number. Elements stay in place until the destructor, so
  // an index keeps its meaning when other pages are closed.
  return static_cast<int>(pages_.size()) - 1;
}

void WebPageWriter::Write(int page, const std::string& html) {
  // Ignores the -1 of a failed CreatePage, and a closed page just below, so the other methods can
  // pass their index on unchecked.
  if (page < 0 || page >= static_cast<int>(pages_.size())) return;
  FileHandle file = pages_[static_cast<std::size_t>(page)];
  if (file != kNoFile) WriteFileBytes(file, html.data(), static_cast<std::int32_t>(html.size()));
}

// `page` is the index from CreatePage and selects the file; `pageNumber` is the number in the file
// names and decides where the link row points.
void WebPageWriter::WriteHeader(int page, const ExchangeOptions& options, int year, int month,
                                int day, int pageNumber, bool lastPage) {
  Write(page, WebPageHead(options, section_, year, month, day, pageNumber, lastPage));
}

void WebPageWriter::WriteEntry(int page, const ExchangeOptions&, const AppointmentRecord& record,
                               const char* text, std::int32_t textLength) {
  // The length counts one closing byte that is not part of the text: 6 gives 5 characters, and 0
  // or less gives an empty text. The two overloads below follow the same rule.
  Write(page,
        CalendarWebEntry(record, std::string_view(text, textLength > 0 ? textLength - 1 : 0)));
}

void WebPageWriter::WriteEntry(int page, const ExchangeOptions&, const TodoRecord& record,
                               const char* text, std::int32_t textLength) {
  Write(page, TodoWebEntry(record, std::string_view(text, textLength > 0 ? textLength - 1 : 0)));
}

void WebPageWriter::WriteEntry(int page, const ExchangeOptions&, const PlannerProjectRecord& record,
                               const char* text, std::int32_t textLength) {
  Write(page, PlannerWebEntry(record, std::string_view(text, textLength > 0 ? textLength - 1 : 0)));
}

void WebPageWriter::WriteFooter(int page) {
  Write(page, WebPageFooter());
}

void WebPageWriter::ClosePage(int page) {
  if (page < 0 || page >= static_cast<int>(pages_.size())) return;
  // A reference, so that the kNoFile set below reaches pages_; a second close or a late write then
  // does nothing.
  FileHandle& file = pages_[static_cast<std::size_t>(page)];
  if (file != kNoFile) CloseFile(file);
  file = kNoFile;
}

// The file name follows section_, while the links in AddressPageHead are fixed to the address
// book, so the writer must have been made for that section.
int WebPageWriter::CreateAddressPage(const ExchangeOptions& options, int pageNumber) {
  return CreatePage(options, pageNumber);
}

void WebPageWriter::WriteAddressHeader(int page, const ExchangeOptions& options, int pageNumber,
                                       bool lastPage, const LetterIndex& letters) {
  // The letter index must be complete by now, because its links are written at once and the header
  // is not revisited.
  Write(page, AddressPageHead(options, pageNumber, lastPage, letters));
}

void WebPageWriter::WriteAddressEntry(int page, const AddressRecord& record,
                                      const AddressGroup& group) {
  Write(page, AddressWebEntry(record, group));
}
