#pragma once
#include "documents/DocumentWindow.h"

// The estimate window: the document window with the estimate kind's table.
class TfrmPreventivi : public varnholt::documents::TDocumentWindow {
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget* owner = nullptr);
    ~TfrmPreventivi() override;
};

// The estimate kind: names, texts, tags, toolbar and the windows its buttons open.
const varnholt::documents::DocumentKind& EstimateKind();

extern TfrmPreventivi* frmPreventivi;
