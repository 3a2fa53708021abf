#pragma once
// The drug lookup: ten filters over "Farmaci.qrv", one sorted line per drug, and the pick that loads
// the drug card ("farmaci") or writes the drug's name into a prescription row ("presc01".."presc07").
#include "framework/ListWindow.h"

// The lookup's member table, also used without the window.
TListDef FarmaciLookupDef();
// The result line of a drug record (also the line of the list of drugs to reorder), as the
// columns the lists write.
TLineBuilder FarmacoColumns(const varnholt::Record& record);
// Writes a drug record into the start-up window that tag names; any other tag writes nothing.
void PickFarmaco(const varnholt::Record& record, qint64 position, const QString& tag);

class TfrmTrovaFarmaci : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFarmaci(QWidget* owner = nullptr);
};

extern TfrmTrovaFarmaci* frmTrovaFarmaci;
