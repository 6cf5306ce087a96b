// The test programs that build the program's windows in their own process install what the
// program installs at start-up: its sections and the entry points of its parts.
#include <gtest/gtest.h>

#include "app/frame/ui/program_services.h"

namespace {

class ProgramServicesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { InstallProgramServices(); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ProgramServicesEnvironment);

}  // namespace
