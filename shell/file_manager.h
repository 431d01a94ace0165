// The file manager: the list of a folder's schedule, series or statistics files from which the
// main menu's runs and reports pick their file, with the actions on the files (view, edit and
// make series files, edit and make schedules in the schedule editor, delete a whole statistics
// set), the help panel of each kind, and the folder pane beside the list.
//
// The kind follows Cfg.ModeLetter: "S" schedules, "E" series, "A" statistics sets; any other
// letter ("1" for the statistics recording form) is a plain list without actions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Lists the files of one mask (a folder and a wildcard) or two joined by "|" into list
// (entries 1..n, latest name on top) and lets the user pick one or act on them. On return index
// is the entry chosen (0 for none) and key the last key: F3 when the close glyph was clicked,
// "N" after a new schedule was made, Del after a statistics set was deleted.
void PickFile(const std::string& masks, int32_t limit, std::vector<std::string>& list, int32_t& key,
              int32_t& index, int32_t& mouse, int32_t doubleFrame);

// The actions of a text file list (series files, and team files in the team picker): [V]iew,
// [E]dit, [A]ux and [N]ew. The key becomes PickResume after any action.
void FileOps(const std::vector<std::string>& list, int32_t index, int32_t& key);
// [E]dit and [N]ew of a schedule list in the schedule editor. PickResume after "E"; "N" is left,
// so that the caller lists the folder again with the new file.
void FileOpsSch(const std::vector<std::string>& list, int32_t index, int32_t& key);
// Del of a statistics set: after the user agrees, the set's files (log, season files,
// highlights) and its restart files are deleted, nothing else. The key is left.
void FileOpsStats(const std::vector<std::string>& list, int32_t index, int32_t& key);

// The help panels under the lists.
void PrtSchHelp();
void PrtSerHelp();
void PrtStsHelp();

// Moves the browse folder to the folder entry chosen in a folder pane (a sub-folder behind its
// tree branch, "..", or a folder named whole). False for an empty entry.
bool ChangeBrowseFolder(const std::string& entry);

// What the folder and file lists of a run or report choice ended with.
struct RunFileChoice {
  int32_t key = 0;
  std::string chosen;  // the file chosen, trailing blanks removed; empty for none
};
// The folder pane and the file list side by side over Browse.BrowseDir and the mask; F4 moves
// between them, a folder chosen shows its files.
RunFileChoice RunFileLists(const std::string& mask, int32_t limit, const std::string& title,
                           const std::string& footer);
