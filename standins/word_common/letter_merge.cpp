#include "standins/word_common/letter_merge.h"

#include <fstream>
#include <sstream>

namespace standin {
namespace {

std::string FillForm(const std::string& form, const std::vector<std::string>& names,
                     const std::vector<std::string>& values) {
  std::string letter;
  std::size_t at = 0;
  while (at < form.size()) {
    std::size_t open = form.find("<<", at);
    std::size_t close = open == std::string::npos ? open : form.find(">>", open + 2);
    if (close == std::string::npos) break;
    letter += form.substr(at, open - at);
    std::string name = form.substr(open + 2, close - open - 2);
    std::size_t field = 0;
    while (field < names.size() && names[field] != name) ++field;
    if (field < names.size())
      letter += field < values.size() ? values[field] : "";
    else
      letter += form.substr(open, close + 2 - open);
    at = close + 2;
  }
  return letter + form.substr(at);
}

}  // namespace

bool ReadText(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

std::string MergeLetters(const std::string& form, const MergeData& data) {
  std::string letters;
  for (std::size_t i = 0; i < data.records.size(); ++i) {
    if (i) letters += "\f";
    letters += FillForm(form, data.names, data.records[i]);
  }
  return letters;
}

}  // namespace standin
