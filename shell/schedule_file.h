// The schedule file (".SCH"): fixed-length records, one per date, each with 7 (210-byte
// records) or 15 (430-byte records) game slots of 28 bytes; record 1 is a header with the names
// of the statistics sets that have an unfinished run of the schedule. Only texts, no binary
// numbers. These routines read and write the layout; the replay and the editor build on them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t SlotWidth = 28, SlotVisCol = 1, SlotHomeCol = 9, SlotOptCol = 17;
constexpr int32_t ShortRecordLength = 210, LongRecordLength = 430;
constexpr int32_t SlotsOfShortRecord = 7, SlotsOfLongRecord = 15;
constexpr int32_t ScheduleStatNameCount = 10, ScheduleStatNameWidth = 16;
constexpr int32_t ScheduleStatNamesAt = 18;   // offset of the header's first set name
constexpr int32_t ScheduleHeaderUsed = 178;   // bytes of the header that hold its fields

// The record length the replay and the game count take for a file of the given size: 430 when
// the size is a multiple of 430, else 210 when a multiple of 210, else 0 (no records).
int32_t ReplayRecordLength(int64_t size);
// The record length the editor takes: 430 for a multiple of 430 or an empty file, else 210.
int32_t EditorRecordLength(int64_t size);
// 7 or 15 slots for a record length of 210 or 430; 0 for any other.
int32_t SlotsForLength(int32_t recordLength);

// One game slot, its fields as texts blank-padded to 8, 8 and 12.
struct GameSlot {
  std::string Visitor, Home, Options;
};

// A date record.
struct ScheduleRec {
  bool Deleted = false;  // "D" in the status byte: every reader skips the record
  std::string Date;      // "MM/DD/YY"
  std::vector<GameSlot> Slots;
};

// A record's bytes as a date record (the record must be at least 10 + 28 x slots bytes).
ScheduleRec ParseScheduleRec(const std::string& bytes, int32_t slots);
// The bytes of a date record of the given length; missing slots are blank.
std::string FormatScheduleRec(const ScheduleRec& rec, int32_t recordLength);
// Slot k (1-based) of a record's bytes.
GameSlot SlotOf(const std::string& bytes, int32_t k);
// True when both team fields of the slot sort above "!" (the replay's test for a game).
bool SlotNamesTeams(const GameSlot& slot);

// A new header record: "D", a blank, eight 0 bytes, and blanks.
std::string NewScheduleHeader(int32_t recordLength);
// The header's statistics-set names, trailing blanks removed, up to the first blank name.
std::vector<std::string> HeaderStatNames(const std::string& header);
// Writes the names (at most ten, each cut to 16) into the header's list, blanking the rest.
void SetHeaderStatNames(std::string& header, const std::vector<std::string>& names);

// A whole schedule file: the record length and its records, record 1 (the header) first.
struct ScheduleFileImage {
  int32_t RecordLength = 0;
  std::vector<std::string> Records;
};

// Reads the file by the replay's rule. False with a message naming the file when it cannot be
// read or its size is no whole number of records.
bool ReadScheduleFile(const std::string& path, ScheduleFileImage& image, std::string& error);
// Writes the whole file under a temporary name and renames it over the old one.
bool WriteScheduleFile(const std::string& path, const ScheduleFileImage& image);
