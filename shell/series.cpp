// Series replay: a series file is a list of option strings, one entry a line ("/V:", "/H:",
// "/N:" and any other option). The run counts its games first, then applies the first line as
// it stands and, after each entry's games, the next line that is not blank. The file is read
// whole at the start of the run and held for its length, which gives the same order of lines
// as reading it line by line.
#include "shell/series.h"

#include <algorithm>
#include <optional>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/truth.h"
#include "managers/rotation.h"
#include "platform/files.h"
#include "game/team_file.h"
#include "shell/dh_rules.h"
#include "shell/file_manager.h"
#include "shell/more_options_form.h"
#include "shell/option_strings.h"
#include "shell/quit.h"
#include "shell/text_util.h"
#include "shell/two_team_form.h"
#include "stats/stat_form.h"
#include "stats/stat_set.h"
#include "toolkit/pickers.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

SeriesFileState SeriesFile;

namespace {

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// Splits the line into option words and applies them on top of the settings in force.
void ApplyLine(const std::string& line) {
  int32_t count = 0;
  ParseOptions(line, count);
  SimSwitches(count);
  // NextLine has moved past the line just applied: it is the line's number in the file.
  ReportOptionProblems("Series file " + Sched.SerName + ", line " + std::to_string(SeriesFile.NextLine));
}

std::optional<std::vector<std::string>> ReadSeries() {
  return plat::ReadTextLines(Cfg.DataPath + Sched.SerName);
}

}  // namespace

int32_t CountSerGames() {
  const auto lines = ReadSeries();
  if (!lines) return 0;
  int64_t count = 0;
  for (const std::string& raw : *lines) {
    if (IsBlankLine(raw)) continue;
    const std::string line = Upper(raw);
    const size_t at = line.find("/N:");
    if (at == std::string::npos) {
      count += 1;
    } else {
      // A negative number of games plays none and takes none off the others.
      count += std::max(RoundHalfEven(shelltext::LeadingNumber(line.substr(at + 3))), 0);
    }
  }
  // A series that adds up past the 32-bit range (or below 0) is held at its limits.
  if (count > 2147483647) count = 2147483647;
  if (count < 0) count = 0;
  return static_cast<int32_t>(count);
}

bool StartSeriesRun() {
  CloseSeriesFile();
  Sched.GamesToPlay = CountSerGames();
  auto lines = ReadSeries();
  if (!lines) return false;
  ResetRotations();
  SeriesFile.Open = TrueVal;
  SeriesFile.Lines = std::move(*lines);
  SeriesFile.NextLine = 0;
  Sched.SeriesMode = TrueVal;
  // The first line is applied as it stands, blank or not.
  if (!SeriesFile.Lines.empty()) {
    const std::string first = SeriesFile.Lines[0];
    SeriesFile.NextLine = 1;
    ApplyLine(first);
    // A blank first line would leave the first game without teams (and send a run with nobody
    // at the keyboard to the team picker): the next line that is not blank is the first entry.
    if (IsBlankLine(first)) NextSeriesEntry();
  }
  return true;
}

bool NextSeriesEntry() {
  if (SeriesFile.Open == FalseVal) return false;
  while (SeriesFile.NextLine < SeriesFile.Lines.size()) {
    const std::string line = SeriesFile.Lines[SeriesFile.NextLine++];
    if (IsBlankLine(line)) continue;
    ApplyLine(line);
    return true;
  }
  CloseSeriesFile();
  return false;
}

void CloseSeriesFile() {
  SeriesFile.Open = FalseVal;
  SeriesFile.Lines.clear();
  SeriesFile.NextLine = 0;
}

namespace {

constexpr int32_t MaxRunFiles = 150;  // entries of a run's file list

}  // namespace

ShellStep SeriesChoice() {
  CloseSeriesFile();
  for (;;) {
    ClearVisibleScreen();
    SetBrowseFolder();
    const std::string chosen =
        RunFileLists("*.SER", MaxRunFiles, "Series Files", "[V]iew [E]dit [N]ew  ESC:Menu").chosen;
    if (chosen.empty()) return ShellStep::MenuLoop;
    // The series is read from the folder it was chosen in.
    const std::string folder = Browse.BrowseDir;
    int32_t count = 0;
    FormField f;
    RotationMethod(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
    // A cancelled rotation form starts the series choice again.
    if (!IsSetText(Cfg.RotMethod)) continue;
    Sched.SerName = chosen;
    Sched.SeriesMode = TrueVal;
    AskDH();
    AskAutoRunner();
    // The files that record the run; F3 there leaves the names as they were.
    int32_t exitKey = 0, start = 3;
    StatRecForm(count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol, f.FldValue);
    StatSetup(exitKey, count, start, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow,
              f.FldLblCol, f.FldValue);
    Cfg.DataPath = folder;
    if (!StartSeriesRun()) {
      ErrorBox("The series file " + Cfg.DataPath + Sched.SerName + " could not be read.");
      Sched.SeriesMode = FalseVal;
      return ShellStep::MenuLoop;
    }
    // The first line is applied now, so a set it names is the one loaded.
    if (IsSetText(Cfg.StatSetName) && !LoadStats()) {
      CloseSeriesFile();
      Sched.SeriesMode = FalseVal;
      return ShellStep::MenuLoop;
    }
    break;
  }
  // The run's switches, then the game set-up of the first entry.
  StartRunSwitches();
  if (!IsSetText(Sched.VisDatName) || !IsSetText(Sched.HomeDatName)) {
    ErrorBox("The first entry of " + Sched.SerName + " names no visiting and home team.");
    CloseSeriesFile();
    Sched.SeriesMode = FalseVal;
    return ShellStep::MenuLoop;
  }
  return ShellStep::GameSetupKnown;
}

void StartRunSwitches() {
  {
    int32_t count = 0;
    FormField& f = Form;
    MoreSimOptions(8, count, f.FldLen, f.FldRow, f.FldCol, f.FldType, f.FldLabel, f.FldLblRow, f.FldLblCol,
                   f.FldValue);
  }
  SetNormLeague();
  Sit.FreshScreen = TrueVal;
  // Quick play with no pause shows no game screen.
  Disp.DisplayOn = !(Disp.DelayLevel == 0 && Cfg.PauseGame == "N" && Cfg.PauseDate == "N");
  BothComputer();
}
