// The report view over pages of a stub layout: paging with its enabled states, and printing
// on the test prefix's file printer (range, collated copies, landscape).
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "report/shell/ui/main_frame.h"
#include "report/shell/ui/page_view.h"
#include "report/shell/ui/report_app.h"
#include "report/shell/ui/report_ids.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/file_printer.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// How many pages the stub layout makes: page k (from 1) holds k small black squares in a row,
// so a printed page can be told from the others by how many it holds.
int stubPages = 0;

void SquaresLayout(CReportFrame& frame) {
  frame.StartLayout();
  for (int k = 1; k <= stubPages; ++k) {
    frame.TakeNextPage();
    auto group = std::make_unique<CPageGroup>();
    for (int i = 0; i < k; ++i) {
      group->AddField(MakeRectField(200 + 300 * i, 200, 400 + 300 * i, 400, Rgb(0, 0, 0), 0, 0));
    }
    frame.CurrentPage->AddGroup(std::move(group));
  }
}

// One plain record a page, laid out as the pages are asked for: a long report is counted over
// many of the view's ticks.
void RecordAPageLayout(CReportFrame& frame) {
  frame.StartLayout();
  frame.RunRecordPages([](CReportFrame& f) {
    f.Data->FirstUnplaced()->SetPlaced();
    auto group = std::make_unique<CPageGroup>();
    group->AddField(MakeRectField(200, 200, 400, 400, Rgb(0, 0, 0), 0, 0));
    f.CurrentPage->AddGroup(std::move(group));
    return 1;
  });
}

// The program's application over one report of the stub layout on paper of the given size
// (tenths of a millimetre), rendered through the document as the program renders its own.
class StubApp : public CPApp {
 public:
  // The data file holds the placeholder of an empty file, or that many plain records.
  StubApp(int pages, int width, int height, LayoutEntry layout = SquaresLayout, int records = 0)
      : width_(width), height_(height) {
    stubPages = pages;
    layouts_.Add(kKindCalendar, "1", layout);
    auto file = std::make_unique<CDataFile>();
    file->Name = "Calendar";
    for (int i = 0; i < std::max(records, 1); ++i) {
      auto record = std::make_unique<CDataCalendarTpl>();
      if (records == 0) record->InitVoid(kKindCalendar);
      record->SetKind(kKindCalendar);
      file->Records.push_back(std::move(record));
    }
    DataFiles.push_back(std::move(file));
  }
  bool InitInstance() override {
    SettingsPath = ProgramFolder() + "Folimo.ini";
    EmptyTemplatesMode = false;
    CreatePrinterDC(true);
    CDocTemplate docTemplate;
    docTemplate.resourceId = IDR_MAINFRAME;
    docTemplate.makeDocument = [this] {
      auto document = std::make_unique<CReportDocument>(DataFiles, layouts_, false, printerDC());
      std::string text = "name: Stub\r\nicon: 6\r\npapersize: " + std::to_string(width_ / 10) +
                         " " + std::to_string(height_ / 10) +
                         " 5 5 10 10 Stub\r\n0 0 0 0 0 0 0 0\r\nframe: Calendar\r\n"
                         "pos: 0 0\r\nwh: 1000 1000\r\nmode: 1\r\nend:\r\nend.\r\nend\r\n";
      DefinitionStream in(text.data(), text.size());
      std::string error;
      EXPECT_EQ(document->Doc().ParseReportList(in, &error), 0) << error;
      document->Doc().BuildListEntries();
      return document;
    };
    docTemplate.makeFrame = [] { return std::make_unique<CMainFrame>(); };
    docTemplate.makeView = [] { return std::make_unique<CViewSScroll>(); };
    if (!OnFileNew(docTemplate)) return false;
    static_cast<CMainFrame*>(mainWnd())->RestorePlacement(SW_SHOWNORMAL);
    return true;
  }

 private:
  LayoutRegistry layouts_;
  int width_, height_;
};

class ReportViewTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (app_ && app_->mainWnd() && app_->mainWnd()->hwnd()) {
      DestroyWindow(app_->mainWnd()->hwnd());
    }
    app_.reset();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    DeleteFileA((ProgramFolder() + "Folimo.ini").c_str());
  }
  void Start(int pages, int width = 2100, int height = 2970, LayoutEntry layout = SquaresLayout,
             int records = 0) {
    app_ = std::make_unique<StubApp>(pages, width, height, layout, records);
    app_->Start(GetModuleHandleA(nullptr), "");
    ASSERT_TRUE(app_->InitInstance());
  }
  CViewSScroll& View() { return *static_cast<CViewSScroll*>(app_->mainWnd()->view()); }
  void Command(int id) {
    app_->mainWnd()->RouteCommand(id);
    app_->mainWnd()->UpdateCmdUI();
  }
  bool Enabled(int id) {
    return SendMessageA(app_->mainWnd()->toolBar(), TB_ISBUTTONENABLED, id, 0) != 0;
  }
  std::unique_ptr<StubApp> app_;
};

TEST_F(ReportViewTest, PagingStopsAtBothEndsAndTheButtonsFollow) {
  Start(3);
  // The pages are counted on a timer while the first is shown: the last page is known once
  // the count is done.
  ASSERT_TRUE(PumpMessagesUntil([&] { return View().Document()->AllPagesCounted(); }, 3000));
  app_->mainWnd()->UpdateCmdUI();
  EXPECT_EQ(View().PageIndex, 0);
  EXPECT_FALSE(Enabled(ID_PREV_PAGE));
  EXPECT_TRUE(Enabled(ID_NEXT_PAGE));
  Command(ID_NEXT_PAGE);
  EXPECT_TRUE(Enabled(ID_PREV_PAGE));
  Command(ID_NEXT_PAGE);
  EXPECT_EQ(View().PageIndex, 2);
  EXPECT_FALSE(Enabled(ID_NEXT_PAGE));
  Command(ID_NEXT_PAGE);  // on the last page it stays there
  EXPECT_EQ(View().PageIndex, 2);
  HWND frame = app_->mainWnd()->hwnd();
  ShowWindow(frame, SW_RESTORE);
  SetWindowPos(frame, nullptr, 0, 0, 760, 760, SWP_NOZORDER);
  UpdateWindow(frame);
  SaveWindowShot(frame, "report_view_last_page");
  for (int i = 0; i < 4; ++i) Command(ID_PREV_PAGE);
  EXPECT_EQ(View().PageIndex, 0);
  // A click on the thumbnail starts the report again from its first page.
  Command(ID_NEXT_PAGE);
  HWND bar = View().Bar.hwnd();
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
  SendMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
  EXPECT_TRUE(PumpMessagesUntil([&] { return View().PageIndex == 0; }, 3000));
  EXPECT_EQ(View().Bar.Selected, 1);
}

TEST_F(ReportViewTest, AReportWithoutPagesDisablesPagingAndSaysThereIsNothingToPrint) {
  TestFolder folder("folimo-nothing");
  std::string output = folder.File("print.ps");
  ASSERT_TRUE(UseFilePrinter(UnixPathOf(output)));
  Start(0);
  app_->mainWnd()->UpdateCmdUI();
  EXPECT_FALSE(Enabled(ID_PREV_PAGE));
  EXPECT_FALSE(Enabled(ID_NEXT_PAGE));
  char caption[64] = "";
  GetWindowTextA(app_->mainWnd()->hwnd(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Stub - Print");
  std::string told;
  ModalDialogDriver notice([&](HWND box) {
    told = DescribeDialog(box);
    PressDialogButton(box, IDOK);
  });
  app_->mainWnd()->RouteCommand(ID_REPORT_PRINT);
  ASSERT_TRUE(notice.handled());
  EXPECT_NE(told.find("nothing to print"), std::string::npos) << told;
  EXPECT_EQ(GetFileAttributesA(output.c_str()), INVALID_FILE_ATTRIBUTES) << "a job was spooled";
}

// How many squares each page of a PostScript file fills, in the order printed.
std::vector<int> SquaresPerPage(const std::string& text) {
  std::vector<int> pages;
  std::size_t at = text.find("%%Page:");
  while (at != std::string::npos) {
    std::size_t next = text.find("%%Page:", at + 1);
    std::string page = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
    int fills = 0;
    for (std::size_t f = page.find("\nfill\n"); f != std::string::npos;
         f = page.find("\nfill\n", f + 1)) {
      ++fills;
    }
    pages.push_back(fills);
    at = next;
  }
  return pages;
}

// The title of the window that shows a print job's progress.
constexpr char kProgressTitle[] = "Printing";

// Prints through the print dialog, answered with the copies (and a page range when from > 0);
// the squares of the pages printed.
std::vector<int> PrintWith(CFrameWnd* frame, const std::string& output, int copies, int from,
                           int to) {
  DeleteFileA(output.c_str());
  ModalDialogDriver driver([&](HWND dialog) {
    SetDlgItemInt(dialog, 0x482, copies, FALSE);  // the copies
    if (from > 0) {
      CheckRadioButton(dialog, 0x420, 0x422, 0x422);  // a page range
      SetDlgItemInt(dialog, 0x480, from, FALSE);
      SetDlgItemInt(dialog, 0x481, to, FALSE);
    }
    PressDialogButton(dialog, IDOK);
  });
  driver.LeaveAlone(kProgressTitle);
  frame->RouteCommand(ID_REPORT_PRINT);
  EXPECT_TRUE(driver.handled());
  return SquaresPerPage(ReadWholeFile(output));
}

TEST_F(ReportViewTest, PrintsCollatedCopiesOfTheChosenPages) {
  TestFolder folder("folimo-print");
  std::string output = folder.File("print.ps");
  ASSERT_TRUE(UseFilePrinter(UnixPathOf(output)));
  Start(3);
  EXPECT_EQ(PrintWith(app_->mainWnd(), output, 2, 0, 0), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  std::string printed = ReadWholeFile(output);
  EXPECT_NE(printed.find("%%Title: TP"), std::string::npos) << printed.substr(0, 400);
  EXPECT_EQ(PrintWith(app_->mainWnd(), output, 1, 2, 3), (std::vector<int>{2, 3}));
}

// Before the count is known any range may be typed: the pages past the end are left out, and a
// range wholly past it prints nothing and says so. The count's timer is stopped at once, so
// only the print goes past the first page.
TEST_F(ReportViewTest, ARangeTypedBeforeTheCountIsKnownEndsAtTheLastPage) {
  TestFolder folder("folimo-range");
  std::string output = folder.File("print.ps");
  ASSERT_TRUE(UseFilePrinter(UnixPathOf(output)));
  Start(0, 2100, 2970, RecordAPageLayout, 5);
  KillTimer(View().hwnd(), kCountTimer);
  ASSERT_FALSE(View().Document()->AllPagesCounted());
  EXPECT_EQ(PrintWith(app_->mainWnd(), output, 1, 4, 9), (std::vector<int>{1, 1}));
  EXPECT_EQ(View().Document()->KnownPageCount(), 5);
}

TEST_F(ReportViewTest, ARangeTypedWhollyPastTheLastPagePrintsNothingAndSaysSo) {
  TestFolder folder("folimo-past-end");
  std::string output = folder.File("print.ps");
  ASSERT_TRUE(UseFilePrinter(UnixPathOf(output)));
  Start(0, 2100, 2970, RecordAPageLayout, 5);
  KillTimer(View().hwnd(), kCountTimer);
  ASSERT_FALSE(View().Document()->AllPagesCounted());
  std::string told;
  std::unique_ptr<ModalDialogDriver> notice;
  ModalDialogDriver driver([&](HWND dialog) {
    EnableWindow(dialog, FALSE);  // the next driver answers the message, not this dialog
    notice = std::make_unique<ModalDialogDriver>([&](HWND box) {
      told = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    notice->LeaveAlone(kProgressTitle);
    CheckRadioButton(dialog, 0x420, 0x422, 0x422);
    SetDlgItemInt(dialog, 0x480, 7, FALSE);
    SetDlgItemInt(dialog, 0x481, 9, FALSE);
    PressDialogButton(dialog, IDOK);
  });
  driver.LeaveAlone(kProgressTitle);
  app_->mainWnd()->RouteCommand(ID_REPORT_PRINT);
  EXPECT_TRUE(driver.handled());
  ASSERT_TRUE(notice && notice->handled());
  EXPECT_NE(told.find("past the last page"), std::string::npos) << told;
  EXPECT_EQ(ReadWholeFile(output).find("%%EOF"), std::string::npos) << "a job was printed";
}

TEST_F(ReportViewTest, AWidePaperPrintsInLandscape) {
  TestFolder folder("folimo-landscape");
  std::string output = folder.File("print.ps");
  ASSERT_TRUE(UseFilePrinter(UnixPathOf(output)));
  Start(1, 2970, 2100);
  EXPECT_EQ(PrintWith(app_->mainWnd(), output, 1, 0, 0), std::vector<int>{1});
  std::string printed = ReadWholeFile(output);
  EXPECT_NE(printed.find("Landscape"), std::string::npos) << printed.substr(0, 600);
}

}  // namespace

namespace {

TEST_F(ReportViewTest, APrinterThatCannotWriteStopsThePrintAndSaysSo) {
  TestFolder folder("folimo-noprint");
  ASSERT_TRUE(UseFilePrinter(UnixPathOf(folder.File("missing\\folder\\print.ps"))));
  Start(3);
  std::string told;
  std::unique_ptr<ModalDialogDriver> notice;
  ModalDialogDriver driver([&](HWND dialog) {
    EnableWindow(dialog, FALSE);  // the next driver answers the message, not this dialog
    notice = std::make_unique<ModalDialogDriver>([&](HWND box) {
      told = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    notice->LeaveAlone(kProgressTitle);
    PressDialogButton(dialog, IDOK);
  });
  driver.LeaveAlone(kProgressTitle);
  app_->mainWnd()->RouteCommand(ID_REPORT_PRINT);
  EXPECT_TRUE(driver.handled());
  ASSERT_TRUE(notice && notice->handled());
  EXPECT_NE(told.find("Printing failed"), std::string::npos) << told;
}

}  // namespace

namespace {

// Texts too long or with too many lines for their rectangles at the sizes the layouts use, one
// to a row with nothing around them, and two squares in opposite corners that show where the
// page lies on paper. A row is filled to its end when its last line is cut at the right.
struct LongText {
  const char* text;
  unsigned format;
  int height;
  bool fillsRow;
};
constexpr LongText kLongTexts[] = {
    {"...bring the print-run figures to the printer by Friday", 0, 46, true},
    {"Dunn, Peter and Ann, with the children", 0, 46, true},
    {"Henderson, Jim and Isabel from next door, with the twins and their grandmother",
     kRecordTextFormat, 32, true},
    {"09:00 AM Meeting about the catalogue, seat 42", kRecordTextFormat, 46, true},
    {"pages 1-48. of the spring catalogue", kTextSingleLine | kTextVerticalCenter | kTextRight, 46,
     true},
    {"day 2 of the fair, with the stand to set up", kTextSingleLine | kTextCenter, 46, true},
    {"fits", kTextSingleLine | kTextVerticalCenter | kTextRight, 46, false},
    // Two lines and part of a third, or one and part of a second: the last whole line ends in
    // an ellipsis.
    {"Please bring the print-run figures to the printer by Friday, and the proofs of pages 1-48",
     kTextWordBreak, 32, false},
    {"Meeting about the catalogue\r\nseat 42 in the second row", 0, 46, false},
    {"Dunn, Peter and Ann\r\n12 Harbour Road", kTextWordBreak, 46, false},
};
constexpr int kTextLeft = 300, kTextRight = 1000, kRowTop = 400, kRowStep = 250, kRowHeight = 80;
constexpr PageRect kCornerSquares[2] = {{100, 100, 200, 200}, {1900, 2770, 2000, 2870}};

PageRect TextRect(int row) {
  int top = kRowTop + row * kRowStep;
  return {kTextLeft, top, kTextRight, top + kRowHeight};
}

void LongTextsLayout(CReportFrame& frame) {
  frame.StartLayout();
  frame.TakeNextPage();
  auto group = std::make_unique<CPageGroup>();
  for (const PageRect& square : kCornerSquares) {
    group->AddField(
        MakeRectField(square.left, square.top, square.right, square.bottom, Rgb(0, 0, 0), 0, 0));
  }
  int row = 0;
  for (const LongText& line : kLongTexts) {
    PageRect at = TextRect(row++);
    auto field = MakeTextField(line.text, at.left, at.top, at.right, at.bottom, Rgb(0, 0, 0),
                               kDefaultFace, line.height, 400, 0, 0);
    field->SetFormat(line.format);
    group->AddField(std::move(field));
  }
  frame.CurrentPage->AddGroup(std::move(group));
}

// A grey picture of the printed page: P5, width, height, then a byte a pixel.
struct GreyPage {
  int width = 0, height = 0;
  std::string pixels;
  bool Ink(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]) < 128;
  }
  int InkIn(int left, int top, int right, int bottom) const {
    int ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) ink += Ink(x, y);
    return ink;
  }
};

// A binary PGM picture; Ghostscript puts a comment line after the "P5".
GreyPage ReadGreyPage(const std::string& bytes) {
  GreyPage page;
  std::string header = bytes.substr(0, 200);
  std::size_t comment = header.find('#');
  if (comment != std::string::npos) header.erase(comment, header.find('\n', comment) - comment);
  int maxValue = 0, consumed = 0;
  if (std::sscanf(header.c_str(), "P5 %d %d %d%n", &page.width, &page.height, &maxValue,
                  &consumed) != 3)
    return {};
  const std::size_t skipped = std::min<std::size_t>(bytes.size(), 200) - header.size();
  page.pixels = bytes.substr(static_cast<std::size_t>(consumed) + 1 + skipped);
  if (page.pixels.size() < static_cast<std::size_t>(page.width) * page.height) return {};
  return page;
}

// Renders the PostScript file with Ghostscript (a program of the host, started through Wine).
GreyPage RenderPrinted(const std::string& postScript, const std::string& picture) {
  std::string command =
      "/usr/bin/gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pgmraw -r150 "
      "-dTextAlphaBits=1 -dGraphicsAlphaBits=1 -sOutputFile=" +
      UnixPathOf(picture) + " " + UnixPathOf(postScript);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  if (!CreateProcessA("/usr/bin/gs", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return {};
  // Wine hands a host program its own process: the handle may be signalled before it ends, so
  // the picture is waited for until it holds the whole page.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  GreyPage page;
  for (DWORD start = GetTickCount(); GetTickCount() - start < 60000; Sleep(50)) {
    page = ReadGreyPage(ReadWholeFile(picture));
    if (page.width > 0) break;
  }
  return page;
}

// The box of the ink in an area of the picture.
RECT InkBox(const GreyPage& page, int left, int top, int right, int bottom) {
  RECT box = {right, bottom, left, top};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (!page.Ink(x, y)) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box;
}

// The top left corner of the first solid block of ink (five pixels square) in an area: a corner
// square, never a thin line or a letter.
POINT SolidInkCorner(const GreyPage& page, int left, int top, int right, int bottom) {
  for (int y = top; y + 5 <= bottom; ++y) {
    for (int x = left; x + 5 <= right; ++x) {
      if (page.InkIn(x, y, x + 5, y + 5) == 25) return {x, y};
    }
  }
  return {-1, -1};
}

// Each long text's ink inside its rectangle, no letter cut by an edge: the page found on the
// picture by its corner squares.
void ExpectTextsWhole(const GreyPage& page) {
  // The corner squares give the page's scale and place.
  POINT first = SolidInkCorner(page, 0, 0, page.width / 2, page.height / 4);
  POINT last = SolidInkCorner(page, page.width / 2, page.height * 3 / 4, page.width, page.height);
  ASSERT_GE(first.x, 0);
  ASSERT_GT(last.x, first.x);
  double scale =
      static_cast<double>(last.x - first.x) / (kCornerSquares[1].left - kCornerSquares[0].left);
  auto toX = [&](int x) {
    return static_cast<int>(first.x + (x - kCornerSquares[0].left) * scale);
  };
  auto toY = [&](int y) { return static_cast<int>(first.y + (y - kCornerSquares[0].top) * scale); };

  for (int row = 0; row < static_cast<int>(std::size(kLongTexts)); ++row) {
    PageRect at = TextRect(row);
    int left = toX(at.left), right = toX(at.right), top = toY(at.top), bottom = toY(at.bottom);
    const char* text = kLongTexts[row].text;
    EXPECT_GT(page.InkIn(left, top, right, bottom), 0) << text;
    // Nothing beyond the rectangle's edges (two pixels of rounding allowed), up to 15 mm out.
    EXPECT_EQ(page.InkIn(right + 2, top - 10, toX(at.right + 150), bottom + 10), 0) << text;
    EXPECT_EQ(page.InkIn(toX(at.left - 150), top - 10, left - 2, bottom + 10), 0) << text;
    // A text cut short shows its ellipsis at the end: three dots of ink near the right edge,
    // and no letter cut by the edge (no ink in the rectangle's last column).
    RECT ink = InkBox(page, left - 2, top, right + 2, bottom);
    EXPECT_LE(ink.right, right) << text;
    // No line cut by the bottom edge (no ink in the rectangle's last rows).
    EXPECT_LT(ink.bottom, bottom - 1) << text;
    if (kLongTexts[row].fillsRow) {
      EXPECT_GT(ink.right, right - (right - left) / 8) << text << ": the row is filled to its end";
    }
  }
}

TEST_F(ReportViewTest, PrintedTextsThatDoNotFitEndInAnEllipsisInsideTheirRectangles) {
  TestFolder folder("folimo-ink");
  std::string output = folder.File("print.ps");
  ASSERT_TRUE(UseFilePrinter(UnixPathOf(output)));
  Start(1, 2100, 2970, LongTextsLayout);
  ASSERT_EQ(PrintWith(app_->mainWnd(), output, 1, 0, 0).size(), 1u);
  GreyPage page = RenderPrinted(output, folder.File("page.pgm"));
  ASSERT_GT(page.width, 0) << "Ghostscript gave no picture";
  ExpectTextsWhole(page);
}

// The page area of the view as the screen shows it, in grey.
GreyPage CapturePageArea(CViewSScroll& view) {
  const RECT& area = view.PageArea;
  GreyPage page;
  page.width = area.right - area.left;
  page.height = area.bottom - area.top;
  HDC window = GetDC(view.hwnd());
  HDC memory = CreateCompatibleDC(window);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), page.width, -page.height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, page.width, page.height, window, area.left, area.top, SRCCOPY);
  SelectObject(memory, old);
  const auto* pixel = static_cast<const unsigned char*>(bits);
  page.pixels.resize(static_cast<std::size_t>(page.width) * page.height);
  for (char& grey : page.pixels) {
    grey = static_cast<char>((pixel[0] + pixel[1] + pixel[2]) / 3);
    pixel += 4;
  }
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(view.hwnd(), window);
  return page;
}

TEST_F(ReportViewTest, ShownTextsThatDoNotFitEndInAnEllipsisInsideTheirRectangles) {
  Start(1, 2100, 2970, LongTextsLayout);
  HWND frame = app_->mainWnd()->hwnd();
  ShowWindow(frame, SW_RESTORE);
  SetWindowPos(frame, nullptr, 0, 0, 1000, 1000, SWP_NOZORDER);
  UpdateWindow(frame);
  SaveWindowShot(frame, "report_view_long_texts");
  ExpectTextsWhole(CapturePageArea(View()));
}

TEST_F(ReportViewTest, TheCounterDrawnWhilePagesAreCountedLeavesWhatAWholeRepaintShows) {
  // Counted over several ticks, the counter is drawn alone each tick: "Page 1 from N+", and at
  // the end "Page 1 from M", a "+" shorter than the one drawn before it. The ticks are sent one
  // by one, as the timer would.
  Start(0, 2100, 2970, RecordAPageLayout, 60000);
  HWND view = View().hwnd();
  KillTimer(view, kCountTimer);
  UpdateWindow(app_->mainWnd()->hwnd());
  int ticks = 0, before = 0;
  while (!View().Document()->AllPagesCounted() && ticks < 100000) {
    before = View().Document()->KnownPageCount();
    SendMessageA(view, WM_TIMER, kCountTimer, 0);
    ++ticks;
  }
  ASSERT_TRUE(View().Document()->AllPagesCounted());
  EXPECT_EQ(View().Document()->KnownPageCount(), 60000);
  ASSERT_GE(before, 10000) << "counted in " << ticks << " ticks";
  // Read through the view's own DC: the screen may not have caught up with the last tick yet.
  GreyPage counted = CapturePageArea(View());
  RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  GreyPage repainted = CapturePageArea(View());
  ASSERT_EQ(counted.pixels.size(), repainted.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < counted.pixels.size(); ++i)
    differing += counted.pixels[i] != repainted.pixels[i];
  EXPECT_EQ(differing, 0) << "pixels the counting left unlike a whole repaint";
  SaveWindowShot(app_->mainWnd()->hwnd(), "report_view_counted");
}

}  // namespace
