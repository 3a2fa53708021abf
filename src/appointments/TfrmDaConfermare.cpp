/*
 * Window listing appointments awaiting confirmation, built from DaConfermareDef.
 */
#include "appointments/TfrmDaConfermare.h"

TfrmDaConfermare* frmDaConfermare = nullptr;

TfrmDaConfermare::TfrmDaConfermare(QWidget* owner) : TListWindow(QStringLiteral("TfrmDaConfermare"), DaConfermareDef(), owner) {}
