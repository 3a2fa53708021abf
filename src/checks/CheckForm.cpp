#include "checks/CheckForm.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCheckForm::TCheckForm(const Frame& frame, QWidget* owner)
    : TForm(QString::fromLatin1(frame.className), owner), m_frame(frame), m_maxLength(frame.maxLength)
{
    setWindowTitle(QString::fromUtf8(frame.caption));
    // No title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFixedClientSize(frame.width, frame.height);
}

void TCheckForm::BuildContent()
{
    const Frame& frame = m_frame;
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 24, 24, 20);
    lay->setSpacing(16);

    m_instruction = new QLabel(QString::fromUtf8(frame.instruction), this);
    m_instruction->setObjectName(QStringLiteral("lblIstruzioni"));
    m_instruction->setWordWrap(true);
    lay->addWidget(m_instruction);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QString::fromLatin1(frame.editName));
    QFont f(QStringLiteral("Courier New"), 20);
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(true);
    m_edit->setFont(f);
    m_edit->setMaxLength(m_maxLength);
    lay->addWidget(m_edit);
    lay->addStretch();

    auto* buttons = new QHBoxLayout();
    btnControlla = new QPushButton(QStringLiteral("Controlla"), this);
    btnControlla->setObjectName(QStringLiteral("btnControlla"));
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    buttons->addStretch();
    buttons->addWidget(btnControlla);
    buttons->addWidget(btnChiudi);
    lay->addLayout(buttons);

    FieldOptions o;
    o.enterNext = btnControlla;   // Enter only moves the focus; the check runs on the button
    o.keys = frame.keys;
    o.upperTrim = frame.upperTrim;
    SetupField(m_edit, o);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { followLimit(); });

    connect(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void TCheckForm::SetText(const QString& text)
{
    EnsureBuilt();
    // Raise the limit first: QLineEdit::setText cuts at the limit.
    if (text.size() > m_edit->maxLength())
        m_edit->setMaxLength(int(text.size()));
    m_edit->setText(text);
}

QString TCheckForm::Text() const
{
    const_cast<TCheckForm*>(this)->EnsureBuilt();
    return m_edit->text();
}

void TCheckForm::followLimit()
{
    // A text longer than the field (handed in by the caller) keeps its length as the limit, so the
    // user can shorten it but not lengthen it; at or below the field length the limit is the field's.
    const int want = qMax(m_maxLength, int(m_edit->text().size()));
    if (m_edit->maxLength() != want) {
        const int pos = m_edit->cursorPosition();
        m_edit->setMaxLength(want);   // re-sets the text: keep the cursor where it was
        m_edit->setCursorPosition(pos);
    }
}

void TCheckForm::btnChiudiClick() { close(); }

void TCheckForm::reject()
{
    // TForm::reject() calls close(), whose close event calls reject() again; inside close() that
    // second call does nothing, the dialog stays visible and the close is refused. Ending the
    // dialog here lets close(), Esc and the modal loop all finish.
    QDialog::reject();
}

void TCheckForm::FormShow()
{
    activateWindow();
    m_edit->setFocus(Qt::OtherFocusReason);
}

void TCheckForm::FocusEdit()
{
    EnsureBuilt();
    m_edit->setFocus(Qt::OtherFocusReason);
}

void TCheckForm::CloseAfterVerdict() { close(); }
