#pragma once
// TSchedaArticolo: one price-list card in "Magazzino.qrv" (3,136 bytes, 21 short-string fields).
// The article code lives in the field "Supplementi".
#include <QString>

#include "storage/RecordLayout.h"

class TLineBuilder;

const varnholt::RecordLayout& SchedaArticoloLayout();

// ProgramFolder() + "Magazzino.qrv"
QString MagazzinoFile();

// The result line of the price-list lookup and of the items to reorder: description padded to 35,
// "  Tipo: ", type padded to 25, "  Importo: € ", price padded to 10, "  Giacenza: ", stock padded
// to 12, "  Note: " and the notes (the notes start at character 124).
QString ArticoloLine(const varnholt::Record& record);
// Its columns, as the lists write them.
TLineBuilder ArticoloColumns(const varnholt::Record& record);

// An item is to reorder when its stock is at or below its threshold. A stock or threshold that is
// not a number raises std::invalid_argument (the list skips the record).
bool DaRiordinare(const varnholt::Record& record);
