// The application's help: its file, the cost of showing it, the process that lays it out and
// the viewer that shows it.
#pragma once

#include "help_cost.h"
#include "help_file.h"
#include "help_layout.h"
#include "help_viewer.h"
