#pragma once
// How a window reaches the other windows of the program without knowing their classes: the
// start-up windows are found by their names.
class QWidget;
class QString;

// Shows the main menu again (every working window does so when it closes); nothing when the
// start-up windows have not been created.
void ShowMainMenu();
