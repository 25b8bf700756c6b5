#pragma once

// The loads of the lists from the data files, and what goes with them.
#include "lists/changelistorder.h"
#include "lists/opencourse.h"
#include "lists/openscorewell.h"
#include "lists/purgedeadrecords.h"
#include "lists/roundlistfields.h"
