#include "organizer.h"
