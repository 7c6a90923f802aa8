#include "documents/esocial/vkesS1298.h"
