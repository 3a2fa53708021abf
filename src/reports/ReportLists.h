#pragma once
// The lists of the medical-report register: the search, the emergency list and the export, as
// tables of the shared list and export windows. All three read the year file the report window
// names in lblFile (trimmed) and never write it.
#include <QString>

#include "framework/ExportWindow.h"
#include "framework/ListWindow.h"

// The year file of the report window: its trimmed lblFile.
QString RefertiYearFile();

// "Ref. n. <NumFatt/15>  Data: <Data/10>  Tipo: <Tipologia/30>  Paz. <Paziente/30>  C.F. <CodFisc/16>  € <Importo>"
QString RefertoLine(const varnholt::Record& r);

// The search (tag "referti" picks into the report window).
TListDef TrovaRefertiDef();
// The reports whose trimmed Emergenza is "Sì", in file order; a pick always loads the report.
TListDef RefertiEmergenzeDef();
// The 19 columns of "Referti.xls", sheet "Riepilogo Referti".
TExportDef ExpRefertiDef();
