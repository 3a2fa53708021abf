// The start panel of the appointment window: the year to open, the calendar with its day and month
// grids, and the imminent-appointment alert (its pictures, OK and the sound).
#include "appointments/TfrmScadenzario.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "appointments/AppointmentRecord.h"
#include "appointments/ScadenzarioParts.h"
#include "appointments/TfrmExpGiornaliere.h"
#include "appointments/TfrmExpImminenti.h"
#include "appointments/TfrmExpMensili.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;
using namespace scadenzario;

namespace {

// The two alert pictures: a bell with an exclamation mark, a calm tick.
QPixmap alertPicture(bool present)
{
    // Draws one 72-pixel square picture: a filled circle inset 4 pixels on each side, crimson when
    // present is true and sea green otherwise, with a white round-capped stroke over it. The size
    // matches the 72 by 72 labels and box that hold it in buildStart.
    QPixmap pm(72, 72);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = present ? theme::Crimson : theme::SeaGreen;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(4, 4, 64, 64));
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // True draws a vertical bar with a dot below it; false draws a three-point tick.
    if (present) {
        p.drawLine(QPointF(36, 18), QPointF(36, 42));
        p.drawPoint(QPointF(36, 54));
    } else {
        p.drawPolyline(QPolygonF({QPointF(22, 37), QPointF(32, 47), QPointF(51, 26)}));
    }
    return pm;
}

// Accepts only strings of exactly four characters, each an ASCII digit from 0 to 9. "2031" passes,
// "203" and " 2031" fail on length, and "20a1" fails on its third character. No trimming is done,
// so surrounding spaces make it fail.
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

void TfrmScadenzario::ensureStart()
{
    // The start panel, with its calendar, is built when the window is first shown. It takes the
    // place of the card panel in the window: one of the two shows at a time.
    if (m_startBuilt)
        return;
    // The frame is built first because buildStart sizes the start panel from Container()'s minimum
    // size.
    EnsureBuilt();
    // The flag is raised before building, so a call back into ensureStart while buildStart runs
    // returns at once instead of making a second panel.
    m_startBuilt = true;
    panAvvio = buildStart();
    // If the window's layout is not a grid, the panel stays unplaced, parented to the window only.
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
    // The start panel is never smaller than the card container it alternates with.
    pan->setMinimumSize(Container()->minimumSize());
    auto* lay = new QGridLayout(pan);
    lay->setContentsMargins(28, 20, 28, 20);
    lay->setHorizontalSpacing(36);

    auto* title = Label(pan, QStringLiteral("Gestione appuntamenti"), true);
    SetBar(title, theme::Chocolate, Qt::white);
    QFont tf = title->font();
    tf.setPointSize(16);
    title->setFont(tf);
    // The title spans both columns of row 0; the left and right columns go in row 1.
    lay->addWidget(title, 0, 0, 1, 2);

    // Left: the year to open, then the imminent appointments.
    auto* left = new QVBoxLayout();
    left->addWidget(Label(pan, QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."), true));
    auto* yearRow = new QHBoxLayout();
    txtAnno = new QLineEdit(pan);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // Four characters at most, and digits only through the key filter set near the end of this
    // function. btnApriClick checks the text again.
    txtAnno->setMaxLength(4);
    QFont yf(QStringLiteral("Verdana"), 28);
    yf.setBold(true);
    txtAnno->setFont(yf);
    txtAnno->setAlignment(Qt::AlignCenter);
    // The width is the advance of five zeros in the large bold font plus 16 pixels, which leaves
    // room for the four digits the field accepts with some margin.
    txtAnno->setFixedWidth(QFontMetrics(yf).horizontalAdvance(QStringLiteral("00000")) + 16);
    btnApri = new QPushButton(QStringLiteral("Apri"), pan);
    btnApri->setObjectName(QStringLiteral("btnApri"));
    btnApri->setMinimumHeight(40);
    yearRow->addWidget(txtAnno);
    yearRow->addWidget(btnApri);
    yearRow->addWidget(Label(pan, QStringLiteral("Indicare l'anno solare e premere Apri.")), 1);
    left->addLayout(yearRow);
    left->addSpacing(36);

    auto* alertRow = new QHBoxLayout();
    imgPresenti = new QLabel(pan);
    imgPresenti->setObjectName(QStringLiteral("imgPresenti"));
    imgPresenti->setPixmap(alertPicture(true));
    imgPresenti->setFixedSize(72, 72);
    // The bell starts hidden, so the tick shows until RunAlert has scanned the year file.
    imgPresenti->hide();
    imgAssenti = new QLabel(pan);
    imgAssenti->setObjectName(QStringLiteral("imgAssenti"));
    imgAssenti->setPixmap(alertPicture(false));
    imgAssenti->setFixedSize(72, 72);
    // Both pictures take the same place: one cell of a stack.
    auto* pictures = new QStackedLayout();
    // StackAll shows every visible widget of the stack at once, so which picture appears depends
    // only on the visibility RunAlert sets. After any scan, exactly one of the two is visible.
    pictures->setStackingMode(QStackedLayout::StackAll);
    pictures->addWidget(imgAssenti);
    pictures->addWidget(imgPresenti);
    auto* pictureBox = new QWidget(pan);
    pictureBox->setFixedSize(72, 72);
    pictureBox->setLayout(pictures);
    // Both labels are moved from the panel into the 72 by 72 box that carries the stack.
    imgPresenti->setParent(pictureBox);
    imgAssenti->setParent(pictureBox);
    alertRow->addWidget(pictureBox);
    auto* alertTexts = new QVBoxLayout();
    alertTexts->addWidget(Label(pan, QStringLiteral("Visualizza le scadenze imminenti."), true));
    alertTexts->addWidget(Label(pan, QStringLiteral("Premere OK per ottenere l'elenco delle scadenze.")));
    alertRow->addLayout(alertTexts, 1);
    btnOK = new QPushButton(QStringLiteral("OK"), pan);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setMinimumSize(80, 40);
    // OK stays disabled until a scan finds at least one imminent appointment.
    btnOK->setEnabled(false);
    alertRow->addWidget(btnOK);
    left->addLayout(alertRow);
    left->addStretch(1);

    auto* images = new QHBoxLayout();
    auto* imgGuida = new TImage(QStringLiteral("imgGuida"), pan);
    imgGuida->setText(QStringLiteral("Guida"));
    auto* imgEsci = new TImage(QStringLiteral("imgEsci"), pan);
    imgEsci->setText(QStringLiteral("Esci"));
    // Guida and Esci are clickable TImage tiles, not buttons; their clicks are connected at the
    // end of this function.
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
        right->addWidget(Label(pan, QString::fromUtf8(line)));
    calAppuntamenti = new QCalendarWidget(pan);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    // Italian day and month names, weeks starting on Monday, no week-number column, and today
    // selected at build time.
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

    // With digits-only keys and Enter moving focus to Apri, the year can be typed and opened from
    // the keyboard.
    FieldOptions o;
    o.keys = KeyFilter::Digits;
    o.enterNext = btnApri;
    SetupField(txtAnno, o);
    // Every handler is connected here once, since buildStart runs only once per window.
    connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(btnGiorno, &TImage::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(btnMese, &TImage::clicked, this, &TfrmScadenzario::btnMeseClick);
    connect(imgGuida, &TImage::clicked, this, &TfrmScadenzario::imgGuidaClick);
    connect(imgEsci, &TImage::clicked, this, &TfrmScadenzario::imgEsciClick);
    return pan;
}

// ---------------------------------------------------------------- showing and closing

void TfrmScadenzario::showStart()
{
    // The caption goes back to the one without a year. Before ensureStart has run there is no
    // start panel, so the panels are left as they are.
    setWindowTitle(Caption());
    if (panAvvio) {
        Container()->hide();
        panAvvio->show();
    }
}

void TfrmScadenzario::showCard()
{
    // Called only from btnApriClick, whose button lives on the start panel, so panAvvio is never
    // null here.
    panAvvio->hide();
    Container()->show();
}

void TfrmScadenzario::FormShow()
{
    // The first showing builds the start panel; later showings reuse it.
    ensureStart();
    EnsureBuilt();
    showStart();
    // Each showing resets the year to the current one and puts the caret in it, whatever year was
    // opened last.
    txtAnno->setText(QString::number(Today().year()));
    txtAnno->setFocus(Qt::OtherFocusReason);
    RunAlert();
}

void TfrmScadenzario::RunAlert()
{
    ensureStart();
    // A default scan, read only once ScanImminent has returned.
    TImminentScan scan;
    try {
        // The scan reads the file of the current year, whatever year is open in the card.
        scan = ScanImminent(ScadenzarioFile(Today()), Today());
    } catch (const EArchiveError&) {
        // The pictures and OK keep their state; the user is told the year file could not be read.
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
        return;
    }
    // For example, imminent 3 shows the bell, hides the tick, enables OK and plays Avviso.mp3 once
    // from the program folder. Imminent 0 shows the tick, disables OK and plays nothing.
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
        // With a bad year nothing changes except the focus, which goes back to the year field.
        MessageDlg(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), MsgType::Warning);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    EnsureBuilt();
    const QString year = Trim(txtAnno->text());
    // lblFile receives the path of the chosen year's file; the lists, the search and the
    // whole-year export work from it.
    lblFile->setText(ScadenzarioFile(year));
    lblAnno->setText(year);
    // The caption becomes the base caption followed by " anno " and the year.
    setWindowTitle(Caption() + QStringLiteral(" anno ") + year);
    // The card panel replaces the start panel, and a blank card is prepared through the scheme's
    // New.
    showCard();
    subNuovoRecord();
}

// Each start-panel button creates its dialog fresh, shows it modally and frees it when it returns,
// through RunDialog.
void TfrmScadenzario::btnGiornoClick() { RunDialog<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { RunDialog<TfrmExpMensili>(this); }
void TfrmScadenzario::btnOKClick() { RunDialog<TfrmExpImminenti>(this); }
void TfrmScadenzario::imgGuidaClick() { ShowHelp(this, QStringLiteral("Gestione Appuntamenti.")); }
void TfrmScadenzario::imgEsciClick() { close(); }

