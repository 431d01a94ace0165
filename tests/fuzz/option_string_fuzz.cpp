// Option strings: the input's first line is the command line, or (when the input begins with
// "@") the first line of a command file named by a lone "/CMD:" word; the options are split,
// applied and checked as the start-up does it.
#include "fuzz/fuzz_support.h"

#include "shell/option_strings.h"
#include "shell/program_entry.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshRun();
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    SetDefaults();
    if (!text.empty() && text[0] == '@') {
      fuzzsupport::WriteFile(fuzzsupport::ScratchHome() / "FUZZ.CMD", data + 1, size - 1);
      ApplyCommandLine("/CMD:FUZZ.CMD");
    } else {
      ApplyCommandLine(text.substr(0, text.find('\n')));
    }
  } catch (const plat::EndOfInput&) {
  } catch (const ShellJump&) {
    // An unattended run that names options it cannot use ends: that is its answer.
  }
  return 0;
}
