// The pages of web publishing: their file names, the HTML of a page's head, of one entry of each
// section and of the footer, and the page writer that the section walkers call back. Every
// stored text goes into a page HTML-escaped, and only http, https and mailto addresses become
// links, so that a contact's or an item's text can never add markup or script to a page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "address/store/address_web_pages.h"
#include "exchange/calendar_export.h"
#include "store/records/exchange_options.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_operations.h"

// The four sections that can be published (their section codes).
constexpr int kWebCalendar = 150;
constexpr int kWebTodo = 151;
constexpr int kWebPlanner = 153;
constexpr int kWebAddressBook = 154;
// The heading is the first 100 characters of the options' group, the address group's name the
// second 100.
constexpr int kWebHeadingSize = 100;

// The address book's letter bar: for 'A' + i, whether a contact's name begins with it and the
// page of the first such contact.
using LetterIndexEntry = AddressLetterEntry;
using LetterIndex = AddressLetterIndex;
constexpr int kLetterIndexSize = kAddressLetterCount;

// "%dOrvaneCal.html" and the other sections' names of page n; empty for another section.
std::string WebPageFileName(int section, int n);
// The pictures a section's pages show, copied from the program folder's "Web Publisher".
std::vector<std::string> WebPictureNames(int section);

// Text made safe for the body of a page or a quoted attribute: & < > " ' as entities.
std::string HtmlEscape(std::string_view text);
// True for an http://, https:// or mailto: address (case ignored) that can be a link.
bool IsSafeWebLink(std::string_view address);

// The heading and the address group's name kept in the options.
std::string WebHeading(const ExchangeOptions& options);
std::string WebGroupName(const ExchangeOptions& options);
void SetWebHeading(ExchangeOptions* options, std::string_view heading);
void SetWebGroupName(ExchangeOptions* options, std::string_view group);

// "Friday, March, 2004": weekday, month name and year.
std::string FormatWebPageDate(int year, int month, int day);
// The date in a page's title, which names the day: "Friday, March 5, 2004" or
// "5 March 2004 Friday" as the user's date order has it.
std::string FormatWebPageTitleDate(int year, int month, int day);

// The HTML lines, each ended by CR LF.
std::string WebPageHead(const ExchangeOptions& options, int section, int year, int month, int day,
                        int n, bool last);
std::string AddressPageHead(const ExchangeOptions& options, int n, bool last,
                            const LetterIndex& letters);
std::string CalendarWebEntry(const AppointmentRecord& record, std::string_view text);
std::string TodoWebEntry(const TodoRecord& record, std::string_view text);
std::string PlannerWebEntry(const PlannerProjectRecord& record, std::string_view text);
std::string AddressWebEntry(const AddressRecord& record, const AddressGroup& group);
std::string WebPageFooter();

// Writes the pages of one section into the options' folder (the options' file): creates the
// folder (one level), then each page file.
class WebPageWriter : public CalendarWebPageWriter,
                      public TodoWebPageWriter,
                      public PlannerWebPageWriter,
                      public AddressPageSink {
 public:
  explicit WebPageWriter(int section) : section_(section) {}
  ~WebPageWriter() override;
  WebPageWriter(const WebPageWriter&) = delete;
  WebPageWriter& operator=(const WebPageWriter&) = delete;

  int CreatePage(const ExchangeOptions& options, int pageNumber) override;
  void WriteHeader(int page, const ExchangeOptions& options, int year, int month, int day,
                   int pageNumber, bool lastPage) override;
  void WriteEntry(int page, const ExchangeOptions& options, const AppointmentRecord& record,
                  const char* text, std::int32_t textLength) override;
  void WriteEntry(int page, const ExchangeOptions& options, const TodoRecord& record,
                  const char* text, std::int32_t textLength) override;
  void WriteEntry(int page, const ExchangeOptions& options, const PlannerProjectRecord& record,
                  const char* text, std::int32_t textLength) override;
  void WriteFooter(int page) override;
  void ClosePage(int page) override;

  // The address book's pages (its walker calls these).
  int CreateAddressPage(const ExchangeOptions& options, int pageNumber) override;
  void WriteAddressHeader(int page, const ExchangeOptions& options, int pageNumber, bool lastPage,
                          const LetterIndex& letters) override;
  void WriteAddressEntry(int page, const AddressRecord& record, const AddressGroup& group) override;

  // True when the folder above the output folder was missing (nothing could be made).
  bool FolderMissing() const { return folderMissing_; }

 private:
  void Write(int page, const std::string& html);

  int section_;
  bool folderMissing_ = false;
  std::vector<std::intptr_t> pages_;  // the open page files; a page handle is an index
};
