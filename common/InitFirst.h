#pragma once

// Marks a program-wide constant defined out of line in its header's source file: it is
// initialised before every static object of default priority in any file, so that tables that
// other files build at start-up from these constants never read one still empty. Defined out of
// line, each constant is initialised once for the program instead of once in each file that
// includes its header.
#define TAVIX_INIT_FIRST __attribute__((init_priority(200)))
