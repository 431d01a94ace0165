// Program entry: hands the command line to the start-up sequence.
#include <cstdio>
#include <string>

#include "platform/platform.h"

int main(int argc, char** argv) {
  std::string options;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) options += ' ';
    options += argv[i];
  }
  (void)options;
  std::puts("corvantis: start-up not built yet");
  return 0;
}
