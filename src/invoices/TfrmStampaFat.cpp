/*
 * Sets up the invoice print window from the shared document report, for invoices.
 */
#include "invoices/TfrmStampaFat.h"

using namespace varnholt::documents;

TfrmStampaFat* frmStampaFat = nullptr;

TfrmStampaFat::TfrmStampaFat(QWidget* owner) : TDocumentReportWindow(QStringLiteral("TfrmStampaFat"), PrintDesign(true), InvoiceReportKind(), owner) {}
