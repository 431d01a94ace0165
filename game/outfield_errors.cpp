// Outfield errors (see outfield_errors.h): the outfielder's misplay of a clean hit, charged to
// him, with one extra base for everybody on base and the error added to the play's notation.
// Single precision; the line's variant is drawn only while the play is told.
#include "game/outfield_errors.h"

#include <string>

#include "common/display.h"
#include "common/game_state.h"
#include "common/random.h"
#include "common/tallies.h"
#include "common/team_tables.h"
#include "common/truth.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/ratings.h"
#include "game/runners.h"

void OutfieldErrorPastBound(int32_t pos, float d) {
  const int32_t id = Sit.id;
  const int32_t fielder = FielderAt(pos);
  const float rating = FieldRating(fielder);
  if (d < rating + 0.5f * (1.0f - rating)) return;

  Sit.OutfieldErrorOnPlay = TrueVal;
  const int32_t ref = Teams.RefPtr[fielder][id];
  ++Sit.HalfInnErrors;
  ++Sit.AdvanceErrors;
  ++Tally.PosPlayed[ref][id][pos];
  ++Tally.BatErr[ref][id];
  ++Dbg.TallyE[pos];
  ++Tally.Errors[id];

  if (Disp.DelayLevel > 0) {
    MsgLine("30", "0", "0", RND() < 0.5f ? "03" : "04", fielder, id, 0, 0);
    // The batter-runner counts among the occupied bases.
    MsgLine("31", "0", "0", RunnersOn() >= 2 ? "05" : "04", 0, Sit.it, 0, 0);
  }

  // The extra base is the error's: no RBI and unearned runs, whatever the caller was doing.
  const int32_t before = Sit.ErrorOnPlay;
  Sit.ErrorOnPlay = TrueVal;
  const int32_t one = 1;
  Advance(one, one, one);
  Sit.ErrorOnPlay = before;

  Sit.PlayCode += "/E-" + std::to_string(pos);
}
