/*
 * Edits where one register's automatic numbering starts and whether the calendar year follows the
 * number. ShowNumberingDialog writes the register's tag into lblMemory and sets its caption before
 * the modal run. FormShow reads the start and year keys of the tag's settings section into the
 * edit and check box, and Applica e chiudi writes them back. The start edit takes digits only and
 * is normalised to a whole number each time it loses the focus.
 */
#include "framework/TfrmNumerazione.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/Numbering.h"
#include "platform/Dialogs.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "text/Numbers.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

TfrmNumerazione* frmNumerazione = nullptr;

namespace {

// Key names inside the register's settings section, shared by FormShow and btnApplicaClick.
const QString kInizio = QStringLiteral("Inizio");
const QString kSolare = QStringLiteral("Indicazione Anno Solare");

} // namespace

TfrmNumerazione::TfrmNumerazione(QWidget* owner) : TForm(QStringLiteral("TfrmNumerazione"), owner)
{
    // The caller names the register in the caption and its tag in lblMemory.
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Made in the constructor so ShowNumberingDialog can write the tag right after construction.
    lblMemory = MemoryLabel(QStringLiteral("lblMemory"), this);
    SetFixedClientSize(420, 373);
}

void TfrmNumerazione::BuildContent()
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(10, 12, 10, 12); // the year check's caption needs 400 of the 420 pixels
    const char* const lines[] = {
        "Utilizzare la presente funzione se si vuole",
        "far partire la numerazione automatica dei",
        "documenti da un numero superiore a 1.",
        "Attenzione: per sfruttare la numerazione",
        "automatica bisogna premere il pulsante",
        "Nuovo prima di compilare il documento.",
    };
    // The first three lines explain the function and the last three, a warning, are drawn in dark
    // red; the labels are named lblRigo01 to lblRigo06.
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(QString::fromUtf8(lines[i]), this);
        l->setObjectName(QStringLiteral("lblRigo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        if (i >= 3)
            SetTextColour(l, theme::DarkRed);
        lay->addWidget(l);
    }

    auto* grp = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grp->setObjectName(QStringLiteral("grpInizio"));
    auto* grpLay = new QHBoxLayout(grp);
    grpLay->setContentsMargins(12, 12, 12, 12);
    txtInizio = new QLineEdit(QStringLiteral("1"), grp);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    // Five characters cap the start at 99999.
    txtInizio->setMaxLength(5);
    txtInizio->setAlignment(Qt::AlignCenter);
    QFont bold = txtInizio->font();
    bold.setBold(true);
    txtInizio->setFont(bold);
    txtInizio->setFixedWidth(120);
    grpLay->addStretch();
    grpLay->addWidget(txtInizio);
    grpLay->addStretch();
    lay->addWidget(grp);

    chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
    chkTipo->setObjectName(QStringLiteral("chkTipo"));
    lay->addWidget(chkTipo);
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
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);

    FieldOptions o;
    o.highlight = MakeHighlight(txtInizio, QStringLiteral("effInizio"));
    o.enterNext = btnApplica;
    o.keys = KeyFilter::Digits;
    // On leaving the field its text is normalised: "007" becomes "7" and a blank field becomes
    // "1".
    o.onExit = [this] { txtInizio->setText(NormalisedStart(txtInizio->text())); };
    SetupField(txtInizio, o);
}

QString TfrmNumerazione::NormalisedStart(const QString& text)
{
    if (Trim(text).isEmpty())
        return QStringLiteral("1");
    long double value = 0;
    if (!TryStrToFloat(text, value))
        return QStringLiteral("1");
    // The value is rounded to no decimals and written through qint64, which drops leading zeros
    // and any fraction: "0042" is written "42".
    const double whole = Rounder(double(value), 0);
    return QString::number(qint64(whole));
}

void TfrmNumerazione::FormShow()
{
    const TNumberingKind* kind = NumberingKindOf(Trim(lblMemory->text()));
    {
        TSettings settings;
        if (kind) {
            txtInizio->setText(settings.Read(kind->section, kInizio));
            // Only the exact value "Sì" ticks the box; "No", an empty value or anything else
            // leaves it clear.
            chkTipo->setChecked(settings.Read(kind->section, kSolare) == QStringLiteral("Sì"));
        }
        settings.Release();
    }
    // An empty stored value, or a field left blank, is replaced by "1"; the cursor goes to the
    // start so the number shows from its first digit.
    if (Trim(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setCursorPosition(0);
    txtInizio->setFocus(Qt::OtherFocusReason);
}

void TfrmNumerazione::btnApplicaClick()
{
    EnsureBuilt();
    // With an unknown tag nothing is written, yet Release can still succeed and the dialog closes.
    const TNumberingKind* kind = NumberingKindOf(Trim(lblMemory->text()));
    {
        TSettings settings;
        if (kind) {
            settings.Write(kind->section, kInizio, Trim(txtInizio->text()));
            settings.Write(kind->section, kSolare,
                           chkTipo->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No"));
        }
        if (!settings.Release()) {
            // Nothing was stored: the dialog stays open with what the user set.
            MessageDlg(ArchiveAccessMessage(), MsgType::Error);
            return;
        }
    }
    close();
}

void ShowNumberingDialog(QWidget* owner, const QString& tag)
{
    auto* dlg = new TfrmNumerazione(owner);
    dlg->lblMemory->setText(tag);
    // A tag with no numbering kind keeps the default caption "Impostazione inizio numerazione".
    if (const TNumberingKind* kind = NumberingKindOf(tag))
        dlg->setWindowTitle(kind->caption);
    dlg->ShowModalDialog();
    // The dialog is freed once the modal run returns; frmNumerazione is never set to it.
    delete dlg;
}
