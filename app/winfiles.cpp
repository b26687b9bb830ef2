#include "winfiles.h"
