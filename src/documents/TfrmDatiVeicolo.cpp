/*
 * A six-field dialog whose edits the caller fills before showing it. "Applica e chiudi" copies the
 * trimmed texts into the hidden labels of the start-up window named by the tag in lblMemory, and
 * "Annulla" only closes it. BuildContent lays the fields out in two columns, chains Enter through
 * them in a ring and fixes the dialog's size; FormShow then puts the focus on the first edit.
 */
#include "documents/TfrmDatiVeicolo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/Controls.h"
#include "framework/ListWindow.h"
#include "text/Text.h"

using namespace varnholt;

TfrmDatiVeicolo* frmDatiVeicolo = nullptr;

namespace {

// Each entry pairs an edit's object name with the hidden label of the document window that
// receives its text, plus the caption shown above the edit.
struct Field { const char* edit; const char* memory; const char* caption; };
// Row by row, left then right: also the ring of the Enter key.
const Field kFields[] = {
    {"txtVeicolo", "memVeicolo", "Tessera sanitaria n."},
    {"txtMarca", "memMarca", "Sconti applicati:"},
    {"txtColore", "memColore", "Totale terapia:"},
    {"txtImmatricolazione", "memImmatricolazione", "Rateazione:"},
    {"txtAlimentazione", "memAlimentazione", "Stato pagamenti:"},
    {"txtTarga", "memTarga", "Interessi di mora:"},
};

} // namespace

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget* owner) : TForm(QStringLiteral("TfrmDatiVeicolo"), owner)
{
    setWindowTitle(QStringLiteral(" Altre informazioni"));
    lblMemory = MemoryLabel(QStringLiteral("lblMemory"), this);
}

void TfrmDatiVeicolo::BuildContent()
{
    auto* g = new QGridLayout(this);
    g->setContentsMargins(12, 12, 12, 12);
    g->setHorizontalSpacing(16);
    auto* info = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva "
                                           "per salvare le modifiche."), this);
    info->setObjectName(QStringLiteral("lblInfo"));
    info->setWordWrap(true);
    g->addWidget(info, 0, 0, 1, 2);
    std::vector<QLineEdit*> edits;
    // Field i puts its caption on grid row 1+(i/2)*2 and its edit on the row below, in column i%2.
    // Field 3, for example, takes rows 3 and 4 in the right column, and the buttons on row 7 sit
    // below the last edits on row 6.
    for (int i = 0; i < 6; ++i) {
        const Field& f = kFields[i];
        auto* cap = new QLabel(QString::fromUtf8(f.caption), this);
        cap->setObjectName(QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(f.edit));
        e->setMaxLength(50);
        e->setMinimumWidth(260);
        g->addWidget(cap, 1 + (i / 2) * 2, i % 2);
        g->addWidget(e, 2 + (i / 2) * 2, i % 2);
        edits.push_back(e);
    }
    txtVeicolo = edits[0];
    for (size_t i = 0; i < edits.size(); ++i) {
        FieldOptions o;
        // The highlight name replaces the three-letter prefix with "eff": txtMarca gives effMarca.
        o.highlight = MakeHighlight(edits[i], QStringLiteral("eff") + edits[i]->objectName().mid(3));
        // (i+1) % size closes the ring: Enter in the sixth edit, txtTarga, goes back to
        // txtVeicolo.
        o.enterNext = edits[(i + 1) % edits.size()];
        SetupField(edits[i], o);
    }
    auto* btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    auto* btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    for (QPushButton* b : {btnAnnulla, btnApplica}) {
        // No button is default, so Enter in an edit moves along the ring instead of pressing a
        // button.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    g->addWidget(btnAnnulla, 7, 0, Qt::AlignRight);
    g->addWidget(btnApplica, 7, 1, Qt::AlignLeft);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnAnnullaClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiVeicolo::btnApplicaClick);
    setFixedSize(sizeHint());
}

void TfrmDatiVeicolo::FormShow() { txtVeicolo->setFocus(Qt::OtherFocusReason); }

void TfrmDatiVeicolo::btnApplicaClick()
{
    const QString tag = Trim(lblMemory->text());
    // Any tag other than the two known ones leaves target empty. If StartupWindow then returns
    // null, nothing is written, but the dialog still closes.
    QString target;
    if (tag == QLatin1String("preventivi"))
        target = QStringLiteral("frmPreventivi");
    else if (tag == QLatin1String("fatture"))
        target = QStringLiteral("frmFatture");
    if (QWidget* window = StartupWindow(target))
        for (const Field& f : kFields)
            if (auto* e = WindowControlAs<QLineEdit>(this, QLatin1String(f.edit)))
                SetTextOf(window, QLatin1String(f.memory), Trim(e->text()));
    close();
}

void TfrmDatiVeicolo::btnAnnullaClick() { close(); }
