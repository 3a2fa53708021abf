/*
 * Window listing the services already performed, built from NonConfermatiDef.
 */
#include "appointments/TfrmNonConfermati.h"

TfrmNonConfermati* frmNonConfermati = nullptr;

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner) : TListWindow(QStringLiteral("TfrmNonConfermati"), NonConfermatiDef(), owner) {}
