#pragma once
// The prescription search: ten filters over the year file of the prescription window, one line
// per prescription, and the pick that loads the chosen prescription into that window.
#include "framework/ListWindow.h"

// The search's member table (file, filters, line, texts, pick), also used without the window.
TListDef PrescrizioniSearchDef();
// The result line of a prescription record.
QString PrescrizioneLine(const varnholt::Record& record);
// With the tag "prescrizioni", loads the record into the prescription window that owner is or lies
// in (else the start-up instance) as its navigation does (every field, position label set); any
// other tag writes nothing.
void PickPrescrizione(const varnholt::Record& record, qint64 position, const QString& tag, QWidget* owner = nullptr);

class TfrmTrovaPrescrizioni : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaPrescrizioni(QWidget* owner = nullptr);
};

extern TfrmTrovaPrescrizioni* frmTrovaPrescrizioni;
