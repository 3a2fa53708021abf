/*
 * Builds the document window's frame and toolbar, switches its article pages, reads and writes the
 * issuer block in the settings, clears the card for a new document, and opens the lookups and
 * small dialogs. The constructor makes only the four hidden memory labels. BuildCard, reached
 * through EnsureBuilt, makes the panels, and CardBuilt then shows page 1. Showing the window reads
 * the issuer block and clears the card; closing writes the block back only if the content was
 * built. Each toolbar button calls either one of the window's own handlers or runTool, which opens
 * a neighbouring window modally and deletes it when it returns.
 */
#include "documents/DocumentWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "checks/CheckDialogs.h"
#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/Numbering.h"
#include "framework/WindowAccess.h"
#include "framework/TfrmLogo.h"
#include "framework/TfrmNumerazione.h"
#include "documents/DocumentRecord.h"
#include "documents/TfrmDatiVeicolo.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "text/Text.h"

using namespace varnholt;

namespace varnholt::documents {

namespace {

const QString kIssuerSection = QStringLiteral("Ditta Emittente");
const QString kHelpTitle = QStringLiteral("Emissione Preventivi e Fatture.");

// Names of the hidden labels that hold the six additional fields. BuildCard creates them,
// cmdDatiComputerClick copies them into the dialog, and TfrmDatiVeicolo writes them back under the
// same names.
const char* const kAdditional[] = {"memVeicolo", "memMarca", "memColore", "memImmatricolazione",
                                   "memAlimentazione", "memTarga"};

} // namespace

const std::vector<IssuerKey>& IssuerKeys()
{
    // Built on the first call and shared afterwards. The controls are looked up by object name
    // each time the block is read or written, so these names must match the names the panels give
    // their controls.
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
    // These labels exist before the card is built, so the year window and "Nuovo" can write them
    // while the rest of the window is still unbuilt.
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
    // The issuer and customer panels get equal stretch, so they split the width evenly; below
    // them, the article pages take all the spare height.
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
    // Maps toolbar names to the window's own handlers; a kind's tool without a window of its own
    // is matched here by name with qstrcmp.
    const std::pair<const char*, void (TDocumentWindow::*)()> own[] = {
        {"cmdNuovo", &TDocumentWindow::cmdNuovoClick},     {"cmdSalva", &TDocumentWindow::cmdSalvaClick},
        {"cmdPrimo", &TDocumentWindow::cmdPrimoClick},     {"cmdIndietro", &TDocumentWindow::cmdIndietroClick},
        {"cmdAvanti", &TDocumentWindow::cmdAvantiClick},   {"cmdUltimo", &TDocumentWindow::cmdUltimoClick},
        {"cmdNumerazione", &TDocumentWindow::cmdNumerazioneClick},
        {"cmdGuida", &TDocumentWindow::cmdGuidaClick},     {"cmdEsci", &TDocumentWindow::cmdEsciClick},
    };
    for (const std::vector<DocumentTool>& group : m_kind.toolbar) {
        // An empty CardTool between groups is the separator. None comes before the first group, so
        // three groups give two separators.
        if (!tools.empty())
            tools.push_back({});
        for (const DocumentTool& tool : group) {
            std::function<void()> handler;
            if (tool.window) {
                // The tool is captured by value, so the handler keeps its own copy of the factory
                // and pass rule rather than a reference into m_kind.toolbar.
                handler = [this, tool] { runTool(tool); };
            } else {
                for (const auto& o : own)
                    if (qstrcmp(o.first, tool.name) == 0)
                        handler = [this, m = o.second] { (this->*m)(); };
            }
            // In debug builds the assert flags a name that matched nothing; in release builds the
            // check below simply drops that button.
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
    // A factory that returns null opens nothing.
    if (!w)
        return;
    // Tag sends the kind's tag to the opened window's lblMemory, and Year sends the register year
    // from lblAnno; any other pass sends nothing. Either label is written only if the opened
    // window has it.
    if (tool.pass == ToolPass::Tag) {
        if (auto* m = WindowControlAs<QLabel>(w, QStringLiteral("lblMemory")))
            m->setText(m_kind.tag);
    } else if (tool.pass == ToolPass::Year) {
        if (auto* a = WindowControlAs<QLabel>(w, QStringLiteral("lblAnno")))
            a->setText(Trim(lblAnno->text()));
    }
    // The window is modal and owned here: it is deleted as soon as the dialog returns.
    w->ShowModalDialog();
    delete w;
}

// ---------------------------------------------------------------- pages

void TDocumentWindow::ShowPage(int page, bool focusFirst)
{
    // m_pages and m_lines are empty until the card is built, so the build comes first.
    EnsureBuilt();
    // Page numbers outside 1..kPages change nothing, and the current page stays shown.
    if (page < 1 || page > kPages)
        return;
    for (int p = 1; p <= kPages; ++p)
        m_pages[size_t(p - 1)]->setVisible(p == page);
    // The index is the page's first line: page 2 with five lines per page gives (2-1)*5 = 5, which
    // is the sixth line.
    if (focusFirst)
        m_lines[size_t((page - 1) * kLinesPerPage)].quant->setFocus(Qt::OtherFocusReason);
}

int TDocumentWindow::CurrentPage() const
{
    // isHidden reflects the explicit hide that ShowPage applies, so the answer holds even while
    // the window is off screen. The result is 0 when m_pages is empty or every page is hidden.
    for (size_t p = 0; p < m_pages.size(); ++p)
        if (!m_pages[p]->isHidden())
            return int(p) + 1;
    return 0;
}

// ---------------------------------------------------------------- life

void TDocumentWindow::readIssuerBlock()
{
    TSettings s;
    // Each key of "Ditta Emittente" is read into the control named by the same entry.
    for (const IssuerKey& k : IssuerKeys())
        SetTextOf(WindowControl(this, QLatin1String(k.control)),
                                    s.Read(kIssuerSection, QString::fromUtf8(k.key)));
    // When Release fails, only the archive-access error is shown; the controls keep whatever the
    // reads gave them.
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
    // A window that was never built has no issuer controls, so nothing is written and the stored
    // block stays as it was.
    if (ContentBuilt())
        writeIssuerBlock();
    ShowMainMenu();
    // The window is hidden, not destroyed, so its controls and built state remain for the next
    // showing.
    hide();
}

void TDocumentWindow::subNuovoRecord()
{
    EnsureBuilt();
    // The issuer's province keeps its text; only the list's selection goes.
    const QString prov = txtProvDitta->currentText();
    Scheme().ClearCard();
    // Clearing the index first and then setting the edit text leaves the combo showing prov with
    // no list item selected.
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
    if (line < 1 || line > kLines)
        return;
    // A pick is an edit of the line: like a key typed into it, it empties the line's amount and the
    // totals, which the next "Calcola" or save computes again. The lookup writes code, description
    // and price; a lookup closed without a pick changes nothing.
    const ArticleLine& l = m_lines[size_t(line - 1)];
    bool picked = false;
    // watch is the context object of the three connections, so they are broken when it goes out of
    // scope at the end of this call. picked therefore records only changes made while
    // OpenArchiveWindow runs.
    QObject watch;
    for (QLineEdit* e : {l.codice, l.desc, l.prezzo})
        connect(e, &QLineEdit::textChanged, &watch, [&picked] { picked = true; });
    // The tag is the kind's article prefix followed by LineNo(line); it tells the lookup which
    // line to fill.
    OpenArchiveWindow(this, m_kind.priceLookup, m_kind.articleTagPrefix + LineNo(line));
    if (picked)
        emptyLine(line);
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
    // Modal, and deleted as soon as it returns.
    auto* dlg = new TfrmLogo(this);
    dlg->ShowModalDialog();
    delete dlg;
}

void TDocumentWindow::btnCancDittaClick()
{
    // Clears nine issuer fields. Payment, bank, IBAN and VAT rate from IssuerKeys are left as they
    // are.
    for (const char* name : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                             "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
        SetTextOf(WindowControl(this, QLatin1String(name)), QString());
    edit(QStringLiteral("txtDitta"))->setFocus(Qt::OtherFocusReason);
}

void TDocumentWindow::cmdDatiComputerClick()
{
    auto* dlg = new TfrmDatiVeicolo(this);
    // The dialog's "Applica e chiudi" reads this tag to decide which window to write back into.
    if (auto* m = WindowControlAs<QLabel>(dlg, QStringLiteral("lblMemory")))
        m->setText(m_kind.tag);
    static const char* const pairs[][2] = {
        {"txtVeicolo", "memVeicolo"}, {"txtMarca", "memMarca"}, {"txtColore", "memColore"},
        {"txtImmatricolazione", "memImmatricolazione"}, {"txtAlimentazione", "memAlimentazione"},
        {"txtTarga", "memTarga"},
    };
    // Each dialog edit is prefilled with the trimmed text of its matching hidden label; an edit
    // the dialog lacks is skipped.
    for (const auto& p : pairs)
        if (auto* e = WindowControlAs<QLineEdit>(dlg, QLatin1String(p[0])))
            e->setText(Trim(text(QLatin1String(p[1]))));
    dlg->ShowModalDialog();
    delete dlg;
}

void TDocumentWindow::cmdGuidaClick() { ShowHelp(this, kHelpTitle); }

} // namespace varnholt::documents
