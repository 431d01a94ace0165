// The statistics set's files and their record layouts: every record is written and read field
// by field as 32-bit little-endian integers and blank-padded texts, never as a memory image,
// so the files are the same whatever the machine. Loading and saving the tables is
// stat_set.cpp's.
#include "stats/stat_files.h"

#include <cstdio>

#include "common/settings.h"
#include "platform/files.h"
#include "stats/stat_commit.h"

std::string StatFileName(const std::string& extension) { return Cfg.WritePath + Cfg.StatSetName + extension; }

namespace {

// Pads the record to its length with zero bytes (the unused tail of a game-log record).
std::string Finished(plat::RecordWriter& w, int32_t recordLength) {
  w.bytes.resize(static_cast<size_t>(recordLength), '\0');
  return w.bytes;
}

// A writer that appends to the caller's bytes, which it hands back (padded to the record's
// length from where it started) when it goes.
struct Appender {
  std::string& target;
  size_t start;
  plat::RecordWriter w;
  Appender(std::string& bytes, int32_t recordLength) : target(bytes), start(bytes.size()) {
    w.bytes = std::move(bytes);
    w.bytes.reserve(start + static_cast<size_t>(recordLength));
  }
  void Done(int32_t recordLength) {
    w.bytes.resize(start + static_cast<size_t>(recordLength), '\0');
    target = std::move(w.bytes);
  }
};

// The all-"Z" end record of a season file is zero after its key, its hand byte too; a set that
// carries a blank there still loads as before.
std::string HandByte(const std::string& key, const std::string& hand) {
  static const std::string endKey(static_cast<size_t>(StatKeyLength), 'Z');
  return key == endKey ? std::string(1, '\0') : hand;
}

bool Fits(const std::string& bytes, size_t offset, int32_t recordLength) {
  return offset <= bytes.size() && bytes.size() - offset >= static_cast<size_t>(recordLength);
}

// The reader walks a copy of just this record, so a field can never read into the next one.
struct RecordSlice {
  std::string bytes;
  plat::RecordReader r{bytes};
  RecordSlice(const std::string& all, size_t offset, int32_t recordLength)
      : bytes(all.substr(offset, static_cast<size_t>(recordLength))) {}
};

}  // namespace

std::string EncodeStatHeader(const StatHeaderRec& header, int32_t recordLength) {
  plat::RecordWriter w;
  w.bytes.assign(30, '\0');
  w.I32(header.Count);
  w.I32(header.GameCounter);
  return Finished(w, recordLength);
}

bool DecodeStatHeader(const std::string& bytes, size_t offset, int32_t recordLength, StatHeaderRec& header) {
  if (!Fits(bytes, offset, recordLength)) return false;
  RecordSlice s(bytes, offset, recordLength);
  s.r.pos = 30;
  header.Count = s.r.I32();
  header.GameCounter = s.r.I32();
  return s.r.ok;
}

std::string EncodeBatStat(const BatStatRec& rec) {
  std::string bytes;
  AppendBatStat(bytes, rec);
  return bytes;
}

void AppendBatStat(std::string& bytes, const BatStatRec& rec) {
  Appender a(bytes, BatStatRecLen);
  plat::RecordWriter& w = a.w;
  w.Text(rec.Key, StatKeyLength);
  w.Text(HandByte(rec.Key, rec.Bats), 1);
  for (int32_t v : {rec.LastGame, rec.G, rec.AB, rec.ABvR, rec.ABvL, rec.R, rec.H, rec.HvR, rec.HvL,
                    rec.RBI, rec.Doubles, rec.DoublesvR, rec.DoublesvL, rec.Triples, rec.TriplesvR,
                    rec.TriplesvL, rec.HR, rec.HRvR, rec.HRvL, rec.SB, rec.CS, rec.BB, rec.BBvR,
                    rec.BBvL, rec.HBP, rec.SO, rec.SOvR, rec.SOvL, rec.E, rec.Streak, rec.GIDP,
                    rec.SH, rec.SF})
    w.I32(v);
  a.Done(BatStatRecLen);
}

bool DecodeBatStat(const std::string& bytes, size_t offset, BatStatRec& rec) {
  if (!Fits(bytes, offset, BatStatRecLen)) return false;
  RecordSlice s(bytes, offset, BatStatRecLen);
  rec.Key = s.r.Text(StatKeyLength);
  rec.Bats = s.r.Text(1);
  for (int32_t* v : {&rec.LastGame, &rec.G, &rec.AB, &rec.ABvR, &rec.ABvL, &rec.R, &rec.H, &rec.HvR,
                     &rec.HvL, &rec.RBI, &rec.Doubles, &rec.DoublesvR, &rec.DoublesvL, &rec.Triples,
                     &rec.TriplesvR, &rec.TriplesvL, &rec.HR, &rec.HRvR, &rec.HRvL, &rec.SB, &rec.CS,
                     &rec.BB, &rec.BBvR, &rec.BBvL, &rec.HBP, &rec.SO, &rec.SOvR, &rec.SOvL, &rec.E,
                     &rec.Streak, &rec.GIDP, &rec.SH, &rec.SF})
    *v = s.r.I32();
  return s.r.ok;
}

std::string EncodePitStat(const PitStatRec& rec) {
  std::string bytes;
  AppendPitStat(bytes, rec);
  return bytes;
}

void AppendPitStat(std::string& bytes, const PitStatRec& rec) {
  Appender a(bytes, PitStatRecLen);
  plat::RecordWriter& w = a.w;
  w.Text(rec.Key, StatKeyLength);
  w.Text(HandByte(rec.Key, rec.Throws), 1);
  for (int32_t v : {rec.LastGame, rec.G, rec.GS, rec.CG, rec.ShO, rec.IPWhole, rec.IPThirds, rec.R,
                    rec.ER, rec.H, rec.Doubles, rec.Triples, rec.HR, rec.BB, rec.HBP, rec.SO, rec.W,
                    rec.L, rec.SV, rec.BS, rec.BF, rec.RestNeed, rec.LastDay, rec.Consecutive})
    w.I32(v);
  a.Done(PitStatRecLen);
}

bool DecodePitStat(const std::string& bytes, size_t offset, PitStatRec& rec) {
  if (!Fits(bytes, offset, PitStatRecLen)) return false;
  RecordSlice s(bytes, offset, PitStatRecLen);
  rec.Key = s.r.Text(StatKeyLength);
  rec.Throws = s.r.Text(1);
  for (int32_t* v : {&rec.LastGame, &rec.G, &rec.GS, &rec.CG, &rec.ShO, &rec.IPWhole, &rec.IPThirds,
                     &rec.R, &rec.ER, &rec.H, &rec.Doubles, &rec.Triples, &rec.HR, &rec.BB, &rec.HBP,
                     &rec.SO, &rec.W, &rec.L, &rec.SV, &rec.BS, &rec.BF, &rec.RestNeed, &rec.LastDay,
                     &rec.Consecutive})
    *v = s.r.I32();
  return s.r.ok;
}

std::string EncodeFieldStat(const FieldStatRec& rec) {
  std::string bytes;
  AppendFieldStat(bytes, rec);
  return bytes;
}

void AppendFieldStat(std::string& bytes, const FieldStatRec& rec) {
  Appender a(bytes, FieldStatRecLen);
  plat::RecordWriter& w = a.w;
  w.Text(rec.Key, StatKeyLength);
  w.Text(HandByte(rec.Key, rec.Throws), 1);
  w.I32(rec.G);
  for (int32_t p = 1; p <= 12; ++p) w.I32(rec.GamesAt[p]);
  for (int32_t p = 1; p <= 10; ++p) w.I32(rec.ErrorsAt[p]);
  for (int32_t p = 1; p <= 10; ++p) w.I32(rec.PutoutsAt[p]);
  for (int32_t p = 1; p <= 10; ++p) w.I32(rec.AssistsAt[p]);
  a.Done(FieldStatRecLen);
}

bool DecodeFieldStat(const std::string& bytes, size_t offset, FieldStatRec& rec) {
  if (!Fits(bytes, offset, FieldStatRecLen)) return false;
  RecordSlice s(bytes, offset, FieldStatRecLen);
  rec.Key = s.r.Text(StatKeyLength);
  rec.Throws = s.r.Text(1);
  rec.G = s.r.I32();
  for (int32_t p = 1; p <= 12; ++p) rec.GamesAt[p] = s.r.I32();
  for (int32_t p = 1; p <= 10; ++p) rec.ErrorsAt[p] = s.r.I32();
  for (int32_t p = 1; p <= 10; ++p) rec.PutoutsAt[p] = s.r.I32();
  for (int32_t p = 1; p <= 10; ++p) rec.AssistsAt[p] = s.r.I32();
  return s.r.ok;
}

std::string EncodeGameLog(const GameLogRec& rec) {
  plat::RecordWriter w;
  for (int32_t team = 1; team <= 2; ++team) {
    const GameLogTeam& side = rec.Side[team];
    w.Text(side.League, 1);
    w.Text(side.Division, 1);
    w.Text(side.Team, 12);
    for (int32_t v : {side.Runs, side.Hits, side.Errors, side.LOB, side.DP}) w.I32(v);
  }
  w.Text(rec.WinName, 14);
  w.Text(rec.LossName, 14);
  w.Text(rec.SaveName, 14);
  return Finished(w, GameLogRecLen);
}

bool DecodeGameLog(const std::string& bytes, size_t offset, GameLogRec& rec) {
  if (!Fits(bytes, offset, GameLogRecLen)) return false;
  RecordSlice s(bytes, offset, GameLogRecLen);
  for (int32_t team = 1; team <= 2; ++team) {
    GameLogTeam& side = rec.Side[team];
    side.League = s.r.Text(1);
    side.Division = s.r.Text(1);
    side.Team = s.r.Text(12);
    for (int32_t* v : {&side.Runs, &side.Hits, &side.Errors, &side.LOB, &side.DP}) *v = s.r.I32();
  }
  rec.WinName = s.r.Text(14);
  rec.LossName = s.r.Text(14);
  rec.SaveName = s.r.Text(14);
  return s.r.ok;
}

bool AppendHighlightFile(int32_t gameNumber, const std::string& text) {
  std::string number = std::to_string(gameNumber).substr(0, 6);
  number.resize(6, ' ');
  // A set held for recording takes the line into its next commit.
  if (AppendHeldHighlight(number + text + "\n")) return !StatSet.RecordingStopped;
  return plat::WriteTextLines(StatFileName(".STH"), {number + text}, true);
}
