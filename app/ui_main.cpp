#include "ui_main.h"
