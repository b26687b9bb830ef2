#include "photo_dates.h"
