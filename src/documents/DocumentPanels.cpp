// The document window's panels: issuer, customer, number, the six pages of five article lines and
// the totals row, built once on first use.
#include "documents/DocumentWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/Provinces.h"
#include "documents/DocumentRecord.h"
#include "framework/Theme.h"

using namespace varnholt;

namespace varnholt::documents {

namespace {

// Every caption is centred vertically; the horizontal alignment is left unless align says
// otherwise.
QLabel* caption(QWidget* parent, const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// The object name is how the rest of the window finds the edit: the card scheme binds by name and
// the editing code looks controls up by name. It must match the names used there.
QLineEdit* newEdit(QWidget* parent, const QString& name, Qt::Alignment align = Qt::AlignLeft)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(align | Qt::AlignVCenter);
    return e;
}

// The box comes from the shared province factory; only its width, fixed at 70, is set here.
QComboBox* newProvince(QWidget* parent, const QString& name)
{
    QComboBox* cb = NewProvinceBox(parent, name);
    cb->setFixedWidth(70);
    return cb;
}

// A small picture button beside a field.
TImage* sideButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* img = new TImage(name, parent);
    img->setText(text);
    img->setAlignment(Qt::AlignCenter);
    img->setFixedWidth(24);
    img->setFrameShape(QFrame::StyledPanel);
    return img;
}

// Row 0 holds a dark-blue title bar spanning columns 0 to 7. The grid is handed back through grid
// so the caller can add fields from row 1 on; the frame is owned by parent.
QWidget* panel(QWidget* parent, const QString& name, const QString& title, QGridLayout** grid)
{
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    auto* t = new QLabel(title, p);
    SetBar(t, theme::DarkBlue, Qt::white);
    t->setMargin(2);
    g->addWidget(t, 0, 0, 1, 8);
    *grid = g;
    return p;
}

// One letter per page, indexed by page - 1, used to name the page images imgIndietro_A,
// imgAvanti_A and so on. It needs at least kPages letters.
const char* const kPageLetters = "ABCDEF";

} // namespace

QWidget* TDocumentWindow::buildIssuer(QWidget* parent)
{
    // Only the province box is kept in a member; the other edits are reached later by object name.
    // Captions go in column 0 and fields span columns 1 to 6.
    QGridLayout* g = nullptr;
    QWidget* p = panel(parent, QStringLiteral("panDitta"), QStringLiteral("Ditta emittente"), &g);
    ClearHints(p);
    g->addWidget(caption(p, QStringLiteral("Ditta emittente:")), 1, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtDitta")), 1, 1, 1, 6);
    g->addWidget(caption(p, QStringLiteral("Via e numero civico:")), 2, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtViaDitta")), 2, 1, 1, 6);
    g->addWidget(caption(p, QStringLiteral("CAP:")), 3, 0);
    auto* cap = newEdit(p, QStringLiteral("txtCapDitta"));
    cap->setFixedWidth(80);
    g->addWidget(cap, 3, 1);
    // The caption spans columns 2 to 4 and is right-aligned, so it sits against the province box
    // in columns 5 and 6.
    g->addWidget(caption(p, QStringLiteral("Prov."), Qt::AlignRight), 3, 2, 1, 3);
    txtProvDitta = newProvince(p, QStringLiteral("txtProvDitta"));
    g->addWidget(txtProvDitta, 3, 5, 1, 2);
    g->addWidget(caption(p, QStringLiteral("Città:")), 4, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtCittaDitta")), 4, 1, 1, 6);
    g->addWidget(caption(p, QStringLiteral("Partita IVA:")), 5, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtIvaDitta")), 5, 1, 1, 2);
    auto* btnIva = sideButton(p, QStringLiteral("btnIvaDitta"), QStringLiteral("\u2714"));
    g->addWidget(btnIva, 5, 3);
    g->addWidget(caption(p, QStringLiteral("Codice fiscale:")), 6, 0);
    auto* cf = newEdit(p, QStringLiteral("txtCodFiscDitta"));
    cf->setMinimumWidth(150);
    g->addWidget(cf, 6, 1, 1, 2);
    auto* btnCf = sideButton(p, QStringLiteral("btnCodFiscDitta"), QStringLiteral("\u2714"));
    g->addWidget(btnCf, 6, 3);
    g->addWidget(caption(p, QStringLiteral("Campo libero 1:")), 7, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtLibero01")), 7, 1, 1, 6);
    g->addWidget(caption(p, QStringLiteral("Campo libero 2:")), 8, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtLibero02")), 8, 1, 1, 6);
    auto* btnLogo = new QPushButton(QStringLiteral("Logo"), p);
    btnLogo->setObjectName(QStringLiteral("btnLogo"));
    auto* btnCanc = new QPushButton(QStringLiteral("Cancella"), p);
    btnCanc->setObjectName(QStringLiteral("btnCancDitta"));
    // Logo and Cancella sit on the rows of the VAT and tax-code edits, in columns 4 to 6, to the
    // right of those edits' check buttons in column 3.
    g->addWidget(btnLogo, 5, 4, 1, 3);
    g->addWidget(btnCanc, 6, 4, 1, 3);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 1);

    Hint(btnIva, QStringLiteral("Controlla il numero di partita IVA."));
    Hint(btnCf, QStringLiteral("Controlla il codice fiscale."));
    Hint(btnLogo, QStringLiteral("Carica il logo della Ditta emittente."));
    Hint(btnCanc, QStringLiteral("Cancella i dati della Ditta emittente."));
    // Each connect adds one more call per click, so building the panel a second time would run
    // each handler twice per click.
    connect(btnIva, &TImage::clicked, this, &TDocumentWindow::btnIvaDittaClick);
    connect(btnCf, &TImage::clicked, this, &TDocumentWindow::btnCodFiscDittaClick);
    connect(btnLogo, &QPushButton::clicked, this, &TDocumentWindow::btnLogoClick);
    connect(btnCanc, &QPushButton::clicked, this, &TDocumentWindow::btnCancDittaClick);
    return p;
}

QWidget* TDocumentWindow::buildCustomer(QWidget* parent)
{
    QGridLayout* g = nullptr;
    QWidget* p = panel(parent, QStringLiteral("panCliente"), QStringLiteral("Cliente"), &g);
    ClearHints(p);
    g->addWidget(caption(p, QStringLiteral("Cognome e nome o ragione sociale Cliente:")), 1, 0, 1, 7);
    // The customer edit spans columns 0 to 5, leaving column 6 for the lookup button beside it.
    g->addWidget(newEdit(p, QStringLiteral("txtCliente")), 2, 0, 1, 6);
    auto* imp = sideButton(p, QStringLiteral("impCliente"), QStringLiteral("\u2026"));
    g->addWidget(imp, 2, 6);
    g->addWidget(caption(p, QStringLiteral("Via e numero civico:")), 3, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtViaCliente")), 3, 1, 1, 6);
    g->addWidget(caption(p, QStringLiteral("CAP:")), 4, 0);
    auto* cap = newEdit(p, QStringLiteral("txtCapCliente"));
    cap->setFixedWidth(80);
    g->addWidget(cap, 4, 1);
    g->addWidget(caption(p, QStringLiteral("Prov."), Qt::AlignRight), 4, 2, 1, 2);
    txtProvCliente = newProvince(p, QStringLiteral("txtProvCliente"));
    g->addWidget(txtProvCliente, 4, 4, 1, 3);
    g->addWidget(caption(p, QStringLiteral("Città:")), 5, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtCittaCliente")), 5, 1, 1, 6);
    g->addWidget(caption(p, QStringLiteral("Partita IVA:")), 6, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtIvaCliente")), 6, 1, 1, 2);
    auto* btnIva = sideButton(p, QStringLiteral("btnIvaCliente"), QStringLiteral("\u2714"));
    g->addWidget(btnIva, 6, 3);
    g->addWidget(caption(p, QStringLiteral("Codice fiscale:")), 7, 0);
    auto* cf = newEdit(p, QStringLiteral("txtCodFiscCliente"));
    cf->setMinimumWidth(150);
    g->addWidget(cf, 7, 1, 1, 2);
    auto* btnCf = sideButton(p, QStringLiteral("btnCodFiscCliente"), QStringLiteral("\u2714"));
    g->addWidget(btnCf, 7, 3);
    g->addWidget(caption(p, QStringLiteral("Riferimenti:")), 8, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtRiferimenti")), 8, 1, 1, 6);
    auto* more = new QPushButton(QStringLiteral("Altre informazioni"), p);
    more->setObjectName(QStringLiteral("cmdDatiComputer"));
    // Spans rows 6 and 7, beside the VAT and tax-code rows.
    g->addWidget(more, 6, 4, 2, 3);
    g->setColumnStretch(3, 1);

    // The hint text comes from the document kind, so estimates and invoices show their own.
    Hint(imp, m_kind.customerPickHint);
    Hint(btnIva, QStringLiteral("Controlla il numero di partita IVA."));
    Hint(btnCf, QStringLiteral("Controlla il codice fiscale."));
    Hint(more, QStringLiteral("Apri la finestra per l'inserimento di altre informazioni."));
    connect(imp, &TImage::clicked, this, &TDocumentWindow::impClienteClick);
    connect(btnIva, &TImage::clicked, this, &TDocumentWindow::btnIvaClienteClick);
    connect(btnCf, &TImage::clicked, this, &TDocumentWindow::btnCodFiscClienteClick);
    connect(more, &QPushButton::clicked, this, &TDocumentWindow::cmdDatiComputerClick);
    return p;
}

QWidget* TDocumentWindow::buildNumber(QWidget* parent)
{
    QGridLayout* g = nullptr;
    QWidget* p = panel(parent, QStringLiteral("panNumFattura"), QStringLiteral("Documento"), &g);
    ClearHints(p);
    // The caption text comes from the kind ("Preventivo n."), and the label is named so it can be
    // found by name.
    auto* num = caption(p, m_kind.numberCaption);
    num->setObjectName(QStringLiteral("titNumFatt"));
    g->addWidget(num, 1, 0);
    // txtNumFatt and txtData are the names the card scheme's required-field and date checks look
    // up, so renaming them breaks the save's checks.
    auto* numero = newEdit(p, QStringLiteral("txtNumFatt"), Qt::AlignHCenter);
    numero->setMinimumWidth(110);
    g->addWidget(numero, 1, 1);
    g->addWidget(caption(p, QStringLiteral("Data emissione:"), Qt::AlignRight), 1, 2);
    auto* data = newEdit(p, QStringLiteral("txtData"), Qt::AlignHCenter);
    data->setFixedWidth(110);
    g->addWidget(data, 1, 3);
    auto* oggi = sideButton(p, QStringLiteral("impOggi"), QStringLiteral("\u2026"));
    g->addWidget(oggi, 1, 4);
    g->addWidget(caption(p, QStringLiteral("Pagamento:"), Qt::AlignRight), 1, 5);
    g->addWidget(newEdit(p, QStringLiteral("txtPagamento")), 1, 6);
    g->addWidget(caption(p, QStringLiteral("Banca d'appoggio:")), 2, 0);
    g->addWidget(newEdit(p, QStringLiteral("txtBanca")), 2, 1, 1, 4);
    g->addWidget(caption(p, QStringLiteral("IBAN:"), Qt::AlignRight), 2, 5);
    auto* iban = newEdit(p, QStringLiteral("txtIban"));
    iban->setMinimumWidth(215);
    g->addWidget(iban, 2, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(6, 2);
    Hint(oggi, QStringLiteral("Inserisci la data corrente."));
    connect(oggi, &TImage::clicked, this, &TDocumentWindow::impOggiClick);
    return p;
}

QWidget* TDocumentWindow::buildPages(QWidget* parent)
{
    auto* host = new QWidget(parent);
    host->setObjectName(QStringLiteral("panArticoli"));
    ClearHints(host);
    auto* stack = new QVBoxLayout(host);
    stack->setContentsMargins(0, 0, 0, 0);
    // Sized before the loop, because each line writes its slot at index line - 1.
    m_lines.resize(kLines);
    const QString articleHint = QStringLiteral("Importa i dati dell'articolo dal Tariffario Prodotti e Servizi.");
    const QString exemptHint = QStringLiteral("Contrassegna come articolo esente da IVA.");
    for (int page = 1; page <= kPages; ++page) {
        auto* grp = new QFrame(host);
        grp->setObjectName(QStringLiteral("grpPage") + LineNo(page));
        grp->setFrameShape(QFrame::StyledPanel);
        ClearHints(grp);
        auto* g = new QGridLayout(grp);
        g->setContentsMargins(6, 4, 6, 4);
        g->setHorizontalSpacing(4);
        g->setVerticalSpacing(3);
        // Nine headings for the nine grid columns; only the one over the exemption boxes (column
        // 8) is centred.
        const char* titles[] = {"", "Quant.", "Codice articolo:", "Descrizione:", "Prezzo:", "% Sc.", "Importo tot.", "", "Es."};
        for (int c = 0; c < 9; ++c)
            g->addWidget(caption(grp, QString::fromUtf8(titles[c]), c == 8 ? Qt::AlignHCenter : Qt::AlignLeft), 0, c);
        for (int k = 0; k < kLinesPerPage; ++k) {
            const int line = (page - 1) * kLinesPerPage + k + 1;
            const QString nn = LineNo(line);
            ArticleLine& l = m_lines[size_t(line - 1)];
            const int row = k + 1;
            g->addWidget(caption(grp, QString::number(line) + QLatin1Char('.'), Qt::AlignRight), row, 0);
            l.quant = newEdit(grp, QStringLiteral("txtQuant") + nn, Qt::AlignHCenter);
            l.quant->setFixedWidth(64);
            l.codice = newEdit(grp, QStringLiteral("txtCodice") + nn);
            l.codice->setFixedWidth(150);
            l.desc = newEdit(grp, QStringLiteral("txtDesc") + nn);
            l.prezzo = newEdit(grp, QStringLiteral("txtPrezzo") + nn, Qt::AlignRight);
            l.prezzo->setFixedWidth(100);
            l.sconto = newEdit(grp, QStringLiteral("txtPercSconto") + nn, Qt::AlignHCenter);
            l.sconto->setFixedWidth(60);
            // The amount is a label, not an edit: only the calculation writes it. The frame makes
            // it look like the fields around it.
            l.importo = new QLabel(grp);
            l.importo->setObjectName(QStringLiteral("txtImporto") + nn);
            l.importo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l.importo->setFrameShape(QFrame::StyledPanel);
            l.importo->setMinimumWidth(110);
            l.picker = sideButton(grp, QStringLiteral("impMag") + nn, QStringLiteral("\u2026"));
            l.esente = new QCheckBox(grp);
            l.esente->setObjectName(QStringLiteral("chkEs") + nn);
            g->addWidget(l.quant, row, 1);
            g->addWidget(l.codice, row, 2);
            g->addWidget(l.desc, row, 3);
            g->addWidget(l.prezzo, row, 4);
            g->addWidget(l.sconto, row, 5);
            g->addWidget(l.importo, row, 6);
            g->addWidget(l.picker, row, 7);
            g->addWidget(l.esente, row, 8, Qt::AlignHCenter);
            Hint(l.picker, articleHint);
            Hint(l.esente, exemptHint);
            // line is captured by value, so each picker calls impMagClick with its own line
            // number.
            connect(l.picker, &TImage::clicked, this, [this, line] { impMagClick(line); });
        }
        g->setColumnStretch(3, 1);
        // The page images: "previous" on the left, "next" on the right.
        const QString letter = QString(QLatin1Char(kPageLetters[page - 1]));
        auto* prev = new TImage(QStringLiteral("imgIndietro_") + letter, grp);
        prev->setText(QStringLiteral("\u25C0 precedenti"));
        auto* next = new TImage(QStringLiteral("imgAvanti_") + letter, grp);
        next->setText(QStringLiteral("successivi \u25B6"));
        next->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* nav = new QHBoxLayout();
        nav->addWidget(prev);
        nav->addStretch(1);
        nav->addWidget(new QLabel(QStringLiteral("Articoli %1-%2").arg((page - 1) * 5 + 1).arg(page * 5), grp));
        nav->addStretch(1);
        nav->addWidget(next);
        // The navigation row goes under the last line and spans all nine columns. The stretch row
        // below it pushes the content to the top.
        g->addLayout(nav, kLinesPerPage + 1, 0, 1, 9);
        g->setRowStretch(kLinesPerPage + 2, 1);
        // The first page's "previous" image and the last page's "next" image are still shown, but
        // they get no hint and no handler, so clicking them does nothing.
        if (page > 1) {
            Hint(prev, QStringLiteral("Visualizza i cinque articoli precedenti."));
            connect(prev, &TImage::clicked, this, [this, page] { ShowPage(page - 1); });
        }
        if (page < kPages) {
            Hint(next, QStringLiteral("Visualizza i prossimi cinque articoli."));
            connect(next, &TImage::clicked, this, [this, page] { ShowPage(page + 1); });
        }
        stack->addWidget(grp);
        // m_pages keeps the frames in page order, so page p is at index p - 1.
        m_pages.push_back(grp);
    }
    return host;
}

QWidget* TDocumentWindow::buildTotals(QWidget* parent)
{
    auto* p = new QFrame(parent);
    p->setObjectName(QStringLiteral("panTotali"));
    p->setFrameShape(QFrame::StyledPanel);
    ClearHints(p);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    g->addWidget(caption(p, QStringLiteral("IVA:")), 0, 0, 1, 2);
    txtPercIva = newEdit(p, QStringLiteral("txtPercIva"), Qt::AlignHCenter);
    txtPercIva->setFixedWidth(70);
    g->addWidget(txtPercIva, 1, 0);
    g->addWidget(caption(p, QStringLiteral("%")), 1, 1);
    // target is a reference to the member pointer, so each call stores the new label in the
    // window's member. Each title is named "tit" plus the name without "txt": "txtTotImponibile"
    // gives "titTotImponibile".
    auto total = [&](QLabel*& target, const QString& name, const QString& title, int col) {
        auto* t = caption(p, title);
        t->setObjectName(QStringLiteral("tit") + name.mid(3));
        g->addWidget(t, 0, col);
        target = new QLabel(p);
        target->setObjectName(name);
        target->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        target->setFrameShape(QFrame::StyledPanel);
        target->setMinimumWidth(110);
        g->addWidget(target, 1, col);
    };
    total(txtTotImponibile, QStringLiteral("txtTotImponibile"), QStringLiteral("Tot. imponibile:"), 2);
    total(txtTotImposta, QStringLiteral("txtTotImposta"), QStringLiteral("Tot. imposta:"), 3);
    total(txtTotIva, QStringLiteral("txtTotIva"), QStringLiteral("Tot. IVA inclusa:"), 4);
    total(txtTotEsente, QStringLiteral("txtTotEsente"), QStringLiteral("Tot. esente:"), 5);
    // The bold label carries the kind's caption ("TOTALE PREVENTIVO:").
    total(txtTotFattura, QStringLiteral("txtTotFattura"), m_kind.totalCaption, 6);
    QFont bold = txtTotFattura->font();
    bold.setBold(true);
    txtTotFattura->setFont(bold);
    cmdCalcola = new QPushButton(QStringLiteral("Calcola"), p);
    cmdCalcola->setObjectName(QStringLiteral("cmdCalcola"));
    g->addWidget(cmdCalcola, 1, 7);
    g->addWidget(caption(p, QStringLiteral("NOTE:")), 2, 0, 1, 2);
    txtNote = newEdit(p, QStringLiteral("txtNote"));
    g->addWidget(txtNote, 2, 2, 1, 5);
    // The save's check reads this box: when it is checked, the total tax must read 0.
    chkSaldata = new QCheckBox(QStringLiteral("IVA esente"), p);
    chkSaldata->setObjectName(QStringLiteral("chkSaldata"));
    g->addWidget(chkSaldata, 2, 7);
    g->setColumnStretch(8, 1);
    Hint(cmdCalcola, QStringLiteral("Effettua il calcolo dei totali."));
    Hint(chkSaldata, QStringLiteral("Contrassegna come documento IVA esente."));
    // A click gives the button the focus first, so the field being edited is normalised before
    // the calculation reads it.
    connect(cmdCalcola, &QPushButton::clicked, this, &TDocumentWindow::cmdCalcolaClick);
    return p;
}

} // namespace varnholt::documents
