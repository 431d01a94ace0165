// The installed shell services, and the quiet stand-in used before the shell installs its own.
#include "game/shell_host.h"

#include "common/truth.h"

namespace {

// Game code reaches the shell through one file-wide pointer that starts at a do-nothing object, so
// Shell() has something to return before any install.
class NoShell final : public ShellHost {
 public:
  int32_t IsManagedTeam(const std::string&) override { return FalseVal; }
  void OptionsForm(int32_t& exitKey, int32_t& count, FormArray<int32_t>&, FormArray<int32_t>&,
                   FormArray<int32_t>&, FormArray<std::string>&, FormArray<std::string>&,
                   FormArray<int32_t>&, FormArray<int32_t>&, FormArray<std::string>&) override {
    // Both outputs are set because the caller passes them by reference; the arrays stay untouched,
    // matching a count of 0.
    exitKey = 0;
    count = 0;
  }
  void OptionsScreen(int32_t, FormArray<int32_t>&, FormArray<int32_t>&, FormArray<int32_t>&,
                     FormArray<std::string>&, FormArray<std::string>&, FormArray<int32_t>&,
                     FormArray<int32_t>&, FormArray<std::string>&) override {}
  void QuitGame() override {}
  void ResetSession() override {}
  void SameTeams(int32_t& exitKey, std::string& answer) override {
    exitKey = 0;
    // With exitKey 0 this reads as an answered no, not an F3 cancel.
    answer = "N";
  }
  void PreGame() override {}
  void SpawnDoc() override {}
};

NoShell standIn;
ShellHost* installed = &standIn;

}  // namespace

// Only the pointer is kept, so the host must outlive its installation.
void InstallShellHost(ShellHost* host) { installed = host != nullptr ? host : &standIn; }

ShellHost& Shell() { return *installed; }
