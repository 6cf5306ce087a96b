// The Simple MAPI calling interface as a mail client's "MAPI32.DLL" exports it: the records the
// calls take and the twelve entry points. Every entry uses the system's calling convention; a
// session is an opaque handle the library gives at logon.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

using MapiSession = ULONG_PTR;

// A file attached to a message. Position -1 (all bits set) puts no mark in the text.
struct MapiFileDesc {
  ULONG reserved;
  ULONG flags;
  ULONG position;
  char* pathName;
  char* fileName;
  void* fileType;
};

// A sender or recipient; the library fills one in when it resolves a name.
struct MapiRecipDesc {
  ULONG reserved;
  ULONG recipClass;
  // In a record that MAPIResolveName gave out, this text and the address belong to the library.
  // One MAPIFreeBuffer on the record releases all three, so copy what must outlive it.
  char* name;
  char* address;
  ULONG entryIdSize;
  void* entryId;
};

// Recipients and files hang off the message as pairs of count and pointer. MAPISendMail walks each
// array by its count, so with a count of 0 the pointer is not read, and a count must not exceed
// its array.
struct MapiMessage {
  ULONG reserved;
  char* subject;
  char* noteText;
  char* messageType;
  char* dateReceived;
  char* conversationId;
  ULONG flags;
  MapiRecipDesc* originator;
  ULONG recipCount;
  MapiRecipDesc* recips;
  ULONG fileCount;
  MapiFileDesc* files;
};

// Caller and library share these records by byte offset, so a wider ULONG would shift the fields
// behind it.
static_assert(sizeof(ULONG) == 4, "the records hold 32-bit counts and flags");
#if defined(_WIN64)
// Three ULONGs take 12 bytes and 4 of padding follow, which puts pathName at 16; the pointers at
// 16, 24 and 32 then end at 40. A changed packing setting would break this.
static_assert(sizeof(MapiFileDesc) == 40 && offsetof(MapiFileDesc, pathName) == 16 &&
                  offsetof(MapiFileDesc, fileType) == 32,
              "file record layout");
static_assert(sizeof(MapiRecipDesc) == 40 && offsetof(MapiRecipDesc, name) == 8 &&
                  offsetof(MapiRecipDesc, entryIdSize) == 24,
              "recipient record layout");
// The five text pointers fill bytes 8 to 48. The flags and both counts take 4 bytes each and are
// padded to 8, so the pointer after each starts on an 8-byte boundary.
static_assert(sizeof(MapiMessage) == 96 && offsetof(MapiMessage, flags) == 48 &&
                  offsetof(MapiMessage, recipCount) == 64 &&
                  offsetof(MapiMessage, fileCount) == 80 && offsetof(MapiMessage, files) == 88,
              "message layout");
#endif

constexpr ULONG kMapiSuccess = 0;
constexpr ULONG kMapiUserAbort = 1;
constexpr ULONG kMapiFailure = 2;
constexpr ULONG kMapiLoginFailure = 3;
constexpr ULONG kMapiUnknownRecipient = 14;
constexpr ULONG kMapiInvalidSession = 19;

constexpr ULONG kMapiLogonUi = 0x1;
constexpr ULONG kMapiNewSession = 0x2;
constexpr ULONG kMapiRecipientTo = 1;
constexpr ULONG kMapiNoPosition = 0xFFFFFFFFu;

using MapiLogonFn = ULONG(WINAPI*)(ULONG_PTR uiParam, char* profile, char* password, ULONG flags,
                                   ULONG reserved, MapiSession* session);
using MapiLogoffFn = ULONG(WINAPI*)(MapiSession session, ULONG_PTR uiParam, ULONG flags,
                                    ULONG reserved);
using MapiSendMailFn = ULONG(WINAPI*)(MapiSession session, ULONG_PTR uiParam, MapiMessage* message,
                                      ULONG flags, ULONG reserved);
using MapiSendDocumentsFn = ULONG(WINAPI*)(ULONG_PTR uiParam, char* delimiter, char* paths,
                                           char* names, ULONG reserved);
using MapiFindNextFn = ULONG(WINAPI*)(MapiSession session, ULONG_PTR uiParam, char* messageType,
                                      char* seedId, ULONG flags, ULONG reserved, char* messageId);
using MapiReadMailFn = ULONG(WINAPI*)(MapiSession session, ULONG_PTR uiParam, char* messageId,
                                      ULONG flags, ULONG reserved, MapiMessage** message);
using MapiSaveMailFn = ULONG(WINAPI*)(MapiSession session, ULONG_PTR uiParam, MapiMessage* message,
                                      ULONG flags, ULONG reserved, char* messageId);
using MapiDeleteMailFn = ULONG(WINAPI*)(MapiSession session, ULONG_PTR uiParam, char* messageId,
                                        ULONG flags, ULONG reserved);
using MapiFreeBufferFn = ULONG(WINAPI*)(void* memory);
using MapiAddressFn = ULONG(WINAPI*)(MapiSession session, ULONG_PTR uiParam, char* caption,
                                     ULONG editFields, char* labels, ULONG recipCount,
                                     MapiRecipDesc* recips, ULONG flags, ULONG reserved,
                                     ULONG* newRecipCount, MapiRecipDesc** newRecips);
using MapiDetailsFn = ULONG(WINAPI*)(MapiSession session, ULONG_PTR uiParam, MapiRecipDesc* recip,
                                     ULONG flags, ULONG reserved);
using MapiResolveNameFn = ULONG(WINAPI*)(MapiSession session, ULONG_PTR uiParam, char* name,
                                         ULONG flags, ULONG reserved, MapiRecipDesc** recip);
