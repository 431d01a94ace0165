// Shared helpers of the toolkit tests: a fixture that also drops the toolkit's screen state,
// and readers of single console cells.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/display.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "toolkit/forms.h"
#include "toolkit/screen.h"
#include "toolkit/toolkit_state.h"

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToolkitState();
  }
  // Switches the console to another size (the picture window stays as Geo says).
  static void UseConsole(int rows, int cols) {
    SetGeometry(rows, cols);
    plat::StartHeadless(rows, cols);
  }
  static int Ch(int row, int col) { return con::GetCell(row, col).ch; }
  static int At(int row, int col) { return con::GetCell(row, col).attr; }
  // The characters of a row from col, count cells.
  static std::string Cells(int row, int col, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s.push_back(static_cast<char>(Ch(row, col + i)));
    return s;
  }
  static int Beeps() {
    int n = 0;
    for (const std::string& line : plat::headless::Log())
      if (line == "beep") ++n;
    return n;
  }
};
