/*
 * Small dialog that exports the services table of the patient card window to a spreadsheet. The
 * constructor lays out the explanatory lines and two buttons. btnStampaClick then reads the
 * service rows straight from the card's controls and hands them to the spreadsheet export, closing
 * the dialog only when the export reports the file opened.
 */
#include "patients/TfrmExpPrestazioni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ListWindow.h"
#include "framework/SpreadsheetExport.h"
#include "patients/PatientRecord.h"

using namespace varnholt;

TfrmExpPrestazioni* frmExpPrestazioni = nullptr;

TfrmExpPrestazioni::TfrmExpPrestazioni(QWidget* owner) : TForm(QStringLiteral("TfrmExpPrestazioni"), owner)
{
    setWindowTitle(QStringLiteral("Esporta e stampa dati in Microsoft Excel"));
    // A dialog title bar without the default window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 20, 24, 16);
    for (const char* line : {"Fare clic sul pulsante in calce", "per esportare i dati in", "formato XLS.",
                             "Il foglio di Excel potrà quindi essere", "personalizzato prima di procedere",
                             "alla stampa su carta."}) {
        // fromUtf8 because one line holds an accented letter.
        auto* l = new QLabel(QString::fromUtf8(line), this);
        l->setAlignment(Qt::AlignHCenter);
        lay->addWidget(l);
    }
    lay->addStretch();
    auto* row = new QHBoxLayout();
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnStampa = new QPushButton(QStringLiteral("Esporta e stampa"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    row->addWidget(btnAnnulla);
    row->addWidget(btnStampa);
    lay->addLayout(row);
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    SetFixedClientSize(377, 292);
}

void TfrmExpPrestazioni::btnStampaClick()
{
    // Control names on the card, in the same order as job.columns; the cell function indexes this
    // array with the column number.
    static const char* const sources[] = {"txtDataPrest", "txtOraPrest", "txtTipoPrest", "txtImpPrest"};
    QWidget* card = StartupWindow(QStringLiteral("frmPazienti"));
    TSpreadsheetExport job;
    job.fileName = QStringLiteral("Prestazioni.xls");
    job.sheetName = QStringLiteral("Riepilogo Prestazioni");
    job.columns = {{QStringLiteral("Data"), 150, false},
                   {QStringLiteral("Ora"), 150, false},
                   {QStringLiteral("Prestazione eseguita ed esito"), 500, false},
                   {QStringLiteral("Importo"), 200, true, true}};
    job.rowCount = PazientiServiceRows;
    // Rows arrive counted from 0 and card fields from 1, so row 0 of the Data column reads the
    // control txtDataPrest at row 1.
    job.cell = [card](int row, int column) {
        return TextOf(card, RowField(QLatin1String(sources[column]), row + 1));
    };
    job.question = QStringLiteral("Questa operazione esporterà in un foglio di Excel l'elenco delle prestazioni "
                                  "eseguite a favore del Paziente.") +
                   QStringLiteral("\r\n\r\n") + QStringLiteral("Si conferma l'esportazione dei dati?");
    // Any other outcome leaves the dialog open.
    if (RunSpreadsheetExport(job) == TExportOutcome::Opened)
        close();
}
