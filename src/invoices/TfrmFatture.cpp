#include "invoices/TfrmFatture.h"

TfrmFatture* frmFatture = nullptr;

// The year window replaces the caption with one naming the year.
TfrmFatture::TfrmFatture(QWidget* owner)
    : TRegisterWindow(QStringLiteral("TfrmFatture"), QStringLiteral(" Varnholt 3.0 - Archivio fatture"), owner)
{
    AddCustomerBlock();
}
