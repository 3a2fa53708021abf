#pragma once
// The four grids of the appointment book and their spreadsheet exports: imminent today, one day,
// one month (sorted by the eight-digit key of date and time) and the whole open year (file order).
#include "framework/ExportWindow.h"

#include <QDate>

// The member tables, also used without the windows (benchmark, tests).
TExportDef ImminentiDef(const QDate& today);
TExportDef GiornaliereDef(const QDate& day);
TExportDef MensiliDef(const QDate& dayOfMonth);
TExportDef ScadenzarioExportDef();

// The date picked in the appointment window's calendar (today when there is no such window).
QDate CalendarDate();
