/*
 * Holds the program-wide service table; installing copies the whole set over it.
 */
#include "shell/frame/ui/section_services.h"

namespace {

SectionServices g_services;

}  // namespace

const SectionServices& Services() {
  return g_services;
}

void InstallSectionServices(const SectionServices& services) {
  g_services = services;
}
