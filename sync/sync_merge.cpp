/*
 * Merges the handheld's records with the desktop's and carries the result to both sides. Merge
 * decides by setting entry statuses in the two record sets; ApplyDeviceChanges then writes ids and
 * attributes into the device records, and UpdateDesktopFromSync turns the desktop statuses into
 * store operations. Those statuses are the link between the steps, so the merge has to run before
 * the desktop update. The change list drives the first pass of the merge and is also what
 * MirrorStillHolds tests, while WriteMirrorFile brings the mirror up to date.
 */
#include "sync/sync_merge.h"

#include <unordered_map>
#include <unordered_set>

#include "address/store/address_sync.h"
#include "platform/file_io.h"
#include "sync/change_list.h"
#include "sync/desktop_apply.h"
#include "sync/handheld_files.h"
#include "sync/mirror_file.h"
#include "sync/record_compare.h"
#include "sync/record_conversion.h"
#include "sync/sync_filter_settings.h"

namespace {

// The installed hook may be empty, which is why BothChanged tests it before the call.
const auto& Decision() {
  return InstalledHooks<SyncConflictHooks>().decide;
}

constexpr int kNone = -1;

// One merge of a device set with a desktop set, both seeing their selected entries only.
class Merge {
 public:
  // Reserves one buffer for a device record and one for an exchange record, shared by all methods:
  // each read or conversion overwrites what was there. The id indexes are built here, so ids
  // changed in the sets afterwards have to be indexed by hand, as Repair does.
  Merge(HandheldRecordSet* device, HandheldRecordSet* desktop)
      : device_(*device),
        desktop_(*desktop),
        kind_(device->Kind()),
        section_(device->Section()),
        deviceRecord_(static_cast<std::size_t>(device->RecordSize())),
        exchange_(static_cast<std::size_t>(desktop->RecordSize())) {
    Index(device_, &deviceIds_);
    Index(desktop_, &desktopIds_);
  }

  // The order matters. Restored records are paired first, before either pass can act on the old
  // deletion or send the new record. The change list comes next, and the second pass takes only
  // the desktop entries still selected, those that nothing has settled yet.
  void Run() {
    device_.SetFilter(kEntrySelected);
    desktop_.SetFilter(kEntrySelected);
    PairRestoredRecords();
    for (SyncChange change : Changes()) Apply(change);
    // The count is fixed before the loop because SecondPass can append entries; those are already
    // decided and aren't visited.
    int loaded = desktop_.LoadedCount();
    for (int i = 0; i < loaded; ++i) {
      HandheldIndexEntry entry;
      if (desktop_.GetEntry(i, &entry) && entry.status == kEntrySelected) SecondPass(i, entry);
    }
    // Both sets go back to the unfiltered view, so that the later steps see entries of every
    // status.
    device_.SetFilter(kFilterEvery);
    desktop_.SetFilter(kFilterEvery);
  }

 private:
  using IdIndex = std::unordered_map<std::int32_t, std::vector<int>>;
  // The entries of each id in index order, so that a lookup is the set's own: the first entry
  // with the id that is selected (Find) or of any status (FindAny).
  static void Index(HandheldRecordSet& set, IdIndex* ids) {
    for (int i = 0; i < set.LoadedCount(); ++i) {
      HandheldIndexEntry entry;
      if (set.GetEntry(i, &entry)) (*ids)[std::int32_t{entry.deviceId}].push_back(i);
    }
  }
  static int Lookup(const HandheldRecordSet& set, const IdIndex& ids, std::int32_t id,
                    bool anyStatus) {
    auto found = ids.find(id);
    if (found == ids.end()) return kNone;
    for (int i : found->second) {
      HandheldIndexEntry entry;
      // The id and status are read again from the set, since either may have changed after
      // indexing; the map only narrows the search.
      if (set.GetEntry(i, &entry) && entry.deviceId == id &&
          (anyStatus || entry.status == kEntrySelected))
        return i;
    }
    return kNone;
  }
  int FindDevice(std::int32_t id) const { return Lookup(device_, deviceIds_, id, false); }
  int FindAnyDevice(std::int32_t id) const { return Lookup(device_, deviceIds_, id, true); }
  int FindDesktop(std::int32_t id) const { return Lookup(desktop_, desktopIds_, id, false); }
  int FindAnyDesktop(std::int32_t id) const { return Lookup(desktop_, desktopIds_, id, true); }
  bool Append(HandheldRecordSet& set, IdIndex* ids, const void* record,
              const HandheldIndexEntry& entry) {
    if (set.Append(record, entry) != 0) return false;
    (*ids)[std::int32_t{entry.deviceId}].push_back(set.LoadedCount() - 1);
    return true;
  }

  bool ReadDevice(int i, HandheldIndexEntry* entry = nullptr) {
    // Accepts kNone and reports failure, so callers can pass a failed lookup straight in.
    return i != kNone && device_.ReadRecord(i, deviceRecord_.data(), entry) == 0;
  }
  bool ReadDesktop(int i, HandheldIndexEntry* entry = nullptr) {
    return i != kNone && desktop_.ReadRecord(i, exchange_.data(), entry) == 0;
  }
  void SetStatus(HandheldRecordSet& set, int i, std::uint8_t status) {
    HandheldIndexEntry entry;
    if (!set.GetEntry(i, &entry)) return;
    entry.status = status;
    set.SetEntry(i, entry);
  }

  // The device record in the buffer added to the desktop as a new record, on a copy of base.
  void AddToDesktop(HandheldIndexEntry base, std::int32_t deviceId) {
    // The conversion makes a new stamp, and the entry takes that stamp so that entry and record
    // agree. The rest of the entry is kept from the base.
    ConvertToDesktop(kind_, section_, deviceRecord_.data(), exchange_.data(), 1);
    base.deviceId = deviceId;
    base.attributes = 0;
    base.stamp = ExchangeStamp(exchange_.data());
    base.status = kToDesktopNew;
    Append(desktop_, &desktopIds_, exchange_.data(), base);
  }
  // The desktop record in the buffer sent to the handheld as new.
  void SendToDevice(int desktopIndex) {
    HandheldIndexEntry entry;
    desktop_.GetEntry(desktopIndex, &entry);
    ConvertToDevice(kind_, section_, deviceRecord_.data(), exchange_.data(), 1);
    HandheldIndexEntry sent = entry;
    sent.attributes = 0;
    sent.status = kToDeviceNew;
    // The desktop entry is marked only once the device set holds the record. kSentAsNew later
    // makes UpdateDesktopFromSync look up the id that the handheld gave the record.
    if (!Append(device_, &deviceIds_, deviceRecord_.data(), sent)) return;
    SetStatus(desktop_, desktopIndex, kSentAsNew);
  }
  // Both records in their buffers: the device record laid over the desktop one.
  void OverDesktop(int desktopIndex, std::uint8_t status) {
    ConvertToDesktop(kind_, section_, deviceRecord_.data(), exchange_.data(), 0);
    if (desktop_.WriteRecord(desktopIndex, exchange_.data()) != 0) return;
    HandheldIndexEntry entry;
    // The entry is fetched after the write and only its stamp and status are replaced, so anything
    // else the write left in it survives.
    desktop_.GetEntry(desktopIndex, &entry);
    entry.stamp = ExchangeStamp(exchange_.data());
    entry.status = status;
    desktop_.SetEntry(desktopIndex, entry);
  }
  // Both records in their buffers: the desktop record laid over the device one.
  void OverDevice(int deviceIndex, int desktopIndex) {
    ConvertToDevice(kind_, section_, deviceRecord_.data(), exchange_.data(), 0);
    if (device_.WriteRecord(deviceIndex, deviceRecord_.data()) != 0) return;
    // Two statuses for one decision: the first has ApplyDeviceChanges flag the device record as
    // changed, the second has the desktop store mark its record synchronised.
    SetStatus(device_, deviceIndex, kToDeviceChange);
    SetStatus(desktop_, desktopIndex, kNowSynchronised);
  }
  // Changed on both sides: alike, or the decision's winner.
  void BothChanged(int deviceIndex, int desktopIndex, bool ask) {
    // Equal contents settle the matter without a question; the device entry then stays as it is.
    if (!RecordsDiffer(kind_, section_, exchange_.data(), deviceRecord_.data())) {
      SetStatus(desktop_, desktopIndex, kNowSynchronised);
      return;
    }
    // The handheld wins only when asking is wanted, a hook is installed and it says so. In every
    // other case the desktop's version goes to the handheld.
    bool deviceWins =
        ask && Decision() && Decision()(section_, exchange_.data(), deviceRecord_.data());
    if (deviceWins)
      OverDesktop(desktopIndex, kToDesktopReplace);
    else
      OverDevice(deviceIndex, desktopIndex);
  }

  // Handles one change reported for a handheld id, weighed against the state of the first selected
  // desktop entry with that id. Lookups of any status tell a record the desktop really lacks from
  // one that is there but not selected.
  void Apply(SyncChange change) {
    const std::int32_t id = change.deviceId;
    int desktopIndex = FindDesktop(id);
    HandheldIndexEntry desktopEntry{};
    if (desktopIndex != kNone) desktop_.GetEntry(desktopIndex, &desktopEntry);
    const std::uint8_t state = desktopEntry.stamp.state;
    switch (change.change) {
      case kChangeNew: {
        int deviceIndex = FindDevice(id);
        HandheldIndexEntry deviceEntry;
        // An id held by a desktop entry of any status blocks the add; otherwise a record the
        // filter excluded would get a double.
        if (deviceIndex != kNone && FindAnyDesktop(id) == kNone &&
            ReadDevice(deviceIndex, &deviceEntry))
          AddToDesktop(deviceEntry, id);
        break;
      }
      case kChangeDeleted:
        if (desktopIndex == kNone) break;
        // A desktop change that can be read outweighs the handheld's delete, and the record goes
        // back as new. A record deleted on both sides needs nothing.
        if (state == kSyncChanged && ReadDesktop(desktopIndex))
          SendToDevice(desktopIndex);
        else if (state != kSyncDeletedHere)
          SetStatus(desktop_, desktopIndex, kToDesktopDelete);
        break;
      case kChangeArchived: {
        // An archived record is looked up whatever its status, unlike the new and changed cases,
        // which want a selected device entry.
        int deviceIndex = FindAnyDevice(id);
        HandheldIndexEntry deviceEntry;
        if (desktopIndex == kNone) {
          if (FindAnyDesktop(id) == kNone && ReadDevice(deviceIndex, &deviceEntry))
            AddToDesktop(deviceEntry, id);
        } else if (state == kSyncDeletedHere) {
          if (ReadDevice(deviceIndex)) AddToDesktop(desktopEntry, id);
        } else if (state == kSyncChanged) {
          if (ReadDesktop(desktopIndex)) SendToDevice(desktopIndex);
        } else if (ReadDevice(deviceIndex) && ReadDesktop(desktopIndex)) {
          // Unchanged here: the archived version is laid over the desktop record, and the end step
          // replaces it by id rather than with the plain replace.
          OverDesktop(desktopIndex, kToDesktopRestore);
        }
        break;
      }
      case kChangeChanged:
      case kChangeUnchanged: {
        int deviceIndex = FindDevice(id);
        HandheldIndexEntry deviceEntry;
        if (desktopIndex == kNone && FindAnyDesktop(id) == kNone) {
          // Paired once, and neither here nor deleted here (a delete is logged): the desktop
          // lost it (a run killed in the middle of a store's change). The handheld's copy
          // comes back.
          if (ReadDevice(deviceIndex, &deviceEntry)) AddToDesktop(deviceEntry, id);
          break;
        }
        // An unchanged record that the desktop still knows is left to the second pass, which also
        // sees desktop changes and deletions.
        if (change.change == kChangeUnchanged) break;
        if (desktopIndex == kNone || !ReadDevice(deviceIndex) || !ReadDesktop(desktopIndex)) break;
        if (state == kSyncDeletedHere) {
          // A change on the handheld outweighs the delete here: its version is added as a new
          // record. The old entry's status has no store operation in the end step, so the delete
          // isn't carried to the handheld.
          AddToDesktop(desktopEntry, id);
          SetStatus(desktop_, desktopIndex, kDeletedHereRestored);
        } else if (state == kSyncChanged) {
          BothChanged(deviceIndex, desktopIndex, true);
        } else {
          // Only the handheld changed it, so its version replaces the desktop's without a
          // question.
          OverDesktop(desktopIndex, kToDesktopReplace);
        }
        break;
      }
      default:
        break;
    }
  }

  // A record deleted here and put back from the recycle bin before the next run comes back as
  // a new record (the bin keeps no stamp), while the delete of its old self waits in the log.
  // When the handheld still holds that old self and the new record reads like it (as last
  // synchronised, or as the handheld has it now), the two are paired again: nothing is deleted
  // there and nothing sent twice; a change the handheld made meanwhile comes here.
  void PairRestoredRecords() {
    std::vector<int> deleted, fresh;
    for (int i = 0; i < desktop_.LoadedCount(); ++i) {
      HandheldIndexEntry entry;
      if (!desktop_.GetEntry(i, &entry) || entry.status != kEntrySelected) continue;
      const std::int32_t id = entry.stamp.handheldId;
      // Only ids that the handheld still holds, and neither deleted nor archived itself, can be
      // paired again. The counterpart must be new, without a handheld id and not archived.
      if (entry.stamp.state == kSyncDeletedHere && id != 0 && FindDevice(id) != kNone &&
          !HasChange(id, kChangeDeleted) && !HasChange(id, kChangeArchived))
        deleted.push_back(i);
      else if (entry.stamp.state == kSyncNew && id == 0 && entry.stamp.archived == 0)
        fresh.push_back(i);
    }
    // Without a candidate on both sides the mirror needn't be opened at all.
    if (deleted.empty() || fresh.empty()) return;
    MirrorFile mirror;
    const std::string mirrorPath = HandheldFilePath(HandheldFile::kMirror, section_);
    // The mirror supplies the record as last synchronised. If it can't be opened, only the
    // handheld's present copy is compared.
    const bool haveMirror = NameExists(mirrorPath) && mirror.Open(kind_, section_, mirrorPath);
    std::vector<char> synced(deviceRecord_.size());
    for (int d : deleted) {
      HandheldIndexEntry gone;
      desktop_.GetEntry(d, &gone);
      const std::int32_t id = gone.stamp.handheldId;
      const int deviceIndex = FindDevice(id);
      const int at = haveMirror ? mirror.IndexOfId(id) : -1;
      const bool haveSynced = at >= 0 && mirror.ReadAt(at, synced.data());
      if (!ReadDevice(deviceIndex)) continue;
      // The reference lets a match strike the new record off the list, so it is paired once at
      // most. If deletions of ids 7 and 9 both read like one new record, the one earlier in the
      // index takes it and the other stays a deletion.
      for (int& f : fresh) {
        if (f == kNone || !ReadDesktop(f)) continue;
        const bool likeDevice =
            !RecordsDiffer(kind_, section_, exchange_.data(), deviceRecord_.data());
        if (!likeDevice &&
            !(haveSynced && !RecordsDiffer(kind_, section_, exchange_.data(), synced.data())))
          continue;
        Repair(d, f, id, likeDevice);
        f = kNone;
        break;
      }
    }
  }
  // The deleted entry d leaves the run; the new record f takes the handheld id, and the
  // handheld's copy when it changed there.
  void Repair(int d, int f, std::int32_t id, bool likeDevice) {
    // Once dropped, the old entry is no longer selected, so the second pass sends no delete to the
    // handheld.
    SetStatus(desktop_, d, kEntryDropped);
    HandheldIndexEntry entry;
    desktop_.GetEntry(f, &entry);
    entry.stamp.handheldId = id;
    entry.deviceId = id;
    entry.status = kSentAsNew;  // the end step stores the id (it finds no new one for it)
    desktop_.SetEntry(f, entry);
    // The new index entry makes the id known to FindAnyDesktop, so that the change pass doesn't
    // add the handheld's record a second time.
    desktopIds_[id].push_back(f);
    if (likeDevice) return;
    // The store has the id once the entry above ran; the handheld's copy then replaces it.
    ConvertToDesktop(kind_, section_, deviceRecord_.data(), exchange_.data(), 0);
    entry.stamp = ExchangeStamp(exchange_.data());
    entry.status = kToDesktopReplace;
    // Appended behind f on purpose: the end step walks by index, so it stores the id through f
    // first and then replaces the record through this entry.
    Append(desktop_, &desktopIds_, exchange_.data(), entry);
  }

  void SecondPass(int desktopIndex, const HandheldIndexEntry& entry) {
    const std::int32_t handheldId = entry.stamp.handheldId;
    // A handheld id of 0 means the record was never paired, so no device entry is looked for.
    int deviceIndex = handheldId ? FindDevice(handheldId) : kNone;
    HandheldIndexEntry deviceEntry{};
    if (deviceIndex != kNone) device_.GetEntry(deviceIndex, &deviceEntry);
    if (entry.stamp.state == kSyncDeletedHere && handheldId) {
      // Deleted here: deleted there too, unless the handheld changed it since; a deleted
      // record is never sent as new.
      if (deviceIndex == kNone) return;
      if (HasChange(handheldId, kChangeChanged) && ReadDevice(deviceIndex) &&
          ReadDesktop(desktopIndex)) {
        AddToDesktop(entry, handheldId);
        SetStatus(desktop_, desktopIndex, kDeletedHereRestored);
        return;
      }
      // The device entry is overwritten with a copy of the desktop entry that carries the handheld
      // id; ApplyDeviceChanges then sets the deleted attribute in the record itself.
      HandheldIndexEntry removal = entry;
      removal.deviceId = handheldId;
      removal.status = kToDeviceDelete;
      device_.SetEntry(deviceIndex, removal);
      return;
    }
    // Never paired, or no selected device entry holds its id: the record goes out as new. Archived
    // desktop records are kept back.
    if (entry.stamp.archived == 0 && (!handheldId || deviceIndex == kNone)) {
      if (ReadDesktop(desktopIndex)) SendToDevice(desktopIndex);
      return;
    }
    // Changed here. The user's decision is sought only if the handheld changed the record too;
    // otherwise the desktop's version wins at once.
    if (entry.stamp.state == kSyncChanged && deviceIndex != kNone) {
      if (ReadDevice(deviceIndex) && ReadDesktop(desktopIndex))
        BothChanged(deviceIndex, desktopIndex, HasChange(deviceEntry.deviceId, kChangeChanged));
      return;
    }
    // What remains has no desktop change. If the contents differ all the same, the handheld's
    // version is taken; the reads stand before the comparison because it works on both buffers.
    if (handheldId && entry.stamp.archived == 0 && deviceIndex != kNone &&
        ReadDevice(deviceIndex) && ReadDesktop(desktopIndex) &&
        RecordsDiffer(kind_, section_, exchange_.data(), deviceRecord_.data()))
      OverDesktop(desktopIndex, kToDesktopReplace);
  }

  HandheldRecordSet& device_;
  HandheldRecordSet& desktop_;
  IdIndex deviceIds_;
  IdIndex desktopIds_;
  int kind_;
  int section_;
  std::vector<char> deviceRecord_;
  std::vector<char> exchange_;
};

// A Palm leaves out what either side removed: the first entry of each removed id is dropped.
void DropDeviceRemovals(HandheldRecordSet* device) {
  std::unordered_map<std::int32_t, int> first;
  std::vector<std::int32_t> removed;
  for (int i = 0; i < device->LoadedCount(); ++i) {
    HandheldIndexEntry entry;
    if (!device->GetEntry(i, &entry)) continue;
    // emplace doesn't overwrite, so the first index of an id stays. With id 5 at index 2 and
    // again, marked deleted, at index 6, the entry at index 2 is dropped.
    first.emplace(std::int32_t{entry.deviceId}, i);
    if (HasAttribute(entry.attributes, kAttrDeleted) ||
        HasAttribute(entry.attributes, kAttrArchived))
      removed.push_back(std::int32_t{entry.deviceId});
  }
  for (std::int32_t id : removed) {
    HandheldIndexEntry entry;
    int i = first[id];
    if (device->GetEntry(i, &entry)) {
      entry.status = kEntryDropped;
      device->SetEntry(i, entry);
    }
  }
}

}  // namespace

// Puts the merge's decisions into the device records: only entries marked new, deleted or changed
// are rewritten, each with the id and attribute that the handheld side will read.
int ApplyDeviceChanges(HandheldRecordSet* device, HandheldRecordSet* /*desktop*/) {
  std::vector<char> record(static_cast<std::size_t>(device->RecordSize()));
  device->SetFilter(kFilterEvery);
  for (int i = 0; i < device->LoadedCount(); ++i) {
    HandheldIndexEntry entry;
    if (!device->GetEntry(i, &entry)) continue;
    if (entry.status != kToDeviceNew && entry.status != kToDeviceDelete &&
        entry.status != kToDeviceChange)
      continue;
    if (device->ReadRecord(i, record.data()) != 0) continue;
    auto* head = reinterpret_cast<DeviceRecordHead*>(record.data());
    if (entry.status == kToDeviceNew) {
      head->attributes = 0;
      // A new record goes out with id 0; the id it gets comes back through the new-id list that
      // UpdateDesktopFromSync loads.
      head->deviceId = 0;
    } else {
      head->attributes = entry.status == kToDeviceDelete ? kAttrDeleted : kAttrChanged;
      head->deviceId = entry.deviceId;
    }
    device->WriteRecord(i, record.data());
    // The write took the record's id and attributes into the entry; its status stays.
    HandheldIndexEntry written;
    device->GetEntry(i, &written);
    written.status = entry.status;
    device->SetEntry(i, written);
  }
  // Must follow the loop, since it goes by the attributes that the writes above put into the
  // entries.
  if (device->Kind() == kDevicePalm) DropDeviceRemovals(device);
  return 0;
}

// Breaks the pairing for the given ids. A pending deletion is dropped, having no partner left to
// delete, while other records lose their id and so count as never paired. It has to run before a
// merge, which indexes the ids when it starts.
void UnpairDesktopRecords(HandheldRecordSet* desktop, const std::vector<std::int32_t>& ids) {
  std::unordered_set<std::int32_t> unpaired(ids.begin(), ids.end());
  for (int i = 0; i < desktop->LoadedCount(); ++i) {
    HandheldIndexEntry entry;
    if (!desktop->GetEntry(i, &entry) || entry.stamp.handheldId == 0 ||
        !unpaired.count(std::int32_t{entry.stamp.handheldId}))
      continue;
    if (entry.stamp.state == kSyncDeletedHere) {
      entry.status = kEntryDropped;
    } else {
      entry.stamp.handheldId = 0;
      entry.deviceId = 0;
    }
    desktop->SetEntry(i, entry);
  }
}

int MergeSyncRecords(HandheldRecordSet* device, HandheldRecordSet* desktop) {
  // Without the mirror there is no merge: both sets stay as they are and the result is 0.
  if (device->Info().useMirror == 0) return 0;
  Merge(device, desktop).Run();
  return ApplyDeviceChanges(device, desktop);
}

int UpdateDesktopFromSync(HandheldRecordSet* /*device*/, HandheldRecordSet* desktop) {
  const int kind = desktop->PeerKind();
  const int section = desktop->Section();
  desktop->SetFilter(kFilterEvery);
  // Fills in the ids the handheld gave to sent records, found by the two halves of the desktop
  // record id.
  if (desktop->LoadNewIds() > 0) {
    for (int i = 0; i < desktop->LoadedCount(); ++i) {
      HandheldIndexEntry entry;
      if (!desktop->GetEntry(i, &entry) || entry.status != kSentAsNew) continue;
      std::uint32_t id = LookUpNewId(static_cast<std::uint32_t>(entry.stamp.recordIdLow),
                                     entry.stamp.recordIdHigh, desktop->NewIds());
      // No new id leaves the stamp alone. Repair relies on this: its entry already carries the
      // handheld id to be stored.
      if (id == 0) continue;
      entry.stamp.handheldId = static_cast<std::int32_t>(id);
      desktop->SetEntry(i, entry);
    }
  }
  SyncFilterRecord filter;
  LoadSyncFilterSettings(section, &filter);
  // The previous setting is kept and put back after the loop, so a return added in between would
  // leave it switched off.
  const int safeFlush = SetSafeFlush(0);
  // One walk of the contacts for every lookup of the run.
  AddressSyncLookup contactLookups;
  std::vector<char> exchange(static_cast<std::size_t>(desktop->RecordSize()));
  // Runs the store operations in index order, which Repair needs, and passes on the entry with the
  // id filled in above.
  for (int i = 0; i < desktop->LoadedCount(); ++i) {
    HandheldIndexEntry entry;
    if (!desktop->GetEntry(i, &entry)) continue;
    int operation = 0;
    switch (entry.status) {
      case kToDesktopNew:
        operation = kApplyAdd;
        break;
      case kToDesktopDelete:
        operation = kApplyDelete;
        break;
      case kToDesktopRestore:
        operation = kApplyReplaceById;
        break;
      case kToDesktopReplace:
        operation = kApplyReplace;
        break;
      case kSentAsNew:
        operation = kApplyStoreHandheldId;
        break;
      case kNowSynchronised:
        operation = kApplyMarkSynced;
        break;
      // Statuses that ask nothing of the desktop store, such as dropped or excluded entries, are
      // passed over.
      default:
        continue;
    }
    HandheldIndexEntry stored;
    if (desktop->ReadRecord(i, exchange.data(), &stored) != 0) continue;
    ApplyToDesktop(kind, section, entry, exchange.data(), operation, filter);
  }
  SetSafeFlush(safeFlush);
  return 0;
}

// True only if the run changed nothing on the device side, so that the mirror matches it already.
// It reads the change list and therefore must run before WriteMirrorFile clears it.
bool MirrorStillHolds(const HandheldRecordSet& device) {
  const int mirrored = MirrorRecordCount();
  const std::vector<SyncChange>& changes = Changes();
  // The counts catch records added or missing: with 40 mirrored records, one sent as new makes 41
  // loaded and the answer is false.
  if (static_cast<int>(changes.size()) != mirrored || device.RecordCount() != mirrored ||
      device.LoadedCount() != mirrored)
    return false;
  for (SyncChange change : changes)
    if (change.change != kChangeUnchanged) return false;
  for (int i = 0; i < device.LoadedCount(); ++i) {
    HandheldIndexEntry entry;
    // A change sent to the handheld leaves the counts equal but not the status, so each entry must
    // still be plainly selected.
    if (!device.GetEntry(i, &entry) || entry.status != kEntrySelected) return false;
  }
  return true;
}

// Brings the mirror up to the section's record file, by a full rebuild with the new ids or by
// applying only flagged records. If either file can't be opened it returns 0 and the change list
// stays.
int WriteMirrorFile(int useMirror, int kind, int section, const std::vector<NewIdEntry>& newIds) {
  const std::string recordPath = HandheldFilePath(HandheldFile::kRecords, section);
  MirrorFile mirror, records;
  if (!mirror.Open(kind, section, HandheldFilePath(HandheldFile::kMirror, section)) ||
      !records.Open(kind, section, recordPath))
    return 0;
  if (useMirror) {
    // Rebuild is given the path of the record file, so the handle held here is released first.
    records.Close();
    return mirror.Rebuild(recordPath, newIds);
  }
  std::vector<char> record(static_cast<std::size_t>(records.RecordSize()));
  for (int i = 0; i < records.RecordCount(); ++i) {
    if (!records.ReadAt(i, record.data())) continue;
    std::int32_t attributes = reinterpret_cast<const DeviceRecordHead*>(record.data())->attributes;
    // Only records flagged deleted, archived or changed touch the mirror; the rest are taken to be
    // there already.
    if (HasAttribute(attributes, kAttrDeleted) || HasAttribute(attributes, kAttrArchived) ||
        HasAttribute(attributes, kAttrChanged))
      mirror.Update(record.data());
  }
  mirror.Compact();
  // The changes are now part of the mirror, so the list is emptied to keep them from being counted
  // again.
  ClearChanges();
  return 1;
}
