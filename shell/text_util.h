// Small text helpers of the shell: 1-based column slices, the "cut before the first dot" rule
// of file names and blank padding (case and trimming are common/text.h).
#pragma once
#include <string>

#include "common/text.h"

namespace shelltext {

// Characters from 1-based column col on, at most len of them (len < 0: to the end); empty when
// the text ends before col.
std::string Mid(const std::string& s, int col, int len = -1);
// The text before its first "." (the whole text when there is none).
std::string CutAtDot(const std::string& s);
// Cut or blank-padded to exactly n characters.
std::string PadTo(const std::string& s, size_t n);

// The leading number of the text (blanks before it skipped, a sign and a decimal part allowed),
// 0 when it starts with no number. Very long digit runs saturate instead of overflowing.
double LeadingNumber(const std::string& text);

}  // namespace shelltext
