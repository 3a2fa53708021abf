#include "estimates/TfrmPreventivi.h"

TfrmPreventivi* frmPreventivi = nullptr;

// The year window replaces the caption with one naming the year.
TfrmPreventivi::TfrmPreventivi(QWidget* owner)
    : TRegisterWindow(QStringLiteral("TfrmPreventivi"), QStringLiteral(" Varnholt 3.0 - Archivio preventivi"), owner)
{
    AddCustomerBlock();
}
