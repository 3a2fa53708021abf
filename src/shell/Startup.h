#pragma once
// Program start-up: the window set, created once in a fixed order.
#include "framework/WindowAccess.h"

class TForm;

// One start-up window: its class, its objectName, the factory that creates the start-up instance
// (and stores it in its global), the reading of that global, and the maker of further windows of
// its class (NewWindowLike).
struct StartupWindowEntry {
    const char* className;   // "TfrmPazienti"
    const char* objectName;  // "frmPazienti"
    TForm* (*create)();
    TForm* (*global)();
    varnholt::TWindowMaker makeLike;
};
// The window table: the 83 start-up windows in creation order.
const StartupWindowEntry* StartupWindowTable(int* count);
// Creates the windows of the table in its order, once (a second call does nothing); none is shown.
void CreateWindows();
// Loads Qt's own Italian texts (file dialogs, print dialogs, the preview's tools, the editing
// menu of every field) into the running application. False when they are not installed.
bool InstallQtTranslations();
// Creates the windows and shows the login window.
void ShowLoginWindow();
// Full start-up of the program: locale, windows, login shown. Returns the exit code of the event loop.
int RunProgram(int argc, char** argv);
