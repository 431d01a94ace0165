// The statistics set as one durable unit. The season files (".STB", ".STP", ".STF"), the game
// log (".STS"), the highlight file (".STH") and any further member files (the restart files of
// a schedule run) always describe the same finished games:
//
// - the game log and the highlight file are only ever appended to;
// - after each game one entry is appended to the set's journal (".STJ"): the game count, the
//   lengths and checksums the log and the highlight file have after the game, the season
//   records of both teams as they now stand, and the member files staged for this commit. The
//   entry is the game's commit: a game whose entry is not whole on disk never happened;
// - now and then (and at every save) the season and member files are written whole under
//   temporary names, an intent entry names their sizes and checksums, they take their real
//   names in a fixed order, and a fresh journal starts from them;
// - loading compares every file with the journal, finishes or undoes a save that was cut off,
//   drops what no commit covers (a torn last record, an unfinished game), replays the journal's
//   records and refuses, naming the file, whatever cannot be explained.
//
// One process records into a set at a time: the game log stays open and locked while the set
// is held.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/season_records.h"

// A member file of the set besides the season files, the log and the highlight file.
struct SetMemberImage {
  std::string Extension;  // such as ".RES"
  bool Present = true;    // false: the file is deleted by the commit
  std::string Bytes;      // the whole file
};

// Makes a file WritePath + set name + extension a member of every set: it is checked on load
// and written only through commits. Called at start-up, before any set is loaded.
void AddSetMember(const std::string& extension);
// Stages a member file's new contents; they go to disk with the next commit (the next game's,
// a save's, or CommitSetMembers), never before.
void StageSetMember(const SetMemberImage& image);
// Installs the routine each game's commit calls first, so that its owner can stage its member
// files as they stand once that game counts as finished (nullptr removes it).
void SetGameCommitHook(std::function<void()> hook);
// Commits the staged member files now, without a game. False (recording stopped, after one
// message) when the set could not be written; true also when no set is held.
bool CommitSetMembers();

// Opens the set named by Cfg.StatSetName for recording: takes its lock, brings it back to its
// last commit and loads its season tables into tables. False after a message when the set is in
// use, damaged, incomplete or cannot be written.
bool HoldStatSet(StatSetTables& tables);
// True while this process holds a set.
bool StatSetHeld();
// The game log record of the finished game, written after the last committed record.
bool AppendHeldGameLog(const std::string& record);
// Appends one highlight line (its bytes, line end included) to the held set's highlight file;
// false when the named set is not the one held. A line that cannot be written stops the recording.
bool AppendHeldHighlight(const std::string& line);
// The finished game's commit (after PostGameStats has changed the tables).
bool CommitHeldGame();
// Writes the season and member files whole (a save). False when they could not be written.
bool CheckpointHeldSet();
// Lets go of the held set: its files are brought up to its last commit and the lock released.
void ReleaseStatSet();
// Deletes the set's files (the given extensions, the members, the journal and any temporary
// files) unless another run holds the set. False, after a message, when it is in use.
bool ClearStatSetFiles(const std::string& base, const std::vector<std::string>& extensions);
// Stops recording after a failure: one message, the set left as at its last commit.
void StopRecording(const std::string& text);
// Back to no set held, nothing staged, no members or hook installed (the program's reset); the
// lock of a held set is let go without writing anything.
void ResetStatCommit();
// The set's alert: a box to be acknowledged, or in an unattended run a line on standard error.
void StatSetAlert(const std::string& text);
