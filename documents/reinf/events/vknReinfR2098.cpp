#include "documents/reinf/events/vknReinfR2098.h"

// The event is the shared frame alone: ideEvento and ideContri.
