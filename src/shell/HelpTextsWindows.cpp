// The help topics of the working windows, by title, one entry per paragraph.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace {

// The three paragraphs of an export window; what: the data the file receives.
QStringList exportParagraphs(const QString& what)
{
    // The caller's phrase goes only into the first sentence, between the fixed verb and the file
    // destination. The literals already end and begin with a space, so the phrase should carry
    // none of its own. For example, "le schede dell'archivio dei farmaci" yields "...trasferisce
    // le schede dell'archivio dei farmaci in un file...". The second and third paragraphs are the
    // same for every export topic, so editing them changes all ten export entries built in
    // WindowHelpTopics.
    return {
        QStringLiteral("Il pulsante di esportazione trasferisce ") + what +
            QStringLiteral(" in un file in formato Microsoft Excel (.XLS), che può essere aperto da qualsiasi programma "
                           "in grado di leggere questo formato."),
        QStringLiteral("Dopo l'apertura della finestra con la griglia dei dati, è sufficiente fare clic sull'icona del "
                       "foglio di calcolo: il file viene creato immediatamente e, rispondendo Sì alla domanda che segue, "
                       "si apre subito."),
        QStringLiteral("Il file può quindi essere salvato su disco con il nome che si preferisce, nella cartella "
                       "desiderata."),
    };
}

// Builds the patient archive topic, the longest list here with thirteen paragraphs. It has an
// introduction, one paragraph for each of the six sections that introduction announces, then
// record handling, search, duplication, attachments, field check buttons and the toolbar. The
// count "sei sezioni" in the first paragraph is plain text, so adding or removing a section
// paragraph means editing that sentence too.
QStringList patients()
{
    // Each QStringLiteral wraps several adjacent string literals, which the compiler joins into
    // one before the macro sees them, so each group is one paragraph and one list entry. The
    // trailing space on each fragment is what separates the words, as "di " followed by
    // "appartenenza" gives "di appartenenza". Figures inside the text are literals too: the 96
    // service rows over six pages mean 16 rows a page, and the 32 free analysis fields are
    // likewise fixed in the string.
    return {
        QStringLiteral("L'Archivio Pazienti conserva per ogni paziente i dati anagrafici, l'azienda sanitaria locale di "
                       "appartenenza, il codice del Servizio Sanitario Nazionale, i pagamenti effettuati o in sospeso e una "
                       "cartella clinica con patologie, malattie pregresse, allergie, anamnesi, vaccinazioni, visite, esami, "
                       "interventi chirurgici, terapie e farmaci assunti. La scheda è divisa in sei sezioni, che si scelgono "
                       "con il menu a sinistra."),
        QStringLiteral("La sezione \"Informazioni anagrafiche\" registra, oltre ai dati personali, il codice fiscale e la "
                       "partita IVA, i telefoni, l'indirizzo e-mail, i giorni e gli orari preferiti per gli appuntamenti, la "
                       "professione, le modalità di pagamento, le coordinate bancarie, il medico curante e il numero della "
                       "tessera sanitaria. Il pulsante \"Stampa Modulo Privacy\" prepara il modulo per il consenso al "
                       "trattamento dei dati personali e sensibili, compilato con i dati della scheda e con il titolare del "
                       "trattamento indicato nell'apposito campo."),
        QStringLiteral("La sezione \"Anamnesi medica\" contiene i campi del peso, dell'altezza, del gruppo sanguigno e "
                       "dell'ASL e quelli dedicati a disfunzioni articolari, protesi, handicap psicomotori, interventi "
                       "subiti, vaccinazioni, malattie infettive, altre patologie, terapie seguite, farmaci assunti, "
                       "allergie accertate e raccomandazioni mediche."),
        QStringLiteral("La sezione \"Analisi cliniche\" mette a disposizione 32 campi di testo liberi nei quali annotare gli "
                       "esiti delle analisi di laboratorio più importanti, per seguire l'effetto di una terapia o il decorso "
                       "di una malattia. I pulsanti \"Anteprima\" e \"Stampa\" della sezione ne mostrano e ne stampano il "
                       "riepilogo."),
        QStringLiteral("La sezione \"Prestazioni eseguite\" registra per ogni prestazione la data e l'ora, il tipo di "
                       "prestazione con il suo esito e l'importo pagato; le 96 righe sono distribuite su sei pagine, che si "
                       "sfogliano con i pulsanti \"Avanti\" e \"Indietro\". Il pulsante \"Esporta\" trasferisce l'elenco "
                       "delle prestazioni del paziente in un foglio di Microsoft Excel."),
        QStringLiteral("La sezione \"Storico terapie\" raccoglie le terapie di lunga durata con la data di inizio, la data "
                       "di fine, la descrizione della terapia e il suo costo complessivo; il pulsante \"Stampa\" ne stampa "
                       "il riepilogo."),
        QStringLiteral("La sezione \"Cartella clinica\" abbina alla scheda una cartella del computer, nella quale conservare "
                       "le scansioni delle lastre, le immagini delle ecografie o qualunque altro documento del paziente. La "
                       "cartella si apre con il pulsante \"Apri cartella\" e vi si possono copiare o trascinare i file."),
        QStringLiteral("Per inserire una nuova scheda fare clic su \"Nuovo\", compilare i campi e fare clic su \"Salva\"; "
                       "l'unico dato obbligatorio è il cognome. Per aggiornare una scheda basta richiamarla, modificarla e "
                       "fare clic su \"Salva\". Una scheda salvata si richiama con la funzione \"Trova\" oppure con le "
                       "frecce, che mostrano la prima, la precedente, la successiva e l'ultima scheda dell'archivio."),
        QStringLiteral("La funzione \"Trova\" accetta chiavi di ricerca parziali, cioè una o più parole consecutive "
                       "contenute nel dato cercato, e permette di combinare più filtri contemporaneamente; l'elenco dei "
                       "risultati può essere stampato."),
        QStringLiteral("Il pulsante \"Duplica\" crea una seconda scheda dello stesso paziente quando le righe delle "
                       "prestazioni della prima sono esaurite; si consiglia di scrivere il numero 2 dopo il nome nella "
                       "seconda scheda, per distinguerla dalla prima. Per duplicare si visualizza la scheda salvata, si fa "
                       "clic su \"Duplica\", si apportano le modifiche e si fa clic su \"Salva\"."),
        QStringLiteral("Con \"Allega file\" si possono abbinare alla scheda fino a tre file, ciascuno con una descrizione; "
                       "il pulsante \"Apri\" accanto a ogni file lo apre con il programma predefinito. Gli allegati "
                       "vengono archiviati con il successivo clic su \"Salva\"."),
        QStringLiteral("I pulsanti accanto al codice fiscale, al numero della carta di credito, all'IBAN e alla partita IVA "
                       "controllano la correttezza del dato; il controllo della partita IVA indica anche l'ufficio IVA che "
                       "l'ha rilasciata. Il pulsante accanto al campo e-mail apre il programma di posta elettronica con "
                       "l'indirizzo del paziente già inserito."),
        QStringLiteral("I pulsanti di anteprima e di stampa della barra degli strumenti mostrano in anteprima e stampano la "
                       "scheda corrente; il pulsante di esportazione trasferisce l'intero archivio dei pazienti in un file "
                       "di Microsoft Excel."),
    };
}

// Builds the five-paragraph topic for the products and services price list. It covers purpose and
// fields, creating and updating, duplicating for different packs of one drug, stock and the
// reorder threshold, then search, attachments, printing and export.
QStringList priceList()
{
    // The first paragraph defines the goods value as cost times stock, so an item costing 2.50
    // euro with 40 pieces in stock is described as worth 100 euro. The fourth paragraph tells the
    // user that the threshold field holds the piece count at which the item is to be reordered,
    // and that a button marked with the letter S lists the items to reorder.
    return {
        QStringLiteral("Il tariffario rende più rapida la compilazione di preventivi e fatture, nei quali le sue voci si "
                       "richiamano con appositi pulsanti. Per ogni prodotto o servizio si registrano la descrizione, "
                       "l'importo in euro, la tipologia, i tempi di consegna, il codice articolo e il personale addetto; "
                       "per la merce tenuta in magazzino, come i farmaci consegnati ai pazienti, anche marca e modello, "
                       "ubicazione a scaffale, giacenza, costo, valore della merce (costo per giacenza), fornitore e "
                       "condizioni di ordinazione."),
        QStringLiteral("Per inserire una nuova scheda fare clic su \"Nuovo\", compilare i campi e fare clic su \"Salva\". "
                       "Per aggiornare una scheda basta richiamarla, modificarla e fare clic su \"Salva\". Le schede "
                       "salvate si richiamano con la funzione \"Trova\" oppure con le frecce, che mostrano la scheda "
                       "precedente, la successiva, la prima e l'ultima."),
        QStringLiteral("Il pulsante \"Duplica\" permette di registrare i diversi prezzi delle diverse confezioni di uno "
                       "stesso farmaco: si visualizza la scheda salvata, si fa clic su \"Duplica\", si modificano "
                       "confezione e prezzo e si fa clic su \"Salva\"."),
        QStringLiteral("I pulsanti accanto alla giacenza aggiungono o sottraggono le quantità caricate o prelevate. Nel "
                       "campo \"Avviso sottoscorta\" si indica il numero di pezzi rimasti al quale occorre ordinare di nuovo "
                       "l'articolo; il pulsante con la lettera S elenca gli articoli da riordinare."),
        QStringLiteral("La ricerca combina più filtri contemporaneamente; a ogni scheda si possono allegare fino a tre file. "
                       "La scheda corrente può essere stampata e l'intero tariffario può essere esportato in un file di "
                       "Microsoft Excel."),
    };
}

// Builds the supplier registry topic in nine paragraphs. It opens with how the supplier name and
// ordering terms flow into price list records, then gives the record fields, creation and update,
// duplication per product type, the recontact list, multi-filter search, attachments, and printing
// or export.
QStringList suppliers()
{
    // The fourth paragraph repeats, word for word, the create-and-update instructions used in the
    // price list topic. The two are separate literals, so an edit to one does not reach the other.
    // The sixth paragraph ties the "Da ricontattare" checkbox to a button of the same label, both
    // quoted with escaped double quotes inside the literal.
    return {
        QStringLiteral("L'Anagrafica Fornitori rende più rapida la compilazione delle schede del tariffario, nelle quali il "
                       "nome del fornitore e le condizioni di ordinazione si importano direttamente da questo archivio."),
        QStringLiteral("Ogni scheda registra la denominazione della ditta, il titolare o responsabile, l'indirizzo, le "
                       "condizioni di pagamento, i telefoni di casa, dell'ufficio e cellulare, il fax, l'indirizzo e-mail, "
                       "il recapito preferenziale, il codice fiscale, la partita IVA, la carta di credito con la sua "
                       "scadenza e l'IBAN della banca."),
        QStringLiteral("Per ogni fornitore si annotano anche gli articoli acquistati abitualmente, gli sconti praticati e "
                       "le condizioni di ordinazione; il campo \"Note\" accoglie qualunque altra informazione."),
        QStringLiteral("Per inserire una nuova scheda fare clic su \"Nuovo\", compilare i campi e fare clic su \"Salva\". "
                       "Per aggiornare una scheda basta richiamarla, modificarla e fare clic su \"Salva\". Le schede "
                       "salvate si richiamano con la funzione \"Trova\" oppure con le frecce, che mostrano la scheda "
                       "precedente, la successiva, la prima e l'ultima."),
        QStringLiteral("Il pulsante \"Duplica\" permette di creare più schede per uno stesso fornitore, una per ogni tipo di "
                       "prodotto, così da scegliere quella giusta quando si compila il tariffario: si visualizza la scheda "
                       "salvata, si fa clic su \"Duplica\", si apportano le modifiche e si fa clic su \"Salva\"."),
        QStringLiteral("Le questioni in sospeso si annotano nell'apposito campo; spuntando la casella \"Da ricontattare\" il "
                       "fornitore entra nell'elenco dei fornitori da richiamare, che si visualizza con il pulsante \"Da "
                       "ricontattare\"."),
        QStringLiteral("La ricerca può usare uno o più filtri contemporaneamente, per esempio per trovare tutti i fornitori "
                       "di un certo prodotto, oppure quelli con determinate questioni in sospeso e una certa parola nel "
                       "campo \"Note\"."),
        QStringLiteral("La funzione \"Allega file\" abbina alla scheda fino a tre file di qualsiasi tipo, per esempio il "
                       "listino prezzi del fornitore."),
        QStringLiteral("La scheda corrente può essere stampata o salvata in formato PDF, e l'intero archivio dei fornitori "
                       "può essere esportato in un file di Microsoft Excel."),
    };
}

// Builds the seven-paragraph drug archive topic. It covers the archive's role in filling
// prescriptions, the record fields, the reorder checkbox and its telephone-icon list, creation and
// update, duplication, attachments, and search with printing and export.
QStringList drugs()
{
    // The second paragraph is one long list of record fields held as a single entry, so adding a
    // field to the drug form means editing inside that sentence rather than adding a list element.
    // The create-and-update paragraph shares its wording with the analyses topic, not with the
    // price list and supplier topics.
    return {
        QStringLiteral("L'Archivio Farmaci rende più rapida la compilazione delle prescrizioni, nelle quali i nomi dei "
                       "farmaci prescritti si importano da questo archivio con appositi pulsanti."),
        QStringLiteral("Si consiglia di creare una scheda per ciascuno dei farmaci prescritti più spesso. La scheda riporta "
                       "nome, produttore, principio attivo, composizione, categoria, tipo di ricetta, codice Minsan, classe, "
                       "nota AIFA, codice ATC, forma farmaceutica, regime S.S.N., durata del trattamento, periodo di "
                       "validità, dosaggi per bambini, adulti e anziani, conservazione, confezione, prezzo, indicazioni, "
                       "controindicazioni, interazioni, avvertenze speciali e annotazioni."),
        QStringLiteral("Per i farmaci tenuti nello studio, spuntando la casella \"Da ordinare\" la scheda entra nell'elenco "
                       "dei farmaci in esaurimento, che si apre con il pulsante con l'icona del telefono."),
        QStringLiteral("Per inserire una nuova scheda fare clic su \"Nuovo\", compilare i campi e fare clic su \"Salva\". "
                       "Per aggiornare una scheda la si richiama con la ricerca o con le frecce, la si modifica e si fa "
                       "clic su \"Salva\". Le frecce mostrano la scheda precedente, la successiva, la prima e l'ultima "
                       "dell'archivio."),
        QStringLiteral("Il pulsante \"Duplica\" è utile per un farmaco che differisce da uno già archiviato solo per pochi "
                       "dettagli, come la confezione: si visualizza la scheda salvata, si fa clic su \"Duplica\", si "
                       "apportano le modifiche e si fa clic su \"Salva\"."),
        QStringLiteral("La funzione \"Allega file\" abbina alla scheda fino a tre documenti esterni, per esempio la "
                       "fotografia del farmaco o la copia digitale del suo foglietto illustrativo."),
        QStringLiteral("La funzione \"Trova\" ricerca i farmaci con più filtri contemporaneamente; la scheda corrente può "
                       "essere stampata e l'intero archivio può essere esportato in un file di Microsoft Excel."),
    };
}

// Builds the clinical analyses topic in seven paragraphs, in the same order as the drug topic. The
// order is purpose, fields, a checkbox feeding a list (here the "Mutuabile" checkbox and the red
// cross icon), creation and update, duplication, attachments, and search with printing and export.
QStringList analyses()
{
    // The fourth paragraph is identical to the one in the drug topic; the others differ in
    // substance. The second paragraph's parenthesis gives a colonoscopy preparation as an example
    // of what the preparation field records.
    return {
        QStringLiteral("L'archivio delle Analisi Cliniche rende più rapida la compilazione delle prescrizioni, nelle quali "
                       "i nomi degli esami prescritti si importano da questo archivio con appositi pulsanti."),
        QStringLiteral("Per ogni esame si registrano il laboratorio presso cui il paziente deve recarsi, con indirizzo, "
                       "telefono, e-mail, orario al pubblico e persona di contatto, e poi il nome dell'esame, i valori "
                       "normali, l'unità di misura, i materiali, la procedura, i tempi richiesti, il responsabile, il costo, "
                       "la preparazione che il paziente deve seguire (per esempio il trattamento che precede una "
                       "colonscopia), gli esami collaterali, i consigli utili e le annotazioni."),
        QStringLiteral("Spuntando la casella \"Mutuabile\" la scheda entra nell'elenco delle analisi a carico del Servizio "
                       "Sanitario Nazionale, che si apre con il pulsante con l'icona della croce rossa."),
        QStringLiteral("Per inserire una nuova scheda fare clic su \"Nuovo\", compilare i campi e fare clic su \"Salva\". "
                       "Per aggiornare una scheda la si richiama con la ricerca o con le frecce, la si modifica e si fa "
                       "clic su \"Salva\". Le frecce mostrano la scheda precedente, la successiva, la prima e l'ultima "
                       "dell'archivio."),
        QStringLiteral("Il pulsante \"Duplica\" è utile per un esame che differisce da uno già archiviato solo per pochi "
                       "dettagli, come l'indirizzo del laboratorio: si visualizza la scheda salvata, si fa clic su "
                       "\"Duplica\", si apportano le modifiche e si fa clic su \"Salva\"."),
        QStringLiteral("La funzione \"Allega file\" abbina alla scheda fino a tre documenti esterni, per esempio la copia "
                       "digitale dell'opuscolo sul trattamento da seguire prima dell'esame."),
        QStringLiteral("La funzione \"Trova\" ricerca le analisi con più filtri contemporaneamente, per esempio tutti gli "
                       "esami con certe controindicazioni che seguono una data procedura; la scheda corrente può essere "
                       "stampata e l'intero archivio può essere esportato in un file di Microsoft Excel."),
    };
}

// Builds the appointment manager topic in ten paragraphs. It tells the user that a record can be
// saved only with date and time, advance-notice days, patient name, service type and performing
// doctor. It also says that duplication copies everything except date and time, and that
// appointments are always listed by date and time regardless of entry order.
QStringList appointments()
{
    // The paragraphs follow the life of an appointment: creating, repeating, importing patient
    // data, advance-notice alerts when the environment opens, confirmation and reminder e-mail,
    // marking as done, the lists by status, combined search and export. The fifth and eighth
    // paragraphs overlap with appointmentLists, which has its own entry under a separate title.
    return {
        QStringLiteral("La Gestione Appuntamenti tiene sotto controllo gli appuntamenti e le scadenze di ogni giorno, mese o "
                       "anno e avvisa quando la data si avvicina. Può servire anche per scadenze diverse dalle visite dei "
                       "pazienti, come il riordino del magazzino o i pagamenti."),
        QStringLiteral("Per creare un appuntamento fare clic su \"Nuovo\", compilare la scheda e fare clic su \"Salva\". La "
                       "scheda può essere salvata solo se indica almeno la data e l'ora, i giorni di preavviso, il nome del "
                       "paziente, la tipologia della prestazione e il medico esecutore."),
        QStringLiteral("Per gli appuntamenti ricorrenti il pulsante \"Duplica\" riporta in una nuova scheda tutti i dati "
                       "tranne la data e l'ora: basta indicare il giorno, il mese e l'ora del nuovo appuntamento e salvare "
                       "la scheda."),
        QStringLiteral("Il pulsante \"Importa dati\" riprende dall'Archivio Pazienti i dati anagrafici del paziente: nome, "
                       "codice fiscale, recapiti telefonici, e-mail e modalità di pagamento."),
        QStringLiteral("Per ogni appuntamento si indicano i giorni di preavviso. All'apertura dell'ambiente gli appuntamenti "
                       "imminenti sono segnalati da un'immagine e da un avviso sonoro, e il loro elenco si apre dal pannello "
                       "iniziale; il calendario permette di richiamare le scadenze del giorno o del mese scelto."),
        QStringLiteral("La casella \"Appuntamento da confermare\" contrassegna gli appuntamenti non ancora confermati, che "
                       "si ritrovano nell'elenco \"Da confermare\" con il nome e il telefono di ogni paziente; il pulsante "
                       "\"Invia\" accanto al campo e-mail spedisce al paziente un messaggio di promemoria."),
        QStringLiteral("Dopo ogni prestazione spuntare la casella \"Prestazione effettuata\" e salvare la scheda. L'elenco "
                       "\"Da effettuare\" mostra le prestazioni non ancora eseguite, scadute o no: per aggiornarne una, la "
                       "si trova nell'elenco per data e nome, la si carica con un doppio clic, si spunta la casella e si "
                       "salva."),
        QStringLiteral("Ogni giorno può accogliere un numero qualsiasi di appuntamenti, mostrati sempre in ordine di data e "
                       "ora qualunque sia l'ordine di inserimento. L'elenco \"Effettuate\" mostra lo storico delle "
                       "prestazioni eseguite, per esempio per stampare le prestazioni di un anno."),
        QStringLiteral("La ricerca avanzata combina più criteri contemporaneamente, per esempio un mese con un certo "
                       "paziente o con un certo medico."),
        QStringLiteral("Il pulsante \"Esporta archivio\" trasferisce tutti gli appuntamenti in un file di Microsoft Excel, "
                       "che può essere aperto da qualsiasi programma in grado di leggere i file .XLS."),
    };
}

// Builds the five-paragraph topic for the appointment lists opened from the start panel and the
// calendar. In WindowHelpTopics it sits right after the appointment manager entry and before that
// archive's export entry.
QStringList appointmentLists()
{
    // The first paragraph notes that the OK button is enabled only when at least one appointment
    // is imminent. The second explains that each appointment's own notice days decide when it
    // shows up as imminent. As the text puts it, a long notice brings in appointments that are not
    // yet close: with ten days of notice, an appointment eight days away is already listed.
    return {
        QStringLiteral("Il pulsante OK del pannello iniziale della Gestione Appuntamenti elenca gli appuntamenti imminenti "
                       "ed è attivo soltanto quando ce n'è almeno uno."),
        QStringLiteral("L'elenco degli appuntamenti imminenti tiene conto dei giorni di preavviso indicati in ciascun "
                       "appuntamento: un preavviso lungo fa comparire anche appuntamenti non ancora vicini."),
        QStringLiteral("I due pulsanti sotto il calendario richiamano le scadenze del giorno o del mese scelto."),
        QStringLiteral("Le scadenze elencate sono ordinate per data e ora, qualunque sia l'ordine in cui sono state "
                       "inserite."),
        QStringLiteral("L'elenco può essere esportato in un file di Microsoft Excel facendo clic sull'icona del foglio di "
                       "calcolo."),
    };
}

// Builds the six-paragraph report-writing topic. It covers yearly numbered archives with a
// starting number set by the N button, the report contents, patient import and the tax code check,
// the practice header kept for RTF export, attachments, and the emergency list with export.
QStringList reports()
{
    // The fourth paragraph tells the user that the practice details stay in their fields after the
    // window closes and head the RTF output, which can be edited in a word processor before
    // printing. The last paragraph names the ambulance icon as the way to open the urgent list.
    return {
        QStringLiteral("Questo ambiente serve a redigere il referto da consegnare al paziente dopo una prestazione. I "
                       "referti sono conservati in archivi annuali con un numero progressivo, il cui valore di partenza si "
                       "imposta con il pulsante con la lettera N; un nuovo referto si crea con \"Nuovo\", si compila e si "
                       "archivia con \"Salva\"."),
        QStringLiteral("Il referto riporta i dati anagrafici del paziente, il numero della tessera sanitaria e l'ASL, gli "
                       "estremi della richiesta e il medico richiedente, la tipologia della prestazione, la data, l'ora di "
                       "inizio e di fine, il medico refertante, la sintomatologia, il testo del referto, gli esami "
                       "richiesti, gli interventi consigliati, i farmaci prescritti e le conclusioni diagnostiche."),
        QStringLiteral("I dati del paziente si importano dall'Archivio Pazienti con il pulsante a destra del campo del "
                       "nome; un altro pulsante controlla il codice fiscale."),
        QStringLiteral("I dati dello studio compaiono in testa al referto esportato in formato RTF e restano nei loro campi "
                       "anche dopo la chiusura della finestra; il file RTF può essere modificato con un programma di "
                       "videoscrittura prima di essere stampato."),
        QStringLiteral("A ogni referto si possono allegare file esterni, per esempio le immagini di un'ecografia o di una "
                       "radiografia."),
        QStringLiteral("La casella \"Emergenza\" contrassegna i referti dei casi urgenti, che formano un elenco aperto dal "
                       "pulsante con l'icona dell'ambulanza; l'intero archivio può essere esportato in un file di Microsoft "
                       "Excel."),
    };
}

// Builds the six-paragraph prescription topic, which mirrors the report topic. It covers yearly
// numbered archives with the N button, contents, patient import and the tax code check, importing
// drug and test names from the two archives, the persistent logo and practice header, and
// attachments with export.
QStringList prescriptions()
{
    // The fourth paragraph is the one that links this window to the drugs and analyses topics. It
    // says names are typed in or imported with the buttons beside each field of the Prescrizione
    // column, each with a quantity and an optional note. The third paragraph is the same text as
    // in the report topic.
    return {
        QStringLiteral("Questo ambiente serve a redigere le prescrizioni di farmaci o di esami medici. Le prescrizioni sono "
                       "conservate in archivi annuali con un numero progressivo, il cui valore di partenza si imposta con il "
                       "pulsante con la lettera N; una nuova prescrizione si crea con \"Nuovo\", si compila e si archivia "
                       "con \"Salva\"."),
        QStringLiteral("La prescrizione riporta i dati anagrafici del paziente, la tessera sanitaria, l'ASL, l'indirizzo e "
                       "l'esenzione, il medico prescrittore, la data e il luogo di emissione, la tipologia, la priorità e il "
                       "quesito diagnostico."),
        QStringLiteral("I dati del paziente si importano dall'Archivio Pazienti con il pulsante a destra del campo del "
                       "nome; un altro pulsante controlla il codice fiscale."),
        QStringLiteral("I nomi dei farmaci o degli esami di laboratorio si scrivono direttamente oppure si importano "
                       "dall'Archivio Farmaci e dall'archivio delle Analisi Cliniche con i pulsanti a destra di ogni campo "
                       "della colonna Prescrizione; per ogni voce si indica la quantità e, se serve, una nota."),
        QStringLiteral("Il logo e i dati dello studio compaiono in testa alla prescrizione stampata e restano nei loro campi "
                       "anche dopo la chiusura della finestra."),
        QStringLiteral("A ogni prescrizione si possono allegare file esterni, per esempio la copia del referto medico su cui "
                       "si basa; l'intero archivio può essere esportato in un file di Microsoft Excel."),
    };
}

// Builds the ten-paragraph topic shared by the quote and invoice windows, which appear under one
// title in WindowHelpTopics even though each has its own export entry. It covers importing, logo
// and numbering, automatic totals and VAT, exemption and the revenue stamp, numbering rules,
// customer identifiers, discounts, search with summaries, and the charts.
QStringList documents()
{
    // The second paragraph says amounts accept up to four decimals and the total is rounded to the
    // cent, so 12.3456 would come out as 12.35. The fifth says the proposed number comes from how
    // many documents the year's archive already holds, starting at 1 when it is empty, and that a
    // higher starting number can be chosen. The last paragraph repeats the first paragraph of
    // charts with small wording changes.
    return {
        QStringLiteral("Questi ambienti di lavoro servono a compilare e stampare preventivi e fatture, su carta o in formato "
                       "PDF; i dati del paziente e le voci del tariffario si importano direttamente dai rispettivi archivi."),
        QStringLiteral("Sui preventivi, sulle fatture e sulle prescrizioni si può stampare il logo dello studio, e si può "
                       "scegliere il numero di partenza della numerazione automatica. Il totale e l'importo dell'IVA "
                       "all'aliquota indicata sono calcolati automaticamente; una casella segnala gli articoli esenti da "
                       "IVA. Gli importi in euro accettano fino a quattro decimali e il totale è arrotondato al centesimo."),
        QStringLiteral("I dati dello studio che emette il documento vengono salvati automaticamente alla chiusura della "
                       "finestra di lavoro; nella finestra delle fatture un apposito pulsante riprende i dati di un "
                       "preventivo emesso in precedenza."),
        QStringLiteral("Le prestazioni sanitarie sono esenti da IVA e la fattura riporta allora la dicitura di legge "
                       "prevista; l'IVA si applica invece quando la prestazione è resa per fini assicurativi o peritali. "
                       "Sugli importi esenti va applicata la marca da bollo."),
        QStringLiteral("Per inserire un nuovo documento fare clic su \"Nuovo\", compilarlo e fare clic su \"Salva\". Il "
                       "numero proposto si basa sul numero dei documenti già presenti nell'archivio dell'anno (1 per un "
                       "archivio vuoto); con il pulsante della numerazione si può indicare un numero di partenza più alto. "
                       "Per modificare un documento archiviato lo si richiama, lo si modifica e si fa clic su \"Salva\"."),
        QStringLiteral("L'aliquota IVA può essere qualsiasi, e il numero progressivo della fattura può essere seguito o no "
                       "dall'anno di emissione, per esempio 1/2016, 2/2016 e poi 1/2017."),
        QStringLiteral("Sulla fattura si indica la partita IVA o il codice fiscale del cliente; in calce ai preventivi e "
                       "alle fatture stampati compare la nota sul trattamento dei dati personali."),
        QStringLiteral("Il pulsante \"Calcola\" esegue tutti i conteggi; la casella dell'esenzione IVA indica le "
                       "prestazioni sanitarie esenti, un pulsante elenca le fatture soggette a IVA e per ogni articolo si "
                       "può indicare una percentuale di sconto."),
        QStringLiteral("La ricerca combina più criteri contemporaneamente; per le fatture sono disponibili anche i "
                       "riepiloghi mensili, trimestrali e annuali."),
        QStringLiteral("I grafici statistici mostrano gli incassi mensili dell'anno scelto, ricavati dalle fatture emesse, "
                       "IVA compresa e arrotondati all'euro, sotto forma di torta o di barre tridimensionali."),
    };
}

// Builds the four-paragraph invoice summary topic. It covers the M, T and A buttons for monthly,
// quarterly and yearly summaries, choosing the period and viewing the totals, finding an invoice
// in the list, and printing.
QStringList summaries()
{
    // The second paragraph lists the four totals the summary shows: taxable amount, VAT,
    // VAT-exempt operations and total collected with VAT. It also notes that the yearly summary
    // needs no period choice. The third paragraph says each further press of "Trova" moves to the
    // next match.
    return {
        QStringLiteral("I riepiloghi mensili, trimestrali e annuali delle fatture emesse si aprono con i pulsanti "
                       "contrassegnati dalle lettere M, T e A."),
        QStringLiteral("Dopo aver premuto il pulsante si sceglie il mese o il trimestre dell'anno aperto (nessuna scelta "
                       "per il riepilogo annuale) e si fa clic su \"Visualizza\": l'elenco mostra tutti i documenti del "
                       "periodo con i totali dell'imponibile, dell'IVA, delle operazioni esenti da IVA e dell'incassato IVA "
                       "compresa."),
        QStringLiteral("La riga di ricerca in alto trova una fattura nell'elenco, per esempio in base al nome del cliente; "
                       "premendo di nuovo \"Trova\" si passa alla voce successiva."),
        QStringLiteral("Il pulsante \"Stampa riepilogo\" stampa il riepilogo visualizzato."),
    };
}

// Builds the four-paragraph monthly revenue chart topic. It covers what is plotted, choosing the
// year and pressing "Apri", the twelve monthly bars with switching between pie and bar form, and
// printing the chart with the monthly amounts.
QStringList charts()
{
    // The first paragraph and the last paragraph of documents describe the same chart in
    // near-identical words, so keep them aligned when either changes. The remaining paragraphs
    // follow the steps the user takes: year first, then viewing, then printing.
    return {
        QStringLiteral("I grafici mostrano gli incassi mensili dell'anno solare scelto, ricavati dalle fatture emesse, IVA "
                       "compresa e arrotondati all'euro, sotto forma di torta o di barre tridimensionali."),
        QStringLiteral("Per prima cosa si indica l'anno e si preme \"Apri\" per visualizzare il grafico."),
        QStringLiteral("Il grafico a barre mostra dodici barre tridimensionali, una per ogni mese: più alta è la barra, "
                       "maggiore è l'incasso del mese. I pulsanti \"Visualizza grafico a torta\" e \"Visualizza grafico a "
                       "barre\" passano da una forma all'altra."),
        QStringLiteral("Il pulsante \"Stampa grafico\" stampa il grafico visualizzato insieme agli importi mensili."),
    };
}

} // namespace

// Returns every window help topic as ordered pairs of a title and its paragraphs: twenty-two
// entries, twelve built by a topic function and ten by exportParagraphs. Each export entry is
// placed right after the window it belongs to. The helpers live in an anonymous namespace, so this
// is the only function of the file visible to other translation units. Nothing is cached, so every
// call rebuilds all the lists.
QList<QPair<QString, QStringList>> WindowHelpTopics()
{
    // Every title ends with a full stop. Titles are not checked for uniqueness, since a QList of
    // pairs keeps duplicates and insertion order. The quote and invoice windows share one topic
    // but have separate export entries, and their two export phrases differ only in the document
    // type named.
    return {
        {QStringLiteral("Archivio Pazienti."), patients()},
        {QStringLiteral("Esportazione archivio Pazienti in Microsoft Excel."),
         exportParagraphs(QStringLiteral("i dati anagrafici di tutti i pazienti"))},
        {QStringLiteral("Tariffario Prodotti e Servizi."), priceList()},
        {QStringLiteral("Esportazione tariffario prodotti e servizi in Microsoft Excel."),
         exportParagraphs(QStringLiteral("tutte le voci del tariffario dei prodotti e dei servizi"))},
        {QStringLiteral("Anagrafica Fornitori."), suppliers()},
        {QStringLiteral("Esportazione archivio Fornitori in Microsoft Excel."),
         exportParagraphs(QStringLiteral("le schede dell'anagrafica dei fornitori"))},
        {QStringLiteral("Archivio Farmaci."), drugs()},
        {QStringLiteral("Esportazione Archivio Farmaci in Microsoft Excel."),
         exportParagraphs(QStringLiteral("le schede dell'archivio dei farmaci"))},
        {QStringLiteral("Analisi Cliniche."), analyses()},
        {QStringLiteral("Esportazione archivio Analisi Cliniche in Microsoft Excel."),
         exportParagraphs(QStringLiteral("le schede dell'archivio delle analisi cliniche"))},
        {QStringLiteral("Gestione Appuntamenti."), appointments()},
        {QStringLiteral("Visualizzazione appuntamenti."), appointmentLists()},
        {QStringLiteral("Esportazione archivio appuntamenti in Microsoft Excel."),
         exportParagraphs(QStringLiteral("tutti gli appuntamenti dell'anno solare"))},
        {QStringLiteral("Emissione Referti."), reports()},
        {QStringLiteral("Esportazione archivio referti in Microsoft Excel."),
         exportParagraphs(QStringLiteral("l'archivio dei referti dell'anno"))},
        {QStringLiteral("Emissione Prescrizioni."), prescriptions()},
        {QStringLiteral("Esportazione Archivio Prescrizioni in Microsoft Excel."),
         exportParagraphs(QStringLiteral("l'archivio delle prescrizioni dell'anno"))},
        {QStringLiteral("Emissione Preventivi e Fatture."), documents()},
        {QStringLiteral("Esportazione archivio preventivi in Microsoft Excel."),
         exportParagraphs(QStringLiteral("tutti i preventivi emessi nell'anno solare"))},
        {QStringLiteral("Esportazione archivio fatture in Microsoft Excel."),
         exportParagraphs(QStringLiteral("tutte le fatture emesse nell'anno solare"))},
        {QStringLiteral("Riepilogo fatture emesse."), summaries()},
        {QStringLiteral("Grafici statistici incassi mensili."), charts()},
    };
}
