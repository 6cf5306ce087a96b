// Fuzz target of the help index "HelpIndex.ini" and the pages it names: the first byte splits
// the rest into the index file and one page ("Help/page.htm"); every section's index is read,
// and the pages are searched for a word and a phrase, without a fault.
#include <string>

#include "app/help/help_index.h"
#include "app/help/help_match.h"
#include "platform/file_io.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = FuzzFolder();
  const std::string help = JoinPath(folder, kHelpFolder);
  CreateFolder(help);
  FuzzInput input(data, size);
  const std::size_t split = input.U32();
  const std::string_view rest = input.Rest();
  const std::size_t at = rest.empty() ? 0 : split % (rest.size() + 1);
  WriteFuzzFile(JoinPath(folder, kHelpIndexFile), rest.substr(0, at));
  WriteFuzzFile(JoinPath(help, "page.htm"), rest.substr(at));
  for (int code = 0; code <= 400; ++code)
    if (const char* section = HelpIndexSectionName(code)) ReadHelpIndex(folder, section);
  ReadHelpIndex(folder, nullptr);
  SearchHelpTopics(folder, "calendar");
  SearchHelpTopics(folder, "\"new appointment\"");
  PageTextMatches(std::string(rest.substr(at)), "link");
  return 0;
}
