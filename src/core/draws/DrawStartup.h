#pragma once

class Clock;
class StartupSequence;
struct DrawData;

// The start-up phases of the draws: the built-in table, the lottery's time, and what is derived
// from the table (positions, gaps, interval, per-number lists).
void BindDrawStartup(StartupSequence& seq, DrawData& draws, const Clock& clock);
