// One input field edited in place, reading fields back by type code, and a form run through
// its fields by keys and clicks.
#include <vector>

#include "common/team_tables.h"
#include "common/truth.h"
#include "toolkit/forms.h"
#include "toolkit/windows.h"
#include "toolkit_support.h"

namespace {

using FormsTest = ToolkitTest;

constexpr int Click = 1000;  // stands for a click on cell (3, 3) in a key list

// Queues the whole script before the code under test runs, which then reads it in order. Click has
// to stay different from the key codes used in the lists, because a code equal to it would be sent
// as a click.
void Push(const std::vector<int>& keys) {
  for (int k : keys) {
    if (k == Click) plat::headless::PushClick(3, 3);
    else plat::headless::PushKey(k);
  }
}

TEST_F(FormsTest, InputFieldEditsAndEndsByItsKeys) {
  struct Case {
    const char* name;
    bool form;
    // The first character is the kind: N refuses letters when the field is ended. The second is
    // the rule: R demands filling, and outside a form E lets ESC cancel, ? lets ESC accept and a
    // blank leaves ESC without effect.
    const char* type;
    int length;
    const char* initial;
    std::vector<int> keys;
    // The value comes back padded with blanks to the field's length, so "abc" in five cells gives
    // "ABC  ". A cancelled field gives the single ESC character instead.
    std::string text;
    // The key that ended the field. A letter that fills the last cell of a form field is reported
    // upper-cased, and a click is reported as -99.
    int lastKey;
    int beeps;
  };
  // Two cases traced. Insert: Right puts the cursor on B of ABCDE, x goes in before it, and AXBCDE
  // is cut to five cells, AXBCD. Backspace: two Rights reach C, which is blanked while the cursor
  // steps back to B, so z overwrites B and leaves AZ. A number's content is judged at Enter, not
  // while typing: the letter "a" is taken first, and the beep comes with the refused Enter.
  const Case cases[] = {
      {"typed letters are upper-cased", false, "X ", 5, "", {'a', 'b', 'c', 13}, "ABC  ", 13, 0},
      {"overwrite replaces the first letter", false, "X ", 5, "HELLO", {'j', 13}, "JELLO", 13, 0},
      {"Del at the first position pulls the rest left", false, "X ", 5, "ABC", {KeyDel, 13}, "BC   ", 13, 0},
      {"insert at position 2 of a full field loses the last letter", false, "X ", 5, "ABCDE",
       {KeyRight, KeyIns, 'x', 13}, "AXBCD", 13, 0},
      {"Backspace blanks the cell under the cursor", false, "X ", 5, "ABC",
       {KeyRight, KeyRight, KeyBackspace, 'z', 13}, "AZ   ", 13, 0},
      {"a required number may not hold a blank", false, "NR", 2, "1", {13, KeyRight, '2', 13}, "12", 13, 1},
      {"an optional number may hold a blank", false, "N ", 2, "1", {13}, "1 ", 13, 0},
      {"a letter in a number field is refused", false, "N ", 2, "", {'a', 13, KeyBackspace, KeyLeft, '4', 13}, "4 ", 13, 1},
      {"ESC cancels an E field", false, "XE", 3, "ab", {27}, "\x1b", 27, 0},
      {"ESC accepts a ? field", false, "X?", 2, "ok", {27}, "ok", 27, 0},
      {"ESC is ignored by a plain field", false, "X ", 2, "", {27, 'q', 13}, "Q ", 13, 0},
      {"a key without a meaning beeps", false, "X ", 2, "", {KeyF2, 'q', 13}, "Q ", 13, 1},
      {"typing the last cell of a form field moves on", true, "X ", 1, "", {'y'}, "Y", 'Y', 0},
      {"F3 cancels a form field unchecked", true, "XR", 4, "", {KeyF3}, "\x1b", KeyF3, 0},
      {"a blank required field holds Tab until filled", true, "XR", 3, "", {9, 'a', KeyShiftTab}, "A  ", KeyShiftTab, 1},
      {"Left at the first position leaves a form field", true, "X ", 3, "abc", {KeyLeft}, "abc", KeyLeft, 0},
      {"Down and Up leave a form field", true, "X ", 3, "", {KeyDown}, "   ", KeyDown, 0},
      {"a click leaves a form field", true, "X ", 3, "", {Click}, "   ", -99, 0},
      {"ESC as the ending key accepts", true, "X ", 3, "", {'a', 27}, "A  ", 27, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new console for each case keeps the beeps and cells of the case before out of the checks
    // below. The keys are queued after it.
    plat::StartHeadless(25, 80);
    Push(c.keys);
    // The mouse position starts at -1 so that the 0 expected after a key proves InputField wrote
    // it.
    int32_t lastKey = 0, mouseCol = -1, mouseRow = -1;
    // ESC is passed as an ending key in every case, yet outside a form it is the type's second
    // character that decides what ESC does.
    std::string text = InputField(Flag(c.form), KeyF3, 0, KeyEsc, lastKey, 0, 7, 10, 20, c.length, c.type, 0,
                                  999999, c.initial, mouseCol, mouseRow);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(lastKey, c.lastKey);
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_FALSE(con::CursorVisible());
    if (c.lastKey == -99) {
      EXPECT_EQ(mouseRow, 3);
      EXPECT_EQ(mouseCol, 3);
    } else {
      EXPECT_EQ(mouseRow, 0);
    }
    // The ESC character of a cancelled field is a signal and never stood on the screen, so there
    // is nothing to compare.
    if (text != "\x1b") {
      EXPECT_EQ(Cells(10, 20, c.length), text);  // the value is what the cells hold
    }
  }
}

TEST_F(FormsTest, InputFieldKeepsNumbersInRange) {
  plat::headless::PushText("70");
  plat::headless::PushKey(13);            // 70 is above 50: refused
  plat::headless::PushKey(KeyBackspace);  // the cursor stood on the last cell
  plat::headless::PushKey(13);
  int32_t lastKey = 0, mouseCol = 0, mouseRow = 0;
  // The limits are 1 and 50. Backspace turns "70" into "7 ", whose trailing blank passes because
  // the type is "N "; an "NR" field would refuse it.
  EXPECT_EQ(InputField(FalseVal, 0, 0, 0, lastKey, 0, 7, 5, 5, 2, "N ", 1, 50, "", mouseCol, mouseRow), "7 ");
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(FormsTest, InputFieldWorksOnTheConsolePathOfALargerConsole) {
  // Row 30 and columns 95 to 99 exist only on a console larger than 25 by 80.
  UseConsole(35, 102);
  plat::headless::PushText("ab");
  plat::headless::PushKey(KeyLeft);
  plat::headless::PushKey(KeyIns);
  plat::headless::PushText("c\r");
  int32_t lastKey = 0, mouseCol = 0, mouseRow = 0;
  // After "ab" the cursor is on the third cell. Left moves it onto B, and in insert mode c goes in
  // before B, giving ACB.
  EXPECT_EQ(InputField(FalseVal, 0, 0, 0, lastKey, 0, 7, 30, 95, 5, "X ", 0, 0, "", mouseCol, mouseRow), "ACB  ");
  EXPECT_EQ(Cells(30, 95, 5), "ACB  ");
  // Foreground 0 on background 7 is 0 + 7 * 16 = 112. Column 99 is the last of the five cells from
  // 95, so the colour covers the blank end of the field too.
  EXPECT_EQ(At(30, 99), 112);
}

TEST_F(FormsTest, ReadFieldChecksByTypeCode) {
  struct {
    const char* shown;
    const char* type;
    const char* valid;
  } const cases[] = {
      {"   ", "XR", "N"}, {"   ", "X ", "Y"}, {"1 2", "NR", "N"}, {"1 2", "N ", "Y"}, {"1 2", "NE", "Y"},
      {"123", "NR", "Y"}, {"1.5", "N ", "N"}, {"AB ", "XR", "Y"}, {"   ", "NR", "N"}, {"AB?", "  ", "Y"},
  };
  for (const auto& c : cases) {
    // ReadField takes its text from the screen, so the sample is printed there first. All samples
    // are three characters long to match the length passed.
    QPrint(4, 4, c.shown, 112);
    std::string text, valid;
    ReadField(4, 4, 3, text, c.type, valid);
    EXPECT_EQ(text, c.shown);
    EXPECT_EQ(valid, c.valid) << '"' << c.shown << "\" " << c.type;
  }
  // An empty string counts as numeric. With the third argument true a decimal point passes, but a
  // blank inside the number still fails while the second is false.
  EXPECT_EQ(IsNumeric("", FalseVal, FalseVal), TrueVal);
  EXPECT_EQ(IsNumeric("1.5", FalseVal, TrueVal), TrueVal);
  EXPECT_EQ(IsNumeric("1 5", FalseVal, TrueVal), FalseVal);
}

// A small form: two fields, a label, a disabled field and a one-letter question.
constexpr std::string_view SampleForm[] = {
    "5", "5", "Name:",      "5", "12", "08", "XR",  //
    "6", "5", "Age:",       "6", "12", "02", "N ",  //
    "7", "5", "Notes",      "0", "0",  "00", "  ",  //
    "8", "5", "Team:",      "8", "12", "04", "X ",  //
    "9", "5", "Yes? [y/N]", "9", "20", "01", "X ",
};

// Loads SampleForm, where seven strings make one field: label row, label column, label, input row,
// input column, length and type. The form's arrays count from 1, so the label without input is
// field 3 and the question is field 5.
class FormRunTest : public FormsTest {
 protected:
  FormField form;
  int32_t count = 0;
  void SetUp() override {
    FormsTest::SetUp();
    count = LoadFormTable(SampleForm, form);
    // A negative length marks a field as disabled: it is still drawn, but the cursor passes over
    // it.
    form.FldLen[4] = -form.FldLen[4];  // the team cannot be changed here
    form.FldValue[1] = "SMITH";
    form.FldValue[2] = "30";
    form.FldValue[4] = "NYY";
    form.FldValue[5] = "N";
  }
  // Returns the key that ended the form; the edited values stay in form.FldValue for the test to
  // check.
  int32_t Run(int32_t start = 1) {
    int32_t exitKey = 0;
    ScreenForm(exitKey, KeyF3, 0, KeyEsc, count, start, form.FldLen, form.FldRow, form.FldCol, form.FldType,
               form.FldLabel, form.FldLblRow, form.FldLblCol, form.FldValue);
    return exitKey;
  }
};

TEST_F(FormRunTest, TableFillsTheFormShiftedByTheOrigin) {
  EXPECT_EQ(count, 5);
  EXPECT_EQ(form.FldRow[3], 0);
  EXPECT_EQ(form.FldType[2], "N ");
  // The origin moves by half the extra size: (35 - 25) / 2 = 5 rows and (102 - 80) / 2 = 11
  // columns. Label row 5 becomes 10 and input column 12 becomes 23.
  SetGeometry(35, 102);
  FormField wide;
  LoadFormTable(SampleForm, wide);
  EXPECT_EQ(wide.FldLblRow[1], 10);
  EXPECT_EQ(wide.FldCol[1], 23);
  EXPECT_EQ(wide.FldRow[3], 0);  // no input stays no input
}

TEST_F(FormRunTest, KeysMoveThroughTheFieldsAndWrapAround) {
  // Tab goes to the age, where 4 turns "30" into "40", and Down goes to the question. The y fills
  // its single cell, so the form moves on by itself and wraps to field 1. There j overwrites the
  // S, and ESC accepts the form.
  Push({9, '4', KeyDown, 'y', KeyUp, KeyShiftTab, 'j', 27});
  EXPECT_EQ(Run(), KeyEsc);
  EXPECT_EQ(form.FldValue[1], "JMITH   ");  // Up and Shift-Tab from the first field stay there
  EXPECT_EQ(form.FldValue[2], "40");
  EXPECT_EQ(form.FldValue[4], "NYY");       // the disabled field was skipped
  EXPECT_EQ(form.FldValue[5], "Y");         // and Down from the age went past the label to it
  EXPECT_EQ(At(8, 5), Colors.AttrDim);
  EXPECT_EQ(At(8, 12), Colors.AttrDim);
  EXPECT_EQ(Cells(8, 12, 4), "NYY ");
  EXPECT_EQ(At(5, 5), Colors.AttrWindow);
  EXPECT_EQ(Cells(7, 5, 5), "Notes");
  EXPECT_EQ(con::Color(), ColorAttr(Colors.WindowFg, Colors.WindowBg));
  EXPECT_FALSE(con::CursorVisible());
}

TEST_F(FormRunTest, ClicksChooseFieldsAndLabelLettersSetValues) {
  plat::headless::PushClick(9, 11);  // the "y" in "Yes? [y/N]"
  plat::headless::PushClick(6, 13);  // the age's input area
  plat::headless::PushKey(KeyF3);
  EXPECT_EQ(Run(), KeyF3);
  EXPECT_EQ(form.FldValue[5], "Y");
  // F3 puts the ESC character into the field being edited, so a caller must not use that value
  // after a cancel.
  EXPECT_EQ(form.FldValue[2], "\x1b");  // the field being edited when F3 came
  // Field 1 was entered first, so its value came back padded to its length of 8.
  EXPECT_EQ(form.FldValue[1], "SMITH   ");
}

TEST_F(FormRunTest, WindowButtonsAcceptOrCancel) {
  DispWindow(3, 3, 12, 40, 31, "", "", 0, 0, 2);  // accept at (3, 5), close at (3, 7)
  plat::headless::PushClick(3, 5);
  // The accept button is reported as the third ending key and the close button as the first, just
  // as if ESC or F3 had been pressed.
  EXPECT_EQ(Run(), KeyEsc);
  plat::headless::PushClick(3, 7);
  EXPECT_EQ(Run(2), KeyF3);
}

TEST_F(FormRunTest, ClickModesTakeTheCharacterOrEndTheForm) {
  QPrint(15, 30, "7+", 31);
  FormClickMode = 1;
  plat::headless::PushClick(15, 30);  // "7" becomes the age, the form moves on
  plat::headless::PushKey(27);
  EXPECT_EQ(Run(2), KeyEsc);
  // The clicked character is stored alone, not padded to the field's two cells as a typed value
  // would be.
  EXPECT_EQ(form.FldValue[2], "7");
  FormClickMode = 2;
  plat::headless::PushClick(8, 41);  // the second ending key's area
  // Run passes 0 as the second ending key, so ScreenForm is called directly here to give it KeyF4.
  int32_t exitKey = 0, start = 1;
  ScreenForm(exitKey, KeyF3, KeyF4, KeyEsc, count, start, form.FldLen, form.FldRow, form.FldCol, form.FldType,
             form.FldLabel, form.FldLblRow, form.FldLblCol, form.FldValue);
  EXPECT_EQ(exitKey, KeyF4);
  FormClickMode = 0;
  plat::headless::PushClick(15, 31);  // a "+" ends it the same way in any mode
  ScreenForm(exitKey, KeyF3, KeyF4, KeyEsc, count, start, form.FldLen, form.FldRow, form.FldCol, form.FldType,
             form.FldLabel, form.FldLblRow, form.FldLblCol, form.FldValue);
  EXPECT_EQ(exitKey, KeyF4);
}

TEST_F(FormsTest, PreferencesFormNamesWhoManagesEachSide) {
  constexpr std::string_view prefs[] = {
      "3", "5", "Automatic lineups?", "3", "30", "01", "X ",  //
      "4", "5", "Visitor by computer", "4", "30", "01", "X ",  //
      "5", "5", "Home by computer", "5", "30", "01", "X ",
  };
  FormField form;
  int32_t count = LoadFormTable(prefs, form);
  form.FldValue[2] = "Y";
  form.FldValue[3] = "N";
  Teams.TeamName[1] = "27 Yankees  ";
  Teams.TeamName[2] = "27 Pirates  ";
  // ESC ends the form at once, so the texts checked below come from the values the form started
  // with, not from an edit.
  plat::headless::PushKey(27);
  int32_t exitKey = 0, start = 1;
  ScreenForm(exitKey, KeyF3, 0, KeyEsc, count, start, form.FldLen, form.FldRow, form.FldCol, form.FldType,
             form.FldLabel, form.FldLblRow, form.FldLblCol, form.FldValue);
  // Y names the computer and N the player. The text starts four columns after the input cell, and
  // the name's two trailing blanks are kept: 21 + 13 = 34 characters.
  EXPECT_EQ(Cells(4, 34, 34), "Computer will manage '27 Yankees  ");
  EXPECT_EQ(Cells(5, 34, 32), "Player will manage '27 Pirates  ");
  EXPECT_EQ(At(4, 34), Colors.AttrDim);
}

}  // namespace
