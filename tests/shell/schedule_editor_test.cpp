// The schedule editor driven by keys on the headless console: new files, records typed in,
// moved through, deleted and sorted, the teams it refuses, and files it will not touch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/truth.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell/schedule_editor.h"
#include "shell/schedule_file.h"

namespace {

namespace fs = std::filesystem;
using plat::headless::PushKey;
using plat::headless::PushText;

// A folder with three (empty) team files and the path of a schedule in it.
struct Folder {
  fs::path dir;
  Folder() {
    dir = fs::temp_directory_path() / ("corv_scheditor_" + std::to_string(::getpid()) + "_" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* team : {"HARBOR.DAT", "REDFIELD.DAT", "CEDAR.DAT"}) std::ofstream(dir / team);
  }
  ~Folder() { fs::remove_all(dir); }
  std::string Schedule() const { return (dir / "SEASON.SCH").string(); }
};

std::string Bytes(const std::string& path) {
  std::string bytes;
  plat::ReadFileBytes(path, bytes);
  return bytes;
}

std::vector<std::string> Records(const std::string& path, size_t length) {
  const std::string bytes = Bytes(path);
  std::vector<std::string> records;
  for (size_t at = 0; at + length <= bytes.size(); at += length) records.push_back(bytes.substr(at, length));
  return records;
}

bool ScreenHas(const std::string& text) {
  for (const std::string& row : plat::headless::ScreenText())
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// A 430-byte date record with one game.
std::string DateRecord(const std::string& date, const std::string& visitor, const std::string& home) {
  ScheduleRec rec;
  rec.Date = date;
  rec.Slots.push_back({visitor, home, ""});
  return FormatScheduleRec(rec, LongRecordLength);
}

void WriteSchedule(const std::string& path, const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& r : records) bytes += r;
  plat::WriteFileBytes(path, bytes);
}

TEST(ScheduleEditor, NewFileGetsItsHeaderEvenWhenNothingIsAdded) {
  for (const bool emptyFileThere : {false, true}) {
    SCOPED_TRACE(emptyFileThere ? "an empty file" : "no file");
    Folder folder;
    std::string name = folder.Schedule() + "  ";
    if (emptyFileThere) std::ofstream(folder.Schedule());
    PushKey(KeyEsc);
    EditSchedule(name);
    EXPECT_EQ(name, folder.Schedule());
    EXPECT_EQ(Bytes(folder.Schedule()), NewScheduleHeader(LongRecordLength));
  }
}

TEST(ScheduleEditor, AFileThatCannotBeMadeIsNamedAndTheEditorLeft) {
  Folder folder;
  std::string name = (folder.dir / "NOSUCH" / "SEASON.SCH").string();
  // The message waits for a key that never comes.
  EXPECT_THROW(EditSchedule(name), plat::EndOfInput);
  EXPECT_TRUE(ScreenHas("could not be written"));
  EXPECT_FALSE(fs::exists(folder.dir / "NOSUCH"));
  // Its key given, the editor is left at once: no list waits for another.
  PushKey(KeyEnter);
  EditSchedule(name);
}

TEST(ScheduleEditor, TwoDatesTypedInAndSorted) {
  Folder folder;
  std::string name = folder.Schedule();
  // The later date first: visitor typed in lower case and ended with Tab, the home team fills
  // its field and moves on by itself, the options ended by ESC, which saves.
  PushKey(KeyIns);
  PushText("04/06/27harbor\tREDFIELD/N:2");
  PushKey(KeyEsc);
  PushKey(KeyIns);
  PushText("04/05/27CEDAR\tHARBOR");
  PushKey(KeyEsc);
  PushKey(KeyF2);
  PushKey(KeyEsc);
  EditSchedule(name);
  const std::vector<std::string> records = Records(folder.Schedule(), LongRecordLength);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], NewScheduleHeader(LongRecordLength));
  const ScheduleRec first = ParseScheduleRec(records[1], SlotsOfLongRecord);
  const ScheduleRec second = ParseScheduleRec(records[2], SlotsOfLongRecord);
  EXPECT_EQ(first.Date, "04/05/27");
  EXPECT_EQ(first.Slots[0].Visitor, "CEDAR   ");
  EXPECT_EQ(first.Slots[0].Home, "HARBOR  ");
  EXPECT_EQ(second.Date, "04/06/27");
  EXPECT_EQ(second.Slots[0].Visitor, "HARBOR  ");
  EXPECT_EQ(second.Slots[0].Options, "/N:2        ");
  EXPECT_FALSE(SlotNamesTeams(second.Slots[1]));
}

TEST(ScheduleEditor, EnterGoesToTheNextRowAndTheLastFieldWrapsToTheDate) {
  Folder folder;
  std::string name = folder.Schedule();
  PushKey(KeyIns);
  PushKey(KeyEnter);  // the date: on to slot 1's visitor
  PushKey(KeyTab);    // slot 1's home team
  PushKey(KeyEnter);  // past slot 1's options, to slot 2's visitor
  PushText("CEDAR");
  PushKey(KeyEsc);
  // The second record: back-tab from the date wraps to slot 15's options.
  PushKey(KeyIns);
  PushKey(KeyShiftTab);
  PushText("/VM:+");
  PushKey(KeyEsc);
  PushKey(KeyEsc);
  EditSchedule(name);
  const std::vector<std::string> records = Records(folder.Schedule(), LongRecordLength);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(ParseScheduleRec(records[1], 15).Slots[1].Visitor, "CEDAR   ");
  EXPECT_EQ(ParseScheduleRec(records[2], 15).Slots[14].Options, "/VM:+       ");
  // Ins and ESC without typing leave a blank, live record.
  EXPECT_EQ(records[2][0], ' ');
  EXPECT_EQ(ParseScheduleRec(records[2], 15).Date, "        ");
}

TEST(ScheduleEditor, RefusesUnknownTeamsAndATeamAgainstItself) {
  Folder folder;
  std::string name = folder.Schedule();
  PushKey(KeyIns);
  PushText("05/01/27");
  PushText("NOSUCH\t");    // no team file: refused, the cursor back at the field's start
  PushKey(KeyEsc);         // ESC cannot save the refused field either
  PushText("HARBOR  ");    // the field filled: on to the home team
  PushText("HARBOR  ");    // against itself: refused
  PushText("REDFIELD");
  PushKey(KeyEsc);
  PushKey(KeyEsc);
  EditSchedule(name);
  const std::vector<std::string> records = Records(folder.Schedule(), LongRecordLength);
  ASSERT_EQ(records.size(), 2u);
  const ScheduleRec rec = ParseScheduleRec(records[1], 15);
  EXPECT_EQ(rec.Slots[0].Visitor, "HARBOR  ");
  EXPECT_EQ(rec.Slots[0].Home, "REDFIELD");
  // The new file's beep, then the three refusals.
  EXPECT_EQ(std::count(plat::headless::Log().begin(), plat::headless::Log().end(), "beep"), 1 + 3);
}

TEST(ScheduleEditor, DeleteMarksTheRecordOnlyOnYes) {
  struct Case {
    char answer;
    char status;
  } const cases[] = {{'y', 'D'}, {'Y', 'D'}, {'n', ' '}, {'\r', ' '}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Folder folder;
    WriteSchedule(folder.Schedule(), {NewScheduleHeader(LongRecordLength), DateRecord("04/05/27", "CEDAR", "HARBOR"),
                                      DateRecord("04/06/27", "HARBOR", "CEDAR")});
    std::string name = folder.Schedule();
    PushKey(KeyDown);  // the second date
    PushKey(KeyDel);
    PushKey(c.answer);
    PushKey(KeyEsc);
    EditSchedule(name);
    const std::vector<std::string> records = Records(folder.Schedule(), LongRecordLength);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1][0], ' ');
    EXPECT_EQ(records[2][0], c.status);
  }
}

TEST(ScheduleEditor, SortKeepsDeletedRecordsInDateOrderAndTheHeaderFirst) {
  Folder folder;
  std::string deleted = DateRecord("04/04/27", "CEDAR", "HARBOR");
  deleted[0] = 'D';
  WriteSchedule(folder.Schedule(), {NewScheduleHeader(LongRecordLength), DateRecord("04/09/27", "CEDAR", "HARBOR"),
                                    deleted, DateRecord("04/05/27", "HARBOR", "CEDAR")});
  std::string name = folder.Schedule();
  PushKey(KeyF2);
  PushKey(KeyEsc);
  EditSchedule(name);
  const std::vector<std::string> records = Records(folder.Schedule(), LongRecordLength);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], NewScheduleHeader(LongRecordLength));
  EXPECT_EQ(records[1], deleted);
  EXPECT_EQ(ParseScheduleRec(records[2], 15).Date, "04/05/27");
  EXPECT_EQ(ParseScheduleRec(records[3], 15).Date, "04/09/27");
}

TEST(ScheduleEditor, ShortRecordsShowSevenSlotsAndKeepTheirTail) {
  Folder folder;
  ScheduleRec rec;
  rec.Date = "06/01/27";
  rec.Slots.push_back({"CEDAR", "HARBOR", ""});
  std::string record = FormatScheduleRec(rec, ShortRecordLength);
  record.replace(206, 4, "WXYZ");
  WriteSchedule(folder.Schedule(), {NewScheduleHeader(ShortRecordLength), record});
  std::string name = folder.Schedule();
  PushKey(KeyEnter);     // the only date
  PushKey(KeyShiftTab);  // from the date back to slot 7's options, the last field of the form
  PushText("/HM:+");
  PushKey(KeyEsc);
  PushKey(KeyEsc);
  EditSchedule(name);
  const std::vector<std::string> records = Records(folder.Schedule(), ShortRecordLength);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].substr(206), "WXYZ");
  EXPECT_EQ(ParseScheduleRec(records[1], 7).Slots[6].Options, "/HM:+       ");
  EXPECT_EQ(ParseScheduleRec(records[1], 7).Slots[0].Visitor, "CEDAR   ");
}

TEST(ScheduleEditor, DamagedFileIsNamedAndLeftAlone) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string noHeader = DateRecord("04/05/27", "CEDAR", "HARBOR");
  const Case cases[] = {
      {"size no whole number of records", std::string(300, 'x')},
      {"first record no header", noHeader},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    plat::WriteFileBytes(folder.Schedule(), c.bytes);
    std::string name = folder.Schedule();
    // The alert waits for a key that never comes.
    EXPECT_THROW(EditSchedule(name), plat::EndOfInput);
    EXPECT_TRUE(ScreenHas("is damaged")) << c.name;
    EXPECT_EQ(Bytes(folder.Schedule()), c.bytes);
  }
}

}  // namespace
