// Stand-ins for the searches and views that are not built yet (see search_targets.h).
#include "app/search/ui/search_targets.h"
