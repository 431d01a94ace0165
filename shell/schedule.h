// Schedule replay: the game count of a schedule under a filter, the start of a run (where an
// earlier run of the same statistics set stopped, or the first game), the reading of each slot
// into the next game, the statistics-set names kept in the schedule's header, the restart files
// of the set (".RES", ".ROT", ".STD") and the "Schedule Filter" form.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/program_entry.h"
#include "shell/schedule_file.h"
#include "toolkit/forms.h"

// The schedule file held for the length of a run.
struct ScheduleFileState {
  bool Open = false;
  bool AtEnd = false;       // the run read past the last record: the schedule is done
  std::string Path;         // resolved DataPath + SchName
  ScheduleFileImage Image;  // the file as read when the run started
  size_t NextRecord = 0;    // index into Image.Records of the next record to read
};
extern ScheduleFileState ScheduleFile;

// The statistics-set names of the schedule's header (CopyStatNames).
extern std::vector<std::string> SchStatNames;

// The slot filter: one league letter, one team file name, a range of dates (empty = all).
struct SlotFilter {
  std::string League, Team, From, To;
};
// True when the slot with these team names, on this date, passes every given filter; with
// bothDates the date range applies only when both ends are given.
bool SlotPasses(const std::string& visitor, const std::string& home, const std::string& date,
                const SlotFilter& filter, bool bothDates);
// The league letter of a team file name: character 5 after a four-digit year, else character 3.
std::string LeagueLetter(const std::string& teamFile);

// Games a run over DataPath + SchName plays under the filter (0 when the file cannot be used).
int32_t CountSchGames(const std::string& league, const std::string& team, const std::string& from,
                      const std::string& to, int32_t slotWidth, int32_t visCol, int32_t homeCol, int32_t optCol);

// Reads slot SchSlot of SchRecord into the next game's teams and options.
void ReadSchGame();

// Starts the run: loads the restart files of the statistics set, opens the schedule and finds
// the first game. False, after a message naming the file, when the schedule cannot be used,
// the restart files belong to another schedule, or no game is left to play.
bool SimRestart();

// After a slot's games: the next slot that names a game (true), or the end of the schedule
// (false: restart files deleted, the set taken off the header's list, the file released).
bool NextScheduleGame();

// Saves the restart point as a commit of the statistics set (nothing without a held set); at
// the schedule's end it deletes the three files instead.
void SimSave();
// Adds (any mode) or removes ("DEL") StatSetName in the header's list of the held schedule.
void UseSchStat(const std::string& mode);
// The header's list into SchStatNames; blanks the header's list.
void CopyStatNames();
void ClearStatNames();
// A run that stops before its end: the restart point saved, the set recorded in the header and
// the schedule released. Nothing when no schedule is held.
void StopScheduleRun();
void CloseScheduleFile();

// Installs the restart files as members of every statistics set and the per-game staging of
// them, so that each game's commit carries the restart point after that game.
void InstallScheduleRestart();

// The "Schedule Filter" form; exit key F3 when cancelled (the filter then unchanged).
void SchFilter(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
               FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
               FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values);

// The "S" choice of the main menu: a schedule picked, filtered, its set chosen, the forms, the
// games counted and the run started at its first game. GameSetupKnown when it starts.
ShellStep ScheduleChoice();

// A schedule named on the command line ("/SCH:"): the run started as the menu's choice starts
// it. False after a message when it cannot start.
bool StartScheduleFromCommandLine();
