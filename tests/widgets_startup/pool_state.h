// The state the start-up leaves in every widget pool and list global, checked from inside a
// launcher-like program's entry point, which runs after the pools are built.
#pragma once

// Prints each difference to standard output; returns how many there were.
int Check_Pool_State();
