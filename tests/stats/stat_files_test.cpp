// The statistics set's record layouts: every record kind survives its file format unchanged,
// has its record length, and keeps its fields at the byte places other readers rely on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/season_records.h"
#include "common/settings.h"
#include "stats/highlights.h"
#include "stats/stat_files.h"
#include "tests/stats/stats_fixture.h"

namespace {

// Fills records with known numbers, encodes them, and checks the byte count, chosen byte places
// and the bytes obtained by decoding and encoding again. The helper here reads integers straight
// from the bytes without calling the decoders, so a layout mistake shared by an encoder and its
// decoder can still show at the checked places. The last two tests write highlight lines instead,
// and these depend on the global Cfg and Sched, which must be set before the call whose output is
// checked.
int32_t I32At(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  // The low byte comes first in the file, so the loop starts at the highest of the four: bytes 2C
  // 01 00 00 give 300. The cast to unsigned char stops a byte of 80 hex or more from being
  // sign-extended and spoiling the bits above it.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

// Distinct values for every number of a record, so a swapped or skipped field shows.
template <typename... Fields>
void Number(int32_t start, Fields&... fields) {
  // A fold over the comma operator runs left to right, so the fields get start, start + 1 and so
  // on in the order they are passed.
  int32_t v = start;
  ((fields = v++), ...);
}

// LastGame gets 100 and the numbers climb by one per field up to 131 for SH. SF would be 132 but
// is overwritten afterwards.
BatStatRec SampleBatter() {
  BatStatRec r;
  r.Key = "A87 Gulls    Baker, Al       ";
  r.Bats = "S";
  Number(100, r.LastGame, r.G, r.AB, r.ABvR, r.ABvL, r.R, r.H, r.HvR, r.HvL, r.RBI, r.Doubles, r.DoublesvR,
         r.DoublesvL, r.Triples, r.TriplesvR, r.TriplesvL, r.HR, r.HRvR, r.HRvL, r.SB, r.CS, r.BB, r.BBvR,
         r.BBvL, r.HBP, r.SO, r.SOvR, r.SOvL, r.E, r.Streak, r.GIDP, r.SH, r.SF);
  r.SF = -7;  // a negative number keeps its sign
  return r;
}

TEST(StatFiles, BattingRecordRoundTripsAndKeepsItsByteOffsets) {
  const BatStatRec in = SampleBatter();
  const std::string bytes = EncodeBatStat(in);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(BatStatRecLen));
  BatStatRec out;
  ASSERT_TRUE(DecodeBatStat(bytes, 0, out));
  EXPECT_EQ(EncodeBatStat(out), bytes);
  EXPECT_EQ(out.Key, in.Key);
  EXPECT_EQ(out.Bats, "S");
  // The player card reads these fields straight from their byte places.
  struct {
    // The key takes 29 bytes and the batting hand one, so the first number lies at 30 and each
    // later one 4 bytes on. HR is the 17th number: 30 + 4 * 16 = 94.
    size_t at;
    int32_t value;
  } const places[] = {{30, in.LastGame}, {34, in.G},        {38, in.AB},  {54, in.H},
                      {66, in.RBI},      {70, in.Doubles},  {82, in.Triples}, {94, in.HR},
                      {106, in.SB},      {110, in.CS},      {114, in.BB}, {126, in.HBP},
                      {130, in.SO},      {146, in.Streak},  {150, in.GIDP}, {154, in.SH},
                      {158, in.SF}};
  for (const auto& p : places) EXPECT_EQ(I32At(bytes, p.at), p.value) << "byte " << p.at;
  EXPECT_EQ(out.SF, -7);
  EXPECT_EQ(out.DoublesvL, in.DoublesvL);
}

TEST(StatFiles, PitchingRecordRoundTripsAndKeepsItsByteOffsets) {
  PitStatRec in;
  in.Key = "N87 Foxes    Carter, Bo      ";
  in.Throws = "L";
  // The arguments follow the order in the file, so value and place can be worked out together: W
  // is the 17th field, holds 17 and lies at 30 + 4 * 16 = 94.
  Number(1, in.LastGame, in.G, in.GS, in.CG, in.ShO, in.IPWhole, in.IPThirds, in.R, in.ER, in.H, in.Doubles,
         in.Triples, in.HR, in.BB, in.HBP, in.SO, in.W, in.L, in.SV, in.BS, in.BF, in.RestNeed, in.LastDay,
         in.Consecutive);
  const std::string bytes = EncodePitStat(in);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(PitStatRecLen));
  PitStatRec out;
  ASSERT_TRUE(DecodePitStat(bytes, 0, out));
  EXPECT_EQ(EncodePitStat(out), bytes);
  EXPECT_EQ(I32At(bytes, 50), in.IPWhole);
  EXPECT_EQ(I32At(bytes, 94), in.W);
  EXPECT_EQ(I32At(bytes, 114), in.RestNeed);
  EXPECT_EQ(I32At(bytes, 122), in.Consecutive);
}

TEST(StatFiles, FieldingRecordRoundTripsWithItsPositionArrays) {
  FieldStatRec in;
  in.Key = "A87 Gulls    Baker, Al       ";
  in.Throws = "R";
  in.G = 9;
  // Positions count from 1. Games run to code 12 but errors, putouts and assists only to 10, so
  // the blocks take 48, 40, 40 and 40 bytes and start at 34, 82, 122 and 162.
  for (int p = 1; p <= 12; ++p) in.GamesAt[p] = 10 + p;
  for (int p = 1; p <= 10; ++p) {
    in.ErrorsAt[p] = 30 + p;
    in.PutoutsAt[p] = 50 + p;
    in.AssistsAt[p] = 70 + p;
  }
  const std::string bytes = EncodeFieldStat(in);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(FieldStatRecLen));
  FieldStatRec out;
  ASSERT_TRUE(DecodeFieldStat(bytes, 0, out));
  EXPECT_EQ(EncodeFieldStat(out), bytes);
  EXPECT_EQ(I32At(bytes, 34 + 4 * 11), 22);   // games at code 12
  EXPECT_EQ(I32At(bytes, 82), 31);            // errors at pitcher
  EXPECT_EQ(I32At(bytes, 122 + 4 * 9), 60);   // putouts at code 10
  EXPECT_EQ(I32At(bytes, 162 + 4 * 9), 80);   // assists at code 10
}

TEST(StatFiles, GameLogRecordRoundTripsWithZeroTail) {
  // Each side takes 34 bytes: two letters, a 12-character team name and five numbers. The home
  // side therefore starts at 34 and its fifth number lies at 34 + 14 + 16 = 64. The three pitcher
  // names follow at 68, 82 and 96.
  GameLogRec in;
  in.Side[1] = {"A", "E", "87 Gulls", 4, 8, 0, 6, 1};
  in.Side[2] = {"N", "W", "87 Foxes", 2, 4, 1, 5, 2};
  in.WinName = "Baker, Al";
  in.LossName = "A very long pitcher name";
  in.SaveName = "";
  const std::string bytes = EncodeGameLog(in);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(GameLogRecLen));
  EXPECT_EQ(bytes.substr(2, 12), "87 Gulls    ");
  EXPECT_EQ(I32At(bytes, 14), 4);
  EXPECT_EQ(I32At(bytes, 64), 2);           // the home side's double plays
  EXPECT_EQ(bytes.substr(82, 14), "A very long pi");  // cut to 14
  EXPECT_EQ(bytes.substr(96, 14), std::string(14, ' '));
  EXPECT_EQ(bytes.substr(110, 2), std::string(2, '\0'));
  GameLogRec out;
  ASSERT_TRUE(DecodeGameLog(bytes, 0, out));
  // Bytes are compared rather than names, because the losing pitcher's name was cut on encoding
  // and can't come back whole.
  EXPECT_EQ(EncodeGameLog(out), bytes);
}

TEST(StatFiles, HeaderIsZeroButForCountAndGameCounter) {
  // The header is given the length of a record of its file, so the first record starts one record
  // length into the file.
  const std::string bytes = EncodeStatHeader({7, 12}, FieldStatRecLen);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(FieldStatRecLen));
  EXPECT_EQ(bytes.substr(0, 30), std::string(30, '\0'));
  EXPECT_EQ(I32At(bytes, 30), 7);
  EXPECT_EQ(I32At(bytes, 34), 12);
  EXPECT_EQ(bytes.substr(38), std::string(FieldStatRecLen - 38, '\0'));
  StatHeaderRec back;
  ASSERT_TRUE(DecodeStatHeader(bytes, 0, FieldStatRecLen, back));
  EXPECT_EQ(back.Count, 7);
  EXPECT_EQ(back.GameCounter, 12);
}

TEST(StatFiles, ShortBytesAreNotReadAsARecord) {
  const std::string bytes = EncodeBatStat(SampleBatter());
  BatStatRec out;
  EXPECT_FALSE(DecodeBatStat(bytes.substr(0, BatStatRecLen - 1), 0, out));
  // The bytes are complete here, but starting at 1 leaves one byte too few for a record.
  EXPECT_FALSE(DecodeBatStat(bytes, 1, out));
  PitStatRec pit;
  EXPECT_FALSE(DecodePitStat(std::string(10, 'x'), 0, pit));
  StatHeaderRec header;
  // A header's second number ends at byte 38, so 37 bytes fall one short of the smallest length
  // that holds both.
  EXPECT_FALSE(DecodeStatHeader(std::string(37, '\0'), 0, 38, header));
}

}  // namespace

namespace {

TEST(StatFiles, HighlightFileLinesStartWithTheGameNumberInSixCharacters) {
  statsfix::TempWritePath dir("sth");
  Cfg.StatSetName = "TEST";
  const std::string longText = "Art Able, 23-game streak ends, a text well over forty characters";
  ASSERT_TRUE(AppendHighlightFile(7, "Art Able, 5 hits"));
  // A number over six digits loses its last ones to keep the text in column 7, while the text
  // itself is written at full length.
  ASSERT_TRUE(AppendHighlightFile(1234567, longText));
  EXPECT_EQ(dir.Read("TEST.STH"), "7     Art Able, 5 hits\n123456" + longText + "\n");
}

TEST(StatFiles, EveryHighlightOfAGameReachesTheSetsHighlightFile) {
  statsfix::TempWritePath dir("sth_game");
  // Six games finished means the seventh is being played, so the lines below start with 7.
  Sched.GamesPlayed = 6;
  AddHighlight("Art Able, 5 hits");  // no set named: no file
  EXPECT_EQ(dir.Read("TEST.STH"), "");
  Cfg.StatSetName = "TEST";
  AddHighlight("Art Able, 5 hits");
  AddHighlight("Bo Baker, 3 home runs");
  EXPECT_EQ(dir.Read("TEST.STH"), "7     Art Able, 5 hits\n7     Bo Baker, 3 home runs\n");
}

}  // namespace
