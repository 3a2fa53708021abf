#pragma once
// Program start-up: the window set, created once in a fixed order.
#include "framework/WindowAccess.h"

// Creates the 83 windows in order; none is shown.
void CreateWindows();
// The class names of the windows in creation order.
const char* const* WindowClassOrder(int* count);
// Full start-up of the program: locale, windows, login shown. Returns the exit code of the event loop.
int RunProgram(int argc, char** argv);
