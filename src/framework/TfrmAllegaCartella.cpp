/*
 * Runs the attachment dialog of the cards. ShowAttachDialog builds it under a card, writes the tag
 * into lblMemory and copies the card's hidden file and description labels into three rows of
 * edits. Each row can browse for a file, clear its path or open it; a path is refused when it is
 * too long or holds a character outside Windows-1252. "Applica e chiudi" checks the tag and the
 * descriptions, writes the trimmed rows into the labels of the start-up window the tag names, and
 * closes, after which the caller frees the dialog.
 */
#include "framework/TfrmAllegaCartella.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/WindowAccess.h"
#include "framework/TfrmGuida.h"
#include "platform/Dialogs.h"
#include "platform/Opener.h"
#include "text/Cp1252.h"
#include "storage/Messages.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

// Nothing in this file assigns it: ShowAttachDialog keeps its dialog in a local pointer.
TfrmAllegaCartella* frmAllegaCartella = nullptr;

namespace {

// Tags in the order "Applica e chiudi" compares them, with the start-up window each one names.
struct AttachTag {
    const char* tag;
    const char* window;
};
// AttachTarget and btnApplicaClick compare case-sensitively against these tags, so "Pazienti"
// matches none of them.
const AttachTag kTags[] = {
    {"servizi", "frmServizi"},   {"fornitori", "frmFornitori"}, {"farmaci", "frmFarmaci"},
    {"analisi", "frmAnalisi"},   {"pazienti", "frmPazienti"},   {"referti", "frmReferti"},
    {"prescrizioni", "frmPrescrizioni"},
};

// Pads the 1-based row to two digits, so row 3 gives "03" and names such as "txtFile03" or
// "lblDesc03".
QString num(int row) { return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')); }

// Room of a path and of a description in the records of every card that keeps attachments.
constexpr int kRoom = 250;

// The window's own label of that name (not one inside a dialog it owns).
QLabel* ownLabel(QWidget* window, const QString& name)
{
    // Returns the first match in findChildren order, or nullptr when the window has no label of
    // that name of its own.
    for (QLabel* l : window->findChildren<QLabel*>(name))
        if (l->window() == window)
            return l;
    return nullptr;
}

QPixmap clearPicture()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(theme::Red);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(QPointF(6, 6), QPointF(14, 14));
    p.drawLine(QPointF(14, 6), QPointF(6, 14));
    return pm;
}

} // namespace

// The tag is trimmed first, so " pazienti " still finds frmPazienti; an unknown tag returns
// nullptr without asking StartupWindow.
QWidget* AttachTarget(const QString& tag)
{
    const QString t = Trim(tag);
    for (const AttachTag& a : kTags) {
        if (t != QString::fromLatin1(a.tag))
            continue;
        return StartupWindow(QString::fromLatin1(a.window));
    }
    return nullptr;
}

// lblMemory is made here rather than in BuildContent, so the caller can write the tag right after
// construction. The flags keep a title bar but no close button, leaving Annulla and Applica e
// chiudi as the ways out.
TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : TForm(QStringLiteral("TfrmAllegaCartella"), owner)
{
    setWindowTitle(QStringLiteral(" Allega file"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblMemory = MemoryLabel(QStringLiteral("lblMemory"), this);
    SetFixedClientSize(634, 534);
}

void TfrmAllegaCartella::BuildContent()
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 14, 18, 14);
    for (const char* line : {"Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia.",
                             "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
                             "Per aprire un file è sufficiente premere il pulsante Apri."})
        lay->addWidget(new QLabel(QString::fromUtf8(line), this));
    lay->addSpacing(8);

    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    const QFont pathFont(QStringLiteral("Verdana"), 10, QFont::Bold);
    // Each file takes five grid rows: caption, path with its three controls, description caption,
    // description edit and a 14-pixel gap; the second file (i = 1) uses grid rows 5 to 9.
    for (int i = 0; i < kRows; ++i) {
        const int row = i + 1;
        const QString n = num(row);
        const int base = i * 5;
        grid->addWidget(new QLabel(QStringLiteral("Percorso %1° file allegato:").arg(row), this), base, 0, 1, 4);

        txtFile[i] = new QLineEdit(this);
        txtFile[i]->setObjectName(QStringLiteral("txtFile") + n);
        // A path reaches this edit only through Sfoglia, the clear icon or the card's labels,
        // never by typing.
        txtFile[i]->setReadOnly(true);
        txtFile[i]->setFont(pathFont);
        QPalette pp = txtFile[i]->palette();
        pp.setColor(QPalette::Text, theme::Grey);
        txtFile[i]->setPalette(pp);
        grid->addWidget(txtFile[i], base + 1, 0);

        imgCancella[i] = new TImage(QStringLiteral("imgCancella") + n, this);
        imgCancella[i]->setPixmap(clearPicture());
        imgCancella[i]->setToolTip(QStringLiteral("Cancella il percorso del file"));
        grid->addWidget(imgCancella[i], base + 1, 1);

        btnSfoglia[i] = new QPushButton(QStringLiteral("Sfoglia..."), this);
        btnSfoglia[i]->setObjectName(QStringLiteral("btnSfoglia") + n);
        grid->addWidget(btnSfoglia[i], base + 1, 2);

        btnApri[i] = new QPushButton(QStringLiteral("Apri"), this);
        btnApri[i]->setObjectName(QStringLiteral("btnApri") + n);
        btnApri[i]->setEnabled(false);
        grid->addWidget(btnApri[i], base + 1, 3);

        grid->addWidget(new QLabel(QStringLiteral("Descrizione %1° file allegato:").arg(row), this), base + 2, 0, 1, 4);
        txtDesc[i] = new QLineEdit(this);
        txtDesc[i]->setObjectName(QStringLiteral("txtDesc") + n);
        txtDesc[i]->setMaxLength(kRoom); // what the user sees is what the card's record keeps
        grid->addWidget(txtDesc[i], base + 3, 0, 1, 4);
        grid->setRowMinimumHeight(base + 4, 14);

        for (QPushButton* b : {btnSfoglia[i], btnApri[i]})
            b->setAutoDefault(false);
        // Each lambda captures the 1-based row, and every handler subtracts one to index the
        // arrays.
        connect(txtFile[i], &QLineEdit::textChanged, this, [this, row] { txtFileChange(row); });
        connect(btnSfoglia[i], &QPushButton::clicked, this, [this, row] { btnSfogliaClick(row); });
        connect(imgCancella[i], &TImage::clicked, this, [this, row] { imgCancellaClick(row); });
        connect(btnApri[i], &QPushButton::clicked, this, [this, row] { btnApriClick(row); });
    }
    lay->addLayout(grid);
    lay->addStretch();

    auto* buttons = new QHBoxLayout();
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    for (QPushButton* b : {btnAnnulla, btnApplica})
        b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);
    lay->addLayout(buttons);

    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
}

void TfrmAllegaCartella::txtFileChange(int row)
{
    EnsureBuilt();
    // A path made only of blanks counts as empty, so Apri stays disabled for it.
    btnApri[row - 1]->setEnabled(!Trim(txtFile[row - 1]->text()).isEmpty());
}

void TfrmAllegaCartella::btnSfogliaClick(int row)
{
    EnsureBuilt();
    const QString chosen = OpenFileDialog(this, QStringLiteral("Selezionare il file da allegare:"),
                                          QStringLiteral("Tutti i file (*)"));
    // An empty result means the file dialog was closed without a choice; the row keeps its path.
    if (chosen.isEmpty())
        return;
    // A longer path would reach the record cut short and open nothing: the row keeps its file.
    if (chosen.size() > kRoom) {
        // The length is counted in UTF-16 units, so a path of exactly 250 still passes.
        MessageDlg(QStringLiteral("Attenzione: il percorso del file selezionato supera i 250 caratteri consentiti.") +
                       QStringLiteral("\n\r\n\r") +
                       QStringLiteral("Spostare il file in una cartella con un percorso più breve e ripetere la selezione."),
                   MsgType::Warning);
        return;
    }
    // The record keeps Windows-1252: a path with another character would be stored with a '?' and
    // could never be opened again.
    const QString bad = FirstOutsideCp1252(chosen);
    if (!bad.isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: il percorso del file selezionato contiene il carattere «") + bad +
                       QStringLiteral("», che non può essere archiviato.") + QStringLiteral("\n\r\n\r") +
                       QStringLiteral("Rinominare il file o spostarlo in una cartella il cui percorso non contenga "
                                      "questo carattere e ripetere la selezione."),
                   MsgType::Warning);
        return;
    }
    // Setting the text fires textChanged, which enables this row's Apri button through
    // txtFileChange.
    txtFile[row - 1]->setText(chosen);
}

void TfrmAllegaCartella::imgCancellaClick(int row)
{
    EnsureBuilt();
    // The card keeps the old path until Applica e chiudi writes the cleared row back as an empty
    // string.
    txtFile[row - 1]->clear();
}

void TfrmAllegaCartella::btnApriClick(int row)
{
    EnsureBuilt();
    const QString path = Trim(txtFile[row - 1]->text());
    if (path.isEmpty())
        return;
    // The row's path is opened as a file even when it reads like a web or mail address.
    TMisc::OpenFile(path);
}

void TfrmAllegaCartella::btnApplicaClick()
{
    EnsureBuilt();
    const QString tag = Trim(lblMemory->text());
    bool known = false;
    for (const AttachTag& a : kTags)
        known = known || tag == QString::fromLatin1(a.tag);
    if (!known)
        return; // an unknown tag writes nothing and leaves the dialog open
    // A description the card's record cannot hold is refused here, where it can be mended.
    for (int i = 0; i < kRows; ++i) {
        // Only descriptions are checked here; paths were checked when Sfoglia chose them, and
        // paths copied in from the card are not checked again. The first row with a bad character
        // takes the focus and ends the click.
        const QString bad = FirstOutsideCp1252(txtDesc[i]->text());
        if (bad.isEmpty())
            continue;
        MessageDlg(UnstorableCharacterMessage(bad), MsgType::Warning);
        txtDesc[i]->setFocus(Qt::OtherFocusReason);
        return;
    }

    // When no start-up window answers to the tag, nothing is written but the dialog still closes;
    // a label the target lacks is skipped on its own.
    if (QWidget* target = AttachTarget(tag)) {
        for (int i = 0; i < kRows; ++i) {
            const QString n = num(i + 1);
            if (QLabel* l = ownLabel(target, QStringLiteral("lblFile") + n))
                l->setText(Trim(txtFile[i]->text()));
            if (QLabel* l = ownLabel(target, QStringLiteral("lblDesc") + n))
                l->setText(Trim(txtDesc[i]->text()));
        }
    }
    close();
}

void TfrmAllegaCartella::btnAnnullaClick() { close(); }

void ShowAttachDialog(QWidget* card, const QString& tag)
{
    // The card owns the dialog during the modal run; the delete frees it before the function
    // returns.
    auto* f = new TfrmAllegaCartella(card);
    if (auto* m = f->findChild<QLabel*>(QStringLiteral("lblMemory")))
        m->setText(tag);
    for (int row = 1; row <= 3; ++row) {
        const QString n = num(row);
        for (const char* kind : {"File", "Desc"}) {
            const QString k = QString::fromLatin1(kind);
            // A null card leaves every edit empty; otherwise the labels are looked up on the
            // card's top-level window, not on card itself.
            QLabel* from = card ? ownLabel(card->window(), QStringLiteral("lbl") + k + n) : nullptr;
            // The edits are found by the names BuildContent gives them, e.g. "txtDesc02" for the
            // second description.
            if (auto* to = WindowControlAs<QLineEdit>(f, QStringLiteral("txt") + k + n))
                to->setText(from ? Trim(from->text()) : QString());
        }
    }
    f->ShowModalDialog();
    delete f;
}
