#pragma once
// Program start-up: the window set, created once in a fixed order.
#include "framework/WindowAccess.h"

// Creates the 83 windows in order; none is shown.
void CreateWindows();
// The class names of the windows in creation order.
const char* const* WindowClassOrder(int* count);
// Loads Qt's own Italian texts (file dialogs, print dialogs, the preview's tools, the editing
// menu of every field) into the running application. False when they are not installed.
bool InstallQtTranslations();
// Full start-up of the program: locale, windows, login shown. Returns the exit code of the event loop.
int RunProgram(int argc, char** argv);
