// The one global instance of the play-by-play message catalogue.
#include "common/messages.h"

MessageCatalogue Catalogue;
