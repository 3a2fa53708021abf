/*
 * Lets the user pick an estimate from a year's estimate file and copies it into the open invoice
 * window. ImportaPreventiviDef adapts the estimate search list: no fixed path, a year panel for
 * ".pre" files, sorted lines and a pick action. ImportEstimate loads the picked record's bytes
 * into the invoice window but keeps that invoice's number, date, "chkSaldata" box and position
 * label.
 */
#include "invoices/TfrmImportaPreventivi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "documents/DocumentLists.h"
#include "documents/DocumentWindow.h"

using namespace varnholt;

using namespace varnholt::documents;

TfrmImportaPreventivi* frmImportaPreventivi = nullptr;

// Does nothing unless the tag is "fatture", the frmFatture startup window is a TDocumentWindow and
// all four controls are found.
void ImportEstimate(const Record& estimate, const QString& tag)
{
    if (tag != QLatin1String("fatture"))
        return;
    auto* w = qobject_cast<TDocumentWindow*>(StartupWindow(QStringLiteral("frmFatture")));
    if (!w)
        return;
    // Comes before findChild so that the controls exist when they are looked up.
    w->EnsureBuilt();
    auto* number = w->findChild<QLineEdit*>(QStringLiteral("txtNumFatt"));
    auto* date = w->findChild<QLineEdit*>(QStringLiteral("txtData"));
    auto* exempt = w->findChild<QCheckBox*>(QStringLiteral("chkSaldata"));
    auto* position = w->findChild<QLabel*>(QStringLiteral("lblPosizione"));
    if (!number || !date || !exempt || !position)
        return;
    // The invoice keeps its own number, date, exemption and place in its year file.
    const QString keptNumber = number->text(), keptDate = date->text(), keptPosition = position->text();
    const bool keptExempt = exempt->isChecked();
    // The estimate replaces the window's fields, so the four kept values are written back
    // afterwards. The cursor goes to 0 so the number is shown from its start.
    w->LoadDocument(estimate.Bytes(), 0);
    number->setText(keptNumber);
    number->setCursorPosition(0);
    date->setText(keptDate);
    exempt->setChecked(keptExempt);
    position->setText(keptPosition);
}

TListDef ImportaPreventiviDef()
{
    TListDef s = DocumentSearchDef(EstimateListKind());
    s.caption = QStringLiteral(" Importa dati da preventivo");
    // No fixed file: the year panel has the user choose the year, and the ".pre" extension picks
    // the estimate file.
    s.path = nullptr;
    s.yearPanel.on = true;
    s.yearPanel.extension = QStringLiteral(".pre");
    s.yearPanel.title = QStringLiteral("Importa dati da archivio annuale preventivi.");
    s.yearPanel.lines = {
        QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un preventivo."),
        QStringLiteral("N.B. Ciascun documento può importare i dati da un solo preventivo.")};
    s.yearPanel.prompt = QStringLiteral("Indicare l'anno solare e premere Apri.");
    // The import's list control keeps its lines in order of their text.
    s.sorted = true;
    // The record's offset is ignored; only the record and the tag reach ImportEstimate.
    s.pick = [](const Record& r, qint64, const QString& tag) { ImportEstimate(r, tag); };
    return s;
}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmImportaPreventivi"), ImportaPreventiviDef(), owner)
{
}
