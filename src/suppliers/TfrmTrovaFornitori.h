#pragma once
// The supplier lookup: ten filters over "Fornitori.qrv", one sorted line per supplier, and the pick
// that writes the chosen supplier into the supplier card ("fornitori") or the supplier fields of
// the price-list card ("servizi").
#include "framework/ListWindow.h"

// The lookup's member table, also used without the window.
TListDef FornitoriLookupDef();
// Writes a supplier record into the start-up window the tag names; any other tag writes nothing.
void PickFornitore(const varnholt::Record& record, qint64 position, const QString& tag);
// The whole record into the supplier card frmFornitori, as its own record load does.
void LoadSupplierCard(const varnholt::Record& record, qint64 position);

class TfrmTrovaFornitori : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget* owner = nullptr);
};

extern TfrmTrovaFornitori* frmTrovaFornitori;
