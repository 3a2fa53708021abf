#include "framework/ExportWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/HelpWindow.h"
#include "framework/Theme.h"
#include "platform/Dialogs.h"
#include "storage/Messages.h"
#include "storage/RecordFile.h"

using namespace varnholt;

TExportWindow::TExportWindow(const QString& className, TExportDef def, QWidget* owner)
    : TForm(className, owner), m_def(std::move(def))
{
    setWindowTitle(m_def.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetFixedClientSize(862, 560);
}

void TExportWindow::BuildContent()
{
    m_grid = new TExportGrid(m_def, this);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 4);
    auto* toolbar = new QHBoxLayout();
    cmdEsporta = new TImage(QStringLiteral("cmdEsporta"), this);
    cmdEsporta->setText(QStringLiteral("Excel"));
    cmdGuida = new TImage(QStringLiteral("cmdGuida"), this);
    cmdGuida->setText(QStringLiteral("Guida"));
    cmdEsci = new TImage(QStringLiteral("cmdEsci"), this);
    cmdEsci->setText(QStringLiteral("Esci"));
    for (TImage* i : {cmdEsporta, cmdGuida, cmdEsci}) {
        i->setAlignment(Qt::AlignCenter);
        i->setMinimumSize(56, 40);
        i->setFrameShape(QFrame::StyledPanel);
        toolbar->addWidget(i);
    }
    toolbar->addStretch();
    lay->addLayout(toolbar);

    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setModel(m_grid);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    grdRecords->setColumnWidth(0, 60);
    // Each column as wide as its table says, or as its header text where that is longer.
    const QFontMetrics header(grdRecords->horizontalHeader()->font());
    for (size_t i = 0; i < m_def.columns.size(); ++i) {
        const QString title = m_grid->headerData(int(i) + 1, Qt::Horizontal).toString();
        grdRecords->setColumnWidth(int(i) + 1, qMax(m_def.columns[i].gridWidth,
                                                     header.horizontalAdvance(title) + theme::HeaderPadding));
    }
    lay->addWidget(grdRecords, 1);

    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    lay->addWidget(panInfo);

    SetHint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    SetHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    SetHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    ClearHintOnHover(this, panInfo);
    ClearHintOnHover(grdRecords->viewport(), panInfo);

    connect(cmdEsporta, &TImage::clicked, this, [this] { cmdEsportaClick(); });
    connect(cmdGuida, &TImage::clicked, this, [this] { cmdGuidaClick(); });
    connect(cmdEsci, &TImage::clicked, this, [this] { cmdEsciClick(); });
}

TExportGrid* TExportWindow::Grid()
{
    EnsureBuilt();
    return m_grid;
}

void TExportWindow::FormShow() { FillGrid(); }

void TExportWindow::FillGrid()
{
    EnsureBuilt();
    m_filled = false;
    try {
        FillExportGrid(m_def, *m_grid);
        m_filled = true;
    } catch (const EArchiveError&) {
        // No export over a grid that could not be filled.
        m_grid->Clear();
        MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    }
    cmdEsporta->setEnabled(m_filled);
}

void TExportWindow::cmdEsportaClick()
{
    EnsureBuilt();
    if (!m_filled)
        return;
    // A cell being edited keeps what was typed: the editor hands it to the grid on losing focus.
    QWidget* focused = QApplication::focusWidget();
    if (focused && grdRecords->viewport()->isAncestorOf(focused))
        grdRecords->setFocus(Qt::OtherFocusReason);
    const std::vector<int> map = ExportedGridColumns(m_def);
    TSpreadsheetExport job;
    job.fileName = m_def.fileName;
    job.sheetName = m_def.sheetName;
    job.columns = ExportFileColumns(m_def);
    TExportGrid* grid = m_grid;
    job.writeRows = [grid, map](TSpreadsheetWriter& w) { grid->WriteRows(w, map); };
    if (!m_def.question.isEmpty())
        job.question = m_def.question;
    RunSpreadsheetExport(job);
}

void TExportWindow::cmdGuidaClick() { ShowHelp(this, m_def.helpTitle); }
