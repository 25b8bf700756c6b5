#pragma once

// Everything the main window, the command-line program and the other
// windows call on the round lists, statistics and record lifecycle.
#include "lists/coursetabs.h"
#include "lists/displayselection.h"
#include "lists/loadlists.h"
#include "lists/programstate.h"
#include "lists/roundadd.h"
#include "lists/roundlifecycle.h"
#include "lists/roundlist.h"
#include "lists/totals.h"
