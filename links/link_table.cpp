#include "links/link_table.h"

#include "platform/file_io.h"

namespace {
RecordTable g_linkTable;
std::string g_cleanMark;

// "link.cls" beside the data file: an empty file that stands only while every index file of the
// table was closed cleanly and nothing has written to any file of the table since, so that an
// open can take the index files without reading their headers.
std::string CleanMarkName(const std::string& dataFile) {
  const std::string stack = RecordTable::MakeFreeStackName(dataFile);  // "link.emp"
  return stack.substr(0, stack.size() - 4) + ".cls";
}
}  // namespace

RecordTable& TheLinkTable() {
  return g_linkTable;
}

int OpenLinkTable(const std::string& dataFile, const std::string& endAIndexFile,
                  const std::string& endBIndexFile, const std::string& recordNumberIndexFile) {
  if (g_linkTable.Open(dataFile, sizeof(LinkRecord)) != 0) return -1;
  g_cleanMark = CleanMarkName(dataFile);
  g_linkTable.TrustIndexFiles(NameExists(g_cleanMark));
  // The mark goes before the first write; one that cannot be removed fails that write.
  g_linkTable.SetBeforeFirstWrite(
      [mark = g_cleanMark] { return DeleteFileByName(mark) || !NameExists(mark); });
  struct Index {
    int keyNumber;
    const std::string& file;
    int keyOffset;
  };
  const Index indexes[kLinkIndexCount] = {
      {kLinkIndexEndA, endAIndexFile, offsetof(LinkRecord, a.id)},
      {kLinkIndexEndB, endBIndexFile, offsetof(LinkRecord, b.id)},
      {kLinkIndexRecordNumber, recordNumberIndexFile, offsetof(LinkRecord, recordNumber)},
  };
  for (const Index& index : indexes) {
    if (g_linkTable.AddIndex(index.keyNumber, index.file, index.keyOffset, 4, CompareKeyInt, 0) !=
        0) {
      g_linkTable.Close();
      return -1;
    }
  }
  return 1;
}

int CloseLinkTable() {
  const bool wasOpen = g_linkTable.IsOpen();
  if (g_linkTable.Close() && wasOpen && !NameExists(g_cleanMark)) {
    FileHandle mark = CreateNewFile(g_cleanMark);
    if (mark != kNoFile) CloseFile(mark);
  }
  return 1;
}
