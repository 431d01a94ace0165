// Loading and saving the statistics set: the season tables read whole from ".STB", ".STP" and
// ".STF" at load and written whole at save, the game log ".STS" kept open for appending, and
// the binary searches by StatKey. Adding a game to the tables is end_of_game_stats.cpp's.
#include "stats/stat_set.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/display.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/files.h"
#include "stats/stat_commit.h"
#include "stats/stat_files.h"
#include "toolkit/format.h"
#include "toolkit/windows.h"

namespace {

const std::string OldFormatMessage =
    " Hmmm. The stat file you selected appears to have been | generated from "
    "a very old version of ZOV and cannot be used | with this version. "
    "Returning to the main menu.";

std::string Sentinel() { return std::string(StatKeyLength, 'Z'); }

// One step of zero entries; the header counts the all-"Z" sentinel, which every key of a league
// letter below "Z" sorts before.
template <typename Rec>
void NewTable(int32_t step, std::vector<Rec>& table, int32_t& capacity) {
  table.assign(static_cast<size_t>(step) + 1, Rec{});
  capacity = step;
  StatCount(table) = 1;
  table[1].Key = Sentinel();
}

// A season file whose length is not a whole number of records: cut short when its header
// counts more records than it holds, otherwise a file of another record layout.
bool CutShort(const std::string& name, int32_t recordLength) {
  std::string bytes;
  if (!plat::ReadFileBytes(name, bytes) || bytes.size() < static_cast<size_t>(recordLength)) return false;
  StatHeaderRec header;
  if (!DecodeStatHeader(bytes, 0, recordLength, header)) return false;
  return header.Count >= 1 && (static_cast<int64_t>(header.Count) + 1) * recordLength > static_cast<int64_t>(bytes.size());
}

void GiveUpSet() {
  // An unattended run that was asked to record and cannot ends with a failure status.
  if (Cfg.Unattended == "Y") StatSet.RecordingStopped = true;
  Cfg.StatSetName.clear();
  Sit.GameLogOpen = FalseVal;
  StatSet.LoadedName.clear();
}

template <typename Rec>
void Search(std::vector<Rec>& table, int32_t keyStart, int32_t keyLength, int32_t low, int32_t high,
            std::string_view key, int32_t& found, int32_t& insertPoint) {
  found = 0;
  int32_t lo = low;
  int32_t hi = std::min(high, static_cast<int32_t>(table.size()) - 1);
  const size_t from = static_cast<size_t>(std::max(keyStart, 1) - 1);
  // The first comparison comes before the bounds test: an empty table compares its header once.
  do {
    const int32_t mid = std::clamp(IDiv(hi + lo, 2), 0, static_cast<int32_t>(table.size()) - 1);
    const std::string& entry = table[static_cast<size_t>(mid)].Key;
    // The entry's key columns, compared in place.
    const std::string_view t =
        from < entry.size() ? std::string_view(entry).substr(from, static_cast<size_t>(keyLength)) : std::string_view();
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
  // The log of a held set stays open (and locked) for as long as the set is held; a set that
  // is not held yet is taken up first.
  if (!StatSetHeld() || StatSet.LoadedName != Cfg.StatSetName) {
    if (!LoadStats()) return;
  }
  Sit.GameLogOpen = TrueVal;
}

bool AppendGameLog(const GameLogRec& rec) { return AppendHeldGameLog(EncodeGameLog(rec)); }

bool LoadStats() {
  StatSet.CountedName.assign(MaxPlayerSlot + 1, std::string());
  StatSet.CountedTotal = 0;
  // Files of an older layout are told by their lengths alone; only ".STP" and ".STB" are tested.
  // A file of the right layout that was cut short says so instead.
  for (const auto& [extension, length] : {std::pair{".STP", PitStatRecLen}, std::pair{".STB", BatStatRecLen}}) {
    const std::string name = StatFileName(extension);
    if (!plat::FileExists(name)) continue;
    int32_t ok = FalseVal;
    CheckRecLen(name, length, ok);
    if (ok != FalseVal) continue;
    ReleaseStatSet();
    if (CutShort(name, length)) {
      StatSetAlert("Statistics file " + plat::ResolvePath(name) +
                   "|is incomplete: it was cut short.|Returning to the main menu.");
    } else {
      if (Cfg.Unattended != "Y") MyBeep();
      StatSetAlert(OldFormatMessage);
    }
    GiveUpSet();
    return false;
  }
  // Read into fresh tables first, so a set that cannot be used leaves the tables as they were.
  StatSetTables fresh;
  if (!HoldStatSet(fresh)) {
    GiveUpSet();
    return false;
  }
  StatSet.BatStats = std::move(fresh.BatStats);
  StatSet.PitStats = std::move(fresh.PitStats);
  StatSet.FieldStats = std::move(fresh.FieldStats);
  StatSet.BatStatCap = fresh.BatStatCap;
  StatSet.PitStatCap = fresh.PitStatCap;
  StatSet.FieldStatCap = fresh.FieldStatCap;
  StatSet.LoadedName = Cfg.StatSetName;
  Sit.GameLogOpen = TrueVal;
  return true;
}

void SaveStats() {
  // Tables that were never loaded for this set would write over its season with nothing.
  if (StatSet.LoadedName.empty() || StatSet.LoadedName != Cfg.StatSetName || !StatSetHeld()) return;
  if (Sit.StatsSaved == FalseVal) {
    int32_t key = 0;
    PopMsg(Geo.OriginRow + 17, Geo.OriginCol + 29, "Saving stats to disk...", Colors.AttrWindow, 1, key);
  }
  StatSet.BatStats[0].G = Sched.GamesPlayed;
  CheckpointHeldSet();
}

void BinSearch1(std::vector<BatStatRec>& table, int32_t keyStart, int32_t keyLength, int32_t low, int32_t high,
                std::string_view key, int32_t& found, int32_t& insertPoint) {
  Search(table, keyStart, keyLength, low, high, key, found, insertPoint);
}
void BinSearch2(std::vector<PitStatRec>& table, int32_t keyStart, int32_t keyLength, int32_t low, int32_t high,
                std::string_view key, int32_t& found, int32_t& insertPoint) {
  Search(table, keyStart, keyLength, low, high, key, found, insertPoint);
}
void BinSearch3(std::vector<FieldStatRec>& table, int32_t keyStart, int32_t keyLength, int32_t low, int32_t high,
                std::string_view key, int32_t& found, int32_t& insertPoint) {
  Search(table, keyStart, keyLength, low, high, key, found, insertPoint);
}

StatKeyText StatKeyOf(int32_t team, const std::string& playerName) {
  StatKeyText key;
  std::memset(key.text, ' ', sizeof key.text);
  auto put = [&key](size_t column, size_t width, const std::string& text) {
    std::memcpy(key.text + column, text.data(), std::min(text.size(), width));
  };
  put(0, 1, Teams.League[team]);
  put(1, 12, Teams.TeamName[team]);
  put(13, 16, playerName);
  return key;
}

std::string MakeStatKey(int32_t team, const std::string& playerName) {
  return std::string(std::string_view(StatKeyOf(team, playerName)));
}
