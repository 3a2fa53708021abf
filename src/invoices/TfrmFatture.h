#pragma once
#include "documents/DocumentWindow.h"

// The invoice window: the document window with the invoice kind's table (four more buttons:
// estimate import and the monthly, quarterly and yearly summaries).
class TfrmFatture : public varnholt::documents::TDocumentWindow {
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget* owner = nullptr);
    ~TfrmFatture() override;
};

// The invoice kind: names, texts, tags, toolbar and the windows its buttons open.
const varnholt::documents::DocumentKind& InvoiceKind();

extern TfrmFatture* frmFatture;
