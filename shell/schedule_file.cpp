/*
 * Converts between the bytes of a schedule file and its records. ReadScheduleFile derives the
 * record length from the file size and cuts the bytes into equal strings; ParseScheduleRec and
 * SlotOf decode one such string, FormatScheduleRec builds one, and WriteScheduleFile joins them
 * again. Field and Put do the fixed-width text work, so fields read come back blank-padded and
 * fields written are cut or padded to their width. No state is kept between calls: the image
 * belongs to the caller.
 */
#include "shell/schedule_file.h"

#include <algorithm>

#include "platform/files.h"
#include "shell/text_util.h"

namespace {

// Offsets here count from 0, while the SlotVisCol, SlotHomeCol and SlotOptCol columns count from
// 1, hence the "- 1" wherever they are added.
constexpr size_t DateAt = 2, DateWidth = 8, SlotsAt = 10;

// The range check must come first, because substr throws when the offset lies past the end; a
// short record reads as blanks instead.
std::string Field(const std::string& bytes, size_t at, size_t width) {
  if (at >= bytes.size()) return std::string(width, ' ');
  std::string text = bytes.substr(at, width);
  text.resize(width, ' ');
  return text;
}

// Grows the record when the field reaches past its end, so a caller that needs an exact length
// must trim afterwards.
void Put(std::string& bytes, size_t at, size_t width, const std::string& text) {
  std::string field = text.substr(0, std::min(text.size(), width));
  field.resize(width, ' ');
  if (bytes.size() < at + width) bytes.resize(at + width, ' ');
  bytes.replace(at, width, field);
}

}  // namespace

int32_t ReplayRecordLength(int64_t size) {
  if (size < 0) return 0;
  int32_t length = 0;
  if (size % ShortRecordLength == 0) length = ShortRecordLength;
  // Tested last so that 430 wins when both lengths divide the size: 9030 bytes are 21 long
  // records, not 43 short ones. Size 0 also gives 430.
  if (size % LongRecordLength == 0) length = LongRecordLength;
  return length;
}

// The 210 answer is a fallback, not a check: 500 bytes also give 210.
int32_t EditorRecordLength(int64_t size) {
  return size <= 0 || size % LongRecordLength == 0 ? LongRecordLength : ShortRecordLength;
}

int32_t SlotsForLength(int32_t recordLength) {
  if (recordLength == ShortRecordLength) return SlotsOfShortRecord;
  if (recordLength == LongRecordLength) return SlotsOfLongRecord;
  return 0;
}

GameSlot SlotOf(const std::string& bytes, int32_t k) {
  // Slot 15 starts at 10 + 28 x 14 = 402 and its options end at byte 429, the last of a long
  // record.
  const size_t at = SlotsAt + static_cast<size_t>(SlotWidth) * static_cast<size_t>(k - 1);
  return {Field(bytes, at + SlotVisCol - 1, 8), Field(bytes, at + SlotHomeCol - 1, 8),
          Field(bytes, at + SlotOptCol - 1, 12)};
}

bool SlotNamesTeams(const GameSlot& slot) {
  // A blank field trims to an empty text, which sorts below "!", so one missing team is enough to
  // fail.
  return RTrim(slot.Visitor) > "!" && RTrim(slot.Home) > "!";
}

ScheduleRec ParseScheduleRec(const std::string& bytes, int32_t slots) {
  ScheduleRec rec;
  rec.Deleted = !bytes.empty() && bytes[0] == 'D';
  rec.Date = Field(bytes, DateAt, DateWidth);
  for (int32_t k = 1; k <= slots; ++k) rec.Slots.push_back(SlotOf(bytes, k));
  return rec;
}

std::string FormatScheduleRec(const ScheduleRec& rec, int32_t recordLength) {
  std::string bytes(static_cast<size_t>(recordLength), ' ');
  bytes[0] = rec.Deleted ? 'D' : ' ';
  Put(bytes, DateAt, DateWidth, rec.Date);
  const int32_t slots = std::min<int32_t>(SlotsForLength(recordLength), static_cast<int32_t>(rec.Slots.size()));
  for (int32_t k = 1; k <= slots; ++k) {
    const size_t at = SlotsAt + static_cast<size_t>(SlotWidth) * static_cast<size_t>(k - 1);
    const GameSlot& s = rec.Slots[static_cast<size_t>(k - 1)];
    Put(bytes, at + SlotVisCol - 1, 8, s.Visitor);
    Put(bytes, at + SlotHomeCol - 1, 8, s.Home);
    Put(bytes, at + SlotOptCol - 1, 12, s.Options);
  }
  bytes.resize(static_cast<size_t>(recordLength), ' ');
  return bytes;
}

std::string NewScheduleHeader(int32_t recordLength) {
  std::string header(static_cast<size_t>(recordLength), ' ');
  header[0] = 'D';
  // These bytes fill the date field.
  for (size_t i = DateAt; i < DateAt + DateWidth; ++i) header[i] = '\0';
  return header;
}

std::vector<std::string> HeaderStatNames(const std::string& header) {
  std::vector<std::string> names;
  for (int32_t k = 0; k < ScheduleStatNameCount; ++k) {
    const std::string name =
        RTrim(Field(header, ScheduleStatNamesAt + static_cast<size_t>(k * ScheduleStatNameWidth),
                               ScheduleStatNameWidth));
    // The list must have no gaps: a blank name hides those after it.
    if (name.empty()) break;
    names.push_back(name);
  }
  return names;
}

void SetHeaderStatNames(std::string& header, const std::vector<std::string>& names) {
  for (int32_t k = 0; k < ScheduleStatNameCount; ++k) {
    const size_t at = ScheduleStatNamesAt + static_cast<size_t>(k * ScheduleStatNameWidth);
    Put(header, at, ScheduleStatNameWidth, static_cast<size_t>(k) < names.size() ? names[static_cast<size_t>(k)] : "");
  }
}

bool ReadScheduleFile(const std::string& path, ScheduleFileImage& image, std::string& error) {
  image = ScheduleFileImage{};
  std::string bytes;
  if (!plat::ReadFileBytes(path, bytes)) {
    error = "The schedule file " + path + " could not be read.";
    return false;
  }
  const int32_t length = ReplayRecordLength(static_cast<int64_t>(bytes.size()));
  if (length == 0) {
    error = "The schedule file " + path + " is damaged: its " + std::to_string(bytes.size()) +
            " bytes are no whole number of 210- or 430-byte records.";
    return false;
  }
  image.RecordLength = length;
  // A file of 0 bytes succeeds with no records, so callers cannot count on a header being there.
  for (size_t at = 0; at + static_cast<size_t>(length) <= bytes.size(); at += static_cast<size_t>(length))
    image.Records.push_back(bytes.substr(at, static_cast<size_t>(length)));
  return true;
}

bool WriteScheduleFile(const std::string& path, const ScheduleFileImage& image) {
  std::string bytes;
  for (const std::string& rec : image.Records) {
    std::string r = rec;
    // Equal lengths keep the file size a multiple of the record length, from which the next read
    // derives it.
    r.resize(static_cast<size_t>(image.RecordLength), ' ');
    bytes += r;
  }
  const std::string temporary = path + ".tmp";
  if (!plat::WriteFileBytes(temporary, bytes)) {
    plat::DeleteFile(temporary);
    return false;
  }
  return plat::RenameFile(temporary, path);
}
