#include "appointments/TfrmScadenzario.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/ListWindow.h"
#include "framework/WindowAccess.h"
#include "appointments/AppointmentPrint.h"
#include "appointments/AppointmentRecord.h"
#include "appointments/TfrmConfermati.h"
#include "appointments/TfrmDaConfermare.h"
#include "appointments/TfrmExpGiornaliere.h"
#include "appointments/TfrmExpImminenti.h"
#include "appointments/TfrmExpMensili.h"
#include "appointments/TfrmExpScadenzario.h"
#include "appointments/TfrmNonConfermati.h"
#include "appointments/TfrmTrovaScadenzario.h"
#include "checks/CheckDialogs.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "platform/Report.h"
#include "platform/Sound.h"
#include "storage/Messages.h"
#include "text/Numbers.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

TfrmScadenzario* frmScadenzario = nullptr;

namespace {

const char* const kCaption = " Varnholt 3.0 - Gestione appuntamenti";
const QString kBreak = QStringLiteral("\n\r\n\r");

QString caption() { return QString::fromUtf8(kCaption); }

QStringList twoDigits(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

// The combo edits take their values from their lists: typed characters never reach them, only
// Backspace, Delete, the arrows and the other keys that produce no text.
class NoTyping : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return false;
        const QString t = k->text();
        return !t.isEmpty() && t.at(0).isPrint();
    }
};

// A field of the card: record field, caption, kind.
enum class Kind { Edit, Combo };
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

// The two alert pictures: a bell with an exclamation mark, a calm tick.
QPixmap alertPicture(bool present)
{
    QPixmap pm(72, 72);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = present ? theme::Crimson : theme::SeaGreen;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(4, 4, 64, 64));
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (present) {
        p.drawLine(QPointF(36, 18), QPointF(36, 42));
        p.drawPoint(QPointF(36, 54));
    } else {
        p.drawPolyline(QPolygonF({QPointF(22, 37), QPointF(32, 47), QPointF(51, 26)}));
    }
    return pm;
}

QLabel* label(QWidget* parent, const QString& t, bool bold = false)
{
    auto* l = new QLabel(t, parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Opens a dialog on demand: created with the window as owner, prepared, shown modally, freed.
template <class T, class Prepare>
void runDialog(QWidget* owner, Prepare prepare)
{
    std::unique_ptr<T> dlg(new T(owner));
    prepare(dlg.get());
    dlg->ShowModalDialog();
}
template <class T>
void runDialog(QWidget* owner)
{
    runDialog<T>(owner, [](T*) {});
}

bool fourDigits(const QString& t)
{
    if (t.size() != 4)
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

TfrmScadenzario::TfrmScadenzario(QWidget* owner) : TCardWindow(QStringLiteral("TfrmScadenzario"), owner)
{
    SetCardWindow(caption());
    SetGradient(theme::Chocolate, theme::Cornsilk);
    // Full path of the open year file, read by the lists, the search and the whole-year grid. The
    // rest of the window is built on first use.
    lblFile = MemoryLabel(QStringLiteral("lblFile"), this);
}

TfrmScadenzario::~TfrmScadenzario()
{
    if (frmScadenzario == this)
        frmScadenzario = nullptr;
}

void TfrmScadenzario::buildFrame()
{
    BuildFrame(caption(), QSize(960, 600), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    SetGradient(theme::Chocolate, theme::Cornsilk);
    BuildToolbar({
        {"cmdNuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda.", [this] { cmdNuovoClick(); }},
        {"cmdDuplica", "Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", [this] { cmdDuplicaClick(); }},
        {"cmdImporta", "Importa", "Importa i dati dall'Archivio Pazienti.", [this] { cmdImportaClick(); }},
        {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", [this] { cmdSalvaClick(); }},
        {"cmdTrova", "Trova", "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }},
        {"cmdStampa", "Stampa", "Stampa la scheda corrente.", [this] { cmdStampaClick(); }},
        {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.", [this] { cmdEsportaClick(); }},
        {},
        {"cmdDaConfermare", "Da conf.", "Visualizza l'elenco degli appuntamenti in attesa di conferma.", [this] { cmdDaConfermareClick(); }},
        {"cmdDaEffettuare", "Da eff.", "Visualizza il riepilogo delle prestazioni da effettuare, sia scadute che non.", [this] { cmdDaEffettuareClick(); }},
        {"cmdEffettuate", "Effett.", "Visualizza il riepilogo storico delle prestazioni effettuate.", [this] { cmdEffettuateClick(); }},
        {},
        {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", [this] { imgGuidaClick(); }},
        {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", [this] { cmdEsciClick(); }},
        {},
        {"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", [this] { cmdPrimoClick(); }},
        {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio.", [this] { cmdIndietroClick(); }},
        {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio.", [this] { cmdAvantiClick(); }},
        {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.", [this] { cmdUltimoClick(); }},
    }, "cmdIndietro");
    // The fields the patient lookup writes into, made before the rest of the card, which is built
    // around them.
    for (const char* name : {"Conducente", "CodFisc", "Recapito", "Veicolo", "Marca", "Modello", "Colore",
                             "Alimentazione", "Targa"}) {
        auto* e = new QLineEdit(Container());
        e->setObjectName(QStringLiteral("txt") + QLatin1String(name));
        e->setMaxLength(SchedaAppuntamentoLayout().Room(QLatin1String(name)));
        e->hide();
        m_fields.insert(QLatin1String(name), e);
    }
}

void TfrmScadenzario::ensureStart()
{
    // The start panel, with its calendar, is built when the window is first shown. It takes the
    // place of the card panel in the window: one of the two shows at a time.
    if (m_startBuilt)
        return;
    EnsureBuilt();
    m_startBuilt = true;
    panAvvio = buildStart();
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panAvvio, 0, 0, Qt::AlignCenter);
    NoDefaultButtons();
}

// ---------------------------------------------------------------- start panel

QWidget* TfrmScadenzario::buildStart()
{
    auto* pan = new QFrame(this);
    pan->setObjectName(QStringLiteral("panAvvio"));
    pan->setFrameShape(QFrame::StyledPanel);
    SetFill(pan, Qt::white);
    pan->setMinimumSize(Container()->minimumSize());
    auto* lay = new QGridLayout(pan);
    lay->setContentsMargins(28, 20, 28, 20);
    lay->setHorizontalSpacing(36);

    auto* title = label(pan, QStringLiteral("Gestione appuntamenti"), true);
    SetBar(title, theme::Chocolate, Qt::white);
    QFont tf = title->font();
    tf.setPointSize(16);
    title->setFont(tf);
    lay->addWidget(title, 0, 0, 1, 2);

    // Left: the year to open, then the imminent appointments.
    auto* left = new QVBoxLayout();
    left->addWidget(label(pan, QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."), true));
    auto* yearRow = new QHBoxLayout();
    txtAnno = new QLineEdit(pan);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setMaxLength(4);
    QFont yf(QStringLiteral("Verdana"), 28);
    yf.setBold(true);
    txtAnno->setFont(yf);
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFixedWidth(QFontMetrics(yf).horizontalAdvance(QStringLiteral("00000")) + 16);
    btnApri = new QPushButton(QStringLiteral("Apri"), pan);
    btnApri->setObjectName(QStringLiteral("btnApri"));
    btnApri->setMinimumHeight(40);
    yearRow->addWidget(txtAnno);
    yearRow->addWidget(btnApri);
    yearRow->addWidget(label(pan, QStringLiteral("Indicare l'anno solare e premere Apri.")), 1);
    left->addLayout(yearRow);
    left->addSpacing(36);

    auto* alertRow = new QHBoxLayout();
    imgPresenti = new QLabel(pan);
    imgPresenti->setObjectName(QStringLiteral("imgPresenti"));
    imgPresenti->setPixmap(alertPicture(true));
    imgPresenti->setFixedSize(72, 72);
    imgPresenti->hide();
    imgAssenti = new QLabel(pan);
    imgAssenti->setObjectName(QStringLiteral("imgAssenti"));
    imgAssenti->setPixmap(alertPicture(false));
    imgAssenti->setFixedSize(72, 72);
    // Both pictures take the same place: one cell of a stack.
    auto* pictures = new QStackedLayout();
    pictures->setStackingMode(QStackedLayout::StackAll);
    pictures->addWidget(imgAssenti);
    pictures->addWidget(imgPresenti);
    auto* pictureBox = new QWidget(pan);
    pictureBox->setFixedSize(72, 72);
    pictureBox->setLayout(pictures);
    imgPresenti->setParent(pictureBox);
    imgAssenti->setParent(pictureBox);
    alertRow->addWidget(pictureBox);
    auto* alertTexts = new QVBoxLayout();
    alertTexts->addWidget(label(pan, QStringLiteral("Visualizza le scadenze imminenti."), true));
    alertTexts->addWidget(label(pan, QStringLiteral("Premere OK per ottenere l'elenco delle scadenze.")));
    alertRow->addLayout(alertTexts, 1);
    btnOK = new QPushButton(QStringLiteral("OK"), pan);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setMinimumSize(80, 40);
    btnOK->setEnabled(false);
    alertRow->addWidget(btnOK);
    left->addLayout(alertRow);
    left->addStretch(1);

    auto* images = new QHBoxLayout();
    auto* imgGuida = new TImage(QStringLiteral("imgGuida"), pan);
    imgGuida->setText(QStringLiteral("Guida"));
    auto* imgEsci = new TImage(QStringLiteral("imgEsci"), pan);
    imgEsci->setText(QStringLiteral("Esci"));
    for (TImage* i : {imgGuida, imgEsci}) {
        i->setAlignment(Qt::AlignCenter);
        i->setMinimumSize(72, 40);
        i->setFrameShape(QFrame::StyledPanel);
        images->addWidget(i);
    }
    images->addStretch(1);
    left->addLayout(images);
    lay->addLayout(left, 1, 0);

    // Right: the calendar and the buttons of its day and month.
    auto* right = new QVBoxLayout();
    for (const char* line : {"Selezionare una data dal calendario", "e fare clic sui pulsanti in calce per",
                             "visualizzare le scadenze relative a", "un giorno o a un mese dell'anno."})
        right->addWidget(label(pan, QString::fromUtf8(line)));
    calAppuntamenti = new QCalendarWidget(pan);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setSelectedDate(Today());
    calAppuntamenti->setMinimumSize(380, 260);
    right->addWidget(calAppuntamenti);
    auto* calButtons = new QHBoxLayout();
    auto* btnGiorno = new TImage(QStringLiteral("btnGiorno"), pan);
    btnGiorno->setText(QStringLiteral("Scadenze del giorno"));
    auto* btnMese = new TImage(QStringLiteral("btnMese"), pan);
    btnMese->setText(QStringLiteral("Scadenze del mese"));
    for (TImage* i : {btnGiorno, btnMese}) {
        i->setAlignment(Qt::AlignCenter);
        i->setMinimumHeight(36);
        i->setFrameShape(QFrame::StyledPanel);
        calButtons->addWidget(i);
    }
    right->addLayout(calButtons);
    right->addStretch(1);
    lay->addLayout(right, 1, 1);

    FieldOptions o;
    o.keys = KeyFilter::Digits;
    o.enterNext = btnApri;
    SetupField(txtAnno, o);
    connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(btnGiorno, &TImage::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(btnMese, &TImage::clicked, this, &TfrmScadenzario::btnMeseClick);
    connect(imgGuida, &TImage::clicked, this, &TfrmScadenzario::imgGuidaClick);
    connect(imgEsci, &TImage::clicked, this, &TfrmScadenzario::imgEsciClick);
    return pan;
}

// ---------------------------------------------------------------- card panel

void TfrmScadenzario::BuildCard()
{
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
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setCompleter(nullptr);
        cb->addItems(items);
        cb->setCurrentIndex(-1);
        cb->setMaxVisibleItems(12);
        cb->setMinimumWidth(width);
        auto* filter = new NoTyping(cb);
        cb->installEventFilter(filter);
        cb->lineEdit()->installEventFilter(filter);
        m_fields.insert(field, cb);
        return cb;
    };
    dateLay->addWidget(label(date, QStringLiteral("Giorno:")));
    txtGiorno = combo(date, QStringLiteral("Giorno"), twoDigits(1, 31), 64);
    dateLay->addWidget(txtGiorno);
    dateLay->addWidget(label(date, QStringLiteral("Mese:")));
    txtMese = combo(date, QStringLiteral("Mese"), MonthNamesListed(), 130);
    dateLay->addWidget(txtMese);
    lblAnno = new QLabel(date);
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    QFont af = lblAnno->font();
    af.setPointSize(18);
    af.setBold(true);
    lblAnno->setFont(af);
    lblAnno->setMinimumWidth(QFontMetrics(af).horizontalAdvance(QStringLiteral("00000")));
    dateLay->addWidget(lblAnno);
    timeLay->addWidget(label(time, QStringLiteral("Ore:")));
    txtOreApp = combo(time, QStringLiteral("OreApp"), twoDigits(0, 23), 64);
    timeLay->addWidget(txtOreApp);
    timeLay->addWidget(label(time, QStringLiteral("Minuti:")));
    txtMinutiApp = combo(time, QStringLiteral("MinutiApp"), twoDigits(0, 59), 64);
    timeLay->addWidget(txtMinutiApp);
    auto* top = new QHBoxLayout();
    top->addWidget(date);
    top->addWidget(time);
    top->addStretch(1);
    grid->addLayout(top, 0, 0, 1, 4);
    lblData = MemoryLabel(QStringLiteral("lblData"), body);
    lblOra = MemoryLabel(QStringLiteral("lblOra"), body);

    auto* notice = new QHBoxLayout();
    notice->addWidget(label(body, QStringLiteral("Avvisa n.")));
    auto* txtAvviso = new QLineEdit(body);
    txtAvviso->setObjectName(QStringLiteral("txtAvviso"));
    txtAvviso->setAlignment(Qt::AlignHCenter);
    txtAvviso->setFixedWidth(56);
    m_fields.insert(QStringLiteral("Avviso"), txtAvviso);
    notice->addWidget(txtAvviso);
    notice->addWidget(label(body, QStringLiteral("giorni prima della scadenza.")));
    notice->addStretch(1);
    grid->addLayout(notice, 1, 0, 1, 4);

    // The other fields in two columns: label, edit (and the button beside some of them).
    int row = 2, col = 0;
    const int firstColumnRows = 8;
    int placed = 0;
    for (const CardField& f : kRing) {
        const QString name = QLatin1String(f.field);
        if (qobject_cast<QComboBox*>(m_fields.value(name)) || name == QLatin1String("Avviso"))
            continue;
        auto* e = qobject_cast<QLineEdit*>(m_fields.value(name));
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
        grid->addWidget(label(body, QString::fromUtf8(f.caption)), row, col);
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
    txtCosto = qobject_cast<QLineEdit*>(m_fields.value(QStringLiteral("Costo")));
    txtCosto->setText(QStringLiteral("0,00"));

    auto* chkDaConfermare = new QCheckBox(QStringLiteral("Appuntamento da confermare"), body);
    chkDaConfermare->setObjectName(QStringLiteral("chkDaConfermare"));
    auto* chkEffettuata = new QCheckBox(QStringLiteral("Prestazione effettuata"), body);
    chkEffettuata->setObjectName(QStringLiteral("chkEffettuata"));
    Hint(chkDaConfermare, QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
    Hint(chkEffettuata, QStringLiteral("Spunta questa casella per annotare che la prestazione è stata effettuata."));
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
        o.enterNext = m_fields.value(QLatin1String(kRing[(k + 1) % n].field));
        if (auto* cb = qobject_cast<QComboBox*>(control)) {
            // A text that is not exactly one of the listed values is emptied on leaving.
            o.onExit = [cb] {
                if (!cb->currentText().isEmpty() && cb->findText(cb->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                    cb->setEditText(QString());
            };
        } else if (name == QLatin1String("Avviso")) {
            o.keys = KeyFilter::Digits;
        } else if (name == QLatin1String("CodFisc")) {
            o.upperTrim = true;
        } else if (name == QLatin1String("Veicolo")) {
            auto* e = static_cast<QLineEdit*>(control);
            auto trim = [e] {
                const QString t = Trim(e->text());
                if (t != e->text()) {
                    const int pos = e->cursorPosition();
                    e->setText(t);
                    e->setCursorPosition(qMin(pos, int(t.size())));
                }
            };
            connect(e, &QLineEdit::textEdited, e, [trim](const QString&) { trim(); });
            o.onExit = trim;
        } else if (name == QLatin1String("Costo")) {
            o.keys = KeyFilter::Amount;
            QLineEdit* e = txtCosto;
            o.onExit = [e] { e->setText(FormattaImporto(e->text(), AmountRule::Archive, e->maxLength())); };
        }
        SetupField(control, o);
    }

    ClearHints(body);
}

std::unique_ptr<TCardScheme> TfrmScadenzario::CreateScheme()
{
    auto scheme = std::make_unique<TCardScheme>(
        SchedaAppuntamentoLayout(), [this] { return Trim(lblFile->text()); }, PositionLabel());
    const RecordLayout& layout = SchedaAppuntamentoLayout();
    for (int i = 0; i < layout.FieldCount(); ++i) {
        const QString name = layout.Field(i).name;
        QWidget* control = m_fields.value(name);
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
    scheme->ApplyMaxLengths();

    CardTexts& t = scheme->Texts();
    t.appended = QStringLiteral("La scheda corrente è stata salvata in archivio.");

    // A new card: hour and minutes "00", amount "0,00"; the year and the built date and time stay.
    scheme->SetNewValue(txtOreApp, QStringLiteral("00"));
    scheme->SetNewValue(txtMinutiApp, QStringLiteral("00"));
    scheme->SetNewValue(txtCosto, QStringLiteral("0,00"));
    scheme->KeepOnNew(lblAnno);
    scheme->KeepOnNew(lblData);
    scheme->KeepOnNew(lblOra);
    scheme->afterNew = [this] { txtGiorno->setFocus(Qt::OtherFocusReason); };
    // A long value shows its beginning.
    scheme->afterLoad = [this] {
        for (QWidget* w : std::as_const(m_fields))
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setCursorPosition(0);
    };
    // A duplicate keeps everything but day, month and time.
    scheme->afterDuplicate = [this] {
        for (QComboBox* cb : {txtGiorno, txtMese, txtOreApp, txtMinutiApp})
            cb->setCurrentIndex(-1);
        txtGiorno->setEditText(QString());
        txtMese->setEditText(QString());
        txtOreApp->setEditText(QStringLiteral("00"));
        txtMinutiApp->setEditText(QStringLiteral("00"));
        txtGiorno->setFocus(Qt::OtherFocusReason);
    };

    const QString save = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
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
    scheme->AddCheck({[this] { return MonthNumber(txtMese->currentText()) > 0; },
                        QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kBreak +
                            QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."),
                        MsgType::Warning, txtMese, {}});
    // The date, built from day, month and year, must name a real day.
    scheme->beforeStore = [this] {
        lblData->setText(Trim(txtGiorno->currentText()) + QLatin1Char('/') +
                         QStringLiteral("%1").arg(MonthNumber(txtMese->currentText()), 2, 10, QLatin1Char('0')) +
                         QLatin1Char('/') + Trim(lblAnno->text()));
        if (IsDate(lblData->text()))
            return true;
        MessageDlg(QStringLiteral("Attenzione: la data ") + Trim(lblData->text()) + QStringLiteral(" non esiste.") +
                       kBreak + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."),
                   MsgType::Plain);
        txtGiorno->setFocus(Qt::OtherFocusReason);
        return false;
    };
    return scheme;
}

// ---------------------------------------------------------------- showing and closing

void TfrmScadenzario::showStart()
{
    setWindowTitle(caption());
    if (panAvvio) {
        Container()->hide();
        panAvvio->show();
    }
}

void TfrmScadenzario::showCard()
{
    panAvvio->hide();
    Container()->show();
}

void TfrmScadenzario::FormShow()
{
    ensureStart();
    EnsureBuilt();
    showStart();
    txtAnno->setText(QString::number(Today().year()));
    txtAnno->setFocus(Qt::OtherFocusReason);
    RunAlert();
}

void TfrmScadenzario::FormClose()
{
    showStart();
    TSound::Stop();
    ShowMainMenu();
    hide();
}

void TfrmScadenzario::RunAlert()
{
    ensureStart();
    TImminentScan scan;
    try {
        scan = ScanImminent(ScadenzarioFile(Today()), Today());
    } catch (const EArchiveError&) {
        // The pictures and OK keep their state; the user is told the year file could not be read.
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
        return;
    }
    const bool some = scan.imminent > 0;
    imgPresenti->setVisible(some);
    imgAssenti->setVisible(!some);
    btnOK->setEnabled(some);
    if (some)
        TSound::PlayOnce(ProgramFolder() + QStringLiteral("Avviso.mp3"));
}

// ---------------------------------------------------------------- start panel handlers

void TfrmScadenzario::btnApriClick()
{
    // Exactly four digits, checked again here: a paste passes by the key filter.
    if (!fourDigits(txtAnno->text())) {
        MessageDlg(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), MsgType::Warning);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    EnsureBuilt();
    const QString year = Trim(txtAnno->text());
    lblFile->setText(ScadenzarioFile(year));
    lblAnno->setText(year);
    setWindowTitle(caption() + QStringLiteral(" anno ") + year);
    showCard();
    subNuovoRecord();
}

void TfrmScadenzario::btnGiornoClick() { runDialog<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { runDialog<TfrmExpMensili>(this); }
void TfrmScadenzario::btnOKClick() { runDialog<TfrmExpImminenti>(this); }
void TfrmScadenzario::imgGuidaClick() { ShowHelp(this, QStringLiteral("Gestione Appuntamenti.")); }
void TfrmScadenzario::imgEsciClick() { close(); }

// ---------------------------------------------------------------- card handlers

void TfrmScadenzario::subNuovoRecord() { Scheme().New(); }

void TfrmScadenzario::cmdNuovoClick() { subNuovoRecord(); }

void TfrmScadenzario::cmdImportaClick()
{
    // The patient lookup of the patient archive, told by the tag where the pick goes.
    OpenArchiveWindow(this, QStringLiteral("frmTrovaPazienti"), QStringLiteral("scadenzario"));
}

void TfrmScadenzario::cmdTrovaClick()
{
    runDialog<TfrmTrovaScadenzario>(this, [](TfrmTrovaScadenzario* d) {
        d->lblMemory->setText(QStringLiteral("Scadenzario"));
    });
}

void TfrmScadenzario::cmdDaConfermareClick() { runDialog<TfrmDaConfermare>(this); }
void TfrmScadenzario::cmdDaEffettuareClick() { runDialog<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { runDialog<TfrmNonConfermati>(this); }
void TfrmScadenzario::cmdEsportaClick() { runDialog<TfrmExpScadenzario>(this); }

void TfrmScadenzario::btnCodFiscClick() { OpenTaxCodeCheck(this, Trim(text(QStringLiteral("CodFisc")))); }

QString TfrmScadenzario::text(const QString& name) const { return TextOf(m_fields.value(name)); }

void TfrmScadenzario::cmdEmailClick()
{
    const QString address = Trim(text(QStringLiteral("Veicolo")));
    if (address.isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: per inviare il messaggio di promemoria dell'appuntamento al Paziente "
                                  "è necessario indicare l'indirizzo di posta elettronica."),
                   MsgType::Warning);
        field(QStringLiteral("Veicolo"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Trim(text(QStringLiteral("Conducente"))).isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: per inviare il messaggio di promemoria dell'appuntamento è "
                                  "necessario indicare il nome del Paziente."),
                   MsgType::Warning);
        field(QStringLiteral("Conducente"))->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Every part of the link is percent-encoded: the address cannot add recipients or parameters.
    TMisc::OpenMail(address, ReminderSubject(),
                    ReminderBody(txtGiorno->currentText(), txtMese->currentText(), lblAnno->text(),
                                 txtOreApp->currentText(), txtMinutiApp->currentText()));
}

void TfrmScadenzario::cmdStampaClick()
{
    if (!m_report) {
        m_report = std::make_unique<TReport>();
        m_report->setObjectName(QStringLiteral("repScheda"));
        BuildSchedaAppuntamentoReport(*m_report);
    }
    auto flag = [this](const char* name) {
        auto* c = findChild<QCheckBox*>(QLatin1String(name));
        return FlagText(c && c->isChecked());
    };
    const QStringList values = {
        Trim(txtGiorno->currentText()) + QLatin1Char(' ') + Trim(txtMese->currentText()) + QLatin1Char(' ') +
            Trim(lblAnno->text()),
        Trim(txtOreApp->currentText()) + QLatin1Char(':') + Trim(txtMinutiApp->currentText()),
        text(QStringLiteral("Avviso")), text(QStringLiteral("Conducente")), text(QStringLiteral("CodFisc")),
        text(QStringLiteral("Recapito")), text(QStringLiteral("Veicolo")), text(QStringLiteral("Marca")),
        text(QStringLiteral("Modello")), text(QStringLiteral("Colore")), text(QStringLiteral("Alimentazione")),
        text(QStringLiteral("Targa")), text(QStringLiteral("Manutenzione")), text(QStringLiteral("Dettagli")),
        text(QStringLiteral("Officina")), text(QStringLiteral("Costo")), text(QStringLiteral("Contatto")),
        text(QStringLiteral("Note")), flag("chkDaConfermare"), flag("chkEffettuata"),
    };
    FillSchedaAppuntamentoReport(*m_report, values, Now());
    m_report->Prepare();
    m_report->Print(this);
}
