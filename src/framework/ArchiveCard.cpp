/*
 * Builds and runs a card window for one archive described entirely by its TArchiveCardDef.
 * BuildCard lays out framed groups of line edits named "txt" + field, with an "@" mail button
 * beside the e-mail field and an optional check box in the last group. CreateScheme binds those
 * controls by name to a TCardScheme and registers its new-card values, duplicate clearing and
 * required checks. Most toolbar handlers pass a factory from the definition to runDialog, so the
 * card never names an archive's own dialogs.
 */
#include "framework/ArchiveCard.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/ListWindow.h"
#include "framework/RegisterWindow.h"
#include "framework/TfrmAllegaCartella.h"
#include "framework/Theme.h"
#include "framework/WindowAccess.h"
#include "platform/Opener.h"
#include "text/Numbers.h"
#include "text/Text.h"

using namespace varnholt;

// The base is initialised before m_def, so def.className is still intact when it is read here;
// only afterwards is def moved into m_def.
TArchiveCard::TArchiveCard(TArchiveCardDef def, QWidget* owner)
    : TCardWindow(def.className, owner), m_def(std::move(def))
{
    // The frame and the toolbar are built with the rest of the card, on first use; the attachment
    // dialog writes into the card's attachment labels, which exist from the start.
    SetCardWindow(m_def.caption);
    AddAttachmentLabels(this);
}

TArchiveCard::~TArchiveCard() = default;

void TArchiveCard::buildFrame()
{
    // The four groups need less height than the patient card: the panel stays within a maximised
    // window on a 1024x768 screen with its title bar and a taskbar.
    BuildFrame(m_def.caption, QSize(theme::CardPanel.width(), 600),
               QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // The name is converted to Latin-1 and the text and hint to UTF-8. The flag tool's entry
    // points into these local arrays, so they must stay in scope until BuildToolbar returns.
    const QByteArray flagName = m_def.flagListTool.name.toLatin1();
    const QByteArray flagText = m_def.flagListTool.text.toUtf8();
    const QByteArray flagHint = m_def.flagListTool.hint.toUtf8();
    // The tool table keeps its texts alive while the toolbar is built.
    BuildToolbar({
        {"cmdNuovo", "Nuovo", "Predispone la schermata per l'inserimento di una nuova scheda.", [this] { cmdNuovoClick(); }},
        {"cmdDuplica", "Duplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
         [this] { cmdDuplicaClick(); }},
        {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", [this] { cmdSalvaClick(); }},
        {"cmdTrova", "Trova", "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }},
        {},
        {"cmdFile", "Allega file", "Allega file alla scheda corrente.", [this] { cmdFileClick(); }},
        {"cmdStampa", "Stampa", "Stampa la scheda corrente.", [this] { cmdStampaClick(); }},
        {},
        {"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", [this] { cmdPrimoClick(); }},
        {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio.", [this] { cmdIndietroClick(); }},
        {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio.", [this] { cmdAvantiClick(); }},
        {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.", [this] { cmdUltimoClick(); }},
        {},
        {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.", [this] { cmdEsportaClick(); }},
        {flagName.constData(), flagText.constData(), flagHint.constData(), [this] { cmdFlagListClick(); }},
        {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", [this] { cmdGuidaClick(); }},
        {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", [this] { cmdEsciClick(); }},
    }, "cmdIndietro");
}

// findChild searches every descendant, not only direct children. It returns null for a field that
// has no edit, and callers check for that.
QLineEdit* TArchiveCard::edit(const QString& field) const
{
    return findChild<QLineEdit*>(QStringLiteral("txt") + field);
}

void TArchiveCard::BuildCard()
{
    // The frame must exist first, because Container() and Middle() below belong to it.
    buildFrame();
    auto* body = new QWidget(Container());
    body->setObjectName(QStringLiteral("panSchede"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(12);
    Middle()->addWidget(body, 1);

    // Groups 1 and 3 on the left, 2 and 4 on the right.
    const int groupCount = int(m_def.groups.size());
    for (int g = 0; g < groupCount; ++g) {
        // A plain framed panel (it paints the same on every platform style).
        auto* box = new QFrame(body);
        box->setFrameShape(QFrame::StyledPanel);
        // The group number is padded to two digits: g = 0 gives "grpGruppo01" and g = 9 gives
        // "grpGruppo10".
        box->setObjectName(QStringLiteral("grpGruppo%1").arg(g + 1, 2, 10, QLatin1Char('0')));
        auto* form = new QFormLayout(box);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        form->setVerticalSpacing(7);
        for (const TArchiveCardField& f : m_def.groups[size_t(g)]) {
            // The e-mail edit sits in a row widget next to the mail button, but it keeps the name
            // "txt" + field, so edit() and BindByName still find it.
            if (f.field == m_def.emailField) {
                auto* row = new QWidget(box);
                auto* h = new QHBoxLayout(row);
                h->setContentsMargins(0, 0, 0, 0);
                auto* e = new QLineEdit(row);
                e->setObjectName(QStringLiteral("txt") + f.field);
                h->addWidget(e, 1);
                auto* mail = new TImage(QStringLiteral("btnEmail"), row);
                mail->setText(QStringLiteral("@"));
                mail->setMinimumWidth(22);
                mail->setAlignment(Qt::AlignCenter);
                Hint(mail, m_def.emailHint);
                connect(mail, &TImage::clicked, this, &TArchiveCard::btnEmailClick);
                h->addWidget(mail);
                form->addRow(f.caption, row);
            } else {
                auto* e = new QLineEdit(box);
                e->setObjectName(QStringLiteral("txt") + f.field);
                form->addRow(f.caption, e);
            }
        }
        // The check box is created only in the last group and only when a flag field is defined;
        // otherwise m_flag stays null, and CreateScheme relies on that.
        if (g == groupCount - 1 && !m_def.flagField.isEmpty()) {
            m_flag = new QCheckBox(m_def.flagText, box);
            m_flag->setObjectName(QStringLiteral("chk") + m_def.flagField);
            Hint(m_flag, m_def.flagHint);
            form->addRow(QString(), m_flag);
        }
        // Placement alternates between columns: a fifth group would go to row 2 on the left, under
        // the third.
        grid->addWidget(box, g / 2, g % 2);
        ClearHints(box);
    }
    // An extra empty row below the last group takes all spare height, so the groups stay packed at
    // the top.
    grid->setRowStretch(grid->rowCount(), 1);
    ClearHints(body);

    // Fields in record order: the Enter ring, the highlights, the amount and e-mail rules.
    for (int i = 0; i < m_def.layout->FieldCount(); ++i)
        if (QLineEdit* e = edit(m_def.layout->Field(i).name))
            m_edits.push_back(e);
    const QString amount = QStringLiteral("txt") + m_def.amountField;
    const QString email = QStringLiteral("txt") + m_def.emailField;
    // The amount edit is reformatted when the user leaves it, using its maxLength at that moment.
    // That value comes from ApplyMaxLengths in CreateScheme, which runs after this setup.
    SetupEnterRing(m_edits, true, [amount, email](QWidget* control, FieldOptions& o) {
        // The cast cannot fail here, because m_edits holds only the line edits found by edit().
        auto* e = qobject_cast<QLineEdit*>(control);
        if (control->objectName() == amount) {
            e->setAlignment(Qt::AlignRight);
            o.keys = KeyFilter::Amount;
            o.onExit = [e] { e->setText(FormattaImporto(e->text(), AmountRule::Archive, e->maxLength())); };
        } else if (control->objectName() == email) {
            TrimWhileTyping(e, o);
        }
    });
}

std::unique_ptr<TCardScheme> TArchiveCard::CreateScheme()
{
    // BindByName throws std::logic_error if any layout field lacks a txt, chk, lbl or mem control.
    // ApplyMaxLengths walks the bindings, so it must come after binding.
    auto s = std::make_unique<TCardScheme>(*m_def.layout, m_def.path, PositionLabel());
    s->BindByName(this);
    s->ApplyMaxLengths();
    if (!m_def.amountField.isEmpty())
        s->SetNewValue(edit(m_def.amountField), QStringLiteral("0,00"));
    if (m_flag)
        s->ClearOnDuplicate(m_flag);
    // Required checks are added in the definition's order; Save stops at the first one that fails.
    for (const auto& [field, message] : m_def.required)
        s->AddRequired(edit(field), message);
    s->Texts().duplicateFailure = MsgType::Warning;
    // The first edit in record order is captured once and receives focus after both New and
    // Duplicate.
    QWidget* first = m_edits.isEmpty() ? nullptr : m_edits.front();
    s->afterNew = [first] {
        if (first)
            first->setFocus(Qt::OtherFocusReason);
    };
    s->afterDuplicate = s->afterNew;
    return s;
}

void TArchiveCard::FormShow()
{
    EnsureBuilt();
    StatusLine()->setText(QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // The card always opens on a fresh card, once EnsureBuilt has run.
    cmdNuovoClick();
}

void TArchiveCard::FormClose()
{
    ShowMainMenu();
}

void TArchiveCard::runDialog(const TDialogFactory& factory, const QString& tag)
{
    // A definition without this factory leaves its button doing nothing.
    if (!factory)
        return;
    TForm* dlg = factory(this);
    // Only the lookup passes a tag; the tag goes into the dialog's lblMemory label before the
    // dialog is shown.
    if (!tag.isEmpty())
        SetTextOf(dlg, QStringLiteral("lblMemory"), tag);
    dlg->ShowModalDialog();
    // The dialog is created, shown modally and freed within this call, so no pointer to it
    // outlives runDialog.
    delete dlg;
}

void TArchiveCard::cmdTrovaClick() { runDialog(m_def.lookup, m_def.tag); }
void TArchiveCard::cmdFileClick() { ShowAttachDialog(this, m_def.tag); }
void TArchiveCard::cmdStampaClick() { runDialog(m_def.print); }
void TArchiveCard::cmdEsportaClick() { runDialog(m_def.exportWindow); }
void TArchiveCard::cmdFlagListClick() { runDialog(m_def.flagList); }
void TArchiveCard::cmdGuidaClick() { ShowHelp(this, m_def.helpTitle); }

void TArchiveCard::btnEmailClick()
{
    // The mail address is sent trimmed. Without an e-mail edit the button does nothing.
    if (QLineEdit* e = edit(m_def.emailField))
        TMisc::OpenMail(Trim(e->text()));
}
