// Stand-ins for the searches and views that are not built yet (see search_targets.h).
#include "shell/search/ui/search_targets.h"

void ShowAllTodoItems() {}
void GoToTodoItem(std::int32_t, int, int) {}
void GoToNoteAt(std::int32_t, int) {}
void GoToAnniversaryAt(std::int32_t, int, int) {}
void GoToPlannerProjectAt(std::int32_t, int) {}
