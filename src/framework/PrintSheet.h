#pragma once
// The printed sheets of the program (patient card and sheets, prescription, drug and analysis
// sheets): the pieces their reports share, and the one small window that prints or previews a
// sheet. Every value comes from the controls of the window on screen, saved or not; no file is read.
//
// A sheet window is a TPrintSheetDesign: the window's texts, whether it holds the practice logo,
// how its report is built and filled, and which window fills it.
//
//   TPrintSheetDesign d;
//   d.caption = " Stampa prescrizione";  d.title = "Stampa prescrizione";
//   d.about = {...};  d.howTo = {...};  d.actionText = "Stampa";  d.preview = false;
//   d.logo = true;
//   d.build = [](TReport& r) { BuildPrescriptionReport(r); };
//   d.fill = [](TReport& r, QWidget* source, const QImage& logo) { FillPrescriptionReport(r, source, logo); };
//   d.source = [](QWidget* owner) { return PrescriptionWindow(owner); };
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "framework/Form.h"

class QLabel;
class QPushButton;
namespace varnholt { class TReport; }
namespace varnholt { class TReportContainer; }
namespace varnholt { class TReportPage; }
namespace varnholt { class TReportText; }

// ---- report pieces ------------------------------------------------------------------------------

// "01".."99"
QString SheetNum2(int k);
// "Stampa eseguita in data <today> alle ore <now>"
QString SheetPrintedAt();
// The one page of a sheet: A4 portrait with 10 mm margins, named name.
varnholt::TReportPage* SheetPage(varnholt::TReport& report, const QString& name);
// A single-line text box in Arial, vertically centred, cut at its edges, gapX mm from its sides
// (0.5 mm: the report's own inner margin).
varnholt::TReportText* SheetLine(varnholt::TReportContainer* c, const QString& name, double x, double y, double w, double h,
                       double size, const QString& text = QString(), double gapX = 0.5);
// A line filled with fill, its text in ink and centred.
varnholt::TReportText* SheetBar(varnholt::TReportContainer* c, const QString& name, double x, double y, double w, double h,
                      double size, const QColor& fill, const QColor& ink, const QString& text = QString(),
                      double gapX = 0.5);
// Sets the text of the report's text box of that name, when there is one.
void SheetSet(varnholt::TReport& report, const QString& name, const QString& text);
// The trimmed text of the control of that name in window (edit, memo, combo, label); a check box
// gives "Sì" or "No"; empty when the window or the control is missing. Only the window's own
// controls count: a dialog it owns may hold controls of the same name.
QString SheetValue(QWidget* window, const QString& name);
// owner or the first of its parents named name, otherwise the start-up window of that name.
QWidget* SheetSource(QWidget* owner, const QString& name);

// ---- the card report of 24 rows ----------------------------------------------------------------

// The "Scheda informativa" of a person's card (patient, supplier): one A4 page with the built-in
// picture imgLogo, the title bar txtTitolo, a line under it, 24 rows of a caption titCampoNN and
// a value txtCampoNN, a line over the footer and the footer bar txtCalce. The two cards differ
// only in where the title, the lines and the footer sit.
struct TRowCardLayout {
    double titleTop;
    QString topLine;      // its name, from x topLeft to topRight at 16 mm
    double topLeft, topRight;
    QString bottomLine;   // its name, from x bottomLeft to bottomRight at 265 mm
    double bottomLeft, bottomRight;
    double footerLeft;
};
void BuildRowCardReport(varnholt::TReport& report, const TRowCardLayout& layout);
// Portrait orientation, the title, the 24 captions and values, the time of printing.
void FillRowCardReport(varnholt::TReport& report, const QString& title, const QStringList& captions,
                       const QStringList& values);

// ---- the window ---------------------------------------------------------------------------------

// The body of the small print, preview and PDF dialogs (the sheets' and the documents'): the bold
// title named titleName, each group of lines under it after a space (the k-th line of group g,
// both from 1, named lineName(g, k) when lineName is given), and at the bottom right "Annulla"
// (btnAnnulla) and the action button (btnStampa), neither of them a default button.
struct TPrintDialogButtons {
    QPushButton* annulla;
    QPushButton* action;
};
TPrintDialogButtons BuildPrintDialog(QWidget* dialog, const QString& titleName, const QString& title,
                                     const std::vector<QStringList>& groups, const QString& actionText,
                                     const std::function<QString(int group, int line)>& lineName = {});
// The hidden pictures of a dialog that prints the practice logo: imgTemp and imgLogo.
void AddHiddenLogo(QWidget* dialog, QLabel*& temp, QLabel*& logo);

struct TPrintSheetDesign {
    QString caption;          // window caption
    QString title;            // bold title titTitolo
    QStringList about;        // first instruction lines
    QStringList howTo;        // second instruction lines
    QString actionText;       // text of btnStampa
    bool preview = false;     // btnStampa previews instead of printing
    bool logo = false;        // the hidden pictures imgLogo (practice logo) and imgTemp (built-in logo)
    std::function<void(varnholt::TReport&)> build;
    std::function<void(varnholt::TReport&, QWidget* source, const QImage& logo)> fill;
    std::function<QWidget*(QWidget* owner)> source;   // the window whose controls fill the sheet
};

// The small window that prints or previews one sheet: title, instructions, "Annulla" and the
// action button btnStampa, the report repDocumento (its template built on first use).
class TPrintSheetWindow : public TForm {
    Q_OBJECT
public:
    TPrintSheetWindow(const QString& className, TPrintSheetDesign design, QWidget* owner = nullptr);

    const TPrintSheetDesign& Design() const { return m_design; }
    // The report with its template.
    varnholt::TReport* Report();
    const QImage& Logo() const { return m_logo; }

    void btnStampaClick();
    void btnAnnullaClick() { close(); }

protected:
    // The texts, the buttons and the report, built on first use.
    void BuildContent() override;
    void FormShow() override;

private:
    TPrintSheetDesign m_design;
    QImage m_logo;
    QLabel* imgLogo = nullptr;
    QLabel* imgTemp = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnAnnulla = nullptr;
    varnholt::TReport* repDocumento = nullptr;
    bool m_built = false;
};
