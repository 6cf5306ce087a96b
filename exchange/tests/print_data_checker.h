// A reader of print data written from the report program's own description of the format,
// apart from the writers: the header read with its scan patterns (a blank matches any white
// space, "%d" a signed number), the card template list of version 3, the field names, and the
// records value by value by kind. The tests hold every print writer's output against it.
#pragma once

#include <string>
#include <vector>

struct PrintDataContents {
  int version = 0;
  std::string name;
  int fieldCount = 0;
  int timeInterval = -1;
  std::vector<std::string> captionNames, captionValues, fieldNames;
  std::vector<std::vector<std::string>> records;
  std::string reason;  // why a file was rejected
};

constexpr int kPrintDataRead = 0;
constexpr int kPrintDataRejected = 1;
constexpr int kPrintDataEmptyBody = 1001;

// kPrintDataRead when the file parses and holds a record; kPrintDataEmptyBody when the header
// parses and no record follows; kPrintDataRejected otherwise (with a reason).
int ReadPrintData(const std::string& bytes, PrintDataContents* contents);
