#pragma once
// The patient lookup: ten filters over "Pazienti.qrv", one line per patient, and the pick that
// writes the chosen patient into the window named by the caller's tag.
#include "framework/ListWindow.h"

// The lookup's member table (file, filters, line, texts, pick), also used without the window.
TListDef PazientiLookupDef();
// The result line of a patient record, as the columns a list writes.
TLineBuilder PazienteColumns(const varnholt::Record& record);
// Writes a patient record into the start-up window that tag names ("pazienti", "scadenzario",
// "referti", "prescrizioni", "preventivi", "fatture"); any other tag writes nothing.
void PickPaziente(const varnholt::Record& record, qint64 position, const QString& tag);

class TfrmTrovaPazienti : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaPazienti(QWidget* owner = nullptr);
};

extern TfrmTrovaPazienti* frmTrovaPazienti;
