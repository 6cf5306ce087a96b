// Publishing one section as web pages: the section's walker over the web options' range or
// address group, the pictures copied next to the pages, and the first page to open.
#pragma once

#include <string>

#include "exchange/web_pages.h"
#include "store/records/exchange_options.h"

constexpr int kPublished = 1;
constexpr int kPublishFailed = 0;       // a page could not be made (folder or file)
constexpr int kPublishEmptyGroup = -2;  // the address group is missing or holds no contact
constexpr int kPublishNoSection = -3;

// Publishes the options' section into the options' folder (delimiter, qualifier and header set
// for pages first), copies the pictures from the program folder's "Web Publisher" (a failed copy
// is ignored) and gives the path of page 0. folderMissing tells a failure for want of the folder
// above the output folder.
int PublishSectionPages(ExchangeOptions* options, std::string* firstPage, bool* folderMissing);
