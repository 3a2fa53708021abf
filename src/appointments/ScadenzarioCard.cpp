// The card panel of the appointment window: the date and time groups, the days of notice, the
// patient, service and payment fields with their rules, and the card scheme with the save's checks.
#include "appointments/TfrmScadenzario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/Numbering.h"
#include "appointments/AppointmentRecord.h"
#include "appointments/ScadenzarioParts.h"
#include "platform/Dialogs.h"
#include "text/Numbers.h"
#include "text/Text.h"

using namespace varnholt;
using namespace scadenzario;

namespace {

// Placed between two sentences of a message dialog text.
const QString kBreak = QStringLiteral("\n\r\n\r");

// Zero-padded, e.g. twoDigits(1, 31) gives "01" to "31", so every listed value passes the
// two-character checks of the save.
QStringList twoDigits(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

// The combo edits take their values from their lists: typed characters never reach them, only
// Backspace, Delete, the arrows, the shortcuts and the other keys that type nothing.
class NoTyping : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* ev) override
    {
        // Only key presses are filtered; every other event passes.
        if (ev->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(ev);
        // Return and Enter pass, so the Enter ring can still move the focus.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return false;
        // Returning true swallows a key that would type a character; every other key goes through.
        return TypesCharacter(k);
    }
};

// A field of the card: record field, caption, kind.
enum class Kind { Edit, Combo };
// field is the record field name and also the key in m_fields; caption is the label shown beside
// the control.
struct CardField {
    const char* field;
    const char* caption;
    Kind kind;
};

// The Enter ring, in order.
const CardField kRing[] = {
    {"Giorno", "Giorno:", Kind::Combo},
    {"Mese", "Mese:", Kind::Combo},
    {"OreApp", "Ore:", Kind::Combo},
    {"MinutiApp", "Minuti:", Kind::Combo},
    {"Avviso", "Avvisa n.", Kind::Edit},
    {"Conducente", "Cognome e nome Paziente:", Kind::Edit},
    {"CodFisc", "Codice fiscale:", Kind::Edit},
    {"Recapito", "Recapito preferenziale:", Kind::Edit},
    {"Veicolo", "E-mail:", Kind::Edit},
    {"Marca", "Tel. casa:", Kind::Edit},
    {"Modello", "Tel. ufficio:", Kind::Edit},
    {"Colore", "Tel. cellulare:", Kind::Edit},
    {"Alimentazione", "Fax:", Kind::Edit},
    {"Targa", "Modalità di pagamento:", Kind::Edit},
    {"Manutenzione", "Tipologia prestazione:", Kind::Edit},
    {"Dettagli", "Dettagli intervento:", Kind::Edit},
    {"Officina", "Prodotti utilizzati:", Kind::Edit},
    {"Costo", "Importo totale:", Kind::Edit},
    {"Contatto", "Medico esecutore:", Kind::Edit},
    {"Note", "Note:", Kind::Edit},
};

} // namespace

// ---------------------------------------------------------------- card panel

QString TfrmScadenzario::openYear() const { return QFileInfo(Trim(lblFile->text())).completeBaseName(); }

void TfrmScadenzario::BuildCard()
{
    // m_fields, which maps record field names to controls, is filled here and read by
    // CreateScheme, so BuildCard must run first.
    buildFrame();
    auto* body = new QWidget(Container());
    body->setObjectName(QStringLiteral("panScheda"));
    Middle()->addWidget(body, 1);
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(5);
    grid->setHorizontalSpacing(8);

    // Date and time groups, then the days of notice.
    auto* date = new QGroupBox(QStringLiteral(" Data appuntamento: "), body);
    date->setObjectName(QStringLiteral("grpData"));
    auto* dateLay = new QHBoxLayout(date);
    auto* time = new QGroupBox(QStringLiteral(" Ora appuntamento: "), body);
    time->setObjectName(QStringLiteral("grpOra"));
    auto* timeLay = new QHBoxLayout(time);
    auto combo = [this](QWidget* parent, const QString& field, const QStringList& items, int width) {
        auto* cb = new QComboBox(parent);
        cb->setObjectName(QStringLiteral("txt") + field);
        // Editable but with no insert policy and no completer, so the text can only come from the
        // list, a filtered paste or an empty edit.
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setCompleter(nullptr);
        cb->addItems(items);
        // Starts with no item selected, so a new combo shows blank rather than its first value.
        cb->setCurrentIndex(-1);
        cb->setMaxVisibleItems(12);
        cb->setMinimumWidth(width);
        auto* filter = new NoTyping(cb);
        cb->installEventFilter(filter);
        // Installed on both the combo and its line edit, so keys are filtered whichever of the two
        // has focus.
        cb->lineEdit()->installEventFilter(filter);
        // A paste gives one of the listed values or nothing.
        AcceptPastesThat(cb, [cb](const QString& text) {
            // Exact and case-sensitive: pasting "marzo" into the month is refused, because the
            // list holds "Marzo".
            return text.isEmpty() || cb->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
        });
        m_fields.insert(field, cb);
        return cb;
    };
    dateLay->addWidget(Label(date, QStringLiteral("Giorno:")));
    txtGiorno = combo(date, QStringLiteral("Giorno"), twoDigits(1, 31), 64);
    dateLay->addWidget(txtGiorno);
    dateLay->addWidget(Label(date, QStringLiteral("Mese:")));
    txtMese = combo(date, QStringLiteral("Mese"), MonthNamesListed(), 130);
    dateLay->addWidget(txtMese);
    lblAnno = new QLabel(date);
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    QFont af = lblAnno->font();
    af.setPointSize(18);
    af.setBold(true);
    lblAnno->setFont(af);
    // Wide enough for five zeros at 18 points, so a four-digit year fits.
    lblAnno->setMinimumWidth(QFontMetrics(af).horizontalAdvance(QStringLiteral("00000")));
    dateLay->addWidget(lblAnno);
    timeLay->addWidget(Label(time, QStringLiteral("Ore:")));
    txtOreApp = combo(time, QStringLiteral("OreApp"), twoDigits(0, 23), 64);
    timeLay->addWidget(txtOreApp);
    timeLay->addWidget(Label(time, QStringLiteral("Minuti:")));
    txtMinutiApp = combo(time, QStringLiteral("MinutiApp"), twoDigits(0, 59), 64);
    timeLay->addWidget(txtMinutiApp);
    auto* top = new QHBoxLayout();
    top->addWidget(date);
    top->addWidget(time);
    top->addStretch(1);
    grid->addLayout(top, 0, 0, 1, 4);
    // These hold the built date and time; CreateScheme binds them to the Data and Ora fields.
    lblData = MemoryLabel(QStringLiteral("lblData"), body);
    lblOra = MemoryLabel(QStringLiteral("lblOra"), body);

    auto* notice = new QHBoxLayout();
    notice->addWidget(Label(body, QStringLiteral("Avvisa n.")));
    auto* txtAvviso = new QLineEdit(body);
    txtAvviso->setObjectName(QStringLiteral("txtAvviso"));
    txtAvviso->setAlignment(Qt::AlignHCenter);
    txtAvviso->setFixedWidth(56);
    // Avviso is registered here, so the placement loop below skips it.
    m_fields.insert(QStringLiteral("Avviso"), txtAvviso);
    notice->addWidget(txtAvviso);
    notice->addWidget(Label(body, QStringLiteral("giorni prima della scadenza.")));
    notice->addStretch(1);
    grid->addLayout(notice, 1, 0, 1, 4);

    // The other fields in two columns: label, edit (and the button beside some of them).
    int row = 2, col = 0;
    // The first 8 placed edits go in columns 0-1, and the rest restart at row 2 in columns 2-3.
    // kRing has 20 entries; the 4 combos and Avviso are skipped, leaving 15 edits: 8 on the left
    // and 7 on the right.
    const int firstColumnRows = 8;
    int placed = 0;
    for (const CardField& f : kRing) {
        const QString name = QLatin1String(f.field);
        if (qobject_cast<QComboBox*>(m_fields.value(name)) || name == QLatin1String("Avviso"))
            continue;
        auto* e = qobject_cast<QLineEdit*>(m_fields.value(name));
        // No earlier code creates these edits, so each one is created here and registered under
        // its field name.
        if (!e) {
            e = new QLineEdit(body);
            e->setObjectName(QStringLiteral("txt") + name);
            m_fields.insert(name, e);
        }
        e->show();
        if (placed == firstColumnRows) {
            row = 2;
            col = 2;
        }
        grid->addWidget(Label(body, QString::fromUtf8(f.caption)), row, col);
        // The CodFisc edit gets a check-mark button wired to btnCodFiscClick. The Veicolo edit,
        // captioned "E-mail:", gets an "Invia" button wired to cmdEmailClick.
        if (name == QLatin1String("CodFisc") || name == QLatin1String("Veicolo")) {
            auto* withButton = new QHBoxLayout();
            withButton->addWidget(e, 1);
            const bool cf = name == QLatin1String("CodFisc");
            auto* b = new TImage(cf ? QStringLiteral("btnCodFisc") : QStringLiteral("cmdEmail"), body);
            b->setText(cf ? QStringLiteral("\u2714") : QStringLiteral("Invia"));
            b->setAlignment(Qt::AlignCenter);
            b->setFrameShape(QFrame::StyledPanel);
            b->setMinimumWidth(cf ? 28 : 52);
            Hint(b, cf ? QStringLiteral("Controlla il codice fiscale.")
                                   : QStringLiteral("Invia al Paziente una e-mail di promemoria appuntamento."));
            if (cf)
                connect(b, &TImage::clicked, this, &TfrmScadenzario::btnCodFiscClick);
            else
                connect(b, &TImage::clicked, this, &TfrmScadenzario::cmdEmailClick);
            withButton->addWidget(b);
            grid->addLayout(withButton, row, col + 1);
        } else {
            grid->addWidget(e, row, col + 1);
        }
        ++row;
        ++placed;
    }
    // Looked up after the loop, because the loop creates the edit.
    txtCosto = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("Costo")));
    txtCosto->setText(QStringLiteral("0,00"));

    auto* chkDaConfermare = new QCheckBox(QStringLiteral("Appuntamento da confermare"), body);
    chkDaConfermare->setObjectName(QStringLiteral("chkDaConfermare"));
    auto* chkEffettuata = new QCheckBox(QStringLiteral("Prestazione effettuata"), body);
    chkEffettuata->setObjectName(QStringLiteral("chkEffettuata"));
    Hint(chkDaConfermare, QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
    Hint(chkEffettuata, QStringLiteral("Spunta questa casella per annotare che la prestazione è stata effettuata."));
    // row and col keep their values from the loop: after 7 right-hand edits, row is 9 and col is
    // 2. The two check boxes therefore sit in column 3 on rows 9 and 10, and row 11 takes the
    // spare height.
    grid->addWidget(chkDaConfermare, row, col + 1);
    grid->addWidget(chkEffettuata, row + 1, col + 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(1, 250);
    grid->setColumnMinimumWidth(3, 250);
    grid->setRowStretch(row + 2, 1);

    // Highlight, Enter ring, key filters and the exit rules of the fields.
    const int n = int(std::size(kRing));
    for (int k = 0; k < n; ++k) {
        const QString name = QLatin1String(kRing[k].field);
        QWidget* control = m_fields.value(name);
        FieldOptions o;
        o.highlight = MakeHighlight(control, QStringLiteral("eff") + name);
        // Wraps with modulo, so Enter on Note goes back to Giorno.
        o.enterNext = m_fields.value(QLatin1String(kRing[(k + 1) % n].field));
        if (auto* cb = qobject_cast<QComboBox*>(control)) {
            // A text that is not exactly one of the listed values is emptied on leaving.
            o.onExit = [cb] {
                // Also runs on leaving after typing was blocked, so a combo can only be left blank
                // or holding a listed value.
                if (!cb->currentText().isEmpty() && cb->findText(cb->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                    cb->setEditText(QString());
            };
        } else if (name == QLatin1String("Avviso")) {
            // Digits only; a sign can still be stored by other means, and the imminence rule
            // accepts one.
            o.keys = KeyFilter::Digits;
        } else if (name == QLatin1String("CodFisc")) {
            // The upperTrim option is set for the fiscal code.
            o.upperTrim = true;
        } else if (name == QLatin1String("Veicolo")) {
            TrimWhileTyping(static_cast<QLineEdit*>(control), o);
        } else if (name == QLatin1String("Costo")) {
            o.keys = KeyFilter::Amount;
            QLineEdit* e = txtCosto;
            // Reformatted on exit with the Archive rule, limited to the edit's maximum length.
            o.onExit = [e] { e->setText(FormattaImporto(e->text(), AmountRule::Archive, e->maxLength())); };
        }
        // Every ring field gets its highlight and Enter target, including the combos and Avviso.
        SetupField(control, o);
    }

    ClearHints(body);
}

std::unique_ptr<TCardScheme> TfrmScadenzario::CreateScheme()
{
    // The file path is read from lblFile each time the lambda runs, so the scheme follows
    // whichever year file is open.
    auto scheme = std::make_unique<TCardScheme>(
        SchedaAppuntamentoLayout(), [this] { return Trim(lblFile->text()); }, PositionLabel());
    const RecordLayout& layout = SchedaAppuntamentoLayout();
    for (int i = 0; i < layout.FieldCount(); ++i) {
        const QString name = layout.Field(i).name;
        QWidget* control = m_fields.value(name);
        // Most fields bind to their m_fields control; Anno, Data and Ora bind to the labels, and
        // the two flags bind to the check boxes found by the object name "chk" plus the field
        // name.
        if (name == QLatin1String("Anno"))
            control = lblAnno;
        else if (name == QLatin1String("Data"))
            control = lblData;
        else if (name == QLatin1String("Ora"))
            control = lblOra;
        else if (name == QLatin1String("DaConfermare") || name == QLatin1String("Effettuata"))
            control = findChild<QCheckBox*>(QStringLiteral("chk") + name);
        scheme->Bind(name, control);
    }
    // Runs after every field is bound, so each bound control gets its field's width.
    scheme->ApplyMaxLengths();

    CardTexts& t = scheme->Texts();
    t.appended = QStringLiteral("La scheda corrente è stata salvata in archivio.");

    // A new card: hour and minutes "00", amount "0,00"; the year and the built date and time stay.
    scheme->SetNewValue(txtOreApp, QStringLiteral("00"));
    scheme->SetNewValue(txtMinutiApp, QStringLiteral("00"));
    scheme->SetNewValue(txtCosto, QStringLiteral("0,00"));
    // The three labels keep their text on a new card; afterNew then overwrites lblAnno with the
    // open year.
    scheme->KeepOnNew(lblAnno);
    scheme->KeepOnNew(lblData);
    scheme->KeepOnNew(lblOra);
    // A new card is one of the open year, also after a card of another year was loaded.
    scheme->afterNew = [this] {
        // openYear is the base name of the trimmed lblFile text, so "<yyyy>.sca" gives "<yyyy>".
        lblAnno->setText(openYear());
        txtGiorno->setFocus(Qt::OtherFocusReason);
    };
    // A long value shows its beginning.
    scheme->afterLoad = [this] {
        for (QWidget* w : std::as_const(m_fields))
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setCursorPosition(0);
    };
    // A duplicate keeps everything but day, month and time.
    scheme->afterDuplicate = [this] {
        // Clearing the index alone would leave the edit text, so the texts are set explicitly
        // afterwards.
        for (QComboBox* cb : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
            cb->setCurrentIndex(-1);
        txtGiorno->setEditText(QString());
        txtMese->setEditText(QString());
        txtOreApp->setEditText(QStringLiteral("00"));
        txtMinutiApp->setEditText(QStringLiteral("00"));
        txtGiorno->setFocus(Qt::OtherFocusReason);
    };

    const QString save = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // Passes when the trimmed text has at least two characters, so "5" fails and "05" passes.
    auto twoChars = [](QComboBox* cb) { return [cb] { return Trim(cb->currentText()).size() >= 2; }; };
    // A blank amount becomes "0,00" before anything is checked, even when a later check fails.
    scheme->AddCheck({[this] {
                            if (Trim(txtCosto->text()).isEmpty())
                                txtCosto->setText(QStringLiteral("0,00"));
                            return true;
                        },
                        QString(), MsgType::Warning, nullptr, {}});
    scheme->AddRequired(txtGiorno, save + QStringLiteral("il giorno della scadenza."));
    scheme->AddCheck({twoChars(txtGiorno), save + QStringLiteral("il giorno della scadenza usando due cifre."),
                        MsgType::Warning, txtGiorno, {}});
    scheme->AddRequired(txtMese, save + QStringLiteral("il mese della scadenza."));
    scheme->AddRequired(txtOreApp, save + QStringLiteral("l'ora dell'appuntamento."));
    scheme->AddRequired(txtMinutiApp, save + QStringLiteral("i minuti dell'ora dell'appuntamento."));
    scheme->AddCheck({twoChars(txtOreApp), save + QStringLiteral("l'ora dell'appuntamento usando due cifre."),
                        MsgType::Warning, txtOreApp, {}});
    scheme->AddCheck({twoChars(txtMinutiApp),
                        save + QStringLiteral("i minuti dell'ora dell'appuntamento usando due cifre."),
                        MsgType::Warning, txtMinutiApp, {}});
    scheme->AddRequired(field(QStringLiteral("Avviso")), save + QStringLiteral("i giorni di preavviso."));
    scheme->AddRequired(field(QStringLiteral("Conducente")), save + QStringLiteral("il nome del Paziente."));
    scheme->AddRequired(field(QStringLiteral("Manutenzione")),
                          save + QStringLiteral("la tipologia di prestazione da effettuare."));
    scheme->AddRequired(field(QStringLiteral("Contatto")), save + QStringLiteral("il nome del medico esecutore."));
    // The time is built before the month is checked.
    scheme->AddCheck({[this] {
                            lblOra->setText(Trim(txtOreApp->currentText()) + QLatin1Char(':') +
                                            Trim(txtMinutiApp->currentText()));
                            return true;
                        },
                        QString(), MsgType::Warning, nullptr, {}});
    // MonthNumber returns 0 for text that is not a month name, which blocks the save here.
    scheme->AddCheck({[this] { return MonthNumber(txtMese->currentText()) > 0; },
                        QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kBreak +
                            QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."),
                        MsgType::Warning, txtMese, {}});
    // The date, built from day, month and year, must name a real day.
    scheme->beforeStore = [this] {
        // Builds "dd/mm/yyyy": Giorno "07" and Mese "Marzo" (MonthNumber 3, padded to "03") give
        // "07/03/" followed by the year label.
        lblData->setText(Trim(txtGiorno->currentText()) + QLatin1Char('/') +
                         QStringLiteral("%1").arg(MonthNumber(txtMese->currentText()), 2, 10, QLatin1Char('0')) +
                         QLatin1Char('/') + Trim(lblAnno->text()));
        // IsDate rejects a day that does not exist, such as 31 with month "02".
        if (IsDate(lblData->text())) {
            // A year file takes only the appointments of its year (a card loaded from a record of
            // another year keeps that record's year).
            const QString year = openYear();
            // The year label of a card loaded from another year differs from the open file's year,
            // and such a card is refused here.
            if (Trim(lblAnno->text()) == year)
                return true;
            MessageDlg(OtherYearMessage(Trim(lblData->text()), year), MsgType::Warning);
            txtGiorno->setFocus(Qt::OtherFocusReason);
            return false;
        }
        MessageDlg(QStringLiteral("Attenzione: la data ") + Trim(lblData->text()) + QStringLiteral(" non esiste.") +
                       kBreak + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."),
                   MsgType::Plain);
        txtGiorno->setFocus(Qt::OtherFocusReason);
        return false;
    };
    return scheme;
}

