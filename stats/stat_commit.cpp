// The statistics set held for recording: its lock, the journal of per-game commits, the saves
// that write the season and member files whole, and the recovery on load that brings a set cut
// off at any instant back to its last commit (or refuses it, naming the file).
//
// Journal (".STJ"), all integers 32-bit little-endian, every piece closed by its own checksum:
//   base:   "CVSJ", version 1, commit point, member count, per member: extension (4 bytes,
//           blank padded), present (0/1), size, checksum; then the checksum of the base.
//   entry:  kind ("GAME" a game, "FILE" member files only, "SAVE" the intent of a save), its
//           whole length, the body, the checksum of the entry.
//   commit point: game count, log checksum, highlight-file length, highlight-file checksum.
//   GAME/FILE body: commit point, record count, per record its table letter ("B", "P", "F")
//           and the record in its file layout, image count, per image: extension, present,
//           size, bytes.
//   SAVE body: member count and the members' new states, as in the base.
#include "stats/stat_commit.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "common/checksum.h"
#include "common/game_state.h"
#include "common/numeric.h"
#include "common/settings.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "platform/files.h"
#include "stats/stat_files.h"
#include "stats/stat_set.h"
#include "toolkit/windows.h"

namespace {

constexpr const char* JournalExt = ".STJ";
constexpr const char* TempSuffix = ".$$$";
constexpr const char* SeasonExt[3] = {".STB", ".STP", ".STF"};
constexpr int32_t JournalVersion = 1;
// A journal grows until it holds this much more than the season files themselves; then a save
// writes them whole and the journal starts afresh.
constexpr int64_t JournalSlack = 4 << 20;
constexpr int64_t JournalPerSeasonByte = 8;

struct CommitPoint {
  int32_t games = 0;
  uint32_t logCrc = 0;
  int64_t sthLength = 0;
  uint32_t sthCrc = 0;
};

struct MemberState {
  std::string ext;
  bool present = false;
  int64_t size = 0;
  uint32_t crc = 0;
  bool operator==(const MemberState&) const = default;
};

struct Held {
  std::string base;  // WritePath + set name, as loaded
  plat::OpenFile log;
  plat::OpenFile journal;
  CommitPoint at;                          // the last commit
  std::vector<MemberState> members;        // the member files as the journal's base has them
  int64_t journalLength = 0;               // whole pieces of the journal
  int64_t baseLength = 0;                  // the journal's length when it was started
  int64_t seasonBytes = 0;
  std::map<std::string, SetMemberImage> journaled;  // member images committed since the base
  uint32_t pendingLogCrc = 0;              // the log's checksum with this game's record
  bool logAppended = false;
  plat::OpenFile sth;                      // the highlight file, opened at its first line
  int64_t sthPending = 0;                  // its length and checksum with this game's lines
  uint32_t sthPendingCrc = 0;
};

std::optional<Held> held;
std::vector<std::string> extraMembers;
std::map<std::string, SetMemberImage> staged;
std::function<void()> commitHook;

struct Refusal {
  std::string text;
};

// --- small encoders --------------------------------------------------------------------------

void W64(plat::RecordWriter& w, int64_t v) {
  w.I32(static_cast<int32_t>(static_cast<uint64_t>(v) & 0xFFFFFFFFu));
  w.I32(static_cast<int32_t>(static_cast<uint64_t>(v) >> 32));
}
int64_t R64(plat::RecordReader& r) {
  const uint64_t lo = static_cast<uint32_t>(r.I32());
  const uint64_t hi = static_cast<uint32_t>(r.I32());
  return static_cast<int64_t>(lo | (hi << 32));
}
void WCrc(plat::RecordWriter& w, uint32_t crc) { w.I32(static_cast<int32_t>(crc)); }
uint32_t RCrc(plat::RecordReader& r) { return static_cast<uint32_t>(r.I32()); }

void WritePoint(plat::RecordWriter& w, const CommitPoint& p) {
  w.I32(p.games);
  WCrc(w, p.logCrc);
  W64(w, p.sthLength);
  WCrc(w, p.sthCrc);
}
CommitPoint ReadPoint(plat::RecordReader& r) {
  CommitPoint p;
  p.games = r.I32();
  p.logCrc = RCrc(r);
  p.sthLength = R64(r);
  p.sthCrc = RCrc(r);
  return p;
}

void WriteMembers(plat::RecordWriter& w, const std::vector<MemberState>& members) {
  w.I32(static_cast<int32_t>(members.size()));
  for (const MemberState& m : members) {
    w.Text(m.ext, 4);
    w.I32(m.present ? 1 : 0);
    W64(w, m.size);
    WCrc(w, m.crc);
  }
}
std::vector<MemberState> ReadMembers(plat::RecordReader& r) {
  std::vector<MemberState> members;
  const int32_t n = r.I32();
  for (int32_t i = 0; r.ok && i < n && i < 64; ++i) {
    MemberState m;
    m.ext = r.Text(4);
    m.present = r.I32() != 0;
    m.size = R64(r);
    m.crc = RCrc(r);
    members.push_back(m);
  }
  return members;
}

std::string Sealed(plat::RecordWriter& w) {
  WCrc(w, Crc32(0, w.bytes));
  return w.bytes;
}

std::string EncodeBase(const CommitPoint& at, const std::vector<MemberState>& members) {
  plat::RecordWriter w;
  w.Text("CVSJ", 4);
  w.I32(JournalVersion);
  WritePoint(w, at);
  WriteMembers(w, members);
  return Sealed(w);
}

// An entry: kind, its whole length (filled in once known), body, checksum.
std::string EncodeEntry(const char* kind, const std::string& body) {
  plat::RecordWriter w;
  w.Text(kind, 4);
  w.I32(static_cast<int32_t>(4 + 4 + body.size() + 4));
  w.bytes += body;
  return Sealed(w);
}

// --- the set's files -------------------------------------------------------------------------

std::string FileOf(const std::string& base, const std::string& ext) { return base + ext; }

std::string Display(const std::string& path) { return plat::ResolvePath(path); }

MemberState StateOfBytes(const std::string& ext, const std::string& bytes) {
  return MemberState{ext, true, static_cast<int64_t>(bytes.size()), Crc32(0, bytes)};
}

// The state of a file as it is on disk; nullopt when it exists but cannot be read.
std::optional<MemberState> StateOnDisk(const std::string& path, const std::string& ext) {
  if (!plat::FileExists(path)) return MemberState{ext, false, 0, 0};
  std::string bytes;
  if (!plat::ReadFileBytes(path, bytes)) return std::nullopt;
  return StateOfBytes(ext, bytes);
}

std::vector<std::string> MemberExtensions() {
  std::vector<std::string> all(std::begin(SeasonExt), std::end(SeasonExt));
  for (const std::string& ext : extraMembers)
    if (std::find(all.begin(), all.end(), ext) == all.end()) all.push_back(ext);
  return all;
}

// Puts a fully written temporary file in its real place. The old file is removed first: a
// rename over an existing file makes some file systems wait for the disk, and a load finds the
// temporary file by the save's intent entry when it is cut off in between.
bool Install(const std::string& temporary, const std::string& real) {
  const std::string to = plat::ResolvePath(real);
  if (plat::FileExists(to) && !plat::DeleteFile(to)) return false;
  return plat::RenameFile(temporary, to);
}

// --- season tables ---------------------------------------------------------------------------

int32_t RecordsIn(size_t length, int32_t recordLength) {
  return RoundHalfEven(static_cast<double>(length) / recordLength);
}
int32_t Capacity(int32_t records, int32_t step) { return (records / step + 1) * step; }

int32_t& HeaderGames(BatStatRec& h) { return h.G; }
int32_t& HeaderGames(PitStatRec& h) { return h.G; }
int32_t& HeaderGames(FieldStatRec& h) { return h.GamesAt[1]; }

bool Decode(const std::string& b, size_t at, BatStatRec& r) { return DecodeBatStat(b, at, r); }
bool Decode(const std::string& b, size_t at, PitStatRec& r) { return DecodePitStat(b, at, r); }
bool Decode(const std::string& b, size_t at, FieldStatRec& r) { return DecodeFieldStat(b, at, r); }
void Append(std::string& bytes, const BatStatRec& r) { AppendBatStat(bytes, r); }
void Append(std::string& bytes, const PitStatRec& r) { AppendPitStat(bytes, r); }
void Append(std::string& bytes, const FieldStatRec& r) { AppendFieldStat(bytes, r); }

std::string Damaged(const std::string& path, const std::string& why) {
  return "Statistics file " + Display(path) + "|is damaged: " + why + ".";
}
std::string Incomplete(const std::string& path, const std::string& why) {
  return "Statistics file " + Display(path) + "|is incomplete: " + why + ".";
}

// Reads a season file into a table; a missing file gives a new one. Throws a Refusal naming
// the file for a header that counts records the file does not hold or keys out of order.
template <typename Rec>
void LoadTable(const std::string& path, int32_t recordLength, int32_t step, std::vector<Rec>& table,
               int32_t& capacity) {
  if (!plat::FileExists(path)) {
    table.assign(static_cast<size_t>(step) + 1, Rec{});
    capacity = step;
    StatCount(table) = 1;
    table[1].Key = std::string(StatKeyLength, 'Z');
    return;
  }
  std::string bytes;
  if (!plat::ReadFileBytes(path, bytes)) throw Refusal{"Statistics file " + Display(path) + "|could not be read."};
  const int32_t records = RecordsIn(bytes.size(), recordLength);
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
  const int32_t held = std::max(records - 1, 0);
  if (count < 0 || count > held)
    throw Refusal{Damaged(path, "record 1 counts " + std::to_string(count) + " records, the file holds " +
                                    std::to_string(held))};
  for (int32_t i = 2; i <= count; ++i)
    if (!(loaded[i - 1].Key < loaded[i].Key))
      throw Refusal{Damaged(path, "record " + std::to_string(i + 1) + " is out of order or listed twice")};
  table = std::move(loaded);
  capacity = cap;
}

template <typename Rec>
std::string TableBytes(std::vector<Rec>& table, int32_t recordLength) {
  const int32_t count = std::clamp(StatCount(table), 0, static_cast<int32_t>(table.size()) - 1);
  std::string bytes = EncodeStatHeader({count, HeaderGames(table[0])}, recordLength);
  bytes.reserve(static_cast<size_t>(count + 1) * recordLength);
  for (int32_t i = 1; i <= count; ++i) Append(bytes, table[static_cast<size_t>(i)]);
  return bytes;
}

// Puts a record into its table by key: over the record of the same key, or inserted in order.
template <typename Rec>
void PutRecord(std::vector<Rec>& table, int32_t& capacity, int32_t step, const Rec& rec) {
  const int32_t count = StatCount(table);
  auto first = table.begin() + 1, last = table.begin() + 1 + count;
  auto it = std::lower_bound(first, last, rec.Key, [](const Rec& r, const std::string& k) { return r.Key < k; });
  if (it != last && it->Key == rec.Key) {
    *it = rec;
    return;
  }
  const auto at = static_cast<size_t>(it - table.begin());
  if (count >= capacity) capacity += step;
  if (table.size() < static_cast<size_t>(std::max(capacity, count + 1)) + 1)
    table.resize(static_cast<size_t>(std::max(capacity, count + 1)) + 1);
  for (size_t i = static_cast<size_t>(count); i >= at; --i) table[i + 1] = table[i];
  table[at] = rec;
  StatCount(table) = count + 1;
}

// The records of one team (league letter and team name) that changed since the last commit,
// in key order; their marks are cleared.
template <typename Rec>
void TeamRecords(std::vector<Rec>& table, const std::string& prefix, char letter, std::string& bytes, int32_t& n) {
  const int32_t count = StatCount(table);
  auto first = table.begin() + 1, last = table.begin() + 1 + count;
  auto it = std::lower_bound(first, last, prefix, [](const Rec& r, const std::string& k) { return r.Key < k; });
  for (; it != last && it->Key.compare(0, prefix.size(), prefix) == 0; ++it) {
    if (!it->Changed) continue;
    it->Changed = false;
    bytes.push_back(letter);
    Append(bytes, *it);
    ++n;
  }
}

// --- journal reading -------------------------------------------------------------------------

struct Replay {
  CommitPoint base;
  std::vector<MemberState> members;
  CommitPoint at;
  std::vector<std::string> records;  // table letter + record, in commit order
  std::map<std::string, SetMemberImage> images;
  std::vector<std::vector<MemberState>> intents;
  int64_t wholeLength = 0;  // the journal up to its last whole piece
  int32_t entries = 0;
};

Replay ReadJournal(const std::string& path, const std::string& bytes) {
  Replay out;
  plat::RecordReader r{bytes};
  const std::string magic = r.Text(4);
  const int32_t version = r.I32();
  if (!r.ok || magic != "CVSJ") throw Refusal{Damaged(path, "it is not a statistics journal")};
  if (version != JournalVersion) throw Refusal{Damaged(path, "it comes from a later version of the program")};
  out.base = ReadPoint(r);
  out.members = ReadMembers(r);
  const size_t sealedAt = r.pos;
  const uint32_t crc = RCrc(r);
  if (!r.ok || crc != Crc32(0, std::string_view(bytes).substr(0, sealedAt)))
    throw Refusal{Damaged(path, "its first record does not read")};
  out.at = out.base;
  out.wholeLength = static_cast<int64_t>(r.pos);
  // Entries follow until the first one that is not whole: a commit cut off by the end of the
  // program, which never counted.
  while (r.pos + 8 <= bytes.size()) {
    const size_t start = r.pos;
    plat::RecordReader head{bytes};
    head.pos = start;
    const std::string kind = head.Text(4);
    const int32_t length = head.I32();
    if (length < 12 || start + static_cast<size_t>(length) > bytes.size()) break;
    const std::string_view whole = std::string_view(bytes).substr(start, static_cast<size_t>(length));
    plat::RecordReader tail{bytes};
    tail.pos = start + static_cast<size_t>(length) - 4;
    if (RCrc(tail) != Crc32(0, whole.substr(0, whole.size() - 4))) break;
    plat::RecordReader e{bytes};
    e.pos = start + 8;
    if (kind == "GAME" || kind == "FILE") {
      const CommitPoint p = ReadPoint(e);
      const int32_t n = e.I32();
      std::vector<std::string> recs;
      for (int32_t i = 0; e.ok && i < n; ++i) {
        const std::string letter = e.Text(1);
        const size_t len = letter == "B" ? BatStatRecLen : letter == "P" ? PitStatRecLen : FieldStatRecLen;
        if (e.pos + len > bytes.size()) {
          e.ok = false;
          break;
        }
        recs.push_back(letter + bytes.substr(e.pos, len));
        e.pos += len;
      }
      const int32_t images = e.I32();
      std::map<std::string, SetMemberImage> imgs;
      for (int32_t i = 0; e.ok && i < images; ++i) {
        SetMemberImage img;
        img.Extension = e.Text(4);
        img.Present = e.I32() != 0;
        const int64_t size = R64(e);
        if (size < 0 || e.pos + static_cast<size_t>(size) > bytes.size()) {
          e.ok = false;
          break;
        }
        img.Bytes = bytes.substr(e.pos, static_cast<size_t>(size));
        e.pos += static_cast<size_t>(size);
        imgs[img.Extension] = img;
      }
      if (!e.ok) break;
      out.at = p;
      out.records.insert(out.records.end(), recs.begin(), recs.end());
      for (auto& [ext, img] : imgs) out.images[ext] = img;
    } else if (kind == "SAVE") {
      std::vector<MemberState> states = ReadMembers(e);
      if (!e.ok) break;
      out.intents.push_back(states);
    } else {
      break;
    }
    r.pos = start + static_cast<size_t>(length);
    out.wholeLength = static_cast<int64_t>(r.pos);
    ++out.entries;
  }
  return out;
}

// --- loading ---------------------------------------------------------------------------------

std::string TrimExt(const std::string& ext) {
  size_t end = ext.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : ext.substr(0, end + 1);
}

const MemberState* FindMember(const std::vector<MemberState>& list, const std::string& ext) {
  for (const MemberState& m : list)
    if (TrimExt(m.ext) == ext) return &m;
  return nullptr;
}

// Every generation a member file may lawfully have: the journal's base and any save's intent.
bool Lawful(const Replay& j, const MemberState& disk) {
  const MemberState* b = FindMember(j.members, disk.ext);
  auto same = [&](const MemberState* m) {
    return m != nullptr && m->present == disk.present && (!disk.present || (m->size == disk.size && m->crc == disk.crc));
  };
  if (b == nullptr ? !disk.present : same(b)) return true;
  for (const auto& intent : j.intents)
    if (same(FindMember(intent, disk.ext))) return true;
  return false;
}

// Brings each member file to a generation the journal knows: a save cut off between its
// renames is finished from the temporary files its intent names; temporary files no intent
// names are leftovers of a save that never began and are removed.
void SettleMembers(const std::string& base, const Replay& j, std::vector<std::string>& notes) {
  for (const std::string& ext : MemberExtensions()) {
    const std::string real = FileOf(base, ext), temporary = real + TempSuffix;
    std::optional<MemberState> disk = StateOnDisk(real, ext);
    if (!disk) throw Refusal{"Statistics file " + Display(real) + "|could not be read."};
    std::optional<MemberState> temp = StateOnDisk(temporary, ext);
    if (!Lawful(j, *disk)) {
      bool finished = false;
      if (temp && temp->present) {
        for (const auto& intent : j.intents) {
          const MemberState* m = FindMember(intent, ext);
          if (m != nullptr && m->present && m->size == temp->size && m->crc == temp->crc) finished = true;
        }
      }
      if (!finished) {
        if (!disk->present) throw Refusal{Incomplete(real, "the file is missing")};
        throw Refusal{Damaged(real, "it is not the file the set's journal|" + Display(FileOf(base, JournalExt)) +
                                        " describes|(changed, or from another generation of the set)")};
      }
      if (!Install(temporary, real)) throw Refusal{"Statistics file " + Display(real) + "|could not be written."};
      notes.push_back(Display(real) + ":|an interrupted save was finished.");
      continue;
    }
    if (temp && temp->present) plat::DeleteFile(temporary);
  }
}

// The log and the highlight file must hold what the last commit says, byte for byte; whatever
// follows is a game that never finished (or its torn record) and is cut off.
void SettleAppended(const std::string& path, int64_t committed, uint32_t crc, bool mustExist, int64_t recordLength,
                    std::vector<std::string>& notes, bool& cut) {
  const int64_t size = std::max<int64_t>(plat::FileSize(path), 0);
  if (!plat::FileExists(path) && mustExist && committed > 0) throw Refusal{Incomplete(path, "the file is missing")};
  if (size < committed) {
    const std::string what = recordLength > 0 ? "it holds " + std::to_string(size / recordLength) + " games, the set " +
                                                    std::to_string(committed / recordLength)
                                              : "it is shorter than the set recorded";
    throw Refusal{Incomplete(path, what)};
  }
  std::string bytes;
  if (committed > 0 && !plat::ReadFileRange(path, 0, committed, bytes))
    throw Refusal{"Statistics file " + Display(path) + "|could not be read."};
  if (Crc32(0, bytes) != crc) throw Refusal{Damaged(path, "its contents differ from what the set recorded")};
  cut = size > committed;
  if (!cut) return;
  if (recordLength > 0) {
    const int64_t extra = size - committed;
    notes.push_back(Display(path) + (extra % recordLength != 0 ? ":|its torn last record was dropped."
                                                               : ":|the record of a game that did not finish|was dropped."));
  } else {
    notes.push_back(Display(path) + ":|the highlights of a game that did not finish|were dropped.");
  }
}

template <typename Rec>
int64_t Sum(const std::vector<Rec>& table, int32_t Rec::*field) {
  int64_t total = 0;
  const int32_t count = std::clamp(StatCount(const_cast<std::vector<Rec>&>(table)), 0,
                                   static_cast<int32_t>(table.size()) - 1);
  for (int32_t i = 1; i <= count; ++i) total += table[static_cast<size_t>(i)].*field;
  return total;
}

void LoadAllTables(const std::string& base, StatSetTables& t) {
  LoadTable(FileOf(base, ".STB"), BatStatRecLen, BatStatStep, t.BatStats, t.BatStatCap);
  LoadTable(FileOf(base, ".STP"), PitStatRecLen, PitStatStep, t.PitStats, t.PitStatCap);
  LoadTable(FileOf(base, ".STF"), FieldStatRecLen, FieldStatStep, t.FieldStats, t.FieldStatCap);
}

void ApplyRecords(const std::vector<std::string>& records, StatSetTables& t) {
  for (const std::string& r : records) {
    if (r[0] == 'B') {
      BatStatRec rec;
      DecodeBatStat(r, 1, rec);
      PutRecord(t.BatStats, t.BatStatCap, BatStatStep, rec);
    } else if (r[0] == 'P') {
      PitStatRec rec;
      DecodePitStat(r, 1, rec);
      PutRecord(t.PitStats, t.PitStatCap, PitStatStep, rec);
    } else {
      FieldStatRec rec;
      DecodeFieldStat(r, 1, rec);
      PutRecord(t.FieldStats, t.FieldStatCap, FieldStatStep, rec);
    }
  }
}

// A set without a journal (new, or written by another program or an earlier version): its
// files are taken as they are when they agree with one another.
void CheckUnjournaled(const std::string& base, const StatSetTables& t, std::vector<std::string>& notes,
                      bool& cut) {
  const std::string log = FileOf(base, ".STS");
  const int64_t size = std::max<int64_t>(plat::FileSize(log), 0);
  const int32_t games = static_cast<int32_t>(size / GameLogRecLen);
  if (size % GameLogRecLen != 0) {
    cut = true;
    notes.push_back(Display(log) + ":|its torn last record was dropped.");
  }
  for (const char* ext : SeasonExt) {
    const std::string path = FileOf(base, ext);
    if (games > 0 && !plat::FileExists(path)) throw Refusal{Incomplete(path, "the file is missing")};
    if (plat::FileExists(path + TempSuffix)) {
      plat::DeleteFile(path + TempSuffix);
      notes.push_back(Display(path + TempSuffix) + ":|an unfinished copy, removed.");
    }
  }
  // Each game has two starting pitchers: the season files cover as many games as the log.
  const int64_t starts = Sum(t.PitStats, &PitStatRec::GS);
  if (starts != 2LL * games)
    throw Refusal{"Statistics set " + Display(base) + "|is inconsistent: its game log holds " + std::to_string(games) +
                  " games,|its season files " + std::to_string(starts / 2) + "."};
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
  if (plat::WriteFileBytes(path, bytes)) return true;
  plat::DeleteFile(path);
  return false;
}

// A fresh journal whose base is the members as they are now; installed like the others.
bool StartJournal(Held& h) {
  const std::string path = FileOf(h.base, JournalExt), temporary = path + TempSuffix;
  const std::string bytes = EncodeBase(h.at, h.members);
  if (!WriteWhole(temporary, bytes)) return false;
  plat::StopPoint("journal-written");
  if (!Install(temporary, path)) return false;
  h.journal.Close();
  if (!h.journal.Open(path, false)) return false;
  h.journalLength = h.baseLength = static_cast<int64_t>(bytes.size());
  h.journaled.clear();
  return true;
}

std::string SaveFailed(const std::string& path) {
  return "Statistics file " + Display(path) +
         "|could not be written (disk full or folder read-only).|Recording has stopped; the set stays as it was|"
         "after its last finished game.";
}

// Writes the season tables and the member images whole under temporary names, records the
// intent, gives them their real names in a fixed order and starts a fresh journal.
bool Checkpoint(Held& h, StatSetTables& t, std::string& failedPath) {
  std::vector<std::pair<std::string, SetMemberImage>> files;
  files.push_back({".STB", {".STB", true, TableBytes(t.BatStats, BatStatRecLen)}});
  files.push_back({".STP", {".STP", true, TableBytes(t.PitStats, PitStatRecLen)}});
  files.push_back({".STF", {".STF", true, TableBytes(t.FieldStats, FieldStatRecLen)}});
  for (const std::string& ext : extraMembers)
    if (auto it = h.journaled.find(ext); it != h.journaled.end()) files.push_back({ext, it->second});
  std::vector<MemberState> next = h.members;
  auto setState = [&](const MemberState& s) {
    for (MemberState& m : next)
      if (TrimExt(m.ext) == s.ext) {
        m = s;
        return;
      }
    next.push_back(s);
  };
  // A season file holding records past its header count keeps them: a save never shortens one.
  for (size_t i = 0; i < 3; ++i) {
    std::string& bytes = files[i].second.Bytes;
    const std::string real = FileOf(h.base, files[i].first);
    const int64_t size = plat::FileSize(real);
    std::string tail;
    if (size > static_cast<int64_t>(bytes.size()) &&
        plat::ReadFileRange(real, static_cast<int64_t>(bytes.size()), size - static_cast<int64_t>(bytes.size()), tail))
      bytes += tail;
  }
  for (auto& [ext, img] : files) {
    const std::string real = FileOf(h.base, ext);
    if (img.Present) {
      if (!WriteWhole(real + TempSuffix, img.Bytes)) {
        for (auto& [e, i] : files) plat::DeleteFile(FileOf(h.base, e) + TempSuffix);
        failedPath = real;
        return false;
      }
      setState(StateOfBytes(ext, img.Bytes));
    } else {
      setState(MemberState{ext, false, 0, 0});
    }
  }
  plat::StopPoint("save-temporaries");
  plat::RecordWriter body;
  WriteMembers(body, next);
  const std::string intent = EncodeEntry("SAVE", body.bytes);
  if (!h.journal.WriteAt(h.journalLength, intent)) {
    for (auto& [e, i] : files) plat::DeleteFile(FileOf(h.base, e) + TempSuffix);
    h.journal.Truncate(h.journalLength);
    failedPath = FileOf(h.base, JournalExt);
    return false;
  }
  h.journalLength += static_cast<int64_t>(intent.size());
  plat::StopPoint("save-intent");
  for (auto& [ext, img] : files) {
    const std::string real = FileOf(h.base, ext);
    const bool ok = img.Present ? Install(real + TempSuffix, real) : (!plat::FileExists(real) || plat::DeleteFile(real));
    if (!ok) {
      failedPath = real;
      return false;
    }
    plat::StopPoint("save-renamed");
  }
  h.members = next;
  h.seasonBytes = 0;
  for (auto& [ext, img] : files) h.seasonBytes += static_cast<int64_t>(img.Bytes.size());
  if (!StartJournal(h)) {
    failedPath = FileOf(h.base, JournalExt);
    return false;
  }
  plat::StopPoint("save-done");
  return true;
}

std::string Joined(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& n : notes) text += (text.empty() ? "" : "|") + n;
  return text;
}

// Opens, locks and brings back the set at base; the tables are filled from it.
Held Recover(const std::string& base, StatSetTables& t, std::vector<std::string>& notes) {
  Held h;
  h.base = base;
  const std::string logPath = FileOf(base, ".STS");
  if (!h.log.Open(logPath, true))
    throw Refusal{"Statistics file " + Display(logPath) + "|could not be opened for writing."};
  if (!h.log.TryLock())
    throw Refusal{"Statistics set " + Display(base) + "|is in use by another run.|This run does not record it."};
  plat::StopPoint("load-locked");
  const std::string journalPath = FileOf(base, JournalExt);
  // A fresh journal cut off just before it took its name is the journal; beside the journal it
  // is a save's last step that never happened, and the journal still covers everything.
  if (plat::FileExists(journalPath + TempSuffix)) {
    const bool taken = plat::FileExists(journalPath) ? plat::DeleteFile(journalPath + TempSuffix)
                                                     : plat::RenameFile(journalPath + TempSuffix, journalPath);
    if (!taken) throw Refusal{"Statistics file " + Display(journalPath) + "|could not be written."};
  }
  bool cutLog = false, cutSth = false, rewrite = false;
  if (!plat::FileExists(journalPath)) {
    LoadAllTables(base, t);
    CheckUnjournaled(base, t, notes, cutLog);
    const int64_t logSize = std::max<int64_t>(plat::FileSize(logPath), 0) / GameLogRecLen * GameLogRecLen;
    std::string logBytes;
    if (logSize > 0 && !plat::ReadFileRange(logPath, 0, logSize, logBytes))
      throw Refusal{"Statistics file " + Display(logPath) + "|could not be read."};
    h.at.games = static_cast<int32_t>(logSize / GameLogRecLen);
    h.at.logCrc = Crc32(0, logBytes);
    std::string sth;
    if (plat::FileExists(FileOf(base, ".STH")) && !plat::ReadFileBytes(FileOf(base, ".STH"), sth))
      throw Refusal{"Statistics file " + Display(FileOf(base, ".STH")) + "|could not be read."};
    h.at.sthLength = static_cast<int64_t>(sth.size());
    h.at.sthCrc = Crc32(0, sth);
    for (const std::string& ext : MemberExtensions()) {
      std::optional<MemberState> s = StateOnDisk(FileOf(base, ext), ext);
      if (!s) throw Refusal{"Statistics file " + Display(FileOf(base, ext)) + "|could not be read."};
      h.members.push_back(*s);
      h.seasonBytes += s->size;
    }
    if (cutLog && !h.log.Truncate(logSize)) throw Refusal{SaveFailed(logPath)};
    if (!StartJournal(h)) throw Refusal{SaveFailed(journalPath)};
    return h;
  }
  std::string bytes;
  if (!plat::ReadFileBytes(journalPath, bytes))
    throw Refusal{"Statistics file " + Display(journalPath) + "|could not be read."};
  Replay j = ReadJournal(journalPath, bytes);
  if (j.wholeLength < static_cast<int64_t>(bytes.size())) {
    notes.push_back(Display(journalPath) + ":|its unfinished last entry was dropped.");
    rewrite = true;
  }
  SettleMembers(base, j, notes);
  SettleAppended(logPath, static_cast<int64_t>(j.at.games) * GameLogRecLen, j.at.logCrc, true, GameLogRecLen, notes,
                 cutLog);
  SettleAppended(FileOf(base, ".STH"), j.at.sthLength, j.at.sthCrc, false, 0, notes, cutSth);
  LoadAllTables(base, t);
  ApplyRecords(j.records, t);
  h.at = j.at;
  h.members = j.members;
  for (const std::string& ext : extraMembers)
    if (auto it = j.images.find(ext); it != j.images.end()) h.journaled[ext] = it->second;
  if (cutLog && !h.log.Truncate(static_cast<int64_t>(h.at.games) * GameLogRecLen)) throw Refusal{SaveFailed(logPath)};
  if (cutSth && !plat::TruncateFile(FileOf(base, ".STH"), h.at.sthLength))
    throw Refusal{SaveFailed(FileOf(base, ".STH"))};
  if (!h.journal.Open(journalPath, false)) throw Refusal{SaveFailed(journalPath)};
  h.journalLength = j.wholeLength;
  h.baseLength = j.wholeLength;
  if (j.entries > 0 || rewrite) {
    // Games were committed since the last save: the files are written up to them now, so the
    // set on disk agrees with itself again.
    std::string failed;
    if (!Checkpoint(h, t, failed)) throw Refusal{SaveFailed(failed)};
  }
  return h;
}

// A commit entry built in one buffer kept from game to game (no allocation once it has grown):
// kind, length, commit point, the records (which fill() appends, counting them), the staged
// member images, the checksum.
template <typename Fill>
const std::string& BuildEntry(const char* kind, const CommitPoint& p, Fill fill) {
  static std::string entry;
  entry.clear();
  plat::RecordWriter w;
  w.bytes = std::move(entry);
  w.Text(kind, 4);
  w.I32(0);  // the length, once known
  WritePoint(w, p);
  const size_t countAt = w.bytes.size();
  w.I32(0);  // the record count, once known
  int32_t n = 0;
  fill(w.bytes, n);
  w.I32(static_cast<int32_t>(staged.size()));
  for (const auto& [ext, img] : staged) {
    w.Text(ext, 4);
    w.I32(img.Present ? 1 : 0);
    W64(w, static_cast<int64_t>(img.Bytes.size()));
    w.bytes += img.Bytes;
  }
  entry = std::move(w.bytes);
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) entry[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put(4, static_cast<uint32_t>(entry.size() + 4));
  put(countAt, static_cast<uint32_t>(n));
  const uint32_t crc = Crc32(0, entry);
  entry.resize(entry.size() + 4);
  put(entry.size() - 4, crc);
  return entry;
}

// Appends one commit entry; on failure the journal is cut back, so the set stays at its last
// commit.
bool AppendEntry(Held& h, const std::string& entry, const CommitPoint& p) {
  if (!h.journal.WriteAt(h.journalLength, entry)) {
    h.journal.Truncate(h.journalLength);
    return false;
  }
  h.journalLength += static_cast<int64_t>(entry.size());
  for (auto& [ext, img] : staged) h.journaled[ext] = img;
  staged.clear();
  h.at = p;
  return true;
}

bool AppendMembersEntry(Held& h) {
  return AppendEntry(h, BuildEntry("FILE", h.at, [](std::string&, int32_t&) {}), h.at);
}

bool NeedsSave(const Held& h) { return h.journalLength > JournalSlack + JournalPerSeasonByte * h.seasonBytes; }

}  // namespace

void AddSetMember(const std::string& extension) {
  if (std::find(extraMembers.begin(), extraMembers.end(), extension) == extraMembers.end())
    extraMembers.push_back(extension);
}

void StageSetMember(const SetMemberImage& image) { staged[image.Extension] = image; }

void SetGameCommitHook(std::function<void()> hook) { commitHook = std::move(hook); }

bool CommitSetMembers() {
  if (!held || staged.empty()) return true;
  if (!AppendMembersEntry(*held)) {
    StopRecording(SaveFailed(FileOf(held->base, JournalExt)));
    return false;
  }
  return true;
}

void StatSetAlert(const std::string& text) {
  // An unattended run gets the alert on standard error (ErrorBox), without the beep.
  if (Cfg.Unattended != "Y") MyBeep();
  ErrorBox(text);
}

bool HoldStatSet(StatSetTables& tables) {
  const std::string base = Cfg.WritePath + Cfg.StatSetName;
  ReleaseStatSet();
  std::vector<std::string> notes;
  try {
    held = Recover(base, tables, notes);
  } catch (const Refusal& refusal) {
    held.reset();
    StatSetAlert(refusal.text + "|Returning to the main menu.");
    return false;
  }
  StatSet.GameLogNext = held->at.games + 1;
  held->sthPending = held->at.sthLength;
  held->sthPendingCrc = held->at.sthCrc;
  if (!notes.empty())
    StatSetAlert("Statistics set " + Display(base) + "|was brought back to its state after game " +
                 std::to_string(held->at.games) + ":|" + Joined(notes));
  return true;
}

bool StatSetHeld() { return held.has_value(); }

bool AppendHeldGameLog(const std::string& record) {
  if (!held) return true;
  Held& h = *held;
  if (!h.log.WriteAt(static_cast<int64_t>(h.at.games) * GameLogRecLen, record)) {
    h.log.Truncate(static_cast<int64_t>(h.at.games) * GameLogRecLen);
    StopRecording(SaveFailed(FileOf(h.base, ".STS")));
    return false;
  }
  h.pendingLogCrc = Crc32(h.at.logCrc, record);
  h.logAppended = true;
  plat::StopPoint("log-appended");
  return true;
}

bool AppendHeldHighlight(const std::string& line) {
  if (!held || held->base != Cfg.WritePath + Cfg.StatSetName) return false;
  Held& h = *held;
  const std::string path = FileOf(h.base, ".STH");
  if (!h.sth.IsOpen() && !h.sth.Open(path, true)) {
    StopRecording(SaveFailed(path));
    return true;
  }
  if (!h.sth.WriteAt(h.sthPending, line)) {
    h.sth.Truncate(h.sthPending);
    h.log.Truncate(static_cast<int64_t>(h.at.games) * GameLogRecLen);
    StopRecording(SaveFailed(path));
    return true;
  }
  h.sthPending += static_cast<int64_t>(line.size());
  h.sthPendingCrc = Crc32(h.sthPendingCrc, line);
  return true;
}

bool CommitHeldGame() {
  if (!held) return true;
  if (commitHook) commitHook();
  if (!held) return false;
  Held& h = *held;
  if (!h.logAppended) return true;
  h.logAppended = false;
  CommitPoint p;
  p.games = h.at.games + 1;
  p.logCrc = h.pendingLogCrc;
  // The highlight lines this game appended.
  const int64_t sthBefore = h.at.sthLength;
  p.sthLength = h.sthPending;
  p.sthCrc = h.sthPendingCrc;
  // Every record the game changed belongs to one of its two teams; those records go whole.
  const std::string& entry = BuildEntry("GAME", p, [](std::string& bytes, int32_t& n) {
    std::string done;
    for (int32_t team = 1; team <= 2; ++team) {
      const std::string prefix = MakeStatKey(team, "").substr(0, 13);
      if (prefix == done) continue;
      done = prefix;
      TeamRecords(StatSet.BatStats, prefix, 'B', bytes, n);
      TeamRecords(StatSet.PitStats, prefix, 'P', bytes, n);
      TeamRecords(StatSet.FieldStats, prefix, 'F', bytes, n);
    }
  });
  if (!AppendEntry(h, entry, p)) {
    h.log.Truncate(static_cast<int64_t>(h.at.games) * GameLogRecLen);
    if (h.sthPending > sthBefore) h.sth.Truncate(sthBefore);
    StopRecording(SaveFailed(FileOf(h.base, JournalExt)));
    return false;
  }
  StatSet.GameLogNext = h.at.games + 1;
  plat::StopPoint("game-committed");
  if (NeedsSave(h)) return CheckpointHeldSet();
  return true;
}

bool CheckpointHeldSet() {
  if (!held) return true;
  Held& h = *held;
  // Member files staged since the last commit ride with this save.
  if (!staged.empty() && !AppendMembersEntry(h)) {
    StopRecording(SaveFailed(FileOf(h.base, JournalExt)));
    return false;
  }
  std::string failed;
  if (!Checkpoint(h, StatSet, failed)) {
    StopRecording(SaveFailed(failed));
    return false;
  }
  return true;
}

void ReleaseStatSet() {
  if (!held) return;
  const std::string base = held->base;
  const bool committedSinceSave = held->journalLength > held->baseLength;
  held.reset();
  staged.clear();
  if (!committedSinceSave) return;
  // The games committed since the last save go into the season files, read back from disk (the
  // tables in memory may have been emptied meanwhile), so a set not in use reads the same to
  // every program. A set that cannot be settled now is settled by its next load.
  try {
    StatSetTables tables;
    std::vector<std::string> notes;
    Recover(base, tables, notes);
  } catch (const Refusal&) {
  }
}

bool ClearStatSetFiles(const std::string& base, const std::vector<std::string>& extensions) {
  if (held && held->base == base) {
    held.reset();
    staged.clear();
    StatSet.LoadedName.clear();
  }
  plat::OpenFile log;
  if (plat::FileExists(FileOf(base, ".STS"))) {
    if (!log.Open(FileOf(base, ".STS"), false) || !log.TryLock()) {
      StatSetAlert("Statistics set " + Display(base) + "|is in use by another run.|It was not cleared.");
      return false;
    }
  }
  std::vector<std::string> all = extensions;
  for (const std::string& ext : MemberExtensions()) all.push_back(ext);
  all.push_back(JournalExt);
  for (const std::string& ext : std::vector<std::string>(all)) all.push_back(ext + TempSuffix);
  // The game log goes last: its lock keeps another run out until the rest is gone.
  std::stable_partition(all.begin(), all.end(), [](const std::string& e) { return e != ".STS"; });
  for (const std::string& ext : all)
    if (plat::FileExists(FileOf(base, ext))) plat::DeleteFile(FileOf(base, ext));
  return true;
}

void ResetStatCommit() {
  held.reset();
  staged.clear();
  extraMembers.clear();
  commitHook = nullptr;
}

void StopRecording(const std::string& text) {
  held.reset();
  staged.clear();
  StatSet.LoadedName.clear();
  StatSet.RecordingStopped = true;
  Cfg.StatSetName.clear();
  Sit.GameLogOpen = FalseVal;
  StatSetAlert(text);
}
