// The one reset of the toolkit's own state (see toolkit_state.h).
#include "toolkit/toolkit_state.h"

#include "toolkit/forms.h"
#include "toolkit/pickers.h"
#include "toolkit/picture.h"
#include "toolkit/screen.h"
#include "toolkit/viewer.h"

void ResetToolkitState() {
  ResetScreenBuffers();
  Form = FormField{};
  FormClickMode = 0;
  ResetPictureHoles();
  ResetPickers();
  Browse = FileBrowse{};
  LineScoreTextHook = nullptr;
}
