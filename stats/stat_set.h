// Loading and saving the statistics set: the season tables read whole from their files and
// written whole back, the game log kept open for appending, and the searches by StatKey.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/season_records.h"

// Loads the set named by StatSetName and opens its game log. On a file it cannot use it shows
// the message, empties StatSetName and returns false (the caller goes back to the main menu).
bool LoadStats();
// Writes the season tables to ".STB", ".STP" and ".STF".
void SaveStats();
// ok = the file's length is a whole number of records.
void CheckRecLen(const std::string& fileName, int32_t recordLength, int32_t& ok);
// Opens the game log for appending after its last whole record.
void OpenGameLog();
// Appends one record at the game log's position. False when the file could not be written.
bool AppendGameLog(const GameLogRec& rec);

// found = index of the entry whose key equals key (0 when none); insertPoint = where a record
// with this key keeps the table in order. Callers pass key start 1, length 29, low 1 and high =
// the header count.
void BinSearch1(std::vector<BatStatRec>& table, int32_t keyStart, int32_t keyLength, int32_t low,
                int32_t high, std::string_view key, int32_t& found, int32_t& insertPoint);
void BinSearch2(std::vector<PitStatRec>& table, int32_t keyStart, int32_t keyLength, int32_t low,
                int32_t high, std::string_view key, int32_t& found, int32_t& insertPoint);
void BinSearch3(std::vector<FieldStatRec>& table, int32_t keyStart, int32_t keyLength, int32_t low,
                int32_t high, std::string_view key, int32_t& found, int32_t& insertPoint);

// The StatKey of a player of team t: league letter + team name (12) + name (16), each cut or
// blank-padded to its columns. StatKeyOf writes it into a value of its own, for look-ups that
// need no text kept.
struct StatKeyText {
  char text[StatKeyLength];
  operator std::string_view() const { return {text, sizeof text}; }
};
static_assert(StatKeyLength == 1 + 12 + 16);
StatKeyText StatKeyOf(int32_t team, const std::string& playerName);
std::string MakeStatKey(int32_t team, const std::string& playerName);
// A table of one step with the header count 1 and the all-"Z" sentinel.
void NewBatStats();
void NewPitStats();
void NewFieldStats();
