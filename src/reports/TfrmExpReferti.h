/*
 * Declares the report export window and its global instance pointer.
 */
#pragma once
#include "framework/ExportWindow.h"

class TfrmExpReferti : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpReferti(QWidget* owner = nullptr);
};

extern TfrmExpReferti* frmExpReferti;
