// The program: the command line joined into one option string and handed to the entry, which
// runs until the program ends. A headless run whose input runs out ends with a message and a
// non-zero status; an unexpected error restores the terminal and names itself.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/input.h"
#include "platform/platform.h"
#include "shell/program_entry.h"

int main(int argc, char** argv) {
  std::string options;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) options += ' ';
    options += argv[i];
  }
  return plat::RunProgramMain([&] {
    try {
      return WINMAIN(options);
    } catch (const plat::EndOfInput&) {
      throw;  // the platform ends the run with its own message
    } catch (const std::exception& e) {
      plat::Shutdown();
      std::fprintf(stderr, "corvantis: %s\n", e.what());
      return 2;
    }
  });
}
