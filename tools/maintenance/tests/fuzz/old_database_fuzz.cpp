// Fuzz target of the older databases through the converters: the first byte chooses the version
// (2.x, 4.x, 5.x) and the file of a small old database made from that version's layouts
// ("organiz.fl", "adress.op", "adress.fl", "link.fl", "notes.tem"), the rest patches that file
// (ApplyFuzzPatches). The converter dumps it or refuses it; a dump it wrote is rebuilt by the
// repair tool into a database that opens and closes, all without a fault.
#include <string>

#include "platform/fatal.h"
#include "app/database/database.h"
#include "store/engine/database_paths.h"
#include "store/sections/tests/fuzz_database.h"
#include "testsupport/fuzz/fuzz_target.h"
#include "testsupport/test_folder.h"
#include "tools/maintenance/conversion_run.h"
#include "tools/maintenance/old_dump.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/repair_run.h"
#include "tools/maintenance/tests/counting_progress.h"
#include "tools/maintenance/tests/database_builder.h"
#include "tools/maintenance/tests/old_database_builder.h"

namespace {

// A little of every kind the converters read, in the version's layouts.
void FillOldDatabase(OldDatabaseBuilder* db, const OldVersion& version) {
  OldDatabaseBuilder::Fixed a = OldAppointment(15, 4, 2003, 9), b = OldAppointment(15, 4, 2003, 11);
  a.I32(45, 0);
  std::int32_t pa = db->Add(a, "Lunch"), pb = db->Add(b, "Dentist");
  db->Chain(OldSlot(version, 2003, 4, 15), 9, {pa, pb});
  db->Chain(OldSlot(version, 2002, 1, 1), version.todoHeadOffset,
            {db->Add(OldTodo(version), "Call the bank")});
  db->SetNoteFolder(0, "General", 0);
  db->Chain(OldSlot(version, 1997, 1, 1), 25, {db->Add(OldNote(version, 0, "Plan"), "Plan")});
  db->SetGroup(0, "Friends", 3);
  db->AddAddress(1, 0, {"Ann", "Lee", "1 Main St"});
  db->AddAddress(1, -1, {"Bob"});
  db->AddLink(MakeLink(150, pa, 154, 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PrepareFuzzDatabaseRun();
  static const char* const kFiles[] = {"organiz.fl", "adress.op", "adress.fl", "link.fl",
                                       "notes.tem"};
  FuzzInput input(data, size);
  std::uint8_t choice = input.Byte();
  const OldVersion& version = *FindOldVersion(choice % 3 == 0 ? 20 : choice % 3 == 1 ? 40 : 50);
  std::string folder = JoinPath(FuzzFolder(), "db");
  CreateFolder(folder);
  ClearFuzzFolder(folder);
  ForgetConversionMarker();
  OldDatabaseBuilder db(folder, version);
  FillOldDatabase(&db, version);
  db.Write();
  std::string path = db.Path(kFiles[(choice / 3) % 5]);
  std::string bytes = ReadWholeFile(path);
  ApplyFuzzPatches(&input, &bytes);
  WriteFuzzFile(path, bytes);
  CountingProgress progress;
  if (!RunConversion(folder, version, &progress)) return 0;
  if (WriteConversionMarker(folder, version) != 1) return 0;
  if (RunRepair(folder, &progress) != RepairOutcome::kStartMainProgram) return 0;
  SetDatabaseFolder(folder);
  OpenAllData();
  CloseAllData();
  return 0;
}
