#include "links/link_table.h"

namespace {
RecordTable g_linkTable;
}

RecordTable& TheLinkTable() {
  return g_linkTable;
}

int OpenLinkTable(const std::string& dataFile, const std::string& endAIndexFile,
                  const std::string& endBIndexFile, const std::string& recordNumberIndexFile) {
  if (g_linkTable.Open(dataFile, sizeof(LinkRecord)) != 0) return -1;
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
  g_linkTable.Close();
  return 1;
}
