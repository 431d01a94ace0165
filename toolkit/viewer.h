// The text-file viewer (ListFile), list dumps under a dated game header (DumpList), and the
// small file helpers of the pickers: file-name lists by wildcard, the browse folder, deleting
// output files, starting outside programs and quoting text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The viewer reads a file in blocks of 815 lines and shows at most 1000 blocks; each line is
// cut to 210 characters.
constexpr int32_t ViewerBlockLines = 815;
constexpr int32_t ViewerMaxBlocks = 1000;
constexpr int32_t ViewerLineWidth = 210;

// The game's line-score text of a team (1 visitor, 2 home) for list-dump headers. The toolkit
// cannot call the statistics, so the program sets this at start-up; while it is unset the
// dump header leaves the line score out.
using LineScoreTextFn = std::string (*)(int32_t team);
extern LineScoreTextFn LineScoreTextHook;

// The browse folder of the file pickers and the shell's picker list that ListFolders fills.
struct FileBrowse {
  std::string BrowseDir;              // always ends in "\" once set
  std::vector<std::string> PickList;  // entries 1 .. PickCount (entry 0 unused)
  int32_t PickCount = 0;

  bool operator==(const FileBrowse&) const = default;
};
extern FileBrowse Browse;

void ListFile(const std::string& fileName);
// Returns false when nothing was written (no destination, or the file could not be written).
bool DumpList(const std::vector<std::string>& lines, int32_t count, const std::string& destination,
              int32_t append);
void LoadFileNames(const std::string& mask, std::vector<std::string>& list, int32_t limit, int32_t& count);
// The names of the files of one mask, or of two joined by "|", into list entries 1..count (the
// return value), the latest name on top. A folder with more than limit files gets the error beep
// and "Error: Too Many Files. Limit is n", and the list is cut to limit; a list holding only
// ".." or "C:\" counts as empty.
int32_t LoadPickFiles(const std::string& masks, int32_t limit, std::vector<std::string>& list);
void SetBrowseFolder();
void ListFolders();
void KillFile(const std::string& name);
int32_t RunProgram(std::string commandLine, int32_t showState);
std::string QuoteFix(std::string text);

// The word processor's argument vector for a file: the words of the configured command
// ("WORDPAD="), its program found as given or in lower case, else "xdg-open"; the file is one
// argument of its own whatever blanks it holds.
std::vector<std::string> WordProcessorArgv(const std::string& file);
// Outside programs from an argument vector, never through a shell. One that cannot be started,
// or that ends with an error status, is named in a notice of three seconds instead of failing
// unseen.
int RunOutsideProgram(const std::vector<std::string>& argv);   // waits; returns the status
bool StartOutsideProgram(const std::vector<std::string>& argv);  // does not wait

// The words of a command line: split at blanks, a word in double quotes kept whole.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);
