#pragma once
// The four list windows of the appointment book share the file (the year last opened in the
// appointment window), the line and the pick into the appointment card; each has its own rule.
#include "framework/ListWindow.h"

// The trimmed lblFile of the appointment window: the year file last opened.
QString OpenYearFile();

// The member tables, also used without the windows (benchmark).
TListDef DaConfermareDef();
TListDef ConfermatiDef();
TListDef NonConfermatiDef();
TListDef TrovaScadenzarioDef();
