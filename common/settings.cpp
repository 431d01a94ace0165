// Global instances of the settings, the run position, the entry's flow state, the glyphs and
// the anthem commands, and their one reset.
#include "common/settings.h"

Settings Cfg;
SchedulePos Sched;
RunFlow Flow;
Glyphs Glyph;
AnthemCommands Anthem;

void ResetSettings() {
  Cfg = Settings{};
  Sched = SchedulePos{};
  Flow = RunFlow{};
  Glyph = Glyphs{};
  Anthem = AnthemCommands{};
}
