/*
 * Window listing the services still to perform, built from ConfermatiDef.
 */
#include "appointments/TfrmConfermati.h"

TfrmConfermati* frmConfermati = nullptr;

TfrmConfermati::TfrmConfermati(QWidget* owner) : TListWindow(QStringLiteral("TfrmConfermati"), ConfermatiDef(), owner) {}
