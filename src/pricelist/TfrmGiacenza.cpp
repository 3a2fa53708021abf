/*
 * The stock-update dialog: the user enters the current stock and a quantity, computes the new
 * total and applies it to the price-list card. Both quantity edits go through a key filter and are
 * rounded to whole numbers when left. The total comes from StockTotal, with the add or subtract
 * mode read back from the quantity label's text. Applying recomputes the total, refuses one longer
 * than the card's stock field can hold, and otherwise writes it into txtGiacenza of the start-up
 * frmServizi window before closing.
 */
#include "pricelist/TfrmGiacenza.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/Controls.h"
#include "framework/ListWindow.h"
#include "platform/Dialogs.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/Stock.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

TfrmGiacenza* frmGiacenza = nullptr;

namespace {

// The keys of the two quantity edits: Enter moves on, digits only, and a 17th key press starts the
// field afresh.
class QuantityKeys : public QObject {
public:
    // Parenting the filter to its edit makes Qt delete it together with the edit.
    QuantityKeys(QLineEdit* edit, QWidget* next) : QObject(edit), m_edit(edit), m_next(next) {}
    bool eventFilter(QObject*, QEvent* ev) override
    {
        // Only key presses are filtered; every other event passes unchanged.
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter and Return are consumed after moving focus, so they never reach the edit or a
            // button.
            m_next->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Editing and cursor keys pass, and so do lone modifiers. A combination such as Ctrl+V
            // then arrives with text that is not a single digit and is blocked below.
            return false;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return false;
        default:
            break;
        }
        const QString t = k->text();
        const bool digit = t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
        // An edit already holding more than 15 characters is cleared before the key is judged. The
        // 17th press therefore starts from empty, and if it is a digit, that digit becomes the
        // first character.
        if (m_edit->text().size() > 15)
            m_edit->clear();
        // Letters, signs and separators are swallowed; only a single digit reaches the edit.
        return !digit;
    }

private:
    QLineEdit* m_edit;
    QWidget* m_next;
};

} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* owner) : TForm(QStringLiteral("TfrmGiacenza"), owner)
{
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    lblGiacenza = new QLabel(QStringLiteral("Giacenza attuale:"), this);
    lblGiacenza->setObjectName(QStringLiteral("lblGiacenza"));
    txtGiacenza = new QLineEdit(this);
    txtGiacenza->setObjectName(QStringLiteral("txtGiacenza"));
    lblAggiunta = new QLabel(StockModeText(StockMode::Add), this);
    lblAggiunta->setObjectName(QStringLiteral("lblAggiunta"));
    txtAggiunta = new QLineEdit(this);
    txtAggiunta->setObjectName(QStringLiteral("txtAggiunta"));
    btnTotale = new QPushButton(QStringLiteral("Calcola totale"), this);
    btnTotale->setObjectName(QStringLiteral("btnTotale"));
    txtTotale = new QLineEdit(this);
    txtTotale->setObjectName(QStringLiteral("txtTotale"));
    // The total is computed, never typed.
    txtTotale->setReadOnly(true);
    SetTextColour(txtTotale, theme::Crimson);
    btnAggiorna = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnAggiorna->setObjectName(QStringLiteral("btnAggiorna"));
    btnChiudi = new QPushButton(QStringLiteral("Annulla"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    for (QLineEdit* e : {txtGiacenza, txtAggiunta, txtTotale}) {
        e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        e->setMinimumWidth(200);
    }
    for (QPushButton* b : {btnTotale, btnAggiorna, btnChiudi}) {
        // No button is a default, so Enter in an edit does nothing beyond the filter's focus move.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    grid->addWidget(lblGiacenza, 0, 0);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 0);
    grid->addWidget(txtTotale, 2, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(btnAggiorna);
    buttons->addWidget(btnChiudi);
    grid->addLayout(buttons, 3, 0, 1, 2);
    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);

    // Enter walks stock, then quantity, then the Calcola totale button.
    txtGiacenza->installEventFilter(new QuantityKeys(txtGiacenza, txtAggiunta));
    txtAggiunta->installEventFilter(new QuantityKeys(txtAggiunta, btnTotale));
    for (QLineEdit* e : {txtGiacenza, txtAggiunta}) {
        FieldOptions o;
        // On leaving, each quantity edit is rewritten to its whole-number text, so a blank edit
        // shows "0".
        o.onExit = [e] { e->setText(QuantityText(e->text())); };
        SetupField(e, o);
    }
    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
}

void TfrmGiacenza::btnTotaleClick()
{
    // Blanks are shown as "0" first, matching how StockTotal reads them.
    for (QLineEdit* e : {txtGiacenza, txtAggiunta, txtTotale})
        if (Trim(e->text()).isEmpty())
            e->setText(QStringLiteral("0"));
    // Starts from the shown total because with mode None StockTotal returns true without writing
    // it, so the displayed total stays.
    QString total = txtTotale->text();
    // The mode comes from the label's text: the Subtract text turns the dialog into subtraction,
    // and any other text gives None. For example, stock "10" with "4" to add gives "14".
    if (!StockTotal(StockModeOf(lblAggiunta->text()), txtGiacenza->text(), txtAggiunta->text(), total)) {
        // An unreadable input or a result beyond a double resets all three fields to "0".
        for (QLineEdit* e : {txtGiacenza, txtAggiunta, txtTotale})
            e->setText(QStringLiteral("0"));
        return;
    }
    txtTotale->setText(total);
}

void TfrmGiacenza::btnAggiornaClick()
{
    // Recomputing first means the applied total always matches the edits as they are now, not as
    // they were at the last Calcola totale.
    btnTotaleClick();
    const QString total = Trim(txtTotale->text());
    // The card's stock field holds what its record can store; a longer total would be cut.
    if (total.size() > SchedaArticoloLayout().Room(QStringLiteral("Giacenza"))) {
        MessageDlg(QStringLiteral("Attenzione: la giacenza risultante è troppo grande per essere archiviata."),
                   MsgType::Warning);
        // Focus returns to the quantity for correction, and the card's stock is left unchanged.
        txtAggiunta->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only the text of that window's stock edit changes; this dialog writes no record itself.
    SetTextOf(StartupWindow(QStringLiteral("frmServizi")), QStringLiteral("txtGiacenza"), total);
    close();
}
