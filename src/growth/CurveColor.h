// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "data/ResultRow.h"
#include "engine/core/Color.h"

// The colour of a child's growth curve and value marker, as of the child's picture: the girl
// colour for a stored sex other than "M", the boy colour for "M" and when no child or no sex
// is known.
Color CurveColor(const ResultRow* child);
