#include "framework/ArchiveCard.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/RegisterWindow.h"
#include "framework/WindowAccess.h"
#include "framework/TfrmAllegaCartella.h"
#include "platform/Opener.h"
#include "text/Numbers.h"
#include "text/Text.h"

namespace {

// Keeps a field trimmed every time a key is released in it.
class TrimOnKeyUp : public QObject {
public:
    explicit TrimOnKeyUp(QLineEdit* e) : QObject(e), m_edit(e) {}
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj == m_edit && ev->type() == QEvent::KeyRelease) {
            const QString t = Trim(m_edit->text());
            if (t != m_edit->text())
                m_edit->setText(t);
        }
        return false;
    }

private:
    QLineEdit* m_edit;
};

} // namespace

TArchiveCard::TArchiveCard(TArchiveCardDef def, QWidget* owner)
    : TForm(def.className, owner), m_def(std::move(def))
{
    setWindowTitle(m_def.caption);
    SetMaximised(true);
    AddAttachmentLabels(this);
}

TArchiveCard::~TArchiveCard() = default;

void TArchiveCard::setVisible(bool visible)
{
    // The fields are built the first time the card is shown or used, not at program start-up.
    if (visible)
        ensureBuilt();
    TForm::setVisible(visible);
}

QLineEdit* TArchiveCard::edit(const QString& field) const
{
    return findChild<QLineEdit*>(QStringLiteral("txt") + field);
}

void TArchiveCard::buildToolbar(QWidget* parent)
{
    struct Tool {
        QString name, text, hint;
        void (TArchiveCard::*handler)();
    };
    const std::vector<std::vector<Tool>> groups = {
        {{"cmdNuovo", "Nuovo", "Predispone la schermata per l'inserimento di una nuova scheda.", &TArchiveCard::cmdNuovoClick},
         {"cmdDuplica", "Duplica",
          "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
          &TArchiveCard::cmdDuplicaClick},
         {"cmdSalva", "Salva", "Salva la scheda corrente in archivio.", &TArchiveCard::cmdSalvaClick},
         {"cmdTrova", "Trova", "Trova una scheda in archivio.", &TArchiveCard::cmdTrovaClick}},
        {{"cmdFile", "Allega file", "Allega file alla scheda corrente.", &TArchiveCard::cmdFileClick},
         {"cmdStampa", "Stampa", "Stampa la scheda corrente.", &TArchiveCard::cmdStampaClick}},
        {{"cmdPrimo", "|<", "Visualizza la prima scheda in archivio.", &TArchiveCard::cmdPrimoClick},
         {"cmdIndietro", "<", "Visualizza la scheda precedente in archivio.", &TArchiveCard::cmdIndietroClick},
         {"cmdAvanti", ">", "Visualizza la scheda successiva in archivio.", &TArchiveCard::cmdAvantiClick},
         {"cmdUltimo", ">|", "Visualizza l'ultima scheda in archivio.", &TArchiveCard::cmdUltimoClick}},
        {{"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel.", &TArchiveCard::cmdEsportaClick},
         {m_def.flagListTool.name, m_def.flagListTool.text, m_def.flagListTool.hint, &TArchiveCard::cmdFlagListClick},
         {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto.", &TArchiveCard::cmdGuidaClick},
         {"cmdEsci", "Esci", "Esci da questa schermata di lavoro.", &TArchiveCard::cmdEsciClick}},
    };
    auto* bar = new QHBoxLayout(parent);
    bar->setContentsMargins(0, 0, 0, 0);
    for (size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            auto* sep = new QFrame(parent);
            sep->setFrameShape(QFrame::VLine);
            bar->addWidget(sep);
        }
        for (const Tool& t : groups[g]) {
            auto* b = new TToolButton(t.name, t.text, parent);
            SetHint(b, panInfo, t.hint);
            connect(b, &QToolButton::clicked, this, t.handler);
            bar->addWidget(b);
            if (t.name == QLatin1String("cmdIndietro")) {
                lblPosizione = new QLabel(parent);
                lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
                lblPosizione->setAlignment(Qt::AlignCenter);
                lblPosizione->setMinimumWidth(60);
                QFont f = lblPosizione->font();
                f.setBold(true);
                lblPosizione->setFont(f);
                bar->addWidget(lblPosizione);
            }
        }
    }
    bar->addStretch(1);
}

void TArchiveCard::ensureBuilt()
{
    if (m_scheme)
        return;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 8, 4);
    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFrameShape(QFrame::StyledPanel);
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("panToolbar"));
    buildToolbar(toolbar);
    root->addWidget(toolbar);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("panSchede"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);
    root->addWidget(panInfo);

    // Groups 1 and 3 on the left, 2 and 4 on the right.
    const int groupCount = int(m_def.groups.size());
    for (int g = 0; g < groupCount; ++g) {
        auto* box = new QGroupBox(body);
        box->setObjectName(QStringLiteral("grpGruppo%1").arg(g + 1, 2, 10, QLatin1Char('0')));
        auto* form = new QFormLayout(box);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        form->setVerticalSpacing(7);
        for (const TArchiveCardField& f : m_def.groups[size_t(g)]) {
            auto* e = new QLineEdit(box);
            e->setObjectName(QStringLiteral("txt") + f.field);
            if (f.field == m_def.emailField) {
                auto* row = new QWidget(box);
                auto* h = new QHBoxLayout(row);
                h->setContentsMargins(0, 0, 0, 0);
                e->setParent(row);
                h->addWidget(e, 1);
                auto* mail = new TImage(QStringLiteral("btnEmail"), row);
                mail->setText(QStringLiteral("@"));
                mail->setToolTip(QStringLiteral("Invia una e-mail"));
                SetHint(mail, panInfo, m_def.emailHint);
                connect(mail, &TImage::clicked, this, &TArchiveCard::btnEmailClick);
                h->addWidget(mail);
                form->addRow(f.caption, row);
            } else {
                form->addRow(f.caption, e);
            }
        }
        if (g == groupCount - 1 && !m_def.flagField.isEmpty()) {
            m_flag = new QCheckBox(m_def.flagText, box);
            m_flag->setObjectName(QStringLiteral("chk") + m_def.flagField);
            SetHint(m_flag, panInfo, m_def.flagHint);
            form->addRow(QString(), m_flag);
        }
        grid->addWidget(box, g / 2, g % 2);
        ClearHintOnHover(box, panInfo);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    ClearHintOnHover(this, panInfo);
    ClearHintOnHover(body, panInfo);
    ClearHintOnHover(toolbar, panInfo);

    // Fields in record order: the Enter ring, the highlights, the amount and e-mail rules.
    for (int i = 0; i < m_def.layout->FieldCount(); ++i)
        if (QLineEdit* e = edit(m_def.layout->Field(i).name))
            m_edits.push_back(e);
    for (size_t i = 0; i < m_edits.size(); ++i) {
        QLineEdit* e = m_edits[i];
        const QString field = e->objectName().mid(3);
        FieldOptions o;
        o.highlight = MakeHighlight(e, QStringLiteral("eff") + field);
        o.enterNext = m_edits[(i + 1) % m_edits.size()];
        if (field == m_def.amountField) {
            e->setAlignment(Qt::AlignRight);
            o.keys = KeyFilter::Amount;
            o.onExit = [e] { e->setText(FormattaImporto(e->text(), AmountRule::Archive)); };
        }
        if (field == m_def.emailField) {
            e->installEventFilter(new TrimOnKeyUp(e));
            o.onExit = [e] {
                const QString t = Trim(e->text());
                if (t != e->text())
                    e->setText(t);
            };
        }
        SetupField(e, o);
    }
    // Enter in a field never presses a button of the window.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    m_scheme = std::make_unique<TCardScheme>(*m_def.layout, m_def.path, lblPosizione);
    m_scheme->BindByName(this);
    m_scheme->ApplyMaxLengths();
    if (!m_def.amountField.isEmpty())
        m_scheme->SetNewValue(edit(m_def.amountField), QStringLiteral("0,00"));
    if (m_flag)
        m_scheme->ClearOnDuplicate(m_flag);
    for (const auto& [field, message] : m_def.required)
        m_scheme->AddRequired(edit(field), message);
    m_scheme->Texts().duplicateFailure = MsgType::Warning;
    QLineEdit* first = m_edits.empty() ? nullptr : m_edits.front();
    m_scheme->afterNew = [first] {
        if (first)
            first->setFocus(Qt::OtherFocusReason);
    };
    m_scheme->afterDuplicate = m_scheme->afterNew;
    m_scheme->New();
}

TCardScheme& TArchiveCard::Scheme()
{
    ensureBuilt();
    return *m_scheme;
}

bool TArchiveCard::LoadRecordAt(qint64 position)
{
    ensureBuilt();
    return m_scheme->LoadRecordAt(position);
}

void TArchiveCard::LoadPicked(const QByteArray& record, qint64 position)
{
    ensureBuilt();
    m_scheme->Load(record, position + 1);
}

void TArchiveCard::FormShow()
{
    ensureBuilt();
    panInfo->setText(QStringLiteral("Pronto per archiviare una nuova scheda..."));
    m_scheme->New();
}

void TArchiveCard::FormClose()
{
    ShowMainMenu();
    hide();
}

void TArchiveCard::runDialog(const TDialogFactory& factory, const QString& tag)
{
    if (!factory)
        return;
    TForm* dlg = factory(this);
    if (!tag.isEmpty())
        SetControlText(dlg, QStringLiteral("lblMemory"), tag);
    dlg->ShowModalDialog();
    delete dlg;
}

void TArchiveCard::cmdNuovoClick() { Scheme().New(); }
void TArchiveCard::cmdDuplicaClick() { Scheme().Duplicate(); }
void TArchiveCard::cmdSalvaClick() { Scheme().Save(); }
void TArchiveCard::cmdPrimoClick() { Scheme().First(); }
void TArchiveCard::cmdIndietroClick() { Scheme().Previous(); }
void TArchiveCard::cmdAvantiClick() { Scheme().Next(); }
void TArchiveCard::cmdUltimoClick() { Scheme().Last(); }
void TArchiveCard::cmdTrovaClick() { runDialog(m_def.lookup, m_def.tag); }
void TArchiveCard::cmdFileClick() { ShowAttachDialog(this, m_def.tag); }
void TArchiveCard::cmdStampaClick() { runDialog(m_def.print); }
void TArchiveCard::cmdEsportaClick() { runDialog(m_def.exportWindow); }
void TArchiveCard::cmdFlagListClick() { runDialog(m_def.flagList); }
void TArchiveCard::cmdGuidaClick() { ShowHelp(this, m_def.helpTitle); }

void TArchiveCard::btnEmailClick()
{
    ensureBuilt();
    if (QLineEdit* e = edit(m_def.emailField))
        TMisc::OpenMail(Trim(e->text()));
}
