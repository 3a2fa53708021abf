#pragma once
// The document window: the one design behind the estimate window and the invoice window. A kind
// (DocumentKind) gives the names, texts, tags, toolbar and neighbouring windows; everything else
// is the same for both: issuer, customer and number panels, six pages of five article lines, the
// totals row with "Calcola", numbering, clearing, the save with its checks, navigation and the
// document load, pickers, dialogs and hints.
//
// The card lives in the controls; the record (TSchedaDocumento) is an image of them taken on save
// and put back on load. The hidden labels lblFile and lblAnno are written by the year window,
// lblInizio and lblSolare by "Nuovo", lblPosizione is empty for a new card and the 1-based record
// number of a stored one.
//
// The window is a card window (frame, toolbar from the kind's table, status line and hints, Enter
// rings, card scheme); all of it is built the first time the window is used (shown, or reached by
// name), so that the program starts quickly.
//
// Its code is in three files: DocumentWindow.cpp (creation, toolbar, life, pages, load, pickers and
// dialogs), DocumentPanels.cpp (the panels and the article lines) and DocumentEditing.cpp (the field
// rules, the card scheme with the save's checks, the calculation and the save).
#include <QString>
#include <memory>
#include <vector>

#include "framework/CardWindow.h"
#include "documents/DocumentCalc.h"
#include "documents/DocumentKind.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TCardScheme;
class TImage;

namespace varnholt::documents {

// The controls of one article line.
struct ArticleLine {
    QLineEdit* quant = nullptr;
    QLineEdit* codice = nullptr;
    QLineEdit* desc = nullptr;
    QLineEdit* prezzo = nullptr;
    QLineEdit* sconto = nullptr;
    QLabel* importo = nullptr;
    QCheckBox* esente = nullptr;
    TImage* picker = nullptr;
};

class TDocumentWindow : public TCardWindow {
    Q_OBJECT
public:
    TDocumentWindow(const DocumentKind& kind, QWidget* owner = nullptr);
    ~TDocumentWindow() override;

    const DocumentKind& Kind() const { return m_kind; }
    // Lists and pickers build the window before they write into it.
    using TCardWindow::EnsureBuilt;

    // ---- handlers (public: the toolbar, buttons and other windows call them). The card window
    // gives first, previous, next, last and exit.
    void cmdNuovoClick() override;
    // The calculation runs first; a failed calculation stops the save. A document marked
    // VAT-exempt (chkSaldata) is saved only with a tax total of 0.
    void cmdSalvaClick() override;
    // The calculation; where it stops, the warning naming the field, which gets the focus.
    void cmdCalcolaClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void cmdDatiComputerClick();
    void impClienteClick();
    // The price-list lookup for line (1..30); a pick empties the line's amount and the totals.
    void impMagClick(int line);
    void impOggiClick();
    void btnLogoClick();
    void btnCancDittaClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    // Page buttons: shows page (1..6) and puts the focus on its first quantity.
    void ShowPage(int page, bool focusFirst = true);
    int CurrentPage() const;
    // Clears the card (new card, also on every showing).
    void subNuovoRecord();
    // The document load: a whole record onto the controls, then the position label (1-based).
    void LoadDocument(const QByteArray& record, qint64 number);
    // The record image of the controls (what the save writes).
    QByteArray StoreDocument();

protected:
    void BuildCard() override;
    std::unique_ptr<TCardScheme> CreateScheme() override;
    void CardBuilt() override;
    void FormShow() override;
    void FormClose() override;

private:
    void buildToolbar();
    QWidget* buildIssuer(QWidget* parent);
    QWidget* buildCustomer(QWidget* parent);
    QWidget* buildNumber(QWidget* parent);
    QWidget* buildPages(QWidget* parent);
    QWidget* buildTotals(QWidget* parent);
    void setupFields();
    void runTool(const DocumentTool& tool);
    QLineEdit* edit(const QString& name) const;
    QString text(const QString& name) const;
    void emptyTotals();
    // The amount of line (1..30) and the totals emptied, as an edit of the line does.
    void emptyLine(int line);
    CalcState readCalc() const;
    void writeCalc(const CalcState& s);
    QWidget* calcFailureField(const CalcFailure& f) const;
    // Runs the calculation; false (after the warning naming the field, focused) when it stopped.
    bool calculate();
    void readIssuerBlock();
    void writeIssuerBlock();

    DocumentKind m_kind;
    QLabel* lblFile = nullptr;
    QLabel* lblAnno = nullptr;
    QLabel* lblInizio = nullptr;
    QLabel* lblSolare = nullptr;
    QComboBox* txtProvDitta = nullptr;
    QComboBox* txtProvCliente = nullptr;
    QLineEdit* txtPercIva = nullptr;
    QLineEdit* txtNote = nullptr;
    QCheckBox* chkSaldata = nullptr;
    QPushButton* cmdCalcola = nullptr;
    QLabel* txtTotImponibile = nullptr;
    QLabel* txtTotImposta = nullptr;
    QLabel* txtTotIva = nullptr;
    QLabel* txtTotEsente = nullptr;
    QLabel* txtTotFattura = nullptr;
    std::vector<QWidget*> m_pages;      // grpPage01 .. grpPage06
    std::vector<ArticleLine> m_lines;   // 30
};

// The thirteen keys of the settings section "Ditta Emittente" and the controls they fill.
struct IssuerKey { const char* key; const char* control; };
const std::vector<IssuerKey>& IssuerKeys();

} // namespace varnholt::documents
