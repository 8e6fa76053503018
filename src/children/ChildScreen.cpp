#include "children/ChildScreen.h"
