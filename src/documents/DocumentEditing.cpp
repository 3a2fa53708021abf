// The document window's editing: the field rules (Enter rings, key filters, exit rules, what a
// key empties), the card scheme with the save's checks, the calculation and the save.
#include "documents/DocumentWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/Numbering.h"
#include "framework/WindowAccess.h"
#include "documents/DocumentRecord.h"
#include "platform/Dialogs.h"
#include "text/Numbers.h"
#include "text/Text.h"

using namespace varnholt;

namespace varnholt::documents {

namespace {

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

// Enter toggles a check box; it has no other key handler of the window.
class EnterToggles : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                static_cast<QCheckBox*>(obj)->click();
                return true;
            }
        }
        return false;
    }
};

} // namespace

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

void TDocumentWindow::emptyLine(int line)
{
    m_lines[size_t(line - 1)].importo->clear();
    emptyTotals();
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
    // price and discount empty the line's amount and the totals at every key, the exemption box
    // the totals when it changes (click, Space or Enter).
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
        auto lineKeys = [this, line] { emptyLine(line); };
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
        // The box moves the line's amount between the taxed and the exempt totals: they are
        // emptied as a key in the line does; the amount itself stays.
        connect(l.esente, &QCheckBox::clicked, this, [this] { emptyTotals(); });
        // A paste by the mouse or the menu is an edit as a key is.
        for (QLineEdit* e : {l.quant, l.prezzo, l.sconto})
            connect(e, &QLineEdit::textEdited, this, lineKeys);
    }

    SetupEnterRing({txtPercIva}, true, [&](QWidget*, FieldOptions& o) {
        o.enterNext = txtNote;
        o.keys = KeyFilter::Amount;
        o.onKey = [this] { emptyTotals(); };
        o.onExit = exitShort(txtPercIva);
    });
    connect(txtPercIva, &QLineEdit::textEdited, this, [this] { emptyTotals(); });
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
    KeepDatesInRegisterYear(*s, this, data);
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
    // A document marked VAT-exempt ("IVA esente") prints the exemption sentence: it cannot charge VAT.
    CardCheck exempt;
    exempt.passes = [this] {
        long double tax = 0;
        return !chkSaldata->isChecked() || (TryStrToFloat(Trim(txtTotImposta->text()), tax) && tax == 0);
    };
    exempt.message = QStringLiteral("Attenzione: il documento è contrassegnato come IVA esente, ma il totale "
                                    "dell'imposta non è 0,00.") +
                     kParagraph +
                     QStringLiteral("Per salvare il documento togliere il segno di spunta da IVA esente oppure "
                                    "contrassegnare come esenti gli articoli (o indicare l'aliquota IVA 0) e "
                                    "ripetere il salvataggio.");
    exempt.focus = chkSaldata;
    s->AddCheck(exempt);
    KeepDocumentNumbersApart(*s, this, m_kind.tag);

    s->afterLoad = [this] {
        // Long values show their beginning.
        for (QLineEdit* e : findChildren<QLineEdit*>())
            e->setCursorPosition(0);
    };
    return s;
}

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
    calculate();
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

bool TDocumentWindow::calculate()
{
    CalcState s = readCalc();
    const CalcFailure f = Calculate(s);
    writeCalc(s);
    if (!f)
        return true;
    // Where the calculation stopped and why, whether "Calcola" or the save started it.
    MessageDlg(CalcFailureMessage(f), MsgType::Warning);
    if (f.line > 0)
        ShowPage((f.line - 1) / kLinesPerPage + 1, false);
    calcFailureField(f)->setFocus(Qt::OtherFocusReason);
    return false;
}

void TDocumentWindow::cmdSalvaClick()
{
    EnsureBuilt();
    // A calculation that fails stops the save: nothing is written.
    if (!calculate())
        return;
    Scheme().Save();
}

} // namespace varnholt::documents
