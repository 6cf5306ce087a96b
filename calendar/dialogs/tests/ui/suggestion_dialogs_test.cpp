// The suggestion picker, its "New" box and the options dialogs' new and delete steps, over the
// option files of a database of the test's own.
#include "calendar/dialogs/ui/suggestion_dialogs.h"

#include <cstring>
#include <string>

#include "calendar/dialogs/suggestion_slots.h"
#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "calendar/suggestion_lists.h"
#include "store/engine/section_codes.h"

namespace {

class SuggestionDialogTest : public ItemDialogTest {};

int Count(HWND dialog) {
  return static_cast<int>(SendDlgItemMessageA(dialog, IDC_SUGGESTION_LIST, LB_GETCOUNT, 0, 0));
}

// Setting the selection by message does not notify the dialog, so LBN_SELCHANGE is sent for it. A
// text that is not in the list gives -1, which removes the selection.
void Select(HWND dialog, const char* text) {
  HWND list = GetDlgItem(dialog, IDC_SUGGESTION_LIST);
  LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(text));
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  Notify(dialog, IDC_SUGGESTION_LIST, LBN_SELCHANGE);
}

TEST_F(SuggestionDialogTest, ThePickerHandsTheChosenTextToItsBuffer) {
  int entries = 0;
  bool okAtFirst = true, okAfter = false, options = false;
  ModalDialogDriver driver([&](HWND dialog) {
    entries = Count(dialog);
    okAtFirst = Enabled(dialog, IDOK);
    options = GetDlgItem(dialog, IDC_SUGGESTION_OPTIONS) != nullptr;
    Select(dialog, "Follow up");
    okAfter = Enabled(dialog, IDOK);
    Shot(dialog, "suggestions_calendar");
    PressDialogButton(dialog, IDOK);
  });
  char buffer[kSuggestionBufferSize];
  // Filled with a non-zero character, so that a zero found later must have been written by the
  // picker.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(ChooseSuggestion(nullptr, kSectionCalendar, buffer), 1);
  EXPECT_EQ(entries, static_cast<int>(kDefaultSuggestionCount));
  EXPECT_FALSE(okAtFirst);
  EXPECT_TRUE(okAfter);
  EXPECT_TRUE(options);
  EXPECT_STREQ(buffer, "Follow up");
  // "Follow up" ends at index 9, so this zero is not its terminator: the picker also writes to the
  // far end of the buffer.
  EXPECT_EQ(buffer[199], '\0');
  EXPECT_EQ(ChooseSuggestion(nullptr, kSectionNotes, buffer), -1) << "no list, no dialog";
}

TEST_F(SuggestionDialogTest, LiveModeFillsTheViewOnEverySelectionEvenWhenCancelled) {
  std::string viewText;
  // The target captures a local variable by reference, so the previous one must be put back before
  // the test returns.
  LiveSuggestionTarget previous =
      SetLiveSuggestionTarget(kSectionTodo, [&](const char* text) { viewText = text; });
  ModalDialogDriver driver([&](HWND dialog) {
    Select(dialog, "Send quote");
    PressDialogButton(dialog, IDCANCEL);
  });
  // Without a buffer the picker works live. Cancel answers 0 but does not take back the text
  // already sent to the view.
  EXPECT_EQ(ChooseSuggestion(nullptr, kSectionTodo, nullptr), 0);
  EXPECT_EQ(viewText, "Send quote");
  EXPECT_FALSE(Suggestions().liveMode);
  SetLiveSuggestionTarget(kSectionTodo, previous);
}

TEST_F(SuggestionDialogTest, ThePlannerPickerSendsTheUserToTheMenu) {
  bool options = true;
  std::string hint;
  ModalDialogDriver driver([&](HWND dialog) {
    options = GetDlgItem(dialog, IDC_SUGGESTION_OPTIONS) != nullptr;
    hint = ItemText(dialog, IDC_SUGGESTION_HINT);
    Shot(dialog, "suggestions_planner");
    PressDialogButton(dialog, IDCANCEL);
  });
  // Cancel must leave the caller's text as it was.
  char buffer[kSuggestionBufferSize] = "kept";
  EXPECT_EQ(ChooseSuggestion(nullptr, kSectionPlanner, buffer), 0);
  EXPECT_FALSE(options);
  EXPECT_NE(hint.find("Options / Planner"), std::string::npos);
  EXPECT_STREQ(buffer, "kept");
}

TEST_F(SuggestionDialogTest, NewAndDeleteChangeTheFileAtOnce) {
  int afterAdd = 0, afterDelete = 0;
  bool okEmpty = true, deleteEnabled = true;
  std::size_t typed = 0;
  // The add and delete steps need a dialog with a suggestion list, so they run inside the open
  // picker. Its options button serves as the button whose state they change.
  ModalDialogDriver picker([&](HWND dialog) {
    {
      // The inner driver handles the box opened by AddSuggestionFromDialog. Its block ends it
      // before the delete question gets a driver of its own.
      ModalDialogDriver newBox([&](HWND box) {
        okEmpty = Enabled(box, IDOK);
        HWND edit = GetDlgItem(box, IDC_NEW_SUGGESTION_TEXT);
        SetWindowTextA(edit, std::string(199, 'w').c_str());
        // Puts the caret at the end with nothing selected; otherwise the typed character would
        // replace text and the length would prove nothing.
        SendMessageA(edit, EM_SETSEL, 199, 199);
        // An edit control's limit applies to typed characters, not to text set by message, so the
        // 200th has to arrive as WM_CHAR.
        SendMessageA(edit, WM_CHAR, 'x', 0);
        typed = static_cast<std::size_t>(GetWindowTextLengthA(edit));
        SetDlgItemTextA(box, IDC_NEW_SUGGESTION_TEXT, "Order the brochures");
        Shot(box, "suggestion_new");
        PressDialogButton(box, IDOK);
      });
      EXPECT_EQ(AddSuggestionFromDialog(dialog, IDC_SUGGESTION_OPTIONS), 1);
    }
    afterAdd = Count(dialog);
    deleteEnabled = Enabled(dialog, IDC_SUGGESTION_OPTIONS);
    // Adding left the button disabled, so it is enabled by hand before the delete step.
    EnableWindow(GetDlgItem(dialog, IDC_SUGGESTION_OPTIONS), TRUE);
    Select(dialog, "Order the brochures");
    {
      ModalDialogDriver question([](HWND box) { PressDialogButton(box, IDYES); });
      EXPECT_EQ(DeleteSelectedSuggestion(dialog, IDC_SUGGESTION_OPTIONS), 1);
    }
    afterDelete = Count(dialog);
    PressDialogButton(dialog, IDCANCEL);
  });
  // Cleared first, so that the flag checked below can only come from this run.
  Suggestions().changed = false;
  ChooseSuggestion(nullptr, kSectionCalendar, nullptr);
  EXPECT_FALSE(okEmpty);
  EXPECT_EQ(typed, 199u) << "the box takes no 200th character";
  EXPECT_EQ(afterAdd, static_cast<int>(kDefaultSuggestionCount) + 1);
  EXPECT_FALSE(deleteEnabled);
  EXPECT_EQ(afterDelete, static_cast<int>(kDefaultSuggestionCount));
  EXPECT_TRUE(Suggestions().changed);
  // The picker was cancelled, so this count read back shows that both steps had already reached
  // the file.
  EXPECT_EQ(ReadSuggestions(kSectionCalendar).size(), kDefaultSuggestionCount);
}

}  // namespace
