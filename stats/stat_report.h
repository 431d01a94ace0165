// The statistics report: the "Statistics Report Options" form (StatOptions) and the report
// generator (StatPrint), which writes the set's standings, highlights, team sections, league
// summaries and leaders into set name + ".PRN" for the file viewer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/forms.h"

// What a report holds, as chosen on the options form.
struct StatReportOptions {
  bool Standings = true;
  bool Highlights = true;
  bool Sections = true;  // the per-team batting, pitching and fielding sections
  bool Fielding = true;  // the per-team fielding section, only together with Sections
  bool Leaders = true;
  int32_t MinAB = 0;     // batters below it are summed in one "[Other]" line
  bool Splits = false;   // the lines against right- and left-handed pitchers under each batter
  bool FieldingDetail = false;
};

// Why a set cannot be reported on; None when the report was built.
enum class StatReportRefusal { None, NoGameLog, NoPitchingFile, NoBattingFile, OldFormat };

// The report of the set whose files are setName + ".STS", ".STB", ".STP", ".STF", ".STH"
// (setName already without an extension), as lines without their line ends. abortRequested is
// asked after every batting record; true stops the league pass after the current league.
// The header's date and time are the caller's.
StatReportRefusal BuildStatReport(const std::string& setName, const StatReportOptions& options,
                                  const std::string& dateText, const std::string& timeText,
                                  std::vector<std::string>& lines, bool (*abortRequested)() = nullptr);

// The set name as the report uses it: cut before the first "." of its file name, else without
// trailing blanks.
std::string ReportSetName(const std::string& typed);

// Writes the report of the set named (path and name; an extension is cut off in place) and
// shows "One moment, please." meanwhile. reportName becomes the report file's name, or stays as
// it was when the set cannot be reported on (the message has been shown).
void StatPrint(std::string& setName, std::string& reportName, int32_t standings, int32_t highlights,
               int32_t sections, int32_t fielding, int32_t leaders, int32_t minAB, int32_t splits,
               int32_t fieldingDetail);

// The report options form: fills the caller's form arrays (count = 9), runs the form and, when
// it is accepted with a set named, writes the report and opens it in the file viewer.
void StatOptions(int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                 FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                 FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values);

// The Y/N fields of the form that hold neither "Y" nor "N", lowest first (fields 2 to 9, the
// minimum at-bats in field 5 left out); empty when the form can be accepted.
std::vector<int32_t> InvalidReportFields(const FormArray<std::string>& values);
