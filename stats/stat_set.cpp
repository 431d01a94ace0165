// Loading and saving the statistics set: the season tables read whole from ".STB", ".STP" and
// ".STF" at load and written whole at save, the game log ".STS" kept open for appending, and
// the binary searches by StatKey. Adding a game to the tables is end_of_game_stats.cpp's.
#include "stats/stat_set.h"

#include <algorithm>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/files.h"
#include "stats/stat_files.h"
#include "toolkit/format.h"
#include "toolkit/windows.h"

namespace {

const std::string OldFormatMessage =
    " Hmmm. The stat file you selected appears to have been | generated from "
    "a very old version of ZOV and cannot be used | with this version. "
    "Returning to the main menu.";

// Records a file holds, a partial last record counted when more than half of it is there.
int32_t RecordsIn(size_t length, int32_t recordLength) {
  return RoundHalfEven(static_cast<double>(length) / recordLength);
}

int32_t Capacity(int32_t records, int32_t step) { return (records / step + 1) * step; }

std::string Sentinel() { return std::string(StatKeyLength, 'Z'); }

// A season file that cannot be used: why, naming the file and the record.
struct BadStatFile {
  std::string text;
};

// The header's second number: the game counter of ".STB"; kept as loaded in the others.
int32_t& HeaderGames(BatStatRec& h) { return h.G; }
int32_t& HeaderGames(PitStatRec& h) { return h.G; }
int32_t& HeaderGames(FieldStatRec& h) { return h.GamesAt[1]; }

bool Decode(const std::string& b, size_t at, BatStatRec& r) { return DecodeBatStat(b, at, r); }
bool Decode(const std::string& b, size_t at, PitStatRec& r) { return DecodePitStat(b, at, r); }
bool Decode(const std::string& b, size_t at, FieldStatRec& r) { return DecodeFieldStat(b, at, r); }
std::string Encode(const BatStatRec& r) { return EncodeBatStat(r); }
std::string Encode(const PitStatRec& r) { return EncodePitStat(r); }
std::string Encode(const FieldStatRec& r) { return EncodeFieldStat(r); }

// One step of zero entries; the header counts the all-"Z" sentinel, which every key of a league
// letter below "Z" sorts before.
template <typename Rec>
void NewTable(int32_t step, std::vector<Rec>& table, int32_t& capacity) {
  table.assign(static_cast<size_t>(step) + 1, Rec{});
  capacity = step;
  StatCount(table) = 1;
  table[1].Key = Sentinel();
}

// Reads a season file into its table. A missing file gives a new table; a damaged one throws
// before the table is touched.
template <typename Rec>
void LoadTable(const std::string& extension, int32_t recordLength, int32_t step, std::vector<Rec>& table,
               int32_t& capacity) {
  const std::string name = StatFileName(extension);
  if (!plat::FileExists(name)) {
    NewTable(step, table, capacity);
    return;
  }
  std::string bytes;
  if (!plat::ReadFileBytes(name, bytes)) throw BadStatFile{"Statistics file " + name + "|could not be read."};
  const int32_t records = RecordsIn(bytes.size(), recordLength);
  // A last record cut short is read as far as it goes, the rest zero.
  bytes.resize(static_cast<size_t>(records) * recordLength, '\0');
  const int32_t cap = Capacity(records, step);
  std::vector<Rec> loaded(static_cast<size_t>(cap) + 1);
  if (records >= 1) {
    StatHeaderRec header;
    DecodeStatHeader(bytes, 0, recordLength, header);
    StatCount(loaded) = header.Count;
    HeaderGames(loaded[0]) = header.GameCounter;
  }
  for (int32_t i = 1; i < records; ++i) Decode(bytes, static_cast<size_t>(i) * recordLength, loaded[i]);
  const int32_t count = StatCount(loaded);
  if (count < 0 || count > std::max(records - 1, 0))
    throw BadStatFile{"Statistics file " + name + "|record 1: the header counts " + std::to_string(count) +
                      " records|but the file holds " + std::to_string(std::max(records - 1, 0)) + "."};
  // The searches need the keys in strictly ascending order.
  for (int32_t i = 2; i <= count; ++i)
    if (!(loaded[i - 1].Key < loaded[i].Key))
      throw BadStatFile{"Statistics file " + name + "|record " + std::to_string(i + 1) +
                        ": the player is out of order or listed twice."};
  table = std::move(loaded);
  capacity = cap;
}

template <typename Rec>
bool SaveTable(const std::string& extension, int32_t recordLength, std::vector<Rec>& table) {
  const int32_t count = std::clamp(StatCount(table), 0, static_cast<int32_t>(table.size()) - 1);
  std::string bytes = EncodeStatHeader({count, HeaderGames(table[0])}, recordLength);
  for (int32_t i = 1; i <= count; ++i) bytes += Encode(table[static_cast<size_t>(i)]);
  // The records are written over the old ones; whatever the file holds beyond them stays, so a
  // save never shortens a file.
  std::string old;
  if (plat::ReadFileBytes(StatFileName(extension), old) && old.size() > bytes.size()) bytes += old.substr(bytes.size());
  return ReplaceFileBytes(StatFileName(extension), bytes);
}

template <typename Rec>
void Search(std::vector<Rec>& table, int32_t keyStart, int32_t keyLength, int32_t low, int32_t high,
            const std::string& key, int32_t& found, int32_t& insertPoint) {
  found = 0;
  int32_t lo = low;
  int32_t hi = std::min(high, static_cast<int32_t>(table.size()) - 1);
  const size_t from = static_cast<size_t>(std::max(keyStart, 1) - 1);
  // The first comparison comes before the bounds test: an empty table compares its header once.
  do {
    const int32_t mid = std::clamp(IDiv(hi + lo, 2), 0, static_cast<int32_t>(table.size()) - 1);
    const std::string& entry = table[static_cast<size_t>(mid)].Key;
    const std::string t = from < entry.size() ? entry.substr(from, static_cast<size_t>(keyLength)) : std::string();
    if (t == key) {
      found = mid;
      break;
    }
    if (t < key)
      lo = mid + 1;
    else
      hi = mid - 1;
  } while (hi >= lo);
  insertPoint = lo;
}

}  // namespace

void NewBatStats() { NewTable(BatStatStep, StatSet.BatStats, StatSet.BatStatCap); }
void NewPitStats() { NewTable(PitStatStep, StatSet.PitStats, StatSet.PitStatCap); }
void NewFieldStats() { NewTable(FieldStatStep, StatSet.FieldStats, StatSet.FieldStatCap); }

void CheckRecLen(const std::string& fileName, int32_t recordLength, int32_t& ok) {
  std::string bytes;
  ok = (plat::ReadFileBytes(fileName, bytes) && recordLength > 0 &&
        bytes.size() % static_cast<size_t>(recordLength) == 0)
           ? TrueVal
           : FalseVal;
}

void OpenGameLog() {
  const std::string name = StatFileName(".STS");
  std::string bytes;
  if (!plat::FileExists(name)) {
    if (!plat::WriteFileBytes(name, bytes)) ErrorBox("Statistics file " + name + "|could not be created.");
  } else if (!plat::ReadFileBytes(name, bytes)) {
    ErrorBox("Statistics file " + name + "|could not be read.");
  }
  StatSet.GameLogNext = RecordsIn(bytes.size(), GameLogRecLen) + 1;
  Sit.GameLogOpen = TrueVal;
}

bool AppendGameLog(const GameLogRec& rec) {
  const std::string name = StatFileName(".STS");
  std::string bytes;
  // A log that is there but cannot be read is never replaced by one of zeros.
  if (plat::FileExists(name) && !plat::ReadFileBytes(name, bytes)) return false;
  // The record goes at the log's position: over a partial last record, or after a gap of zeros
  // when the partial record was counted as whole.
  bytes.resize(static_cast<size_t>(std::max(StatSet.GameLogNext - 1, 0)) * GameLogRecLen, '\0');
  bytes += EncodeGameLog(rec);
  if (!ReplaceFileBytes(name, bytes)) return false;
  StatSet.GameLogNext += 1;
  return true;
}

bool LoadStats() {
  StatSet.CountedName.assign(MaxPlayerSlot + 1, std::string());
  StatSet.CountedTotal = 0;
  // Files of an older layout are told by their lengths alone; only ".STP" and ".STB" are tested.
  for (const auto& [extension, length] : {std::pair{".STP", PitStatRecLen}, std::pair{".STB", BatStatRecLen}}) {
    const std::string name = StatFileName(extension);
    if (!plat::FileExists(name)) continue;
    int32_t ok = FalseVal;
    CheckRecLen(name, length, ok);
    if (ok == FalseVal) {
      MyBeep();
      ErrorBox(OldFormatMessage);
      Cfg.StatSetName.clear();
      Sit.GameLogOpen = FalseVal;
      StatSet.LoadedName.clear();
      return false;
    }
  }
  // Read into fresh tables first, so a damaged file leaves the set as it was.
  StatSetTables fresh;
  try {
    LoadTable(".STB", BatStatRecLen, BatStatStep, fresh.BatStats, fresh.BatStatCap);
    LoadTable(".STP", PitStatRecLen, PitStatStep, fresh.PitStats, fresh.PitStatCap);
    LoadTable(".STF", FieldStatRecLen, FieldStatStep, fresh.FieldStats, fresh.FieldStatCap);
  } catch (const BadStatFile& bad) {
    MyBeep();
    ErrorBox(bad.text + "|Returning to the main menu.");
    Cfg.StatSetName.clear();
    Sit.GameLogOpen = FalseVal;
    StatSet.LoadedName.clear();
    return false;
  }
  StatSet.BatStats = std::move(fresh.BatStats);
  StatSet.PitStats = std::move(fresh.PitStats);
  StatSet.FieldStats = std::move(fresh.FieldStats);
  StatSet.BatStatCap = fresh.BatStatCap;
  StatSet.PitStatCap = fresh.PitStatCap;
  StatSet.FieldStatCap = fresh.FieldStatCap;
  StatSet.LoadedName = Cfg.StatSetName;
  OpenGameLog();
  return true;
}

void SaveStats() {
  // Tables that were never loaded for this set would write over its season with nothing.
  if (StatSet.LoadedName.empty() || StatSet.LoadedName != Cfg.StatSetName) return;
  if (Sit.StatsSaved == FalseVal) {
    int32_t key = 0;
    PopMsg(Geo.OriginRow + 17, Geo.OriginCol + 29, "Saving stats to disk...", Colors.AttrWindow, 1, key);
  }
  HeaderGames(StatSet.BatStats[0]) = Sched.GamesPlayed;
  for (const auto& [extension, saved] :
       {std::pair{".STB", SaveTable(".STB", BatStatRecLen, StatSet.BatStats)},
        std::pair{".STP", SaveTable(".STP", PitStatRecLen, StatSet.PitStats)},
        std::pair{".STF", SaveTable(".STF", FieldStatRecLen, StatSet.FieldStats)}})
    if (!saved) ErrorBox("Statistics file " + StatFileName(extension) + "|could not be written.");
}

void BinSearch1(std::vector<BatStatRec>& table, int32_t keyStart, int32_t keyLength, int32_t low, int32_t high,
                const std::string& key, int32_t& found, int32_t& insertPoint) {
  Search(table, keyStart, keyLength, low, high, key, found, insertPoint);
}
void BinSearch2(std::vector<PitStatRec>& table, int32_t keyStart, int32_t keyLength, int32_t low, int32_t high,
                const std::string& key, int32_t& found, int32_t& insertPoint) {
  Search(table, keyStart, keyLength, low, high, key, found, insertPoint);
}
void BinSearch3(std::vector<FieldStatRec>& table, int32_t keyStart, int32_t keyLength, int32_t low, int32_t high,
                const std::string& key, int32_t& found, int32_t& insertPoint) {
  Search(table, keyStart, keyLength, low, high, key, found, insertPoint);
}

std::string MakeStatKey(int32_t team, const std::string& playerName) {
  return PadRight(Teams.League[team], 1) + PadRight(Teams.TeamName[team], 12) + PadRight(playerName, 16);
}
