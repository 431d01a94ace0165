// The shell's services for the game driver: each one forwards to the shell routine of the
// same name, so the game reaches the screens above it without including them.
#include "shell/shell_services.h"

#include "common/settings.h"
#include "game/shell_host.h"
#include "shell/documentation.h"
#include "shell/game_setup.h"
#include "shell/team_picker.h"
#include "shell/managed_teams.h"
#include "shell/options_form.h"
#include "shell/quit.h"
#include "shell/schedule.h"
#include "shell/two_team_form.h"

namespace {

class ShellServices final : public ShellHost {
 public:
  int32_t IsManagedTeam(const std::string& fileName) override { return ::IsManagedTeam(fileName); }
  void OptionsForm(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                   FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                   FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols,
                   FormArray<std::string>& values) override {
    ::OptionsForm(exitKey, count, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  }
  void OptionsScreen(int32_t count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                     FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                     FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols,
                     FormArray<std::string>& values) override {
    ::OptionsScreen(count, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  }
  void QuitGame() override { ::QuitGame(); }
  void ResetSession() override { ::ResetSession(); }
  void SameTeams(int32_t& exitKey, std::string& answer) override {
    int32_t count = 0;
    FormArray<int32_t> lengths{}, inputRows{}, inputCols{}, labelRows{}, labelCols{};
    FormArray<std::string> types{}, labels{}, values{};
    ::SameTeams(exitKey, count, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
    answer = values[1];
  }
  void PreGame() override {
    // A manual game goes through its pre-game screens again; the set-up may send the flow
    // elsewhere (the person chose no starter).
    if (Cfg.ModeLetter != "M") return ::PreGame();
    const ShellStep next = PickedPreGame();
    if (next != ShellStep::PlayGame) throw ShellJump{next};
  }
  void SpawnDoc() override { ::SpawnDoc(); }
};

ShellServices services;

}  // namespace

void InstallShellServices() {
  InstallShellHost(&services);
  InstallScheduleRestart();
}
