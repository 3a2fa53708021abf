#include "documents/DocumentWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "checks/CheckDialogs.h"
#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/ListWindow.h"
#include "framework/Numbering.h"
#include "framework/Provinces.h"
#include "framework/WindowAccess.h"
#include "framework/TfrmLogo.h"
#include "framework/TfrmNumerazione.h"
#include "documents/DocumentRecord.h"
#include "documents/TfrmDatiVeicolo.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "text/Numbers.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

namespace varnholt::documents {

namespace {

const QString kIssuerSection = QStringLiteral("Ditta Emittente");
const QString kHelpTitle = QStringLiteral("Emissione Preventivi e Fatture.");
const QString kParagraph = QStringLiteral("\n\r\n\r");

// The header ring of the Enter key, also the tab order of the header fields.
const char* const kHeaderRing[] = {
    "txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
    "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtCliente", "txtViaCliente", "txtCapCliente",
    "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti",
    "txtNumFatt", "txtData", "txtPagamento", "txtBanca", "txtIban", "txtNote",
};

// Controls kept when the card is cleared: the issuer block and what the settings give with it.
const char* const kKeptOnNew[] = {
    "txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
    "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtPagamento", "txtBanca", "txtIban", "txtPercIva",
};

const char* const kAdditional[] = {"memVeicolo", "memMarca", "memColore", "memImmatricolazione",
                                   "memAlimentazione", "memTarga"};

QLabel* caption(QWidget* parent, const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QLineEdit* newEdit(QWidget* parent, const QString& name, Qt::Alignment align = Qt::AlignLeft)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(align | Qt::AlignVCenter);
    return e;
}

QComboBox* newProvince(QWidget* parent, const QString& name)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(name);
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->setCompleter(nullptr); // the field holds what is typed, never a completion of it
    cb->addItems(ProvinceCodes());
    cb->setCurrentIndex(-1);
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

// Enter toggles a check box; it has no other key handler of the window.
class EnterToggles : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                static_cast<QCheckBox*>(obj)->toggle();
                return true;
            }
        }
        return false;
    }
};

const char* const kPageLetters = "ABCDEF";

} // namespace

const std::vector<IssuerKey>& IssuerKeys()
{
    static const std::vector<IssuerKey> keys = {
        {"Nome", "txtDitta"}, {"Indirizzo", "txtViaDitta"}, {"CAP", "txtCapDitta"},
        {"Comune", "txtCittaDitta"}, {"Provincia", "txtProvDitta"}, {"Partita IVA", "txtIvaDitta"},
        {"Codice Fiscale", "txtCodFiscDitta"}, {"Campo Libero 1", "txtLibero01"},
        {"Campo Libero 2", "txtLibero02"}, {"Pagamento", "txtPagamento"}, {"Banca Appoggio", "txtBanca"},
        {"Iban", "txtIban"}, {"Aliquota Iva", "txtPercIva"},
    };
    return keys;
}

// ---------------------------------------------------------------- creation

TDocumentWindow::TDocumentWindow(const DocumentKind& kind, QWidget* owner)
    : TCardWindow(kind.className, owner), m_kind(kind)
{
    setWindowTitle(m_kind.caption);
    setWindowFlags(Qt::Window);
    SetMaximised(true);
    lblFile = MemoryLabel(QStringLiteral("lblFile"), this);
    lblAnno = MemoryLabel(QStringLiteral("lblAnno"), this);
    lblInizio = MemoryLabel(QStringLiteral("lblInizio"), this);
    lblSolare = MemoryLabel(QStringLiteral("lblSolare"), this);
}

TDocumentWindow::~TDocumentWindow() = default;

void TDocumentWindow::BuildCard()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    for (const char* name : kAdditional)
        MemoryLabel(QLatin1String(name), this);
    // The title stays as the year window may have named it.
    BuildFrame(windowTitle(), QSize(980, 640), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    buildToolbar();

    auto* body = new QWidget(Container());
    body->setObjectName(QStringLiteral("panDocumento"));
    ClearHints(body);
    auto* main = new QVBoxLayout(body);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(4);
    auto* heads = new QHBoxLayout();
    heads->setSpacing(6);
    heads->addWidget(buildIssuer(body), 1);
    heads->addWidget(buildCustomer(body), 1);
    main->addLayout(heads);
    main->addWidget(buildNumber(body));
    main->addWidget(buildPages(body), 1);
    main->addWidget(buildTotals(body));
    Middle()->addWidget(body, 1);

    setupFields();
}

void TDocumentWindow::CardBuilt() { ShowPage(1, false); }

void TDocumentWindow::buildToolbar()
{
    // The kind's groups, a separator between two groups; the position label after "<".
    std::vector<CardTool> tools;
    const std::pair<const char*, void (TDocumentWindow::*)()> own[] = {
        {"cmdNuovo", &TDocumentWindow::cmdNuovoClick},     {"cmdSalva", &TDocumentWindow::cmdSalvaClick},
        {"cmdPrimo", &TDocumentWindow::cmdPrimoClick},     {"cmdIndietro", &TDocumentWindow::cmdIndietroClick},
        {"cmdAvanti", &TDocumentWindow::cmdAvantiClick},   {"cmdUltimo", &TDocumentWindow::cmdUltimoClick},
        {"cmdNumerazione", &TDocumentWindow::cmdNumerazioneClick},
        {"cmdGuida", &TDocumentWindow::cmdGuidaClick},     {"cmdEsci", &TDocumentWindow::cmdEsciClick},
    };
    for (const std::vector<DocumentTool>& group : m_kind.toolbar) {
        if (!tools.empty())
            tools.push_back({});
        for (const DocumentTool& tool : group) {
            std::function<void()> handler;
            if (tool.window) {
                handler = [this, tool] { runTool(tool); };
            } else {
                for (const auto& o : own)
                    if (qstrcmp(o.first, tool.name) == 0)
                        handler = [this, m = o.second] { (this->*m)(); };
            }
            Q_ASSERT(handler);
            if (handler) // a name the window has no handler for gets no button
                tools.push_back({tool.name, tool.caption, tool.hint, handler});
        }
    }
    BuildToolbar(tools, "cmdIndietro");
    // The invoice toolbar holds twenty tools: at 1024x768 they show whole only close together.
    // The white panel takes nearly the whole window, and the record number needs less room than
    // the card window's position label gives.
    Toolbar()->setFont(QFont(QStringLiteral("Arial"), 8));
    Toolbar()->layout()->setSpacing(1);
    PositionLabel()->setMinimumWidth(44);
    layout()->setContentsMargins(4, 4, 4, 4);
}

void TDocumentWindow::runTool(const DocumentTool& tool)
{
    // None of these saves or calculates first: the window shows what the controls hold now.
    TForm* w = tool.window(this);
    if (!w)
        return;
    if (tool.pass == ToolPass::Tag) {
        if (auto* m = WindowControlAs<QLabel>(w, QStringLiteral("lblMemory")))
            m->setText(m_kind.tag);
    } else if (tool.pass == ToolPass::Year) {
        if (auto* a = WindowControlAs<QLabel>(w, QStringLiteral("lblAnno")))
            a->setText(Trim(lblAnno->text()));
    }
    w->ShowModalDialog();
    delete w;
}

QWidget* TDocumentWindow::buildIssuer(QWidget* parent)
{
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
    g->addWidget(btnLogo, 5, 4, 1, 3);
    g->addWidget(btnCanc, 6, 4, 1, 3);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 1);

    Hint(btnIva, QStringLiteral("Controlla il numero di partita IVA."));
    Hint(btnCf, QStringLiteral("Controlla il codice fiscale."));
    Hint(btnLogo, QStringLiteral("Carica il logo della Ditta emittente."));
    Hint(btnCanc, QStringLiteral("Cancella i dati della Ditta emittente."));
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
    g->addWidget(more, 6, 4, 2, 3);
    g->setColumnStretch(3, 1);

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
    auto* num = caption(p, m_kind.numberCaption);
    num->setObjectName(QStringLiteral("titNumFatt"));
    g->addWidget(num, 1, 0);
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
        g->addLayout(nav, kLinesPerPage + 1, 0, 1, 9);
        g->setRowStretch(kLinesPerPage + 2, 1);
        if (page > 1) {
            Hint(prev, QStringLiteral("Visualizza i cinque articoli precedenti."));
            connect(prev, &TImage::clicked, this, [this, page] { ShowPage(page - 1); });
        }
        if (page < kPages) {
            Hint(next, QStringLiteral("Visualizza i prossimi cinque articoli."));
            connect(next, &TImage::clicked, this, [this, page] { ShowPage(page + 1); });
        }
        stack->addWidget(grp);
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

// ---------------------------------------------------------------- field behaviour

QLineEdit* TDocumentWindow::edit(const QString& name) const { return WindowControlAs<QLineEdit>(const_cast<TDocumentWindow*>(this), name); }

QString TDocumentWindow::text(const QString& name) const
{
    QWidget* w = WindowControl(const_cast<TDocumentWindow*>(this), name);
    return w ? TextOf(w) : QString();
}

void TDocumentWindow::emptyTotals()
{
    for (QLabel* l : {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura})
        l->clear();
}

void TDocumentWindow::setupFields()
{
    // Header ring: highlight, Enter to the next field, VAT numbers digits only, tax codes, IBAN and
    // provinces upper-cased as typed (the customer's province also when left).
    QList<QWidget*> header;
    for (const char* name : kHeaderRing)
        header << WindowControl(this, QLatin1String(name));
    SetupEnterRing(header, true, [this](QWidget* control, FieldOptions& o) {
        const QString name = control->objectName();
        if (name == QLatin1String("txtIvaDitta") || name == QLatin1String("txtIvaCliente"))
            o.keys = KeyFilter::Digits;
        if (name == QLatin1String("txtCodFiscDitta") || name == QLatin1String("txtCodFiscCliente") ||
            name == QLatin1String("txtIban"))
            o.upperTrim = true;
        if (auto* cb = qobject_cast<QComboBox*>(control)) {
            UpperCaseWhileTyping(cb, o);
            if (cb != txtProvCliente)
                o.onExit = {};
        }
    });

    // Article lines: each line is a chain of its own that ends at its exemption box; quantity,
    // price and discount empty the line's amount and the totals at every key.
    auto exitShort = [](QLineEdit* e) {
        return [e] {
            const QString t = e->text();
            if (Trim(t).isEmpty())
                return;
            e->setText(FormattaImporto(t, AmountRule::Short, e->maxLength()));
        };
    };
    for (int line = 1; line <= kLines; ++line) {
        const ArticleLine& l = m_lines[size_t(line - 1)];
        auto lineKeys = [this, importo = l.importo] {
            importo->clear();
            emptyTotals();
        };
        SetupEnterRing({l.quant, l.codice, l.desc, l.prezzo, l.sconto}, true,
                       [&](QWidget* control, FieldOptions& o) {
                           if (control == l.codice || control == l.desc)
                               return;
                           o.keys = KeyFilter::Amount;
                           o.onKey = lineKeys;
                           if (control == l.quant) {
                               o.onExit = exitShort(l.quant);
                           } else if (control == l.sconto) {
                               o.enterNext = l.esente;
                               o.onExit = exitShort(l.sconto);
                           } else {
                               QLineEdit* price = l.prezzo;
                               o.onExit = [price] {
                                   const QString t = price->text();
                                   const QString shown =
                                       Trim(t).isEmpty() ? QString() : FormattaImporto(t, AmountRule::Line, price->maxLength());
                                   if (shown != t)
                                       price->setText(shown);
                               };
                           }
                       });
        l.esente->installEventFilter(new EnterToggles(l.esente));
    }

    SetupEnterRing({txtPercIva}, true, [&](QWidget*, FieldOptions& o) {
        o.enterNext = txtNote;
        o.keys = KeyFilter::Amount;
        o.onKey = [this] { emptyTotals(); };
        o.onExit = exitShort(txtPercIva);
    });
}

std::unique_ptr<TCardScheme> TDocumentWindow::CreateScheme()
{
    auto s = std::make_unique<TCardScheme>(SchedaDocumentoLayout(), [this] { return Trim(lblFile->text()); },
                                           PositionLabel());
    s->BindByName(this);
    s->ApplyMaxLengths();
    for (const char* name : kKeptOnNew)
        s->KeepOnNew(WindowControl(this, QLatin1String(name)));
    CardTexts& t = s->Texts();
    t.firstFailure = MsgType::Warning;
    t.saveFailure = MsgType::Warning;

    s->AddRequired(edit(QStringLiteral("txtCliente")), m_kind.msgCustomer);
    s->AddRequired(edit(QStringLiteral("txtNumFatt")), m_kind.msgNumber);
    s->AddRequired(edit(QStringLiteral("txtData")), m_kind.msgDate);
    QLineEdit* data = edit(QStringLiteral("txtData"));
    CardCheck date;
    date.passes = [data] { return IsDate(data->text()); };
    date.message = QStringLiteral("Attenzione: la data indicata non esiste.") + kParagraph +
                   QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
    date.focus = data;
    s->AddCheck(date);
    // An amount that would not fit its field is refused, never cut.
    for (int line = 1; line <= kLines; ++line) {
        const ArticleLine& l = m_lines[size_t(line - 1)];
        CardCheck fits;
        QLabel* amount = l.importo;
        fits.passes = [amount] { return Trim(amount->text()).size() <= 10; };
        fits.message = QStringLiteral("Attenzione: l'importo della riga %1 è troppo grande per essere archiviato.").arg(line) +
                       kParagraph + QStringLiteral("Correggere la quantità o il prezzo e ripetere il salvataggio.");
        fits.focus = l.quant;
        fits.onFail = [this, line] { ShowPage((line - 1) / kLinesPerPage + 1, false); };
        s->AddCheck(fits);
    }
    CardCheck totals;
    totals.passes = [this] {
        for (QLabel* l : {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura})
            if (Trim(l->text()).size() > 10)
                return false;
        return true;
    };
    totals.message = QStringLiteral("Attenzione: i totali del documento sono troppo grandi per essere archiviati.") +
                     kParagraph + QStringLiteral("Correggere le quantità o i prezzi e ripetere il salvataggio.");
    totals.focus = txtPercIva;
    s->AddCheck(totals);
    KeepDocumentNumbersApart(*s, this, m_kind.tag);

    s->afterLoad = [this] {
        // Long values show their beginning.
        for (QLineEdit* e : findChildren<QLineEdit*>())
            e->setCursorPosition(0);
    };
    return s;
}

// ---------------------------------------------------------------- pages

void TDocumentWindow::ShowPage(int page, bool focusFirst)
{
    EnsureBuilt();
    if (page < 1 || page > kPages)
        return;
    for (int p = 1; p <= kPages; ++p)
        m_pages[size_t(p - 1)]->setVisible(p == page);
    if (focusFirst)
        m_lines[size_t((page - 1) * kLinesPerPage)].quant->setFocus(Qt::OtherFocusReason);
}

int TDocumentWindow::CurrentPage() const
{
    for (size_t p = 0; p < m_pages.size(); ++p)
        if (!m_pages[p]->isHidden())
            return int(p) + 1;
    return 0;
}

// ---------------------------------------------------------------- life

void TDocumentWindow::readIssuerBlock()
{
    TSettings s;
    for (const IssuerKey& k : IssuerKeys())
        SetTextOf(WindowControl(this, QLatin1String(k.control)),
                                    s.Read(kIssuerSection, QString::fromUtf8(k.key)));
    if (!s.Release())
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
}

void TDocumentWindow::writeIssuerBlock()
{
    TSettings s;
    for (const IssuerKey& k : IssuerKeys())
        s.Write(kIssuerSection, QString::fromUtf8(k.key), Trim(text(QLatin1String(k.control))));
    if (!s.Release())
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
}

void TDocumentWindow::FormShow()
{
    EnsureBuilt();
    readIssuerBlock();
    subNuovoRecord();
}

void TDocumentWindow::FormClose()
{
    if (ContentBuilt())
        writeIssuerBlock();
    ShowMainMenu();
    hide();
}

void TDocumentWindow::subNuovoRecord()
{
    EnsureBuilt();
    // The issuer's province keeps its text; only the list's selection goes.
    const QString prov = txtProvDitta->currentText();
    Scheme().ClearCard();
    txtProvDitta->setCurrentIndex(-1);
    txtProvDitta->setEditText(prov);
    ShowPage(1, false);
    edit(QStringLiteral("txtCliente"))->setFocus(Qt::OtherFocusReason);
}

void TDocumentWindow::cmdNuovoClick()
{
    EnsureBuilt();
    // The registers' one rule: "Inizio" plus the record count, "/" and the register's year when
    // "Indicazione Anno Solare" is "Sì"; today's date.
    if (ProposeDocumentNumber(this, m_kind.tag, kRecordSize, [this] { subNuovoRecord(); }))
        edit(QStringLiteral("txtCliente"))->setFocus(Qt::OtherFocusReason);
}

void TDocumentWindow::cmdNumerazioneClick() { ShowNumberingDialog(this, m_kind.tag); }

// ---------------------------------------------------------------- calculation and save

CalcState TDocumentWindow::readCalc() const
{
    CalcState s;
    for (int i = 0; i < kLines; ++i) {
        const ArticleLine& l = m_lines[size_t(i)];
        CalcLine& c = s.lines[size_t(i)];
        c.quant = l.quant->text();
        c.prezzo = l.prezzo->text();
        c.sconto = l.sconto->text();
        c.importo = l.importo->text();
        c.esente = l.esente->isChecked();
    }
    s.percIva = txtPercIva->text();
    s.totals = {txtTotImponibile->text(), txtTotImposta->text(), txtTotIva->text(), txtTotEsente->text(),
                txtTotFattura->text()};
    return s;
}

void TDocumentWindow::writeCalc(const CalcState& s)
{
    auto set = [](auto* w, const QString& t) {
        if (w->text() != t)
            w->setText(t);
    };
    for (int i = 0; i < kLines; ++i) {
        const ArticleLine& l = m_lines[size_t(i)];
        const CalcLine& c = s.lines[size_t(i)];
        set(l.quant, c.quant);
        set(l.prezzo, c.prezzo);
        set(l.importo, c.importo);
    }
    set(txtPercIva, s.percIva);
    set(txtTotImponibile, s.totals.imponibile);
    set(txtTotImposta, s.totals.imposta);
    set(txtTotIva, s.totals.iva);
    set(txtTotEsente, s.totals.esente);
    set(txtTotFattura, s.totals.fattura);
}

void TDocumentWindow::cmdCalcolaClick()
{
    EnsureBuilt();
    CalcState s = readCalc();
    Calculate(s);
    writeCalc(s);
}

QWidget* TDocumentWindow::calcFailureField(const CalcFailure& f) const
{
    if (f.field == CalcField::PercIva || f.line < 1)
        return txtPercIva;
    const ArticleLine& l = m_lines[size_t(f.line - 1)];
    switch (f.field) {
    case CalcField::Prezzo: return l.prezzo;
    case CalcField::Sconto: return l.sconto;
    default: return l.quant;
    }
}

bool TDocumentWindow::calculateForSave()
{
    CalcState s = readCalc();
    const CalcFailure f = Calculate(s);
    writeCalc(s);
    if (!f)
        return true;
    // A calculation that fails stops the save: nothing is written.
    MessageDlg(CalcFailureMessage(f), MsgType::Warning);
    if (f.line > 0)
        ShowPage((f.line - 1) / kLinesPerPage + 1, false);
    calcFailureField(f)->setFocus(Qt::OtherFocusReason);
    return false;
}

void TDocumentWindow::cmdSalvaClick()
{
    EnsureBuilt();
    if (!calculateForSave())
        return;
    Scheme().Save();
}

// ---------------------------------------------------------------- navigation and load

void TDocumentWindow::LoadDocument(const QByteArray& record, qint64 number)
{
    Scheme().Load(record, number);
}

QByteArray TDocumentWindow::StoreDocument()
{
    return Scheme().Store();
}

// ---------------------------------------------------------------- pickers and dialogs

// The patient and price-list lookups, told by the tag which window and line a pick fills.
void TDocumentWindow::impClienteClick() { OpenArchiveWindow(this, m_kind.patientLookup, m_kind.tag); }

void TDocumentWindow::impMagClick(int line)
{
    if (line >= 1 && line <= kLines)
        OpenArchiveWindow(this, m_kind.priceLookup, m_kind.articleTagPrefix + LineNo(line));
}

void TDocumentWindow::impOggiClick() { edit(QStringLiteral("txtData"))->setText(DateToStr(Today())); }

void TDocumentWindow::btnIvaDittaClick()
{
    OpenVatCheck(this, Trim(text(QStringLiteral("txtIvaDitta"))));
}

void TDocumentWindow::btnIvaClienteClick()
{
    OpenVatCheck(this, Trim(text(QStringLiteral("txtIvaCliente"))));
}

void TDocumentWindow::btnCodFiscDittaClick()
{
    OpenTaxCodeCheck(this, Trim(text(QStringLiteral("txtCodFiscDitta"))));
}

void TDocumentWindow::btnCodFiscClienteClick()
{
    OpenTaxCodeCheck(this, Trim(text(QStringLiteral("txtCodFiscCliente"))));
}

void TDocumentWindow::btnLogoClick()
{
    auto* dlg = new TfrmLogo(this);
    dlg->ShowModalDialog();
    delete dlg;
}

void TDocumentWindow::btnCancDittaClick()
{
    for (const char* name : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                             "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
        SetTextOf(WindowControl(this, QLatin1String(name)), QString());
    edit(QStringLiteral("txtDitta"))->setFocus(Qt::OtherFocusReason);
}

void TDocumentWindow::cmdDatiComputerClick()
{
    auto* dlg = new TfrmDatiVeicolo(this);
    if (auto* m = WindowControlAs<QLabel>(dlg, QStringLiteral("lblMemory")))
        m->setText(m_kind.tag);
    static const char* const pairs[][2] = {
        {"txtVeicolo", "memVeicolo"}, {"txtMarca", "memMarca"}, {"txtColore", "memColore"},
        {"txtImmatricolazione", "memImmatricolazione"}, {"txtAlimentazione", "memAlimentazione"},
        {"txtTarga", "memTarga"},
    };
    for (const auto& p : pairs)
        if (auto* e = WindowControlAs<QLineEdit>(dlg, QLatin1String(p[0])))
            e->setText(Trim(text(QLatin1String(p[1]))));
    dlg->ShowModalDialog();
    delete dlg;
}

void TDocumentWindow::cmdGuidaClick() { ShowHelp(this, kHelpTitle); }

} // namespace varnholt::documents
