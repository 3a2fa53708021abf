// The shared card suite on both kinds of the document window: the year file of 2026 (the test
// clock's, so that the date "Nuovo" gives belongs to the register) named as the year window names
// it, number and date filled as a user would before each save. A document has no "Duplica", needs
// customer, number and date, and is calculated before it is saved, so an empty new card stores
// zero totals and a zero VAT rate; a failed save or first-record read is a warning.
#include "CardSuite.h"

#include <QLabel>

#include "documents/DocumentRecord.h"
#include "estimates/TfrmPreventivi.h"
#include "framework/CardScheme.h"
#include "invoices/TfrmFatture.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

using namespace varnholt::documents;

template <class W, const DocumentKind& (*KindOf)(), const char* Extension>
struct DocumentCard {
    using Window = W;
    static const RecordLayout& Layout() { return SchedaDocumentoLayout(); }
    static QString ArchiveFile() { return QStringLiteral("2026") + QLatin1String(Extension); }
    static QString KeyField() { return QStringLiteral("Cliente"); }
    static QString RequiredMessage() { return KindOf().msgCustomer; }
    static CardValues RequiredFields()
    {
        return {{QStringLiteral("Cliente"), KindOf().msgCustomer},
                {QStringLiteral("NumFatt"), KindOf().msgNumber},
                {QStringLiteral("Data"), KindOf().msgDate}};
    }
    static CardValues NewCardValues()
    {
        CardValues v = {{"NumFatt", "12"}, {"Data", "03/05/2026"}, {"PercIva", "0"}, {"Saldata", "No"}};
        for (const char* total : {"TotImponibile", "TotImposta", "TotIva", "TotEsente", "TotFattura"})
            v.push_back({QLatin1String(total), QStringLiteral("0,00")});
        for (int line = 1; line <= kLines; ++line)
            v.push_back({LineField("Es", line), QStringLiteral("No")});
        return v;
    }
    static void Open(Window& w)
    {
        w.template findChild<QLabel*>(QStringLiteral("lblFile"))->setText(ProgramFolder() + ArchiveFile());
        w.template findChild<QLabel*>(QStringLiteral("lblAnno"))->setText(QStringLiteral("2026"));
        w.Show();
    }
    static void BeforeSave(Window& w)
    {
        for (const auto& [control, value] : {std::pair{"txtNumFatt", "12"}, std::pair{"txtData", "03/05/2026"}}) {
            QWidget* c = w.template findChild<QWidget*>(QLatin1String(control));
            if (c && Trim(TextOf(c)).isEmpty())
                SetTextOf(c, QLatin1String(value));
        }
    }
    static MsgType FailureBox(const QString& button)
    {
        return button == QLatin1String("cmdSalva") || button == QLatin1String("cmdPrimo") ? MsgType::Warning
                                                                                          : MsgType::Error;
    }
    static constexpr bool Duplicates = false;
};

constexpr char kEstimates[] = ".pre";
constexpr char kInvoices[] = ".fat";
using EstimateCard = DocumentCard<TfrmPreventivi, &EstimateKind, kEstimates>;
using InvoiceCard = DocumentCard<TfrmFatture, &InvoiceKind, kInvoices>;
using DocumentCards = ::testing::Types<EstimateCard, InvoiceCard>;

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Documenti, CardSuite, DocumentCards);
