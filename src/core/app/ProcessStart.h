#pragma once

// What the program sets for its whole process before anything else runs. A write past the
// limit the user put on the size of files (`ulimit -f`) then fails with EFBIG, which the save
// path names, instead of ending the program with its unsaved work; the same holds for the sound
// client's buffer at start-up.
void PrepareProcess();
