// Input fields and forms: one field edited in place, the table-driven form engine, reading a
// field back from the screen and checking it by its type code.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A form template: seven items per entry (label row, label column, label text, input row,
// input column, input length, type code), rows and columns relative to the form origin.
using FormTable = std::span<const std::string_view>;

constexpr int32_t FormFieldCap = 13;  // entries 1..13
template <class T>
using FormArray = std::array<T, FormFieldCap + 1>;

// A form in memory: eight parallel arrays, entries 1..n (0 unused). A negative length shows
// the entry dim and keeps the cursor out of it.
struct FormField {
  FormArray<int32_t> FldLblRow{};
  FormArray<int32_t> FldLblCol{};
  FormArray<std::string> FldLabel{};
  FormArray<int32_t> FldRow{};
  FormArray<int32_t> FldCol{};
  FormArray<int32_t> FldLen{};
  FormArray<std::string> FldType{};
  FormArray<std::string> FldValue{};

  bool operator==(const FormField&) const = default;
};
extern FormField Form;

// Set by a caller around its ScreenForm: 1 a click takes the character under the pointer as
// the field's input, 2 a click on the form's "+" area ends it with the second ending key.
extern int32_t FormClickMode;

// Fills the form's arrays from its template, shifting rows and columns above 0 by the screen
// origin; values are left empty. Returns the number of entries (cut at FormFieldCap).
int32_t LoadFormTable(FormTable table, FormField& form);
// Hands a loaded form to a caller's separate field arrays (the shape ScreenForm takes), with
// the values emptied.
void SpreadForm(const FormField& form, FormArray<int32_t>& lengths, FormArray<int32_t>& inputRows,
                FormArray<int32_t>& inputCols, FormArray<std::string>& types, FormArray<std::string>& labels,
                FormArray<int32_t>& labelRows, FormArray<int32_t>& labelCols, FormArray<std::string>& values);

std::string InputField(int32_t formMode, int32_t cancelKey, int32_t exitKey2, int32_t exitKey1,
                       int32_t& lastKey, int32_t fg, int32_t bg, int32_t row, int32_t col,
                       int32_t length, const std::string& type, int32_t min, int32_t max,
                       const std::string& initial, int32_t& mouseCol, int32_t& mouseRow);

void ScreenForm(int32_t& exitKey, int32_t cancelKey, int32_t altKey, int32_t doneKey, int32_t count,
                int32_t& startField, const FormArray<int32_t>& lengths,
                const FormArray<int32_t>& inputRows, const FormArray<int32_t>& inputCols,
                const FormArray<std::string>& types, const FormArray<std::string>& labels,
                const FormArray<int32_t>& labelRows, const FormArray<int32_t>& labelCols,
                FormArray<std::string>& values);

void ReadField(int32_t row, int32_t col, int32_t length, std::string& text, const std::string& type,
               std::string& valid);
int32_t IsNumeric(const std::string& text, int32_t allowBlank, int32_t allowPoint);
