// Settling the work over several files that a crash or a power loss cut short: the intent
// journal (store/engine/intent_journal.h) names it, and each kind is taken back or finished.
#pragma once

// Called once every store is open. 1 when there was nothing to settle or it was settled (the
// journal is then deleted); -1 when it could not be (a delete into the bin of a section
// without a remover, a store that is not open): the journal is kept.
int SettleIntentJournal();
