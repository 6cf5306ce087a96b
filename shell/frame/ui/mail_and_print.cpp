/*
 * Holds one table of printing and mail hooks, replaced whole when installed.
 */
#include "shell/frame/ui/mail_and_print.h"

namespace {

MailAndPrintHooks g_hooks;

}  // namespace

const MailAndPrintHooks& MailAndPrint() {
  return g_hooks;
}

void InstallMailAndPrint(const MailAndPrintHooks& hooks) {
  g_hooks = hooks;
}
