/*
 * Defines the patients' search list. PazientiLookupDef describes the file, filters, line layout
 * and pick handler, and TfrmTrovaPazienti hands that description to TListWindow. PazienteColumns
 * formats one record's line from its stored bytes. PickPaziente sends the chosen record to the
 * window named by its tag, either loading the patient card or writing selected fields into the
 * controls of a window found by StartupWindow.
 */
#include "patients/TfrmTrovaPazienti.h"

#include "framework/WindowAccess.h"
#include "patients/PatientRecord.h"
#include "text/Text.h"

using namespace varnholt;

TfrmTrovaPazienti* frmTrovaPazienti = nullptr;

namespace {

// The text of a named field of the record, through FieldText.
QString field(const Record& r, const char* name) { return FieldText(r, QLatin1String(name)); }

QString surnameAndName(const Record& r)
{
    return field(r, "Cognome") + QLatin1Char(' ') + field(r, "Nome");
}

// One control name of the target window and the text it receives.
struct Assign {
    const char* control;
    QString value;
};

// Looks the window up by name through StartupWindow and sets each control's text in list order; if
// the window is not found nothing is written.
void write(const QString& window, const std::vector<Assign>& values)
{
    QWidget* w = StartupWindow(window);
    if (!w)
        return;
    for (const Assign& a : values)
        SetTextOf(w, QLatin1String(a.control), a.value);
}

} // namespace

TLineBuilder PazienteColumns(const Record& r)
{
    // Straight from the stored bytes: the lists build one of these for every card they show. The
    // surname and the name share one column of 30, a blank between them.
    static const RecordLayout& l = SchedaPazienteLayout();
    auto at = [](const char* name) { return StoredField(l, l.IndexOf(QLatin1String(name))); };
    // The layout and the five fields are looked up once, at the first call, and reused for every
    // later line.
    static const StoredField cognome = at("Cognome"), nome = at("Nome"), recapito = at("Recapito"),
                             codFisc = at("CodFisc"), note = at("Note");
    TLineBuilder line(r);
    // The surname's width is its trimmed length capped at 30, and the name gets what is left after
    // one blank: a 5-character surname leaves 24 for the name, 5 + 1 + 24 = 30.
    const int surname = int(qMin<qsizetype>(cognome.Trimmed(r.Bytes()).size(), 30));
    line.Field(cognome, surname);
    // A surname of 30 characters or more fills the column, and the name is left out.
    if (surname < 30)
        line.Text(u" ").Field(nome, 29 - surname);
    // Telephone, tax code and notes follow at widths 15, 16 and unbounded, each after its own
    // caption.
    return line.Text(u"  Tel. ")
        .Field(recapito, 15)
        .Text(u"  C.F. ")
        .Field(codFisc, 16)
        .Text(u"  Note: ")
        .Field(note);
}

// Routes the chosen record by tag; an unknown tag does nothing. For "pazienti" the whole card is
// loaded with the record's position, and for the other tags selected fields go to fixed control
// names.
void PickPaziente(const Record& r, qint64 position, const QString& tag)
{
    if (tag == QLatin1String("pazienti")) {
        PickIntoCard(QStringLiteral("frmPazienti"), r, position); // the whole card, from the record read
    } else if (tag == QLatin1String("scadenzario")) {
        // The frmScadenzario window receives the name, tax code and the contact fields in the
        // controls listed, in this order.
        write(QStringLiteral("frmScadenzario"), {
            {"txtConducente", surnameAndName(r)},
            {"txtCodFisc", field(r, "CodFisc")},
            {"txtRecapito", field(r, "Recapito")},
            {"txtVeicolo", field(r, "Email")},
            {"txtMarca", field(r, "TelCasa")},
            {"txtModello", field(r, "TelUff")},
            {"txtColore", field(r, "TelCel")},
            {"txtAlimentazione", field(r, "Fax")},
            {"txtTarga", field(r, "Pagamento")},
        });
    } else if (tag == QLatin1String("referti") || tag == QLatin1String("prescrizioni")) {
        // frmReferti and frmPrescrizioni share these seven values; referti adds the payment and
        // prescrizioni the address.
        std::vector<Assign> values = {
            {"txtPaziente", surnameAndName(r)},
            {"txtCodFisc", field(r, "CodFisc")},
            {"txtSesso", field(r, "Sesso")},
            {"txtDataNasc", field(r, "DataNasc")},
            {"txtRecapito", field(r, "Recapito")},
            {"txtTessera", field(r, "Tessera")},
            {"txtAsl", field(r, "Asl")},
        };
        if (tag == QLatin1String("referti")) {
            values.push_back({"txtPagamento", field(r, "Pagamento")});
            write(QStringLiteral("frmReferti"), values);
        } else {
            // The address joins Indirizzo, Cap, ComuneRes and ProvRes with single blanks into one
            // text.
            values.push_back({"txtIndirizzo", field(r, "Indirizzo") + QLatin1Char(' ') + field(r, "Cap") +
                                                  QLatin1Char(' ') + field(r, "ComuneRes") + QLatin1Char(' ') +
                                                  field(r, "ProvRes")});
            write(QStringLiteral("frmPrescrizioni"), values);
        }
    } else if (tag == QLatin1String("preventivi") || tag == QLatin1String("fatture")) {
        // Both tags share one field set; only the target window differs.
        write(tag == QLatin1String("preventivi") ? QStringLiteral("frmPreventivi") : QStringLiteral("frmFatture"), {
            {"txtCliente", surnameAndName(r)},
            {"txtCodFiscCliente", field(r, "CodFisc")},
            {"txtIvaCliente", field(r, "Iva")},
            {"txtViaCliente", field(r, "Indirizzo")},
            {"txtCapCliente", field(r, "Cap")},
            {"txtCittaCliente", field(r, "ComuneRes")},
            {"txtProvCliente", field(r, "ProvRes")},
            {"memVeicolo", field(r, "Tessera")},
        });
    }
}

// Describes the search list over the patients' file; TfrmTrovaPazienti builds its window from this
// value.
TListDef PazientiLookupDef()
{
    TListDef s;
    s.kind = TListKind::Search;
    s.caption = QStringLiteral(" Trova Pazienti in archivio");
    s.layout = &SchedaPazienteLayout();
    // The path is a function, so PazientiFile is called whenever the list asks for it rather than
    // once here.
    s.path = [] { return PazientiFile(); };
    // Each filter pairs a control and caption with the record field it searches and a highlight
    // name.
    s.filters = {
        ListFilter("txtCognome", "Cognome:", "Cognome", "effCampo01"),
        ListFilter("txtNome", "Nome:", "Nome", "effCampo02"),
        ListFilter("txtCodFisc", "Codice fiscale:", "CodFisc", "effCampo09"),
        ListFilter("txtIva", "Partita IVA:", "Iva", "effCampo10"),
        ListFilter("txtDataNasc", "Data di nascita:", "DataNasc", "effCampo05"),
        ListFilter("txtComuneNasc", "Comune di nascita:", "ComuneNasc", "effCampo06"),
        ListFilter("txtComuneRes", "Comune di residenza:", "ComuneRes", "effCampo07"),
        ListFilter("txtTessera", "Tessera sanitaria n.", "Tessera", "effCampo08"),
        ListFilter("txtOrari", "Giorni e orari preferiti per appuntamenti:", "Orari", "effCampo03"),
        ListFilter("txtNote", "Note:", "Note", "effCampo04"),
    };
    s.line = PazienteColumns;
    // The same five fields PazienteColumns reads for each line.
    s.lineFields = {QStringLiteral("Cognome"), QStringLiteral("Nome"), QStringLiteral("Recapito"),
                    QStringLiteral("CodFisc"), QStringLiteral("Note")};
    s.sorted = false;
    s.itemWidth = 1600;
    s.countText = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Pazienti in archivio");
    // PickPaziente receives the chosen record, its position and a tag.
    s.pick = PickPaziente;
    return s;
}

TfrmTrovaPazienti::TfrmTrovaPazienti(QWidget* owner)
    : TListWindow(QStringLiteral("TfrmTrovaPazienti"), PazientiLookupDef(), owner)
{
}
