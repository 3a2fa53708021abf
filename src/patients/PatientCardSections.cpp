// The sections of the patient card: personal data, history, analyses, services, therapies and
// the clinical folder, each built once into its page of the card.
#include "patients/TfrmPazienti.h"
#include "patients/PatientCardSections.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Pictures.h"
#include "framework/Controls.h"
#include "framework/Provinces.h"
#include "framework/Theme.h"
#include "framework/WindowAccess.h"
#include "patients/PatientRecord.h"
#include "text/Text.h"

using namespace varnholt;
using namespace patientcard;

namespace {

// A field key and its caption. The control is named "txt" + key (see addEdit) and is kept in
// m_fields under the bare key.
struct FieldRow { const char* field; const char* caption; };

// A full value of the fields of section 1 that must show whole: identifiers, dates, phones, CAP.
struct FieldRoom { const char* field; const char* sample; };
// Sample values for SetRoomFor, matched by field key in buildPersonal. A field not listed here
// gets no sizing from a sample.
const FieldRoom kPersonalRoom[] = {
    {"CodFisc", "DLNNCL80A01H501X"}, {"DataNasc", "28/12/1980"}, {"Iva", "01234567890"},
    {"Cap", "00184"}, {"TelCasa", "+393331234567"}, {"TelUff", "+393331234567"},
    {"TelCel", "+393331234567"}, {"Fax", "+393331234567"}, {"Iban", "IT60X0542811101000000123456"},
    {"Carta", "4111111111111111111"}, {"ScadeCarta", "12/2030"}, {"Tessera", "80380001200012345678"},
};

// Section 1 in the order of the Enter ring (also the tab order).
const FieldRow kPersonal[] = {
    {"Cognome", "Cognome:"}, {"Nome", "Nome:"}, {"CodFisc", "Codice fiscale:"}, {"Sesso", "Sesso:"},
    {"DataNasc", "Data di nascita:"}, {"ComuneNasc", "Comune di nascita:"}, {"ProvNasc", "Prov."},
    {"Iva", "Partita IVA:"}, {"Indirizzo", "Via e numero civico:"}, {"Cap", "CAP:"},
    {"ComuneRes", "Comune di residenza:"}, {"ProvRes", "Prov."}, {"TelCasa", "Tel. casa:"},
    {"TelUff", "Tel. ufficio:"}, {"TelCel", "Tel. cellulare:"}, {"Fax", "Fax:"},
    {"Recapito", "Recapito preferenziale:"}, {"Email", "E-mail:"},
    {"Orari", "Giorni e orari preferiti per appuntamenti:"}, {"Iban", "IBAN:"},
    {"Intestatario", "Intestatario C/C:"}, {"Professione", "Professione:"},
    {"Carta", "Carta di credito n."}, {"ScadeCarta", "Scadenza:"}, {"Pagamento", "Modalità di pagamento:"},
    {"Medico", "Medico:"}, {"Tessera", "Tessera sanitaria n."}, {"Note", "Note:"},
    {"Privacy", "Titolare trattamento dati:"},
};

// Section 2 in the order of the Enter ring.
const FieldRow kHistory[] = {
    {"Peso", "Peso:"}, {"Altezza", "Altezza:"}, {"Gruppo", "Gruppo sanguigno:"}, {"Asl", "ASL:"},
    {"Disfunzioni", "Disfunzioni articolari:"}, {"Protesi", "Protesi:"},
    {"Handicap", "Handicap psicomotori:"}, {"Interventi", "Interventi subiti:"},
    {"Vaccinazioni", "Vaccinazioni:"}, {"Malattie", "Malattie infettive:"},
    {"Patologie", "Altre patologie:"}, {"Terapie", "Terapie seguite:"}, {"Farmaci", "Farmaci assunti:"},
    {"Allergie", "Allergie accertate:"}, {"Raccomandazioni", "Raccomandazioni mediche:"},
};

// The check buttons beside fields of section 1: field, button, hint.
struct SideButton { const char* field; const char* button; const char* caption; const char* hint; };
// Matched by field key in buildPersonal and placed in the grid column to the right of that field's
// control. Only the picture, its caption and its hint are set up here; no click handler is
// connected in this file.
const SideButton kSideButtons[] = {
    {"CodFisc", "btnCodFisc", "\u2714", "Controlla il codice fiscale."},
    {"Iva", "btnIva", "\u2714", "Controlla il numero di partita IVA."},
    {"Iban", "btnIvaMan", "\u2714", "Controlla l'IBAN."},
    {"Carta", "btnCarta", "\u2714", "Controlla il numero di carta di credito."},
    {"Email", "btnEmail", "\u2709", "Invia una e-mail all'indirizzo indicato."},
};

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    return l;
}

} // namespace

// Every edit of the card is made here. Its object name, "txt" + field, is the name the print code
// asks CardValue for, and m_fields keeps the edit under the bare field key. Vertical centring is
// always added to the requested horizontal alignment.
QLineEdit* TfrmPazienti::addEdit(QWidget* parent, const QString& field, Qt::Alignment align)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("txt") + field);
    e->setAlignment(align | Qt::AlignVCenter);
    m_fields.insert(field, e);
    return e;
}

// Lays out the 29 fields of kPersonal in two halves of 15 rows, so the left half gets 15 fields
// and the right half 14. Each half takes three grid columns: caption, control and an optional side
// button.
QWidget* TfrmPazienti::buildPersonal()
{
    QWidget* body = nullptr;
    QWidget* panel = AddSectionPanel(m_sectionsHost, 1, &body);
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(4);
    const int perColumn = 15;
    int i = 0;
    QList<QWidget*> ring;
    for (const FieldRow& r : kPersonal) {
        const QString field = QLatin1String(r.field);
        // For example, i = 16 (Recapito) gives row 1 and col 3, so its caption goes in grid column
        // 3, its control in column 4 and any side button in column 5.
        const int row = i % perColumn;
        const int col = (i / perColumn) * 3;
        QLabel* cap = caption(body, QString::fromUtf8(r.caption));
        // The one caption longer than its column goes on two lines.
        cap->setWordWrap(field == QLatin1String("Orari"));
        grid->addWidget(cap, row, col);
        QWidget* control;
        // The two province fields are combo boxes rather than edits. They are added to m_fields
        // here rather than through addEdit, and each is also kept in the txtProvNasc or txtProvRes
        // member.
        if (field == QLatin1String("ProvNasc") || field == QLatin1String("ProvRes")) {
            QComboBox* cb = NewProvinceBox(body, QStringLiteral("txt") + field);
            cb->setFixedWidth(80);
            m_fields.insert(field, cb);
            control = cb;
            (field == QLatin1String("ProvNasc") ? txtProvNasc : txtProvRes) = cb;
        } else {
            // Short fixed-format values are centred; all other edits are left-aligned.
            const bool centred = field == QLatin1String("Sesso") || field == QLatin1String("DataNasc") ||
                                 field == QLatin1String("ScadeCarta");
            auto* e = addEdit(body, field, centred ? Qt::AlignHCenter : Qt::AlignLeft);
            // Searches kPersonalRoom for this field's sample.
            for (const FieldRoom& room : kPersonalRoom)
                if (field == QLatin1String(room.field))
                    SetRoomFor(e, QString::fromLatin1(room.sample));
            control = e;
        }
        grid->addWidget(control, row, col + 1);
        // Every matching side button takes the control's row, one grid column to the right.
        for (const SideButton& b : kSideButtons) {
            if (field != QLatin1String(b.field))
                continue;
            auto* img = new TImage(QLatin1String(b.button), body);
            img->setText(QString::fromUtf8(b.caption));
            img->setAlignment(Qt::AlignCenter);
            img->setFixedWidth(26);
            Hint(img, QString::fromUtf8(b.hint));
            grid->addWidget(img, row, col + 2);
        }
        // The Enter ring follows the order of kPersonal, the province boxes included.
        ring << control;
        ++i;
    }
    auto* btnPrivacy = new QPushButton(QStringLiteral("Stampa Modulo Privacy"), body);
    btnPrivacy->setObjectName(QStringLiteral("btnPrivacy"));
    Hint(btnPrivacy, QStringLiteral("Stampa il modulo per il consenso al trattamento dei dati personali e sensibili."));
    // Row 15 is the first row below both halves (rows 0 to 14), and column 4 is the control column
    // of the right half. The stretch on row 16 keeps the rows packed at the top, and stretching
    // columns 1 and 4 gives the spare width to the controls.
    grid->addWidget(btnPrivacy, perColumn, 4);
    grid->setRowStretch(perColumn + 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    // These three keys are made by addEdit, so the casts yield their edits.
    txtCognome = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("Cognome")));
    txtNome = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("Nome")));
    txtPrivacy = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("Privacy")));

    // Highlight, Enter ring, key filters and the rules of single fields.
    SetupEnterRing(ring, true, [](QWidget* control, FieldOptions& o) {
        // mid(3) drops the "txt" prefix of the object name so that the bare field key from
        // kPersonal can be compared.
        const QString field = control->objectName().mid(3);
        if (field == QLatin1String("Iva") || field == QLatin1String("Carta"))
            o.keys = KeyFilter::Digits;
        if (field == QLatin1String("CodFisc") || field == QLatin1String("Iban"))
            o.upperTrim = true;
        if (auto* cb = qobject_cast<QComboBox*>(control))
            UpperCaseWhileTyping(cb, o);
        // Email is always made by addEdit, so the control here is a QLineEdit.
        if (field == QLatin1String("Email"))
            TrimWhileTyping(static_cast<QLineEdit*>(control), o);
    });
    // Any change to the surname or the first name calls updateTitles.
    connect(txtCognome, &QLineEdit::textChanged, this, &TfrmPazienti::updateTitles);
    connect(txtNome, &QLineEdit::textChanged, this, &TfrmPazienti::updateTitles);
    // Each section builder appends exactly one widget to m_focusOf, so a section's place in that
    // list follows the order in which the builders are called.
    m_focusOf << txtCognome;
    return panel;
}

// Section 2 is a single caption/edit column with one row per kHistory entry. Only the first four
// rows (weight, height, blood group, ASL) get a fixed width of 260, left-aligned in the cell; the
// rest stretch across column 1.
QWidget* TfrmPazienti::buildHistory()
{
    QWidget* body = nullptr;
    QWidget* panel = AddSectionPanel(m_sectionsHost, 2, &body);
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(4);
    QList<QWidget*> ring;
    int row = 0;
    for (const FieldRow& r : kHistory) {
        const QString field = QLatin1String(r.field);
        const bool centred = row < 3; // weight, height, blood group
        grid->addWidget(caption(body, QString::fromUtf8(r.caption)), row, 0);
        QLineEdit* e = addEdit(body, field, centred ? Qt::AlignHCenter : Qt::AlignLeft);
        if (row < 4)
            grid->addWidget(e, row, 1, Qt::AlignLeft);
        else
            grid->addWidget(e, row, 1);
        if (row < 4)
            e->setFixedWidth(260);
        ring << e;
        ++row;
    }
    // The stretch row after the last field keeps the fields at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    SetupEnterRing(ring, true);
    // kHistory has entries, so ring is not empty here.
    m_focusOf << ring.first();
    return panel;
}

QWidget* TfrmPazienti::buildAnalyses()
{
    QWidget* body = nullptr;
    QWidget* panel = AddSectionPanel(m_sectionsHost, 3, &body);
    auto* lay = new QVBoxLayout(body);
    auto* line = new QLabel(QStringLiteral("Utilizzare i campi di testo per annotare gli esiti delle analisi "
                                           "cliniche più importanti relative al Paziente."),
                            body);
    line->setWordWrap(true);
    lay->addWidget(line);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(3);
    lay->addLayout(grid);
    QList<QWidget*> ring;
    // Splits the rows over caption/edit column pairs. With 32 rows, half is 16, so k = 17 goes to
    // row 0 in grid columns 2 and 3. With an odd count the last row starts a third pair: with 5
    // rows, k = 5 goes to row 0, column 4.
    const int half = PazientiAnalysisRows / 2;
    for (int k = 1; k <= PazientiAnalysisRows; ++k) {
        const int row = (k - 1) % half;
        const int col = ((k - 1) / half) * 2;
        // The caption is the row number followed by a dot, right-aligned next to its edit.
        grid->addWidget(caption(body, QStringLiteral("%1.").arg(k)), row, col, Qt::AlignRight);
        QLineEdit* e = addEdit(body, RowField(QStringLiteral("Dente"), k));
        grid->addWidget(e, row, col + 1);
        ring << e;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout();
    lay->addLayout(buttons);
    lay->addStretch(1);
    buttons->addStretch(1);
    auto* prev = new QPushButton(QStringLiteral("Anteprima"), body);
    prev->setObjectName(QStringLiteral("btnAnteprimaDentale"));
    Hint(prev, QStringLiteral("Visualizza l'anteprima di stampa delle analisi cliniche del Paziente corrente."));
    connect(prev, &QPushButton::clicked, this, &TfrmPazienti::btnAnteprimaDentaleClick);
    auto* print = new QPushButton(QStringLiteral("Stampa"), body);
    print->setObjectName(QStringLiteral("btnStampaDentale"));
    Hint(print, QStringLiteral("Stampa le analisi cliniche del Paziente corrente."));
    connect(print, &QPushButton::clicked, this, &TfrmPazienti::btnStampaDentaleClick);
    buttons->addWidget(prev);
    buttons->addWidget(print);
    SetupEnterRing(ring, false);
    m_focusOf << ring.first();
    return panel;
}

// Section 4 builds kPages pages of kRowsPerPage service rows each. Every page is a widget of its
// own, kept in m_pages; visibility is not set here, and, as in section 5, no Enter ring is set up.
QWidget* TfrmPazienti::buildServices()
{
    QWidget* body = nullptr;
    QWidget* panel = AddSectionPanel(m_sectionsHost, 4, &body);
    auto* lay = new QVBoxLayout(body);
    for (int p = 1; p <= kPages; ++p) {
        auto* page = new QWidget(body);
        // Pages are named with two digits, so page 3 becomes panPrestazioni03.
        page->setObjectName(QStringLiteral("panPrestazioni%1").arg(p, 2, 10, QLatin1Char('0')));
        auto* grid = new QGridLayout(page);
        grid->setVerticalSpacing(2);
        grid->setContentsMargins(0, 0, 0, 0);
        const char* const heads[] = {"Data:", "Ora:", "Prestazione eseguita ed esito:", "Importo:"};
        for (int c = 0; c < 4; ++c)
            grid->addWidget(caption(page, QString::fromUtf8(heads[c])), 0, c);
        for (int r = 1; r <= kRowsPerPage; ++r) {
            // Numbers the rows across pages: with 10 rows per page, row 1 of page 2 would be k =
            // 11.
            const int k = (p - 1) * kRowsPerPage + r;
            QLineEdit* date = addEdit(page, RowField(QStringLiteral("DataPrest"), k), Qt::AlignHCenter);
            QLineEdit* time = addEdit(page, RowField(QStringLiteral("OraPrest"), k), Qt::AlignHCenter);
            QLineEdit* kind = addEdit(page, RowField(QStringLiteral("TipoPrest"), k));
            QLineEdit* amount = addEdit(page, RowField(QStringLiteral("ImpPrest"), k), Qt::AlignRight);
            date->setFixedWidth(120);
            time->setFixedWidth(70);
            amount->setFixedWidth(120);
            SelectZeroAmountOnEntry(amount);
            grid->addWidget(date, r, 0);
            grid->addWidget(time, r, 1);
            grid->addWidget(kind, r, 2);
            grid->addWidget(amount, r, 3);
        }
        grid->setColumnStretch(2, 1);
        auto* ps = new QLabel(QStringLiteral("P.S. Indicare la data di ogni prestazione nel formato GG/MM/AAAA "
                                             "e l'ora nel formato HH:MM."),
                              page);
        // The note takes the row after the last field row and spans all four columns.
        grid->addWidget(ps, kRowsPerPage + 1, 0, 1, 4);
        lay->addWidget(page);
        m_pages << page;
    }
    // Looked up by the key DataPrest01, which RowField must give for the first service row.
    m_focusOf << m_fields.value(QStringLiteral("DataPrest01"));

    auto* nav = new QHBoxLayout();
    lay->addLayout(nav);
    lay->addStretch(1);
    auto* back = new QPushButton(QStringLiteral("<<  Indietro"), body);
    back->setObjectName(QStringLiteral("btnIndietroPrest"));
    // The page buttons take no focus, so tabbing stays within the fields.
    back->setFocusPolicy(Qt::NoFocus);
    connect(back, &QPushButton::clicked, this, &TfrmPazienti::btnIndietroPrestClick);
    // The label starts on page 1.
    lblPagPrest = new QLabel(pageText(1), body);
    lblPagPrest->setObjectName(QStringLiteral("lblPagPrest"));
    lblPagPrest->setAlignment(Qt::AlignCenter);
    auto* forward = new QPushButton(QStringLiteral("Avanti  >>"), body);
    forward->setObjectName(QStringLiteral("btnAvantiPrest"));
    forward->setFocusPolicy(Qt::NoFocus);
    connect(forward, &QPushButton::clicked, this, &TfrmPazienti::btnAvantiPrestClick);
    auto* exportButton = new QPushButton(QStringLiteral("Esporta"), body);
    exportButton->setObjectName(QStringLiteral("btnEsportaPrest"));
    Hint(exportButton, QStringLiteral("Esporta in un foglio di Excel l'elenco delle prestazioni eseguite a favore del Paziente."));
    connect(exportButton, &QPushButton::clicked, this, &TfrmPazienti::btnEsportaPrestClick);
    nav->addWidget(back);
    nav->addWidget(lblPagPrest);
    nav->addWidget(forward);
    nav->addStretch(1);
    nav->addWidget(exportButton);
    return panel;
}

// Section 5 has a header in row 0, then PazientiTherapyRows rows of start date, end date, therapy
// and cost; only the therapy column stretches.
QWidget* TfrmPazienti::buildTherapies()
{
    QWidget* body = nullptr;
    QWidget* panel = AddSectionPanel(m_sectionsHost, 5, &body);
    auto* lay = new QVBoxLayout(body);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(2);
    lay->addLayout(grid);
    const char* const heads[] = {"Data inizio:", "Data fine:", "Terapia:", "Costo:"};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(caption(body, QString::fromUtf8(heads[c])), 0, c);
    for (int k = 1; k <= PazientiTherapyRows; ++k) {
        QLineEdit* start = addEdit(body, RowField(QStringLiteral("InizioTerap"), k), Qt::AlignHCenter);
        QLineEdit* end = addEdit(body, RowField(QStringLiteral("FineTerap"), k), Qt::AlignHCenter);
        QLineEdit* therapy = addEdit(body, RowField(QStringLiteral("Terapia"), k));
        QLineEdit* cost = addEdit(body, RowField(QStringLiteral("Costo"), k), Qt::AlignRight);
        start->setFixedWidth(120);
        end->setFixedWidth(120);
        cost->setFixedWidth(120);
        SelectZeroAmountOnEntry(cost);
        grid->addWidget(start, k, 0);
        grid->addWidget(end, k, 1);
        grid->addWidget(therapy, k, 2);
        grid->addWidget(cost, k, 3);
    }
    grid->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout();
    lay->addLayout(buttons);
    lay->addStretch(1);
    buttons->addStretch(1);
    auto* print = new QPushButton(QStringLiteral("Stampa"), body);
    print->setObjectName(QStringLiteral("btnStampaTerapie"));
    Hint(print, QStringLiteral("Stampa lo storico delle terapie del Paziente corrente."));
    connect(print, &QPushButton::clicked, this, &TfrmPazienti::btnStampaTerapieClick);
    buttons->addWidget(print);
    // The first start date, under the key InizioTerap01, is this section's focus widget.
    m_focusOf << m_fields.value(QStringLiteral("InizioTerap01"));
    return panel;
}

// Section 6 holds four wrapped paragraphs and two controls, the folder icon and the button, and
// both controls call btnCartellaClick.
QWidget* TfrmPazienti::buildFolder()
{
    QWidget* body = nullptr;
    QWidget* panel = AddSectionPanel(m_sectionsHost, 6, &body);
    auto* lay = new QVBoxLayout(body);
    const char* const lines[] = {
        "A ogni scheda può essere abbinata una cartella nella quale conservare le immagini digitalizzate "
        "di lastre, ecografie o qualsiasi altro documento relativo al Paziente.",
        "Per aprire la cartella abbinata al Paziente corrente premere il pulsante sottostante: "
        "sarà possibile copiarvi o trascinarvi i file desiderati.",
        "La cartella si trova all'interno della cartella di installazione del programma.",
        "Copiando la cartella di installazione su un disco esterno o su una chiavetta USB si ottiene "
        "una copia di sicurezza del programma completa di tutti i dati.",
    };
    for (const char* l : lines) {
        auto* label = new QLabel(QString::fromUtf8(l), body);
        label->setWordWrap(true);
        lay->addWidget(label);
    }
    auto* row = new QHBoxLayout();
    lay->addLayout(row);
    lay->addStretch(1);
    auto* ico = new TImage(QStringLiteral("icoCartella"), body);
    ico->setPixmap(ProgramPicture(QStringLiteral("cartella")));
    ico->setAlignment(Qt::AlignCenter);
    ico->setMinimumSize(48, 48);
    Hint(ico, QStringLiteral("Apri cartella abbinata al Paziente."));
    connect(ico, &TImage::clicked, this, &TfrmPazienti::btnCartellaClick);
    auto* open = new QPushButton(QStringLiteral("Apri cartella"), body);
    open->setObjectName(QStringLiteral("btnCartella"));
    Hint(open, QStringLiteral("Apri la cartella abbinata al Paziente per aggiungere o rimuovere documenti."));
    connect(open, &QPushButton::clicked, this, &TfrmPazienti::btnCartellaClick);
    row->addWidget(ico);
    row->addWidget(open);
    row->addStretch(1);
    // The button, not the icon, is this section's focus widget.
    m_focusOf << open;
    return panel;
}

