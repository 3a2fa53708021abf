#pragma once
// The analysis lookup: ten filters over "Analisi.qrv", one sorted line per examination, and the pick
// that loads the analysis card ("analisi") or writes the examination's name into a prescription row
// ("presc01".."presc07").
#include "framework/ListWindow.h"

// The lookup's member table, also used without the window.
TListDef AnalisiLookupDef();
// The result line of an analysis record (also the line of the list of covered analyses), as the
// columns the lists write.
TLineBuilder AnalisiColumns(const varnholt::Record& record);
// Writes an analysis record into the start-up window that tag names; any other tag writes nothing.
void PickAnalisi(const varnholt::Record& record, qint64 position, const QString& tag);

class TfrmTrovaAnalisi : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaAnalisi(QWidget* owner = nullptr);
};

extern TfrmTrovaAnalisi* frmTrovaAnalisi;
