// The main menu's help: an overview of the whole program, one entry per paragraph.
#include <QString>
#include <QStringList>

// initialPassword: the password of the first access, a setting of the installation.
QStringList MainHelpParagraphs(const QString& initialPassword)
{
    // Each entry becomes one paragraph. HelpText joins the entries with CR LF CR LF, and
    // WriteUserGuide emits one escaped, justified HTML paragraph per entry, so the order of the
    // list is the order of reading. The entries are grouped by working environment, following the
    // comments inside the list, from the program overview to the working environment.
    // initialPassword is spliced unchanged into the one paragraph about first access, between its
    // quotes. Every other entry is a fixed literal, so the list has the same number of entries on
    // every call.
    return {
        // The program.
        QStringLiteral("Varnholt 3.0 è un software di gestione semplice da usare e al tempo stesso completo, pensato per "
                       "medici di base, medici specialisti, ambulatori e cliniche private. In un unico programma raccoglie "
                       "tutto ciò che serve per organizzare il lavoro quotidiano dello studio, dalla scheda del paziente "
                       "fino alla fattura."),
        QStringLiteral("Dal menu principale si accede a dieci ambienti di lavoro, che consentono di tenere l'archivio dei "
                       "pazienti e quello dei fornitori, di conservare la cartella clinica di ogni paziente, di annotare i "
                       "pagamenti ricevuti e quelli ancora da ricevere, di stampare i moduli per il consenso al trattamento "
                       "dei dati personali, di gestire il tariffario dei prodotti e dei servizi con il relativo magazzino, "
                       "di consultare l'archivio delle analisi cliniche, di organizzare gli appuntamenti, di redigere "
                       "referti e prescrizioni, di tenere l'archivio dei farmaci e degli esami di laboratorio e di emettere "
                       "preventivi e fatture."),

        // Patients.
        QStringLiteral("L'Archivio Pazienti contiene una scheda per ogni paziente. La scheda raccoglie i dati anagrafici, "
                       "l'azienda sanitaria locale di appartenenza, il codice del Servizio Sanitario Nazionale, i pagamenti "
                       "effettuati o in sospeso e una vera e propria cartella clinica con patologie, malattie pregresse, "
                       "allergie, anamnesi, vaccinazioni, visite, esami, interventi chirurgici, terapie e farmaci assunti. "
                       "I dati sono divisi in sei sezioni, che si visualizzano facendo clic sulle voci del menu a sinistra "
                       "della scheda."),
        QStringLiteral("Nella sezione \"Informazioni anagrafiche\" si annotano i dati personali del paziente: codice fiscale "
                       "e partita IVA, recapiti telefonici, indirizzo e-mail, giorni e orari preferiti per gli appuntamenti, "
                       "professione, modalità di pagamento, coordinate bancarie, medico curante e numero della tessera "
                       "sanitaria. Il pulsante \"Stampa Modulo Privacy\" prepara il modulo per il consenso al trattamento "
                       "dei dati personali e sensibili, già compilato con i dati del paziente."),
        QStringLiteral("La sezione \"Anamnesi medica\" raccoglie peso, altezza, gruppo sanguigno e ASL del paziente, "
                       "insieme alle disfunzioni articolari, alle protesi, agli handicap psicomotori, agli interventi subiti, "
                       "alle vaccinazioni, alle malattie infettive e alle altre patologie, alle terapie seguite, ai farmaci "
                       "assunti, alle allergie accertate e alle raccomandazioni mediche."),
        QStringLiteral("La sezione \"Analisi cliniche\" offre 32 campi di testo liberi nei quali annotare gli esiti delle "
                       "analisi più importanti del paziente, così da seguire nel tempo l'effetto di una terapia o il decorso "
                       "di una malattia. Gli esiti possono essere visualizzati in anteprima e stampati."),
        QStringLiteral("La sezione \"Prestazioni eseguite\" elenca, su sei pagine, fino a 96 prestazioni: per ciascuna si "
                       "indicano la data e l'ora, il tipo di prestazione con il suo esito e l'importo pagato. Con il pulsante "
                       "\"Esporta\" l'elenco delle prestazioni del paziente viene trasferito in un foglio di Microsoft Excel."),
        QStringLiteral("La sezione \"Storico terapie\" registra le terapie di lunga durata, con la data di inizio, la data "
                       "di fine, la descrizione della terapia e il suo costo complessivo; lo storico può essere stampato."),
        QStringLiteral("La sezione \"Cartella clinica\" abbina a ogni scheda una cartella del computer, che si apre con il "
                       "pulsante \"Apri cartella\". Nella cartella si possono copiare o trascinare le scansioni delle lastre, "
                       "le immagini delle ecografie e qualsiasi altro documento del paziente."),
        QStringLiteral("Per inserire un nuovo paziente si fa clic su \"Nuovo\", si compila la scheda e si fa clic su "
                       "\"Salva\"; l'unico dato obbligatorio è il cognome. Per aggiornare una scheda già archiviata è "
                       "sufficiente richiamarla, apportare le modifiche e fare di nuovo clic su \"Salva\". Le frecce della "
                       "barra degli strumenti permettono di scorrere l'archivio, passando alla prima, alla precedente, alla "
                       "successiva o all'ultima scheda."),
        QStringLiteral("La funzione \"Trova\" ricerca i pazienti anche con chiavi parziali, cioè con una o più parole "
                       "consecutive contenute nel dato cercato, e con più filtri contemporaneamente, ad esempio il comune "
                       "di residenza insieme alla professione. L'elenco dei risultati può essere stampato."),
        QStringLiteral("Quando le righe delle prestazioni di una scheda sono esaurite, il pulsante \"Duplica\" crea una "
                       "seconda scheda con gli stessi dati anagrafici, sulla quale continuare a registrare le prestazioni "
                       "del paziente."),
        QStringLiteral("Con la funzione \"Allega file\" si possono abbinare a ogni scheda fino a tre file, ciascuno "
                       "accompagnato da una descrizione; il pulsante \"Apri\" accanto a ogni file lo apre con il programma "
                       "predefinito del sistema."),
        QStringLiteral("Accanto ai campi del codice fiscale, del numero della carta di credito, dell'IBAN e della partita IVA "
                       "si trovano i pulsanti di controllo, che verificano la correttezza del dato; il controllo della "
                       "partita IVA indica anche l'ufficio che l'ha rilasciata. Il pulsante accanto al campo e-mail apre il "
                       "programma di posta elettronica con l'indirizzo del paziente già inserito."),
        QStringLiteral("Ogni scheda può essere visualizzata in anteprima e stampata, e l'intero archivio dei pazienti può "
                       "essere esportato in un foglio di Microsoft Excel."),

        // Price list and stock.
        QStringLiteral("Il Tariffario Prodotti e Servizi raccoglie i prodotti e i servizi offerti dallo studio, che si "
                       "possono richiamare durante la compilazione di preventivi e fatture. Per ogni voce si annotano la "
                       "descrizione, l'importo, la tipologia, i tempi di consegna, il codice articolo e il personale "
                       "addetto; per i prodotti tenuti in magazzino anche marca e modello, ubicazione, giacenza, costo, "
                       "valore della merce, fornitore e condizioni di ordinazione."),
        QStringLiteral("Il pulsante \"Duplica\" permette di registrare rapidamente le diverse confezioni di uno stesso "
                       "farmaco, ciascuna con il proprio prezzo: si richiama la scheda, si fa clic su \"Duplica\", si "
                       "modificano confezione e prezzo e si salva."),
        QStringLiteral("I pulsanti \"+\" e \"-\" accanto alla giacenza aggiungono o sottraggono le quantità caricate o "
                       "prelevate. Nel campo \"Avviso sottoscorta\" si indica il numero di pezzi rimasti al quale occorre "
                       "ordinare di nuovo l'articolo: il pulsante con la lettera S elenca tutti gli articoli che hanno "
                       "raggiunto questa soglia o sono scesi al di sotto di essa."),
        QStringLiteral("Anche nel tariffario sono disponibili la ricerca con più filtri contemporaneamente, gli allegati, "
                       "la stampa della scheda e l'esportazione dell'intero tariffario in un foglio di Microsoft Excel."),

        // Suppliers.
        QStringLiteral("L'Anagrafica Fornitori raccoglie i dati dei fornitori dello studio. Da essa si importano nel "
                       "tariffario il nome del fornitore e le condizioni di ordinazione; dalla scheda si può scrivere un "
                       "messaggio di posta elettronica al fornitore e controllare codice fiscale, partita IVA, carta di "
                       "credito e IBAN."),
        QStringLiteral("La scheda del fornitore contiene la denominazione della ditta, il titolare o responsabile, "
                       "l'indirizzo, le condizioni di pagamento, i telefoni di casa, dell'ufficio e cellulare, il fax, "
                       "l'indirizzo e-mail, il recapito preferenziale, il codice fiscale, la partita IVA, la carta di "
                       "credito con la sua scadenza e l'IBAN della banca."),
        QStringLiteral("Per ogni fornitore si annotano anche gli articoli acquistati abitualmente, gli sconti praticati e "
                       "le condizioni di ordinazione; il campo \"Note\" accoglie qualunque altra informazione utile."),
        QStringLiteral("Se un fornitore tratta prodotti diversi, con il pulsante \"Duplica\" si crea una scheda per ogni "
                       "tipo di prodotto, così da scegliere quella giusta quando si compila il tariffario."),
        QStringLiteral("Le questioni in sospeso con un fornitore si annotano nell'apposito campo; spuntando la casella "
                       "\"Da ricontattare\" il fornitore entra nell'elenco dei fornitori da richiamare, che si visualizza "
                       "con il pulsante \"Da ricontattare\"."),
        QStringLiteral("La ricerca dei fornitori può combinare più filtri contemporaneamente, ad esempio per trovare tutti "
                       "i fornitori di un certo prodotto o quelli con determinate questioni in sospeso."),
        QStringLiteral("Anche alla scheda di un fornitore si possono allegare fino a tre file di qualsiasi tipo, per "
                       "esempio il suo listino prezzi."),
        QStringLiteral("La scheda di un fornitore può essere stampata o salvata in formato PDF, e l'intero archivio dei "
                       "fornitori può essere esportato in un foglio di Microsoft Excel."),

        // Drugs.
        QStringLiteral("L'Archivio Farmaci raccoglie i farmaci prescritti più spesso e rende più rapida la compilazione "
                       "delle prescrizioni, nelle quali i nomi dei farmaci si importano con appositi pulsanti."),
        QStringLiteral("La scheda di un farmaco riporta nome, produttore, principio attivo, composizione, categoria, tipo di "
                       "ricetta, codice Minsan, classe, nota AIFA, codice ATC, forma farmaceutica, regime S.S.N., durata "
                       "del trattamento, periodo di validità, dosaggi per bambini, adulti e anziani, conservazione, "
                       "confezione, prezzo, indicazioni, controindicazioni, interazioni, avvertenze speciali e annotazioni."),
        QStringLiteral("Per i farmaci tenuti nello studio, spuntando la casella \"Da ordinare\" la scheda entra nell'elenco "
                       "dei farmaci in esaurimento, che si visualizza con il pulsante con l'icona del telefono."),
        QStringLiteral("Il pulsante \"Duplica\" crea una nuova scheda a partire da quella visualizzata, utile per un farmaco "
                       "che differisce da uno già archiviato solo per pochi dettagli, come la confezione."),
        QStringLiteral("Alla scheda di un farmaco si possono allegare fino a tre file, per esempio la fotografia della "
                       "confezione o la copia digitale del foglietto illustrativo."),
        QStringLiteral("I farmaci si ricercano con più filtri contemporaneamente; ogni scheda può essere stampata e "
                       "l'intero archivio può essere esportato in un foglio di Microsoft Excel."),

        // Clinical analyses.
        QStringLiteral("L'archivio delle Analisi Cliniche raccoglie gli esami di laboratorio prescritti dallo studio e rende "
                       "più rapida la compilazione delle prescrizioni, nelle quali i nomi degli esami si importano con "
                       "appositi pulsanti."),
        QStringLiteral("La scheda di un'analisi riporta il laboratorio presso cui il paziente deve recarsi, con direttore, "
                       "indirizzo, telefono, e-mail, orario al pubblico, ritiro dei referti e persona di contatto, e poi il "
                       "nome dell'esame, i valori normali, l'unità di misura, i materiali, la procedura, i tempi richiesti, "
                       "il responsabile, il costo, la preparazione richiesta al paziente, le controindicazioni, gli esami "
                       "collaterali, i consigli utili e le annotazioni."),
        QStringLiteral("Spuntando la casella \"Mutuabile\" l'analisi entra nell'elenco degli esami a carico del Servizio "
                       "Sanitario Nazionale, che si visualizza con il pulsante con l'icona della croce rossa."),
        QStringLiteral("Il pulsante \"Duplica\" crea una nuova scheda a partire da quella visualizzata, utile per un esame "
                       "che differisce da uno già archiviato solo per pochi dettagli, come l'indirizzo del laboratorio."),
        QStringLiteral("Alla scheda di un'analisi si possono allegare fino a tre file, per esempio la copia digitale "
                       "dell'opuscolo sulla preparazione all'esame."),
        QStringLiteral("Le analisi si ricercano con più filtri contemporaneamente; ogni scheda può essere stampata e "
                       "l'intero archivio può essere esportato in un foglio di Microsoft Excel."),

        // Appointments.
        QStringLiteral("La Gestione Appuntamenti è uno scadenzario annuale che tiene sotto controllo gli appuntamenti e le "
                       "scadenze di ogni giorno, mese o anno e avvisa quando la data si avvicina. Può servire anche per "
                       "scadenze diverse dalle visite dei pazienti, come il riordino del magazzino o i pagamenti."),
        QStringLiteral("Per creare un appuntamento si fa clic su \"Nuovo\", si compila la scheda e si fa clic su \"Salva\". "
                       "Per poter salvare la scheda occorre indicare almeno la data e l'ora, i giorni di preavviso, il nome "
                       "del paziente, la tipologia della prestazione e il medico esecutore."),
        QStringLiteral("Per gli appuntamenti ricorrenti il pulsante \"Duplica\" riporta in una nuova scheda tutti i dati "
                       "tranne la data e l'ora: basta indicare il nuovo giorno, il mese e l'ora e salvare."),
        QStringLiteral("Il pulsante \"Importa dati\" riprende dall'Archivio Pazienti i dati del paziente: nome, codice "
                       "fiscale, recapiti telefonici, e-mail e modalità di pagamento."),
        QStringLiteral("Per ogni appuntamento si indicano i giorni di preavviso: all'apertura dell'ambiente gli appuntamenti "
                       "imminenti sono segnalati da un'immagine e da un avviso sonoro, e il loro elenco si apre dal pannello "
                       "iniziale. Il calendario permette di richiamare le scadenze del giorno o del mese scelto."),
        QStringLiteral("La casella \"Appuntamento da confermare\" contrassegna gli appuntamenti ancora da confermare, che "
                       "si ritrovano nell'elenco \"Da confermare\" con il nome e il telefono di ogni paziente; il pulsante "
                       "accanto al campo e-mail invia al paziente un messaggio di promemoria."),
        QStringLiteral("Dopo ogni prestazione si spunta la casella \"Prestazione effettuata\" e si salva la scheda. "
                       "L'elenco \"Da effettuare\" mostra le prestazioni non ancora eseguite, scadute o no."),
        QStringLiteral("Ogni giorno può accogliere un numero illimitato di appuntamenti, che sono sempre mostrati in ordine "
                       "cronologico qualunque sia l'ordine di inserimento; l'elenco \"Effettuate\" raccoglie lo storico "
                       "delle prestazioni eseguite."),
        QStringLiteral("La ricerca degli appuntamenti combina più criteri contemporaneamente, per esempio un mese con un "
                       "certo paziente o un certo medico."),
        QStringLiteral("Con \"Esporta archivio\" tutti gli appuntamenti dell'anno vengono esportati in un foglio di "
                       "Microsoft Excel."),

        // Medical reports.
        QStringLiteral("Nell'ambiente Emissione Referti si redigono i referti da consegnare al paziente dopo una "
                       "prestazione; i referti si possono ricercare, esportare in formato RTF per la stampa ed esportare in "
                       "un foglio di Microsoft Excel."),
        QStringLiteral("I referti sono conservati in archivi annuali e ricevono un numero progressivo, il cui valore di "
                       "partenza si imposta con il pulsante con la lettera N. Un nuovo referto si crea con \"Nuovo\", si "
                       "compila e si archivia con \"Salva\"."),
        QStringLiteral("Il referto contiene i dati anagrafici del paziente, il numero della tessera sanitaria e l'ASL, gli "
                       "estremi della richiesta e il medico richiedente, la tipologia della prestazione, la data, l'ora di "
                       "inizio e di fine, il medico refertante, la sintomatologia, il testo del referto, gli esami "
                       "richiesti, gli interventi consigliati, i farmaci prescritti e le conclusioni diagnostiche."),
        QStringLiteral("I dati del paziente si importano dall'Archivio Pazienti con il pulsante a destra del campo del "
                       "nome; un altro pulsante controlla il codice fiscale."),
        QStringLiteral("L'intestazione dello studio compare in testa al referto esportato in formato RTF e resta nei suoi "
                       "campi anche dopo la chiusura della finestra; il file RTF può essere modificato con un programma di "
                       "videoscrittura prima della stampa."),
        QStringLiteral("A ogni referto si possono allegare file esterni, per esempio le immagini di un'ecografia o di una "
                       "radiografia."),
        QStringLiteral("La casella \"Emergenza\" contrassegna i referti dei casi urgenti, che si ritrovano nell'elenco "
                       "aperto dal pulsante con l'icona dell'ambulanza; l'intero archivio dei referti può essere esportato "
                       "in un foglio di Microsoft Excel."),

        // Prescriptions.
        QStringLiteral("Nell'ambiente Emissione Prescrizioni si redigono le prescrizioni di farmaci o di esami, conservate in "
                       "archivi annuali con un numero progressivo il cui valore di partenza si imposta con il pulsante con "
                       "la lettera N; una nuova prescrizione si crea con \"Nuovo\", si compila e si archivia con \"Salva\"."),
        QStringLiteral("La prescrizione contiene i dati anagrafici del paziente, la tessera sanitaria, l'ASL, l'indirizzo e "
                       "l'esenzione, il medico prescrittore, la data e il luogo di emissione, la tipologia, la priorità e il "
                       "quesito diagnostico."),
        QStringLiteral("Anche qui i dati del paziente si importano dall'Archivio Pazienti con il pulsante a destra del campo "
                       "del nome, e un altro pulsante controlla il codice fiscale."),
        QStringLiteral("I nomi dei farmaci e degli esami si scrivono direttamente oppure si importano dall'Archivio Farmaci "
                       "e dall'archivio delle Analisi Cliniche con i pulsanti accanto a ogni riga; per ogni voce si indica "
                       "la quantità e, se serve, una nota."),
        QStringLiteral("Il logo e l'intestazione dello studio vengono stampati in testa a ogni prescrizione e restano nei "
                       "loro campi anche dopo la chiusura della finestra."),
        QStringLiteral("A ogni prescrizione si possono allegare file esterni, per esempio la copia del referto su cui si "
                       "basa; l'intero archivio delle prescrizioni può essere esportato in un foglio di Microsoft Excel."),

        // Estimates and invoices.
        QStringLiteral("Gli ambienti Preventivi e Fatture servono a emettere e stampare preventivi e fatture, su carta o in "
                       "formato PDF; i dati del paziente e le voci del tariffario si importano direttamente dai rispettivi "
                       "archivi."),
        QStringLiteral("Sui documenti si può stampare il logo dello studio e si può scegliere il numero di partenza della "
                       "numerazione automatica. Il totale e l'IVA sono calcolati automaticamente all'aliquota indicata, una "
                       "casella segnala gli articoli esenti da IVA, gli importi in euro accettano fino a quattro decimali e "
                       "i totali sono arrotondati al centesimo."),
        QStringLiteral("I dati dello studio che emette il documento sono salvati automaticamente alla chiusura della "
                       "finestra; nella finestra delle fatture un apposito pulsante importa i dati di un preventivo già "
                       "emesso."),
        QStringLiteral("Le prestazioni sanitarie sono esenti da IVA e la fattura riporta allora la dicitura di legge "
                       "prevista; l'IVA si applica invece alle prestazioni rese per fini assicurativi o peritali. Sugli "
                       "importi esenti va applicata la marca da bollo."),
        QStringLiteral("Per creare un documento si fa clic su \"Nuovo\", si compila e si fa clic su \"Salva\"; per "
                       "aggiornarlo lo si richiama, lo si modifica e lo si salva di nuovo. Il numero proposto dipende dal "
                       "numero dei documenti già presenti nell'archivio dell'anno e parte da 1."),
        QStringLiteral("L'aliquota IVA è libera e la numerazione progressiva può riportare o no l'anno di emissione dopo il "
                       "numero, per esempio 1/2016, 2/2016 e poi 1/2017."),
        QStringLiteral("Sulla fattura si indica la partita IVA o il codice fiscale del cliente; in calce ai preventivi e "
                       "alle fatture stampati compare la nota sul trattamento dei dati personali."),
        QStringLiteral("Il pulsante \"Calcola\" esegue i conteggi, la casella dell'esenzione IVA indica le prestazioni "
                       "sanitarie esenti, un pulsante elenca le fatture e i preventivi soggetti a IVA e per ogni articolo si può indicare "
                       "una percentuale di sconto."),
        QStringLiteral("Preventivi e fatture si ricercano con più criteri contemporaneamente; per le fatture sono disponibili "
                       "i riepiloghi mensili, trimestrali e annuali."),
        QStringLiteral("I grafici statistici mostrano gli incassi mensili di un anno, a torta o a barre tridimensionali, "
                       "con importi IVA compresa arrotondati all'euro."),

        // Working environment.
        QStringLiteral("Varnholt 3.0 può essere usato in una rete locale: installando il programma in una cartella "
                       "condivisa, più postazioni di lavoro lavorano sugli stessi archivi."),
        QStringLiteral("L'accesso al programma è protetto da una password, che si può cambiare in qualunque momento. Per il "
                       "primo accesso dopo ogni installazione si usa la password \"") +
            initialPassword + QStringLiteral("\", da scrivere senza le virgolette."),
        QStringLiteral("Il programma può essere usato anche da una chiavetta USB, copiandovi la cartella di installazione: "
                       "la stessa copia è anche il modo più rapido per fare una copia di sicurezza di tutti gli archivi."),
        QStringLiteral("Varnholt 3.0 è dunque lo strumento ideale per medici e specialisti che desiderano gestire il proprio "
                       "studio in modo semplice, ordinato e completo."),
    };
}
