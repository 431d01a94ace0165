// The schedule editor: the dates of a schedule file's live records in a list window (pick one
// to edit, Ins a new one, Del to mark one deleted, F2 to sort the file by date) and a form
// window for one record: its date and, per slot, "visitor AT home" and the slot's options.
// Positions are the screen's own rows and columns, not shifted by the screen origin.
//
// The editor works on the whole file in memory and writes it back after every change under a
// temporary name renamed over the old one, so an interrupted save leaves the old schedule whole.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/schedule_file.h"

// What a field of the record form holds.
enum class SchFieldRole { Label, Date, Visitor, Home, Options };

// One field of the record form: a label and/or an input place, the field's type code for
// ReadField, its length and where its bytes stand in the record (1-based column).
struct SchFormField {
  std::string Label;
  int32_t LabelRow = 0, LabelCol = 0, InputRow = 0, InputCol = 0;
  std::string Type;
  int32_t Length = 0, RecordCol = 0;
  SchFieldRole Role = SchFieldRole::Label;
  int32_t Slot = 0;  // the game slot (1..15) of a team or options field
};

// The first fieldCount fields of the record form (62 for 15 slots, 30 for 7); entry 0 unused.
std::vector<SchFormField> ScheduleRecordForm(int32_t fieldCount);

// The editor's windows and form for one file.
struct SchEditorLayout {
  int32_t RecordLength = LongRecordLength;
  int32_t FieldCount = 62;
  int32_t ListTop = 5, ListLeft = 4, ListBottom = 21, ListRight = 76;
  int32_t FormTop = 4, FormLeft = 20, FormBottom = 22, FormRight = 57;
  std::vector<SchFormField> Fields;
  std::string TeamFolder;  // where the team files of the schedule lie (the schedule's folder)
};
// The layout for a record length (430 or 210) and the schedule's path.
SchEditorLayout EditorLayoutFor(int32_t recordLength, const std::string& file);

// Runs the editor on the file (created with its header when missing or empty) until the list is
// left with ESC. The name's trailing blanks are removed. A file that is not a schedule (a size
// no whole number of its records, or a first record that is no header) is named in a message
// and left as it is.
void EditSchedule(std::string& file);
// The record list over the file's image.
void DispRecords(const SchEditorLayout& layout, const std::string& file, ScheduleFileImage& image);
// The record form for record recordNo (1-based; 0 appends a new record and gives back its
// number). The record is written to the file when the form is left.
void EditSchRecord(const SchEditorLayout& layout, const std::string& file, int32_t& recordNo,
                   ScheduleFileImage& image);
