// The windows one archive opens from another (the patient, drug, analysis, supplier and price-list
// lookups, and the estimate import of the invoices), each opened twice from the same caller as a
// user does: search, double-click, open again (another row where there are rows), search,
// double-click. Every opening must start afresh and every pick must land where its tag says.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "Fixtures.h"
#include "TestSupport.h"
#include "analyses/AnalysisRecord.h"
#include "documents/DocumentRecord.h"
#include "drugs/DrugRecord.h"
#include "framework/Form.h"
#include "framework/ListWindow.h"
#include "patients/PatientRecord.h"
#include "pricelist/PriceListRecord.h"
#include "storage/ProgramFolder.h"
#include "suppliers/SupplierRecord.h"

using namespace varnholt;
using varnholt::documents::SchedaDocumentoLayout;

namespace {

class LookupsTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        HideAll();
        // Two records in each archive a lookup reads; each key below finds exactly one.
        write(PazientiFile(), SchedaPazienteLayout(),
              {{{"Cognome", "Bianchi"}, {"Nome", "Anna"}}, {{"Cognome", "Verdi"}, {"Nome", "Lucia"}}});
        write(FarmaciFile(), SchedaFarmacoLayout(), {{{"Farmaco", "Aulin"}}, {{"Farmaco", "Moment"}}});
        write(AnalisiFile(), SchedaAnalisiLayout(), {{{"Esame", "Emocromo"}}, {{"Esame", "Glicemia"}}});
        write(FornitoriFile(), SchedaFornitoreLayout(),
              {{{"Ditta", "Alfa Srl"}, {"Ordine", "Telefono"}}, {{"Ditta", "Beta Spa"}, {"Ordine", "Fax"}}});
        write(MagazzinoFile(), SchedaArticoloLayout(),
              {{{"Descrizione", "Visita generale"}, {"Supplementi", "V01"}, {"Prezzo", "80,00"}},
               {{"Descrizione", "Ecografia addome"}, {"Supplementi", "E07"}, {"Prezzo", "120,00"}}});
        // The estimates of the year the import proposes (the test clock's year).
        write(ProgramFolder() + QStringLiteral("2026.pre"), SchedaDocumentoLayout(),
              {{{"NumFatt", "1"}, {"Data", "02/03/2026"}, {"Cliente", "Rossi Carlo"}},
               {{"NumFatt", "2"}, {"Data", "04/05/2026"}, {"Cliente", "Neri Paola"}}});
    }

    void TearDown() override
    {
        HideAll();
        VarnholtTest::TearDown();
    }

    static void write(const QString& file, const varnholt::RecordLayout& layout, const std::vector<FieldValues>& records)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(RecordBytes(layout, records));
    }

    static void HideAll()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(w) && w->isVisible())
                w->hide();
        Process();
    }
};

// One opening: what the user clicks first (a page or the year of the caller; may be null), the
// button that opens the lookup, the key typed into its filter, and the control of the caller the
// pick fills with value.
struct Opening {
    const char* before;
    const char* button;
    const char* key;
    const char* target;
    const char* value;
};

struct LookupCase {
    const char* caller;  // the calling window (start-up instance)
    const char* lookup;  // class of the window it opens
    const char* filter;  // the lookup's filter edit
    Opening first, second;
};

const LookupCase kCases[] = {
    {"frmPrescrizioni", "TfrmTrovaFarmaci", "txtFarmaco",
     {nullptr, "impFarmaci03", "aulin", "txtPresc03", "Aulin"},
     {nullptr, "impFarmaci07", "moment", "txtPresc07", "Moment"}},
    {"frmPrescrizioni", "TfrmTrovaAnalisi", "txtEsame",
     {nullptr, "impEsami02", "emocromo", "txtPresc02", "Emocromo"},
     {nullptr, "impEsami05", "glicemia", "txtPresc05", "Glicemia"}},
    {"frmPrescrizioni", "TfrmTrovaPazienti", "txtCognome",
     {nullptr, "impPaziente", "bianchi", "txtPaziente", "Bianchi Anna"},
     {nullptr, "impPaziente", "verdi", "txtPaziente", "Verdi Lucia"}},
    {"frmReferti", "TfrmTrovaPazienti", "txtCognome",
     {nullptr, "impPaziente", "bianchi", "txtPaziente", "Bianchi Anna"},
     {nullptr, "impPaziente", "verdi", "txtPaziente", "Verdi Lucia"}},
    {"frmScadenzario", "TfrmTrovaPazienti", "txtCognome",
     {"btnApri", "cmdImporta", "bianchi", "txtConducente", "Bianchi Anna"},
     {nullptr, "cmdImporta", "verdi", "txtConducente", "Verdi Lucia"}},
    {"frmPreventivi", "TfrmTrovaPazienti", "txtCognome",
     {nullptr, "impCliente", "bianchi", "txtCliente", "Bianchi Anna"},
     {nullptr, "impCliente", "verdi", "txtCliente", "Verdi Lucia"}},
    {"frmFatture", "TfrmTrovaPazienti", "txtCognome",
     {nullptr, "impCliente", "bianchi", "txtCliente", "Bianchi Anna"},
     {nullptr, "impCliente", "verdi", "txtCliente", "Verdi Lucia"}},
    {"frmPreventivi", "TfrmTrovaServizi", "txtDescrizione",
     {nullptr, "impMag02", "visita", "txtDesc02", "Visita generale"},
     {"imgAvanti_A", "impMag07", "ecografia", "txtDesc07", "Ecografia addome"}},
    {"frmFatture", "TfrmTrovaServizi", "txtDescrizione",
     {nullptr, "impMag02", "visita", "txtDesc02", "Visita generale"},
     {"imgAvanti_A", "impMag07", "ecografia", "txtDesc07", "Ecografia addome"}},
    {"frmServizi", "TfrmTrovaFornitori", "txtDitta",
     {nullptr, "impFornitore", "alfa", "txtFornitore", "Alfa Srl"},
     {nullptr, "impFornitore", "beta", "txtFornitore", "Beta Spa"}},
    {"frmFatture", "TfrmImportaPreventivi", "txtCliente",
     {nullptr, "cmdImporta", "rossi", "txtCliente", "Rossi Carlo"},
     {nullptr, "cmdImporta", "neri", "txtCliente", "Neri Paola"}},
};

// What the user met in the opened window.
struct Seen {
    QPointer<QDialog> window;
    QWidget* owner = nullptr;
    bool fresh = false;  // first panel shown, filter empty, no results
    int found = -1;      // lines listed by the search
};

// Searches and picks in the opened window as a user does; a window that did not open afresh is
// left as it is (the user could do nothing there).
int SearchAndPick(QDialog* d, const LookupCase& c, const Opening& o, Seen& seen)
{
    seen.window = d;
    seen.owner = d->parentWidget();
    if (auto* year = d->findChild<QWidget*>(QStringLiteral("panAnno"))) {
        // The estimate import asks for the year first and proposes the current one.
        if (!year->isVisible())
            return int(mrNone);
        Click(Ctl<QPushButton>(d, QStringLiteral("btnApri")));
    }
    auto* filter = Ctl<QLineEdit>(d, QLatin1String(c.filter));
    auto* search = Ctl<QPushButton>(d, QStringLiteral("btnCerca"));
    auto* list = Ctl<TListBox>(d, QStringLiteral("lstRecords"));
    if (!filter || !search || !list)
        return int(mrNone);
    seen.fresh = Ctl<QWidget>(d, QStringLiteral("panAvvio"))->isVisible() && search->isVisible() &&
                 filter->isVisible() && filter->text().isEmpty() &&
                 !Ctl<QWidget>(d, QStringLiteral("panContainer"))->isVisible();
    if (!seen.fresh)
        return int(mrNone);
    TypeText(filter, QLatin1String(o.key));
    Click(search);
    seen.found = list->count();
    if (seen.found == 1 && list->isVisible())
        DoubleClickLine(list, 0);
    return int(mrOk);
}

TEST_F(LookupsTest, EveryOpeningOfAnotherArchivesWindowStartsAfreshAndItsPickLandsInTheCaller)
{
    for (const LookupCase& c : kCases) {
        SCOPED_TRACE(std::string(c.caller) + " " + c.lookup);
        auto* caller = static_cast<TForm*>(Form(QLatin1String(c.caller)));
        ASSERT_NE(caller, nullptr);
        caller->Show();
        Process();
        for (const Opening* o : {&c.first, &c.second}) {
            SCOPED_TRACE(o->button);
            if (o->before)
                Click(Ctl<QWidget>(caller, QLatin1String(o->before)));
            QWidget* button = Ctl<QWidget>(caller, QLatin1String(o->button));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible());
            Seen seen;
            dialogs.clear();
            dialogs.modalHandlers.push_back([&](QDialog* d) { return SearchAndPick(d, c, *o, seen); });
            Click(button);
            dialogs.modalHandlers.clear();
            EXPECT_EQ(dialogs.modalClasses, QStringList{QLatin1String(c.lookup)});
            EXPECT_EQ(seen.owner, caller);
            EXPECT_TRUE(seen.fresh) << "the window opened on an earlier opening's state";
            EXPECT_EQ(seen.found, 1);
            EXPECT_TRUE(seen.window.isNull()) << "the window was not freed when it closed";
            EXPECT_EQ(TextOf(caller, QLatin1String(o->target)), QLatin1String(o->value));
        }
        // The first pick stays where it went when the second went elsewhere.
        if (QLatin1String(c.first.target) != QLatin1String(c.second.target)) {
            EXPECT_EQ(TextOf(caller, QLatin1String(c.first.target)), QLatin1String(c.first.value));
        }
        EXPECT_TRUE(dialogs.messages.empty());
        caller->close();   // as its user closes it: the next test finds it as the user would
        Process();
    }
}

} // namespace
