// The defensive positioning dialog and its question (see def_dialog.h).
#include "managers/def_dialog.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/display.h"
#include "common/game_state.h"
#include "common/settings.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "managers/pitching_changes.h"
#include "model/model.h"
#include "model/ratings.h"
#include "model/tallies.h"
#include "platform/console.h"
#include "platform/input.h"
#include "toolkit/format.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/windows.h"

namespace {

// Label row, label column, label text, input row, input column, input length, type.
constexpr std::array<std::string_view, 2 * 7> DefPositionForm = {
    "16", "35", "", "16", "37", "01", "X ",
    "16", "39", "", "16", "43", "01", "X ",
};
// The label is 44 characters long with its closing blank, so starting in column 19 it ends in 62
// and the answer field follows directly in 63. A change to the wording has to move the input
// column with it.
constexpr std::array<std::string_view, 1 * 7> DefPositionAskForm = {
    "22", "19", "Want to change defensive positioning? [y/N] ", "22", "63", "01", "X ",
};

// Its headings stand over the columns LineupLine fills, both being printed from the same screen
// column. "Def" starts at index 39, which DefDialog relies on when it overwrites it.
const char* const Header = "  Name         Pos Gam  Avg  AB Hit HR Def Games@Pos";

// Columns count from 1, so column 17 is index 16. The text overwrites what is there, and a piece
// that fits its column leaves the later ones in place.
void Put(std::string& line, int32_t col, const std::string& text) {
  line.replace(static_cast<size_t>(col - 1), std::min(text.size(), line.size() - static_cast<size_t>(col - 1)), text);
}

std::string TrimRight(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The clamp keeps a position code from outside 0 to 11 from reading beyond the abbreviations.
std::string Abbr(int32_t pos) { return PosAbbr[static_cast<size_t>(std::clamp(pos, 0, 11))]; }

std::string LineupLine(int32_t slot, int32_t team) {
  std::string line(75, ' ');
  Put(line, 1, std::to_string(slot));
  Put(line, 3, Teams.PlayerName[slot][team].substr(0, 13));
  Put(line, 17, Abbr(Teams.PosCode[slot][team]));
  const int32_t ab = Teams.DatAbIp[slot][team], hits = Teams.DatH[slot][team];
  Put(line, 20, FormatLong(Teams.DatG[slot][team], "###"));
  // A player without at-bats shows an average of zero instead of dividing by zero; 30 hits in 120
  // at-bats give .250.
  Put(line, 24, FormatNum(ab > 0 ? static_cast<float>(hits) / static_cast<float>(ab) : 0.0f, ".###"));
  Put(line, 29, FormatLong(ab, "###"));
  Put(line, 33, FormatLong(hits, "###"));
  Put(line, 37, FormatLong(Teams.DatHR[slot][team], "##"));
  Put(line, 40, FormatLong(Teams.DatFldW[slot][team], "###"));
  std::string games;
  for (int32_t k = 1; k <= 4; ++k) {
    const int32_t at = Teams.PlayPos[k][slot][team], g = Teams.PlayPosG[k][slot][team];
    if (g <= 0) continue;
    games += FormatLong(g, "####") + " @" + (at >= 10 ? std::string("DH") : FormatLong(at, "##"));
  }
  // Four entries of eight characters (games, " @", position) make 32, which from column 44 fill
  // the line exactly to column 75.
  Put(line, 44, games.substr(0, 32));
  return line;
}

// A slot number typed into a one-character field: 0 for anything else.
int32_t SlotOf(const std::string& text) {
  const std::string t = TrimRight(text);
  return t.size() == 1 && t[0] >= '1' && t[0] <= '9' ? t[0] - '0' : 0;
}

// The staff slot of the player in batting slot b, 0 when he is not on the pitching staff.
int32_t StaffSlotOf(int32_t b, int32_t team) {
  // A pitcher who bats has a line in the order and another on the staff, from slot 10 on; the name
  // is what ties the two together.
  return FindPlayer(10, Teams.StaffEnd[team], team, Teams.PlayerName[b][team], 0);
}

// A player of the batting order who is on the staff takes over on the mound.
void NewPitcherFromTheField(int32_t staffSlot, int32_t formerSlot, int32_t team) {
  Sit.ip = staffSlot;
  Tally.CurPitcher[team] = staffSlot;
  if (Tally.np[team] < MaxPitchersUsed) Tally.np[team] += 1;  // the list keeps 20 pitchers
  // Once the list is full the count stays put, so a further pitcher overwrites the last entry.
  Tally.iyp[Tally.np[team]][team] = staffSlot;
  Tally.PitchCount[team] = 0;
  ArmFactor(team);
  MarkSaveCandidates(staffSlot, team);
  AddPlay(Sit.it, 0, "X", "[Relief-DefSw]" + ShortName(staffSlot, team));
  const int32_t ref = std::clamp(Teams.RefPtr[staffSlot][team], 0, MaxPlayerSlot);
  // Only a zero is raised to 1, so a value already noted for him at pitcher is kept.
  if (Tally.PosPlayed[ref][team][1] == 0) Tally.PosPlayed[ref][team][1] = 1;
  // The former pitcher's bench line, if the roster carries one, can no longer come in.
  for (int32_t s = Teams.StaffEnd[team] + 1; s <= MaxPlayerSlot; ++s)
    if (s >= 1 && Teams.PlayerName[s][team] == Teams.PlayerName[formerSlot][team]) Teams.Removed[s][team] = TrueVal;
}

}  // namespace

// Each pass of the outer loop redraws the lineup and handles one pair of numbers; the inner loop
// repeats the form until both are usable. The exit key is not looked at: the field contents alone
// decide, and two blank fields are the way out.
void DefDialog(int32_t topOffset, int32_t team) {
  if (team < 1 || team > 2) return;
  const int32_t t = Geo.OriginRow + topOffset, l = Geo.OriginCol;
  if (Geo.GfxOn) WinHole(30, t, l + 1, t + 18, l + 80);
  DispWindow(t, l + 1, t + 17, l + 78, Colors.AttrWindow, "'" + TrimRight(Teams.TeamName[team]) + " Lineup",
             "ESC (or close window) to Continue", 1, 0, 1);
  QPrint(t + 2, l + 18, "Change DEFENSIVE POSITIONING in Current Lineup", Colors.AttrWindow);
  FormField form;
  const int32_t count = LoadFormTable(DefPositionForm, form);
  // The table's rows are written for an offset of 0. With topOffset 2 the fields move from row 16
  // to 18, staying level with the arrow drawn at t + 16.
  for (int32_t i = 1; i <= count; ++i) {
    form.FldRow[i] += topOffset;
    form.FldLblRow[i] += topOffset;
  }
  std::string header = Header;
  if (Teams.ErrData[team] != FalseVal) header.replace(39, 3, "ERR");
  for (;;) {
    QPrint(t + 4, l + 3, header, Colors.AttrWindow);
    for (int32_t k = 1; k <= 9; ++k) QPrint(t + 4 + k, l + 3, LineupLine(k, team), Colors.AttrDim);
    // Column 17 of a line printed from l + 3 falls on l + 19, so this highlights the position
    // codes. It has to follow the printing, which sets the whole line to the dim colour.
    for (int32_t row = t + 5; row <= t + 13; ++row) ChangeColor(row, l + 19, 2, Colors.AttrInput);
    QPrint(t + 15, l + 9, "Enter the player numbers whose POSITION you want to switch.", Colors.AttrWindow);
    QPrint(t + 16, l + 39, Glyph.PtrLeft + "-" + Glyph.PtrRight, Colors.AttrWindow);
    // Cleared once per pair, outside the inner loop, so an unusable entry is not wiped here before
    // the form is shown again.
    form.FldValue[1] = form.FldValue[2] = " ";
    int32_t a = 0, b = 0;
    for (;;) {
      int32_t exitKey = 0, start = 1;
      FormClickMode = 1;
      ScreenForm(exitKey, KeyEsc, 0, KeyEsc, count, start, form.FldLen, form.FldRow, form.FldCol, form.FldType,
                 form.FldLabel, form.FldLblRow, form.FldLblCol, form.FldValue);
      FormClickMode = 0;
      if (TrimRight(form.FldValue[1]).empty() && TrimRight(form.FldValue[2]).empty()) {
        if (Geo.GfxOn) WinHoleFill(30);
        con::SetCursor(1, 1);
        return;
      }
      a = SlotOf(form.FldValue[1]);
      b = SlotOf(form.FldValue[2]);
      if (a != 0 && b != 0) break;
    }
    // A slot paired with itself has nothing to swap, and going on would still log two moves.
    if (a == b) continue;
    // Only a man of the pitching staff can take the pitcher's position.
    int32_t staffSlot = 0, formerPitcherSlot = 0;
    bool refused = false;
    // Either number may be the pitcher's, so both orders are tried. If slot 9 pitches and the pair
    // is 4 and 9, the man in slot 4 is looked up on the staff. This comes before the swap, while
    // the codes still show who pitches, and a refusal leaves them untouched.
    for (const auto& [mound, other] : {std::pair{a, b}, std::pair{b, a}}) {
      if (Teams.PosCode[mound][team] != 1) continue;
      staffSlot = StaffSlotOf(other, team);
      formerPitcherSlot = mound;
      if (staffSlot == 0) {
        int32_t key = 0;
        PopMsg(Geo.OriginRow + 13, l + 28, LastName(Teams.PlayerName[other][team]) + " can't pitch. ", Colors.AttrPopup,
               2, key);
        refused = true;
      }
    }
    if (refused) continue;
    // Only the position codes change places; names and batting slots stay, so the batting order is
    // unaffected.
    std::swap(Teams.PosCode[a][team], Teams.PosCode[b][team]);
    NoteRosterEdit(team);
    // Swaps made before the first inning leave no "[DEF]" lines. The codes are read after the
    // swap, so each line names the player's new position.
    if (Sit.Inning > 0) {
      AddPlay(0, 0, "X", "[DEF]" + ShortName(a, team) + " to " + Abbr(Teams.PosCode[a][team]));
      AddPlay(0, 0, "X", "[DEF]" + ShortName(b, team) + " to " + Abbr(Teams.PosCode[b][team]));
    }
    // The pitcher's position went to another player: he is the team's pitcher now; the former
    // pitcher stands in the other slot.
    if (staffSlot != 0) NewPitcherFromTheField(staffSlot, formerPitcherSlot, team);
  }
}

// The question borrows a patch of the screen: the area is saved, the box drawn over it, and the
// same rectangle put back at the end. The two sets of corners must stay equal.
void DefDialogAsk(int32_t& exitKey, int32_t& count, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                  FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                  FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values) {
  // A console of 30 rows moves the box and its field down two rows; one of 25 leaves them where
  // the table puts them.
  const int32_t shift = Geo.ConsoleRows > 28 ? 2 : 0;
  const int32_t t = Geo.OriginRow + shift, l = Geo.OriginCol;
  std::string saved;
  GetScreen(saved, t + 20, l + 17, t + 24, l + 66);
  DispWindow(t + 20, l + 17, t + 24, l + 66, Colors.AttrWindow, "", "ESC:Continue  F3:Cancel", 0, 0, 2);
  FormField form;
  count = LoadFormTable(DefPositionAskForm, form);
  SpreadForm(form, lengths, inputRows, inputCols, types, labels, labelRows, labelCols, values);
  // The form runs on the caller's arrays, not on the local copy, so the shift is applied to them
  // once they are filled.
  for (int32_t i = 1; i <= count; ++i) {
    inputRows[i] += shift;
    labelRows[i] += shift;
  }
  // Leaving the form without typing therefore counts as a no.
  values[1] = "N";
  const int32_t window = Colors.AttrWindow;
  // The window colour is shared by the other screens. It is replaced only while the form runs, and
  // the loop must end by break so that the line restoring it is reached.
  Colors.AttrWindow = Colors.AttrDim;
  for (;;) {
    int32_t start = 1;
    ScreenForm(exitKey, KeyF3, 0, KeyEsc, count, start, lengths, inputRows, inputCols, types, labels, labelRows,
               labelCols, values);
    const std::string answer = TrimRight(values[1]);
    // F3 ends the question whatever the field holds, so a caller should look at exitKey before the
    // answer. With other keys, anything but Y or N, a blank included, brings the form back.
    if (exitKey == KeyF3 || answer == "Y" || answer == "N") {
      values[1] = answer;
      break;
    }
  }
  Colors.AttrWindow = window;
  PutScreen(saved, t + 20, l + 17, t + 24, l + 66);
}
