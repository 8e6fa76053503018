#include "growth/GetText.h"
