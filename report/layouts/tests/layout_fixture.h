// Shared by the layout tests: the print data of the sample database "Example" as the main
// program writes it (report/tests/data: calendar.prw 7 to 21 April 2003, todo.prw,
// anniversary.prw, planner.prw for 2003, friends.prw the group "Friends" with portraits), the
// built-in report definitions, and a report rendered with the built-in layouts into drawing
// lists (recording_canvas.h), one list per page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "report/shell/data_file.h"
#include "report/shell/recording_canvas.h"
#include "report/shell/report_document.h"

// The fixture file of that name read into a data file (the read's result checked).
std::unique_ptr<CDataFile> ReadFixture(const std::string& name);
// The five fixtures in the order the report program gets them: calendar, to-do, anniversaries,
// planner, address book.
DataFileList ReadAllFixtures();
// The reference drawing list of a report of that name in layouts/tests/data ("Calendar 10" is
// calendar_10.txt).
std::string ReferencePath(const std::string& report);
// The text of a built-in definition by its resource name ("IDR_TCAL02").
std::string BuiltinDefinitionText(const char* resource);
// A document over the files with every built-in report that they qualify for, in list-bar
// order (the caller keeps files and measure alive as long as the document).
std::unique_ptr<CDocS> BuiltinDocument(const DataFileList& files, PageCanvas* measure,
                                       bool emptyTemplatesMode = false);
// The pages of the report of that name ("Calendar 2") over the files, each page's drawing
// list as one text (lines ended by a line feed); empty when no such report qualifies.
std::vector<std::string> RenderBuiltinReport(const std::string& reportName,
                                             const DataFileList& files);
