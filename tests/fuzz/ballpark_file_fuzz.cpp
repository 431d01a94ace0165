// The ballpark file: the start-up check, the park list the pickers show and the keyed look-up
// of one park line.
#include "fuzz/fuzz_support.h"

#include <vector>

#include "game/ballparks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FreshRun();
  fuzzsupport::WriteFile(fuzzsupport::ScratchHome() / "STADIUM.TXT", data, size);
  (void)StadiumFileProblem();
  std::vector<std::string> list;
  int32_t count = 0;
  LoadStadiums(list, count);
  for (const char* key : {"FIELDPIC1.JPG", "", "X"}) (void)FindTextLine("STADIUM.TXT", key, 1, 14);
  return 0;
}
