#pragma once
// The estimate import: the user chooses a year, searches that year's estimates and double-clicks
// one; its content is copied into the invoice window, all but the invoice's number, date, "IVA
// esente" box and position. Nothing is saved or recalculated.
#include "framework/ListWindow.h"

// The import's member table: the search of the estimates over the year chosen on its year panel.
TListDef ImportaPreventiviDef();
// Copies an estimate into the invoice window (start-up instance "frmFatture") with the document
// load, keeping the invoice's txtNumFatt, txtData, chkSaldata and lblPosizione; only with the tag
// "fatture".
void ImportEstimate(const varnholt::Record& estimate, const QString& tag);

class TfrmImportaPreventivi : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget* owner = nullptr);
};

extern TfrmImportaPreventivi* frmImportaPreventivi;
