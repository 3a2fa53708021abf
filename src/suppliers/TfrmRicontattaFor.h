#pragma once
// The suppliers to call back: every supplier whose card carries the call-back flag, with its
// pending issues; a double click loads the card.
#include "framework/ListWindow.h"

TListDef RicontattaForDef();

class TfrmRicontattaFor : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontattaFor(QWidget* owner = nullptr);
};

extern TfrmRicontattaFor* frmRicontattaFor;
