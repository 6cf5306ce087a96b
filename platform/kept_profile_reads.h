// A batch of reads of profile files kept in memory (KeepProfileInMemory in platform/profile.h).
#pragma once

// While one lives, a kept file's size and time are looked at once, at its first read: the reads
// of one piece of work (a Home style's sixty keys) see the file as it was then, and its own
// writes. Under Wine each look is a call to the server.
class KeptProfileReads {
 public:
  KeptProfileReads();
  ~KeptProfileReads();
  KeptProfileReads(const KeptProfileReads&) = delete;
  KeptProfileReads& operator=(const KeptProfileReads&) = delete;
};
