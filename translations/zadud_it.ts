<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version</source>
        <extracomment>Same in French and German.</extracomment>
        <translation>Versione</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZA Dud</source>
        <extracomment>Same in all languages: the program&apos;s name.</extracomment>
        <translation>ZA Dud</translation>
    </message>
</context>
<context>
    <name>ArchiveAddress</name>
    <message>
        <source>no archive given</source>
        <translation>nessuno storico indicato</translation>
    </message>
    <message>
        <source>%1 is no postgresql://user@host:port/database address</source>
        <translation>%1 non è un indirizzo postgresql://utente@host:porta/database</translation>
    </message>
    <message>
        <source>the address holds a password: give it in ~/.pgpass or PGPASSWORD instead</source>
        <translation>l&apos;indirizzo contiene una password: indicarla invece in ~/.pgpass o PGPASSWORD</translation>
    </message>
    <message>
        <source>%1 names no database</source>
        <translation>%1 non indica alcun database</translation>
    </message>
</context>
<context>
    <name>AssessmentDialogTexts</name>
    <message>
        <source>Limits and assessment ...</source>
        <translation>Valori limite e valutazione ...</translation>
    </message>
    <message>
        <source>Limit for all points:</source>
        <translation>Valore limite per tutti i punti:</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Punto di misura</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Valore limite</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>no row</source>
        <translation>nessuna riga</translation>
    </message>
    <message>
        <source>line in the file damaged</source>
        <translation>riga del file danneggiata</translation>
    </message>
    <message>
        <source>ungrouped</source>
        <translation>senza gruppo</translation>
    </message>
    <message>
        <source>Add &amp;point</source>
        <translation>Aggiungi &amp;punto</translation>
    </message>
    <message>
        <source>Pole groups:</source>
        <translation>Gruppi di poli:</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Measuring points (separated by ;)</source>
        <translation>Punti di misura (separati da ;)</translation>
    </message>
    <message>
        <source>&amp;Add group</source>
        <translation>Aggiungi &amp;gruppo</translation>
    </message>
    <message>
        <source>Group poles by phase mark (L1/L2/L3, A/B/C)</source>
        <translation>Raggruppa i poli per contrassegno di fase (L1/L2/L3, A/B/C)</translation>
    </message>
    <message>
        <source>Pole deviation above (%):</source>
        <translation>Scostamento tra poli oltre (%):</translation>
    </message>
    <message>
        <source>Change against the previous test above (%):</source>
        <translation>Variazione rispetto alla prova precedente oltre (%):</translation>
    </message>
    <message>
        <source>Reference temperature (°C):</source>
        <translation>Temperatura di riferimento (°C):</translation>
    </message>
    <message>
        <source>Minimum test current (A):</source>
        <translation>Corrente di misura minima (A):</translation>
    </message>
    <message>
        <source>Empty: off. Rows measured with less current get no verdict.</source>
        <translation>Vuoto: disattivato. Le righe misurate con una corrente inferiore non vengono valutate.</translation>
    </message>
    <message>
        <source>Check limits against the temperature-corrected value</source>
        <translation>Confronta i valori limite con il valore corretto in temperatura</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Check the entry</source>
        <translation>Verifichi i dati immessi</translation>
    </message>
</context>
<context>
    <name>CliSession</name>
    <message>
        <source>%1 is no postgresql:// address</source>
        <translation>%1 non è un indirizzo postgresql://</translation>
    </message>
    <message>
        <source>the test is not in the test history: %1</source>
        <translation>la prova non è nello storico delle prove: %1</translation>
    </message>
    <message>
        <source>cannot open the serial port %1</source>
        <translation>impossibile aprire la porta seriale %1</translation>
    </message>
    <message>
        <source>cannot open the serial port %1: %2</source>
        <translation>impossibile aprire la porta seriale %1: %2</translation>
    </message>
</context>
<context>
    <name>CommentEditDialog</name>
    <message>
        <source>Edit comment line ...</source>
        <translation>Modifica riga di commento ...</translation>
    </message>
</context>
<context>
    <name>EraseWindow</name>
    <message>
        <source>Erase measurements ...</source>
        <translation>Cancellazione delle misure ...</translation>
    </message>
    <message>
        <source>Measurement data is being erased... Do not disconnect the datacable!</source>
        <translation>Cancellazione dei dati di misura in corso... Non scolleghi il cavo dati!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>FlashMessages</name>
    <message>
        <source>empty line</source>
        <translation>riga vuota</translation>
    </message>
    <message>
        <source>does not start with &apos;:&apos;</source>
        <translation>non inizia con &apos;:&apos;</translation>
    </message>
    <message>
        <source>character that is no hexadecimal digit</source>
        <translation>carattere che non è una cifra esadecimale</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>lunghezza errata</translation>
    </message>
    <message>
        <source>byte count does not match the length</source>
        <translation>il numero di byte non corrisponde alla lunghezza</translation>
    </message>
    <message>
        <source>unknown record type</source>
        <translation>tipo di record sconosciuto</translation>
    </message>
    <message>
        <source>wrong checksum</source>
        <translation>somma di controllo errata</translation>
    </message>
    <message>
        <source>Switch the VO-ZAze off now and restart it. The firmware has been loaded!</source>
        <translation>Spenga ora il VO-ZAze e lo riaccenda. Il firmware è stato caricato!</translation>
    </message>
    <message>
        <source>Restart VO-ZAze ...</source>
        <translation>Riavvio del VO-ZAze ...</translation>
    </message>
    <message>
        <source>Data transfer failed! Please close the programm and repeat the flash procedure again</source>
        <translation>Trasferimento dati non riuscito! Chiuda il programma e ripeta la procedura di aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Data transfer failed!</source>
        <translation>Trasferimento dati non riuscito!</translation>
    </message>
    <message>
        <source>Wrong or empty path/filename</source>
        <translation>Percorso/nome file errato o vuoto</translation>
    </message>
    <message>
        <source>Problem path/filename</source>
        <translation>Problema con percorso/nome file</translation>
    </message>
    <message>
        <source>Damaged firmware file</source>
        <translation>File del firmware danneggiato</translation>
    </message>
    <message>
        <source>The data transfer is running. If you stop it now, the VO-ZAze is left without working firmware. Stop anyway?</source>
        <translation>Il trasferimento dati è in corso. Se lo interrompe ora, il VO-ZAze resterà senza un firmware funzionante. Interrompere comunque?</translation>
    </message>
    <message>
        <source>Choose the firmware file %1</source>
        <translation>Selezioni il file del firmware %1</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Cercato in:</translation>
    </message>
    <message>
        <source>Nothing has been sent to the instrument.</source>
        <translation>Non è stato inviato nulla allo strumento.</translation>
    </message>
    <message>
        <source>Without a sound firmware file %1 nothing can be transferred. The VO-ZAze may stay switched on. Provide the file and open this window again.</source>
        <translation>Senza un file del firmware %1 integro non è possibile trasferire nulla. Il VO-ZAze può restare acceso. Metta a disposizione il file e riapra questa finestra.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged in line %2 (%3).</source>
        <translation>Il file del firmware %1 è danneggiato alla riga %2 (%3).</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no data.</source>
        <translation>Il file del firmware %1 non contiene dati.</translation>
    </message>
</context>
<context>
    <name>HistoryArchive</name>
    <message>
        <source>the test history %1 cannot be created: %2</source>
        <translation>lo storico delle prove %1 non può essere creato: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be used: %2</source>
        <translation>lo storico delle prove %1 non può essere usato: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be opened: %2</source>
        <translation>lo storico delle prove %1 non può essere aperto: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be read: %2</source>
        <translation>lo storico delle prove %1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be written: %2</source>
        <translation>lo storico delle prove %1 non può essere scritto: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be set up: %2</source>
        <translation>lo storico delle prove %1 non può essere predisposto: %2</translation>
    </message>
    <message>
        <source>no folder %1</source>
        <translation>nessuna cartella %1</translation>
    </message>
    <message>
        <source>the Qt SQL driver for it is not installed</source>
        <translation>il driver Qt SQL necessario non è installato</translation>
    </message>
    <message>
        <source>no schema version</source>
        <translation>nessuna versione dello schema</translation>
    </message>
    <message>
        <source>The test history %1 was written by a newer program (schema %2, this program knows %3): it is opened read-only.</source>
        <translation>Lo storico delle prove %1 è stato scritto da un programma più recente (schema %2, questo programma conosce %3): viene aperto in sola lettura.</translation>
    </message>
    <message>
        <source>no version %1</source>
        <translation>nessuna versione %1</translation>
    </message>
</context>
<context>
    <name>HistoryFeed</name>
    <message>
        <source>Tests waiting for the test history: %1</source>
        <translation>Prove in attesa dello storico delle prove: %1</translation>
    </message>
    <message>
        <source>Tests waiting for the history server: %1</source>
        <translation>Prove in attesa del server dello storico: %1</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>No communication</source>
        <translation>Nessuna comunicazione</translation>
    </message>
    <message>
        <source>Error communicaion data corrupt</source>
        <translation>Errore di comunicazione: dati corrotti</translation>
    </message>
    <message>
        <source>Error communication !</source>
        <translation>Errore di comunicazione !</translation>
    </message>
    <message>
        <source>Error timeout communication</source>
        <translation>Errore: timeout di comunicazione</translation>
    </message>
</context>
<context>
    <name>ListEditorDialog</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>LockHolder</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, processo %2 su %3</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processo %2</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Same in English and Italian.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Opti&amp;ons</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Strumento</translation>
    </message>
    <message>
        <source>&amp;Remote control</source>
        <translation>&amp;Controllo remoto</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>About VO-ZAze Win ...</source>
        <translation>Informazioni su VO-ZAze Win ...</translation>
    </message>
    <message>
        <source>No serialport available!</source>
        <translation>Nessuna porta seriale disponibile!</translation>
    </message>
    <message>
        <source>Error serialport</source>
        <translation>Errore porta seriale</translation>
    </message>
    <message>
        <source>No communication possible! Please verify the cable connection and the correct COM port setting under File/Option!
The demo mode with restricted functionality is now activated!</source>
        <translation>Comunicazione impossibile! Verifichi il collegamento del cavo e la corretta impostazione della porta COM in File/Opzioni!
È ora attiva la modalità demo con funzionalità limitate!</translation>
    </message>
    <message>
        <source>Error communication ... </source>
        <translation>Errore di comunicazione ... </translation>
    </message>
    <message>
        <source>About ZA Dud ...</source>
        <translation>Informazioni su ZA Dud ...</translation>
    </message>
    <message>
        <source>No Serialport available !</source>
        <translation>Nessuna porta seriale disponibile !</translation>
    </message>
    <message>
        <source>Error Serialport</source>
        <translation>Errore porta seriale</translation>
    </message>
    <message>
        <source>Error communication ...</source>
        <translation>Errore di comunicazione ...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>VAZEDA Win</source>
        <extracomment>Same in all languages: the program&apos;s name.</extracomment>
        <translation>VAZEDA Win</translation>
    </message>
</context>
<context>
    <name>MeasurementEditDialog</name>
    <message>
        <source>Document measurement result ...</source>
        <translation>Documentazione del risultato di misura ...</translation>
    </message>
    <message>
        <source>Measurement point:</source>
        <translation>Punto di misura:</translation>
    </message>
    <message>
        <source>Measurement comment:</source>
        <translation>Commento alla misura:</translation>
    </message>
</context>
<context>
    <name>NewObjectTexts</name>
    <message>
        <source>Create new breaker/test object</source>
        <translation>Crea nuovo interruttore/oggetto in prova</translation>
    </message>
    <message>
        <source>Object Identification: *</source>
        <translation>Identificazione oggetto: *</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Tipo oggetto:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatore:</translation>
    </message>
    <message>
        <source>To create a new breaker/test object protocol, at least the object identification name must be added.</source>
        <translation>Per creare un nuovo protocollo interruttore/oggetto in prova è necessario inserire almeno l&apos;identificazione dell&apos;oggetto.</translation>
    </message>
    <message>
        <source>Only numbers and alphanumeric characters are allowed.</source>
        <translation>Sono ammessi solo cifre e lettere.</translation>
    </message>
    <message>
        <source>&amp;Create new profile</source>
        <translation>&amp;Crea nuovo profilo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>The profile name already exists, owerwrite?</source>
        <translation>Il nome del profilo esiste già. Sovrascrivere?</translation>
    </message>
    <message>
        <source>Name exists already</source>
        <translation>Nome già esistente</translation>
    </message>
    <message>
        <source>The object identification contains invalid characters!</source>
        <translation>L&apos;identificazione dell&apos;oggetto contiene caratteri non validi!</translation>
    </message>
    <message>
        <source>Caution invalid characters ...</source>
        <translation>Attenzione: caratteri non validi ...</translation>
    </message>
</context>
<context>
    <name>OpenProfileTexts</name>
    <message>
        <source>Select a project ...</source>
        <translation>Selezione del progetto ...</translation>
    </message>
    <message>
        <source>&amp;Open project</source>
        <translation>&amp;Apri progetto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Wrong Filename, please verify!</source>
        <translation>Nome file errato, verifichi il nome!</translation>
    </message>
    <message>
        <source>Filename wrong!</source>
        <translation>Nome file errato!</translation>
    </message>
</context>
<context>
    <name>OptionsTexts</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Selezione porta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Update Firmware</source>
        <translation>Aggiorna &amp;firmware</translation>
    </message>
    <message>
        <source>Port No </source>
        <translation>Porta n. </translation>
    </message>
    <message>
        <source> is not available! Port No = </source>
        <translation> non è disponibile! Porta n. = </translation>
    </message>
    <message>
        <source>Port not available</source>
        <translation>Porta non disponibile</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>assente</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>senza autorizzazione</translation>
    </message>
    <message>
        <source>Telegram log</source>
        <translation>Registro telegrammi</translation>
    </message>
    <message>
        <source>off (no file chosen)</source>
        <translation>disattivato (nessun file scelto)</translation>
    </message>
    <message>
        <source>Choose the log file</source>
        <translation>Scelga il file di registro</translation>
    </message>
    <message>
        <source>The log file cannot be written:</source>
        <translation>Impossibile scrivere il file di registro:</translation>
    </message>
    <message>
        <source>The log was switched off:</source>
        <translation>Il registro è stato disattivato:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Test history server</source>
        <translation>Server dello storico delle prove</translation>
    </message>
    <message>
        <source>none: the tests stay on this computer</source>
        <translation>nessuno: le prove restano su questo computer</translation>
    </message>
    <message>
        <source>The history server&apos;s address cannot be used:</source>
        <translation>L&apos;indirizzo del server dello storico non è utilizzabile:</translation>
    </message>
    <message>
        <source>An address such as postgresql://user@host:5432/zadud; the password goes in ~/.pgpass, never here</source>
        <translation>Un indirizzo come postgresql://utente@host:5432/zadud; la password va in ~/.pgpass, mai qui</translation>
    </message>
</context>
<context>
    <name>PrintDialogTexts</name>
    <message>
        <source>&amp;Windows default:</source>
        <translation>Predefinita di &amp;Windows:</translation>
    </message>
    <message>
        <source>&amp;System default:</source>
        <translation>Predefinita di s&amp;istema:</translation>
    </message>
    <message>
        <source>Print protocol</source>
        <translation>Stampa protocollo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Print this page</source>
        <translation>Stampa &amp;questa pagina</translation>
    </message>
    <message>
        <source>Print &amp;all</source>
        <translation>Stampa &amp;tutto</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Stampante predefinita</translation>
    </message>
    <message>
        <source>The system has no default printer</source>
        <translation>Il sistema non ha una stampante predefinita</translation>
    </message>
    <message>
        <source>&amp;Default printer:</source>
        <translation>Altra &amp;stampante:</translation>
    </message>
    <message>
        <source>&amp;Export into file</source>
        <translation>&amp;Esporta in un file</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Salva come PDF</translation>
    </message>
    <message>
        <source>No printer is installed: save as PDF or export into a file.</source>
        <translation>Nessuna stampante installata: salvi come PDF o esporti in un file.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Page </source>
        <extracomment>Same in English and French.</extracomment>
        <translation>Pagina </translation>
    </message>
    <message>
        <source>Project header:</source>
        <translation>Intestazione progetto:</translation>
    </message>
    <message>
        <source>Object Id:</source>
        <translation>ID oggetto:</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Tipo oggetto:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatore:</translation>
    </message>
    <message>
        <source>Proj. name:</source>
        <translation>Nome prog.:</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Error in PrintAt(): </source>
        <translation>Errore in PrintAt(): </translation>
    </message>
    <message>
        <source>Error in PrintColHeader(): </source>
        <translation>Errore in PrintColHeader(): </translation>
    </message>
    <message>
        <source>Error in PrintCRLF(): </source>
        <translation>Errore in PrintCRLF(): </translation>
    </message>
    <message>
        <source>Error in PrintPageHeader(): </source>
        <translation>Errore in PrintPageHeader(): </translation>
    </message>
    <message>
        <source>Error in print_1 column(): </source>
        <translation>Errore in print_1 colonna(): </translation>
    </message>
    <message>
        <source>Error in PrintCell(): </source>
        <translation>Errore in PrintCell(): </translation>
    </message>
    <message>
        <source>Error in PrintSeparator(): </source>
        <translation>Errore in PrintSeparator(): </translation>
    </message>
    <message>
        <source>Error in PrDialog_End(): </source>
        <translation>Errore in PrDialog_End(): </translation>
    </message>
    <message>
        <source> file open</source>
        <translation> apertura file</translation>
    </message>
    <message>
        <source>Unable to open file. Close other applications if they use this file!</source>
        <translation>Impossibile aprire il file. Chiuda le altre applicazioni che lo stanno utilizzando!</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Errore nell&apos;apertura del file</translation>
    </message>
    <message>
        <source>The export failed: the file %1 could not be written completely (%2). An existing file of that name is unchanged.</source>
        <translation>Esportazione non riuscita: non è stato possibile scrivere completamente il file %1 (%2). Un file esistente con lo stesso nome resta invariato.</translation>
    </message>
    <message>
        <source>The PDF could not be saved: the file %1 could not be written completely (%2). An existing file of that name is unchanged.</source>
        <translation>Impossibile salvare il PDF: non è stato possibile scrivere completamente il file %1 (%2). Un file esistente con lo stesso nome resta invariato.</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disco pieno</translation>
    </message>
    <message>
        <source>Print error</source>
        <translation>Errore di stampa</translation>
    </message>
    <message>
        <source>Print-Job &apos;</source>
        <translation>Lavoro di stampa &apos;</translation>
    </message>
    <message>
        <source>&apos; is not finished now.
Please finish or cancel this job first!</source>
        <translation>&apos; non è ancora terminato.
Termini o annulli prima questo lavoro!</translation>
    </message>
    <message>
        <source>The file %1 already exists. Overwrite the existing file with new data?</source>
        <translation>Il file %1 esiste già. Sovrascrivere il file esistente con i nuovi dati?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Sovrascrivere il file?</translation>
    </message>
    <message>
        <source>Save %1 as PDF</source>
        <translation>Salva %1 come PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;All (*.*)</source>
        <translation>PDF (*.pdf);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Text (*.CSV);;Alle (*.*)</source>
        <translation>Testo (*.CSV);;Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>ProfileLists</name>
    <message>
        <source>Confirm, delete this item?</source>
        <translation>Eliminare davvero questa voce?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>Eliminare la voce?</translation>
    </message>
</context>
<context>
    <name>RecorderWorker</name>
    <message>
        <source>The test is not in the test history: %1</source>
        <translation>La prova non è nello storico delle prove: %1</translation>
    </message>
</context>
<context>
    <name>RemoteTexts</name>
    <message>
        <source>VO-ZAze Remote Control</source>
        <translation>Controllo remoto VO-ZAze</translation>
    </message>
    <message>
        <source>&amp;Start/Stop</source>
        <translation>&amp;Avvio/Arresto</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Set the instrument to the current indicated left of the button</source>
        <translation>Imposta lo strumento sulla corrente indicata a sinistra del pulsante</translation>
    </message>
    <message>
        <source>Preset Measuring Current in [A]</source>
        <translation>Corrente di misura preimp. [A]</translation>
    </message>
    <message>
        <source>Immediate start</source>
        <translation>Avvio immediato</translation>
    </message>
    <message>
        <source>Set CT sens.</source>
        <translation>Imp. sens. CT</translation>
    </message>
    <message>
        <source>Set the instrument to the CT sensitivity indicated left of the button</source>
        <translation>Imposta lo strumento sulla sensibilità CT indicata a sinistra del pulsante</translation>
    </message>
    <message>
        <source>Time: 12h format</source>
        <translation>Ora: formato 12h</translation>
    </message>
    <message>
        <source>Current clamp CT on</source>
        <translation>Pinza amperometrica CT attiva</translation>
    </message>
    <message>
        <source>Continuous mode on</source>
        <translation>Modalità continua attiva</translation>
    </message>
    <message>
        <source>Printout all values</source>
        <translation>Stampa tutti i valori</translation>
    </message>
    <message>
        <source>Buzzer on</source>
        <translation>Cicalino attivo</translation>
    </message>
    <message>
        <source>Temperature compensation on</source>
        <translation>Compensazione temperatura attiva</translation>
    </message>
    <message>
        <source>Date: mm.dd.yy format</source>
        <translation>Data: formato mm.gg.aa</translation>
    </message>
    <message>
        <source>Preset   Values[A]</source>
        <translation>Valori preimpostati[A]</translation>
    </message>
    <message>
        <source>CT sensitivity mV/A</source>
        <translation>Sensibilità CT mV/A</translation>
    </message>
    <message>
        <source>Object Id:</source>
        <translation>ID oggetto:</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Tipo oggetto:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatore:</translation>
    </message>
    <message>
        <source>Miscellaneous items:</source>
        <translation>Elementi vari:</translation>
    </message>
    <message>
        <source>Proj. name:</source>
        <translation>Nome prog.:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Measuring current CT:</source>
        <translation>Corrente di misura CT:</translation>
    </message>
    <message>
        <source>Actual measuring current [A]</source>
        <translation>Corrente di misura attuale [A]</translation>
    </message>
    <message>
        <source>I&lt;&gt;Iset</source>
        <translation>I&lt;&gt;Iimp</translation>
    </message>
    <message>
        <source>Demo meas. current(5 - 600A):</source>
        <translation>Corr. di misura demo (5 - 600A):</translation>
    </message>
    <message>
        <source>Demo meas. resistance</source>
        <translation>Resistenza misurata demo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Same in English and Italian.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New breaker/test object</source>
        <translation>&amp;Nuovo interruttore/oggetto in prova</translation>
    </message>
    <message>
        <source>&amp;Open breaker/test object</source>
        <translation>&amp;Apri interruttore/oggetto in prova</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>P&amp;rint / Export into file</source>
        <translation>S&amp;tampa / Esporta in file</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>&amp;Readout instrument memory</source>
        <translation>&amp;Leggi memoria dello strumento</translation>
    </message>
    <message>
        <source>&amp;Clear instrument memory</source>
        <translation>&amp;Cancella memoria dello strumento</translation>
    </message>
    <message>
        <source>&amp;Limits ...</source>
        <translation>&amp;Valori limite ...</translation>
    </message>
    <message>
        <source>Set current %1</source>
        <translation>Imposta corrente %1</translation>
    </message>
    <message>
        <source>Starts the measurement immediately after pressing the &apos;Preset Current </source>
        <translation>Avvia la misura subito dopo la pressione del pulsante &apos;Imposta corrente </translation>
    </message>
    <message>
        <source>&apos; button</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Data has been changed, save?</source>
        <translation>I dati sono stati modificati. Salvare?</translation>
    </message>
    <message>
        <source>Save changed data?</source>
        <translation>Salvare i dati modificati?</translation>
    </message>
    <message>
        <source>You are about to erase all stored measurements in the VO-ZAze. All stored data will be lost. Are you sure?</source>
        <translation>Sta per cancellare tutte le misure memorizzate nel VO-ZAze. Tutti i dati memorizzati andranno persi. Continuare?</translation>
    </message>
    <message>
        <source>Erase stored measurements ...</source>
        <translation>Cancellazione delle misure memorizzate ...</translation>
    </message>
    <message>
        <source>Confirm, delete this item?</source>
        <translation>Eliminare davvero questa voce?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>Eliminare la voce?</translation>
    </message>
    <message>
        <source>The file with the extention </source>
        <translation>Il file con estensione </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> è danneggiato</translation>
    </message>
    <message>
        <source>File corrupt!</source>
        <translation>File danneggiato!</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Valori limite</translation>
    </message>
    <message>
        <source>Limits, pole groups and thresholds were taken over from the previous test:
%1</source>
        <translation>Valori limite, gruppi di poli e soglie sono stati ripresi dalla prova precedente:
%1</translation>
    </message>
    <message>
        <source>The limits of the previous test could not be taken over:
%1</source>
        <translation>Non è stato possibile riprendere i valori limite della prova precedente:
%1</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; was changed to %2 A: the instrument takes whole amperes from %3 to %4 A.</source>
        <translation>Il valore immesso &quot;%1&quot; è stato modificato in %2 A: lo strumento accetta ampere interi da %3 a %4 A.</translation>
    </message>
    <message>
        <source> The measurement starts with the next click.</source>
        <translation> La misura si avvia al prossimo clic.</translation>
    </message>
    <message>
        <source>Measuring current changed</source>
        <translation>Corrente di misura modificata</translation>
    </message>
    <message>
        <source>I [A]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>I [A]</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Modalità demo</translation>
    </message>
</context>
<context>
    <name>SelectFolderTexts</name>
    <message>
        <source>Selection of profile location ...</source>
        <translation>Selezione della posizione dei profili ...</translation>
    </message>
    <message>
        <source>Profile location to be selected</source>
        <translation>Posizione dei profili da selezionare</translation>
    </message>
    <message>
        <source>&amp;Select location</source>
        <translation>&amp;Seleziona posizione</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella &quot;%1&quot; non esiste.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>; settings are kept for this run only</source>
        <translation>; le impostazioni valgono solo fino alla chiusura del programma</translation>
    </message>
</context>
<context>
    <name>assessment_commands</name>
    <message>
        <source>--set, --default and --group exclude each other</source>
        <translation>--set, --default e --group si escludono a vicenda</translation>
    </message>
    <message>
        <source>--set takes POINT VALUE UNIT</source>
        <translation>--set richiede POINT VALUE UNIT</translation>
    </message>
    <message>
        <source>--default takes VALUE UNIT</source>
        <translation>--default richiede VALUE UNIT</translation>
    </message>
    <message>
        <source>--group takes NAME &quot;POINT; POINT; ...&quot;</source>
        <translation>--group richiede NAME &quot;POINT; POINT; ...&quot;</translation>
    </message>
    <message>
        <source>limits takes one profile</source>
        <translation>limits richiede un profilo</translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation>%1 richiede on oppure off</translation>
    </message>
    <message>
        <source>no profile at %1</source>
        <translation>nessun profilo in %1</translation>
    </message>
    <message>
        <source>no row of %1 has the point %2 yet</source>
        <translation>nessuna riga di %1 ha ancora il punto di misura %2</translation>
    </message>
    <message>
        <source>cannot read the profile %1</source>
        <translation>impossibile leggere il profilo %1</translation>
    </message>
    <message>
        <source>no previous test of this object next to %1</source>
        <translation>nessuna prova precedente di questo oggetto in prova accanto a %1</translation>
    </message>
</context>
<context>
    <name>assessment_export</name>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Same in English and French.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Valore limite</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>Pole group</source>
        <translation>Gruppo di poli</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Scostamento</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variazione</translation>
    </message>
    <message>
        <source>Compared</source>
        <translation>Confrontato</translation>
    </message>
</context>
<context>
    <name>assessment_export_action</name>
    <message>
        <source>&amp;Export assessment ...</source>
        <translation>&amp;Esporta valutazione ...</translation>
    </message>
    <message>
        <source>Export assessment</source>
        <translation>Esporta valutazione</translation>
    </message>
    <message>
        <source> assessment.csv</source>
        <translation> valutazione.csv</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 non è stato scritto: %2</translation>
    </message>
</context>
<context>
    <name>assessment_output</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>no row of %1 could be assessed: no limit applies and no pole group formed</source>
        <translation>nessuna riga di %1 ha potuto essere valutata: non si applica alcun valore limite e non si è formato alcun gruppo di poli</translation>
    </message>
    <message>
        <source>no measuring point could be compared with %1</source>
        <translation>nessun punto di misura ha potuto essere confrontato con %1</translation>
    </message>
</context>
<context>
    <name>assessment_rules</name>
    <message>
        <source>above %1 %3, at most %2 %3</source>
        <translation>oltre %1 %3, al massimo %2 %3</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>da %1 a %2 %3</translation>
    </message>
</context>
<context>
    <name>assessment_rules::Problem</name>
    <message>
        <source>&apos;%1&apos; is no number for %2</source>
        <translation>&apos;%1&apos; non è un numero valido per %2</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (%3)</source>
        <translation>%1 è fuori dall&apos;intervallo ammesso per %2 (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no limit (a positive number and mOhm or uOhm)</source>
        <translation>&apos;%1&apos; non è un valore limite (un numero positivo e mOhm o uOhm)</translation>
    </message>
    <message>
        <source>a measuring point needs a name</source>
        <translation>un punto di misura deve avere un nome</translation>
    </message>
    <message>
        <source>the point name &apos;%1&apos; is longer than %2 characters</source>
        <translation>il nome del punto di misura &apos;%1&apos; supera i %2 caratteri</translation>
    </message>
    <message>
        <source>group &apos;%1&apos; needs a name and measuring points</source>
        <translation>il gruppo &apos;%1&apos; deve avere un nome e dei punti di misura</translation>
    </message>
    <message>
        <source>there is a group &apos;%1&apos; already</source>
        <translation>esiste già un gruppo &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>assessment_texts</name>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>own limit line unreadable</source>
        <translation>riga del valore limite proprio illeggibile</translation>
    </message>
    <message>
        <source>default limit unreadable</source>
        <translation>valore limite predefinito illeggibile</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>nessun valore misurato</translation>
    </message>
    <message>
        <source>implausible reading</source>
        <translation>valore misurato non plausibile</translation>
    </message>
    <message>
        <source>current too low</source>
        <translation>corrente troppo bassa</translation>
    </message>
    <message>
        <source>current unknown</source>
        <translation>corrente sconosciuta</translation>
    </message>
    <message>
        <source>implausible</source>
        <translation>non plausibile</translation>
    </message>
    <message>
        <source>over range</source>
        <translation>fuori campo di misura</translation>
    </message>
    <message>
        <source>only plausible pole</source>
        <translation>unico polo plausibile</translation>
    </message>
    <message>
        <source>no previous test</source>
        <translation>nessuna prova precedente</translation>
    </message>
    <message>
        <source>not in previous test</source>
        <translation>assente nella prova precedente</translation>
    </message>
    <message>
        <source>corrected</source>
        <translation>corretto</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>non corretto</translation>
    </message>
    <message>
        <source> corr.</source>
        <extracomment>Same in English, French and Italian.</extracomment>
        <translation> corr.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>The date&apos;s format, as Qt&apos;s QDate::toString takes it.</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 del %2 (%3)</translation>
    </message>
    <message>
        <source>Pass/Fail</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Valore limite</translation>
    </message>
    <message>
        <source>Pole dev.</source>
        <translation>Scost. poli</translation>
    </message>
    <message>
        <source>R at %1 °C</source>
        <translation>R a %1 °C</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variazione</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>%1 of %2 points within limits</source>
        <translation>%1 di %2 punti di misura entro i valori limite</translation>
    </message>
    <message>
        <source>Corrected to %1 °C: R · (1 + alpha · (%1 − 20)) / (1 + alpha · (T − 20)), alpha %2 1/K</source>
        <translation>Corretto a %1 °C: R · (1 + alfa · (%1 − 20)) / (1 + alfa · (T − 20)), alfa %2 1/K</translation>
    </message>
    <message>
        <source>Previous test: %1</source>
        <translation>Prova precedente: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Not used:</source>
        <translation>Non utilizzati:</translation>
    </message>
    <message>
        <source>No previous test</source>
        <translation>Nessuna prova precedente</translation>
    </message>
    <message>
        <source>! above the threshold; corr.: compared with values corrected to %1 °C</source>
        <translation>! oltre la soglia; corr.: confrontato con valori corretti a %1 °C</translation>
    </message>
</context>
<context>
    <name>bounded_file::Content</name>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not read</source>
        <translation>%1 non è un file regolare e non viene letto</translation>
    </message>
    <message>
        <source>%1 is larger than %2 and is not read</source>
        <translation>%1 supera %2 e non viene letto</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 non può essere letto (%2)</translation>
    </message>
</context>
<context>
    <name>calibration</name>
    <message>
        <source>This function changes the intern calibration. please enter the password !</source>
        <translation>Questa funzione modifica la calibrazione interna. Inserisca la password!</translation>
    </message>
    <message>
        <source>Hardware initialisation</source>
        <translation>Inizializzazione hardware</translation>
    </message>
    <message>
        <source>Wrong password !</source>
        <translation>Password errata!</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Errore di immissione</translation>
    </message>
</context>
<context>
    <name>cli_main</name>
    <message>
        <source>%1; see zadud-cli --help</source>
        <translation>%1; vedere zadud-cli --help</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
    </message>
    <message>
        <source>usage: zadud-cli %1</source>
        <translation>uso: zadud-cli %1</translation>
    </message>
    <message>
        <source>the telegram log is off: %1</source>
        <translation>il registro telegrammi è disattivato: %1</translation>
    </message>
    <message>
        <source>cannot write the telegram log %1: %2</source>
        <translation>impossibile scrivere il registro telegrammi %1: %2</translation>
    </message>
</context>
<context>
    <name>cli_texts</name>
    <message>
        <source>the instrument does not answer</source>
        <translation>lo strumento non risponde</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot read the profile: %1</source>
        <translation>impossibile leggere il profilo: %1</translation>
    </message>
    <message>
        <source>cannot read the profile %1 (%2)</source>
        <translation>impossibile leggere il profilo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>--log takes a file name</source>
        <translation>--log richiede un nome di file</translation>
    </message>
    <message>
        <source>--db takes a file name or a postgresql:// address</source>
        <translation>--db richiede un nome di file o un indirizzo postgresql://</translation>
    </message>
    <message>
        <source>--com takes a port number from 1 to 15</source>
        <translation>--com richiede un numero di porta da 1 a 15</translation>
    </message>
    <message>
        <source>--lang takes de, en, fr or it</source>
        <translation>--lang richiede de, en, fr o it</translation>
    </message>
    <message>
        <source>--port and --com exclude each other</source>
        <translation>--port e --com si escludono a vicenda</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
</context>
<context>
    <name>flash_command</name>
    <message>
        <source>%1 is not the image this instrument takes; it needs %2</source>
        <translation>%1 non è il file del firmware di questo strumento; serve %2</translation>
    </message>
    <message>
        <source>--serial takes the last 1 to 4 digits of the serial number (0 to 3999)</source>
        <translation>--serial richiede le ultime cifre del numero di serie, da 1 a 4 (da 0 a 3999)</translation>
    </message>
    <message>
        <source>%1 before anything was sent to the instrument</source>
        <translation>%1 prima che qualcosa fosse inviato allo strumento</translation>
    </message>
    <message>
        <source>%1 after the boot loader was started; the instrument keeps its firmware (switch it off and on again)</source>
        <translation>%1 dopo l&apos;avvio del boot loader; lo strumento conserva il suo firmware (lo spenga e lo riaccenda)</translation>
    </message>
    <message>
        <source>after the unlock code was sent</source>
        <translation>dopo l&apos;invio del codice di sblocco</translation>
    </message>
    <message>
        <source>after %1 of %2 records were sent</source>
        <translation>dopo l&apos;invio di %1 record su %2</translation>
    </message>
    <message>
        <source>after all %1 records were sent, before the boot loader&apos;s last replies</source>
        <translation>dopo l&apos;invio di tutti i %1 record, prima delle ultime risposte del boot loader</translation>
    </message>
    <message>
        <source>%1 %2; the instrument now has no firmware and must be flashed again</source>
        <translation>%1 %2; lo strumento ora è senza firmware e deve essere riprogrammato</translation>
    </message>
    <message>
        <source>flash needs the instrument; leave out --demo</source>
        <translation>flash richiede lo strumento; ometta --demo</translation>
    </message>
    <message>
        <source>the instrument does not tell its generation; give --serial with the last digits of its serial number</source>
        <translation>lo strumento non indica la sua generazione; indichi --serial con le ultime cifre del suo numero di serie</translation>
    </message>
    <message>
        <source>switch the instrument on now</source>
        <translation>accenda ora lo strumento</translation>
    </message>
    <message>
        <source>stopping now leaves the instrument without firmware; press Ctrl+C again to stop anyway</source>
        <translation>interrompere ora lascia lo strumento senza firmware; prema di nuovo Ctrl+C per interrompere comunque</translation>
    </message>
    <message>
        <source>the serial port failed during the transfer; the instrument keeps its firmware</source>
        <translation>la porta seriale si è guastata durante il trasferimento; lo strumento conserva il suo firmware</translation>
    </message>
    <message>
        <source>the serial port failed</source>
        <translation>la porta seriale si è guastata</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
</context>
<context>
    <name>flash_wizard_texts</name>
    <message>
        <source>New instrument firmware necessary ...</source>
        <translation>Necessario nuovo firmware dello strumento ...</translation>
    </message>
    <message>
        <source>The actual installed instrument firmware is not current. To be used with VO-ZAze WIN it needs to be updated. To install the latest version, exactly follow the procedure below! To leave without any changes, click &apos;Exit&apos;</source>
        <translation>Il firmware attualmente installato nello strumento non è aggiornato. Per l&apos;uso con VO-ZAze WIN deve essere aggiornato. Per installare la versione più recente, segua esattamente la procedura riportata qui sotto! Per uscire senza apportare modifiche, faccia clic su &apos;Esci&apos;</translation>
    </message>
    <message>
        <source>You are about to flush the firmware, installed on the instrument, and replacing it with version %1. Make sure this version is current!</source>
        <translation>Sta per cancellare il firmware installato nello strumento e sostituirlo con la versione %1. Si assicuri che questa versione sia quella attuale!</translation>
    </message>
    <message>
        <source>Step 1: Turn off the VO-ZAze, leave ZA DUD window as it is. REMOVE all cables except the &apos;MAINS&apos; and the &apos;Serial&apos; cable!</source>
        <translation>Passo 1: spenga il VO-ZAze e lasci aperta questa finestra di ZA DUD. RIMUOVA tutti i cavi tranne il cavo &apos;MAINS&apos; e il cavo &apos;Serial&apos;!</translation>
    </message>
    <message>
        <source>Step 2: Click the button &apos;Receive mode on&apos;</source>
        <translation>Passo 2: faccia clic sul pulsante &apos;Attiva modalità ricezione&apos;</translation>
    </message>
    <message>
        <source>Step 3: Power up the VO-ZAze, the data transfer automatically begins.</source>
        <translation>Passo 3: accenda il VO-ZAze; il trasferimento dati inizia automaticamente.</translation>
    </message>
    <message>
        <source>W A R N I N G: Never turn the VO-ZAze off or break the data line during the data transfer!</source>
        <translation>A T T E N Z I O N E: durante il trasferimento dati non spenga mai il VO-ZAze e non interrompa mai il collegamento dati!</translation>
    </message>
    <message>
        <source>Receive mode on</source>
        <translation>Attiva modalità ricezione</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Link</source>
        <extracomment>Same in all languages: the instrument&apos;s own word.</extracomment>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>history_commands</name>
    <message>
        <source>history takes import, list, trend, report, sync or move</source>
        <translation>history richiede import, list, trend, report, sync o move</translation>
    </message>
    <message>
        <source>usage: zadud-cli history %1</source>
        <translation>uso: zadud-cli history %1</translation>
    </message>
    <message>
        <source>history %1 takes no %2</source>
        <translation>history %1 non accetta %2</translation>
    </message>
    <message>
        <source>--older-than takes a number of months from 1</source>
        <translation>--older-than richiede un numero di mesi a partire da 1</translation>
    </message>
    <message>
        <source>the new object id is empty</source>
        <translation>il nuovo identificativo dell&apos;oggetto è vuoto</translation>
    </message>
    <message>
        <source>importing %1 of %2</source>
        <translation>importazione %1 di %2</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 unreadable in %5</source>
        <translation>%1 aggiunti, %2 aggiornati, %3 invariati, %4 illeggibili in %5</translation>
    </message>
    <message>
        <source>no tests of %1 in the test history</source>
        <translation>nessuna prova di %1 nello storico delle prove</translation>
    </message>
    <message>
        <source>no history server is set ([History] Server in the settings)</source>
        <translation>nessun server dello storico impostato ([History] Server nelle impostazioni)</translation>
    </message>
    <message>
        <source>%1 tests wait to be pushed</source>
        <translation>%1 prove attendono di essere trasmesse</translation>
    </message>
    <message>
        <source>%1 pushed to %2, %3 wait</source>
        <translation>%1 trasmesse a %2, %3 in attesa</translation>
    </message>
    <message>
        <source>%1 tests of %2 are now tests of %3 in the test history; the profile files are not touched</source>
        <translation>%1 prove di %2 sono ora prove di %3 nello storico delle prove; i file del profilo non vengono toccati</translation>
    </message>
</context>
<context>
    <name>instrument_commands</name>
    <message>
        <source>set-current takes a number of amperes</source>
        <translation>set-current richiede un numero di ampere</translation>
    </message>
    <message>
        <source>%1 A cannot be set: the instrument takes whole amperes from %2 to %3 A</source>
        <translation>%1 A non può essere impostato: lo strumento accetta ampere interi da %2 a %3 A</translation>
    </message>
    <message>
        <source>unknown option switch %1</source>
        <translation>interruttore di opzione sconosciuto %1</translation>
    </message>
    <message>
        <source>set-option takes on or off</source>
        <translation>set-option richiede on oppure off</translation>
    </message>
    <message>
        <source>set-clamp-sens takes a sensitivity in mV/A</source>
        <translation>set-clamp-sens richiede una sensibilità in mV/A</translation>
    </message>
    <message>
        <source>%1 is outside 0.01 to 20 mV/A; set %2</source>
        <translation>%1 è fuori dall&apos;intervallo da 0.01 a 20 mV/A; impostato: %2</translation>
    </message>
</context>
<context>
    <name>journal_recovery</name>
    <message>
        <source>%1 unsaved measurements were found for this profile (the program was not ended properly). Restore them?</source>
        <translation>Per questo profilo sono state trovate %1 misure non salvate (il programma non è stato chiuso correttamente). Ripristinarle?</translation>
    </message>
    <message>
        <source>Restore?</source>
        <translation>Ripristinare?</translation>
    </message>
    <message>
        <source>%1 measurement(s) at the end of the backup had been only half written and could not be restored.</source>
        <translation>Misure scritte solo a metà alla fine della copia di sicurezza e non ripristinabili: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The backup file %1 cannot be written (%2). New measurements are safe only once the profile is saved.</source>
        <translation>Impossibile scrivere il file della copia di sicurezza %1 (%2). Le nuove misure sono al sicuro solo dopo il salvataggio del profilo.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia di sicurezza</translation>
    </message>
</context>
<context>
    <name>journal_recovery::Outcome</name>
    <message>
        <source>; new measurements are safe only once the profile is saved</source>
        <translation>; le nuove misure sono al sicuro solo dopo il salvataggio del profilo</translation>
    </message>
    <message>
        <source>the backup file %1 cannot be moved out of the way and is left as it is; new measurements are safe only once the profile is saved</source>
        <translation>impossibile spostare altrove il file della copia di sicurezza %1, che resta invariato; le nuove misure sono al sicuro solo dopo il salvataggio del profilo</translation>
    </message>
    <message>
        <source>%1 measurement(s) of the backup cannot be stored in the profile and were not restored: %2</source>
        <translation>non è stato possibile memorizzare nel profilo né ripristinare %1 misura/e della copia di sicurezza: %2</translation>
    </message>
    <message>
        <source>the backup file %1 belongs to other contents of this profile and is not restored; it was moved to %2</source>
        <translation>il file della copia di sicurezza %1 appartiene a un altro stato di questo profilo e non viene ripristinato; è stato spostato in %2</translation>
    </message>
    <message>
        <source>the backup was kept unchanged as %1</source>
        <translation>la copia di sicurezza è stata conservata invariata come %1</translation>
    </message>
    <message>
        <source>row %1 (%2): %3</source>
        <translation>riga %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>list_columns</name>
    <message>
        <source>MPoint</source>
        <translation>P.mis.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Same in English and French.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>U</source>
        <translation>UM</translation>
    </message>
    <message>
        <source>Iset[A]</source>
        <translation>Iimp[A]</translation>
    </message>
    <message>
        <source>I[A]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>I[A]</translation>
    </message>
    <message>
        <source>I CTsens[mV/A]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>I CTsens[mV/A]</translation>
    </message>
    <message>
        <source>I CT[A]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>I CT[A]</translation>
    </message>
    <message>
        <source>Alpha[1/K]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>Alpha[1/K]</translation>
    </message>
    <message>
        <source>T[°C]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>T[°C]</translation>
    </message>
    <message>
        <source>Ueut[mV]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>Ueut[mV]</translation>
    </message>
    <message>
        <source>Uct[mV]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>Uct[mV]</translation>
    </message>
    <message>
        <source>Ush[mV]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>Ush[mV]</translation>
    </message>
    <message>
        <source>Tr[ms]</source>
        <translation>Ts[ms]</translation>
    </message>
    <message>
        <source>Th[ms]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>Th[ms]</translation>
    </message>
    <message>
        <source>Tf[ms]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>Tf[ms]</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N. serie</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
</context>
<context>
    <name>measure_command</name>
    <message>
        <source>--point takes at most %1 characters, without &apos;;&apos;</source>
        <translation>--point accetta al massimo %1 caratteri, senza &apos;;&apos;</translation>
    </message>
    <message>
        <source>--demo-current takes whole amperes from %1 to %2</source>
        <translation>--demo-current richiede ampere interi da %1 a %2</translation>
    </message>
    <message>
        <source>--demo-resistance takes 0 to %1 mOhm</source>
        <translation>--demo-resistance richiede da 0 a %1 mOhm</translation>
    </message>
    <message>
        <source>--demo-current and --demo-resistance need --demo</source>
        <translation>--demo-current e --demo-resistance richiedono --demo</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>in salita</translation>
    </message>
    <message>
        <source>holding</source>
        <translation>costante</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>in discesa</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>measuring: %1 s of %2 s, current %3</source>
        <translation>misura: %1 s di %2 s, corrente di misura %3</translation>
    </message>
    <message>
        <source>the instrument is in continuous mode; switch it off with: zadud-cli set-option continuous off</source>
        <translation>lo strumento è in modalità continua; la disattivi con: zadud-cli set-option continuous off</translation>
    </message>
    <message>
        <source>no measurement could be read from the instrument</source>
        <translation>non è stato possibile leggere alcuna misura dallo strumento</translation>
    </message>
    <message>
        <source>cannot note the temperature compensation in %1: %2</source>
        <translation>impossibile annotare la compensazione di temperatura in %1: %2</translation>
    </message>
</context>
<context>
    <name>memory_commands</name>
    <message>
        <source>readout needs --profile BASE, the profile the measurements go into</source>
        <translation>readout richiede --profile BASE, il profilo in cui vanno le misure</translation>
    </message>
    <message>
        <source>stopped before the readout</source>
        <translation>interrotto prima della lettura</translation>
    </message>
    <message>
        <source>readout: slot %1 of %2, %3 measurements</source>
        <translation>lettura: posizione %1 di %2, %3 misure</translation>
    </message>
    <message>
        <source>readout stopped by Ctrl+C; the %1 measurements read are kept</source>
        <translation>lettura interrotta con Ctrl+C; le %1 misure lette vengono conservate</translation>
    </message>
    <message>
        <source>erase deletes every measurement stored in the instrument; confirm with --yes</source>
        <translation>erase cancella tutte le misure memorizzate nello strumento; confermi con --yes</translation>
    </message>
    <message>
        <source>erasing: slot %1 of %2</source>
        <translation>cancellazione: posizione %1 di %2</translation>
    </message>
    <message>
        <source>erase stopped by Ctrl+C after slot %1; the slots above and the record count are unchanged</source>
        <translation>cancellazione interrotta con Ctrl+C dopo la posizione %1; le posizioni successive e il contatore delle misure sono invariati</translation>
    </message>
</context>
<context>
    <name>port_search</name>
    <message>
        <source>Access denied to %1: another program uses the port; close that program.</source>
        <translation>Accesso negato a %1: la porta è usata da un altro programma; chiuda quel programma.</translation>
    </message>
    <message>
        <source>Access denied to %1: add your user to the group &quot;%2&quot; (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Accesso negato a %1: aggiunga il Suo utente al gruppo &quot;%2&quot; (sudo usermod -aG %2 $USER), poi chiuda la sessione e acceda di nuovo.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.</source>
        <translation>%1 è in uso da parte di %2.</translation>
    </message>
</context>
<context>
    <name>print_commands</name>
    <message>
        <source>cannot read the profile: %1 cannot be opened</source>
        <translation>impossibile leggere il profilo: %1 non può essere aperto</translation>
    </message>
    <message>
        <source>cannot read the profile: %1 is damaged</source>
        <translation>impossibile leggere il profilo: %1 è danneggiato</translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>%1 non è stato scritto</translation>
    </message>
    <message>
        <source>print-pdf needs a QGuiApplication</source>
        <translation>print-pdf richiede una QGuiApplication</translation>
    </message>
</context>
<context>
    <name>profile_commands</name>
    <message>
        <source>new-profile needs --folder and --id</source>
        <translation>new-profile richiede --folder e --id</translation>
    </message>
    <message>
        <source>id, type and operator take at most %1 characters</source>
        <translation>identificativo, tipo e operatore hanno al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>the object id %1 is no valid folder name</source>
        <translation>l&apos;identificativo dell&apos;oggetto %1 non è un nome di cartella valido</translation>
    </message>
    <message>
        <source>--date takes YYYY-MM-DD</source>
        <translation>--date richiede YYYY-MM-DD (anno-mese-giorno)</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>the profile %1 exists already (--overwrite replaces it)</source>
        <translation>il profilo %1 esiste già (--overwrite lo sostituisce)</translation>
    </message>
    <message>
        <source>limits, groups and thresholds taken over from %1</source>
        <translation>valori limite, gruppi di poli e soglie ripresi da %1</translation>
    </message>
    <message>
        <source>limits not taken over: %1</source>
        <translation>valori limite non ripresi: %1</translation>
    </message>
</context>
<context>
    <name>profile_files</name>
    <message>
        <source>%1 holds characters a profile cannot store: %2</source>
        <translation>%1 contiene caratteri che un profilo non può memorizzare: %2</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <translation>%1 contiene un ritorno a capo</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 non è un numero: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>the row does not read back from the measured-values file</source>
        <translation>la riga non si rilegge identica dal file dei valori misurati</translation>
    </message>
</context>
<context>
    <name>profile_messages</name>
    <message>
        <source>File not read</source>
        <translation>File non letto</translation>
    </message>
    <message>
        <source>The file with the extention </source>
        <translation>Il file con estensione </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> è danneggiato</translation>
    </message>
    <message>
        <source>File corrupt!</source>
        <translation>File danneggiato!</translation>
    </message>
    <message>
        <source>Data has been changed, save?</source>
        <translation>I dati sono stati modificati. Salvare?</translation>
    </message>
    <message>
        <source>Save changed data?</source>
        <translation>Salvare i dati modificati?</translation>
    </message>
    <message>
        <source>not all data could be written (disk full?)</source>
        <translation>non è stato possibile scrivere tutti i dati (disco pieno?)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
The previous file is unchanged; the data has not been saved there.</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;: %2.
Il file precedente resta invariato; i dati non vi sono stati salvati.</translation>
    </message>
    <message>
        <source>Error saving!</source>
        <translation>Errore durante il salvataggio!</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is being changed by %2 and cannot be opened here.</source>
        <translation>Il profilo &quot;%1&quot; è in corso di modifica da parte di %2 e non può essere aperto qui.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is being changed by another program and cannot be opened here.</source>
        <translation>Il profilo &quot;%1&quot; è in corso di modifica da parte di un altro programma e non può essere aperto qui.</translation>
    </message>
    <message>
        <source>Profile in use</source>
        <translation>Profilo in uso</translation>
    </message>
</context>
<context>
    <name>profile_target</name>
    <message>
        <source>--profile takes the base path of a profile</source>
        <translation>--profile richiede il percorso base di un profilo</translation>
    </message>
    <message>
        <source>%1 unsaved measurements of this profile are kept in %2; take them in with --restore, or delete that file to drop them</source>
        <translation>%1 misure non salvate di questo profilo sono conservate in %2; le riprenda con --restore, oppure elimini quel file per scartarle</translation>
    </message>
    <message>
        <source>restored %1 unsaved measurements from %2</source>
        <translation>%1 misure non salvate ripristinate da %2</translation>
    </message>
    <message>
        <source>the profile %1 is being changed by %2; nothing was done</source>
        <translation>il profilo %1 è in corso di modifica da parte di %2; non è stato fatto nulla</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un altro programma</translation>
    </message>
    <message>
        <source>cannot write the profile: %1</source>
        <translation>impossibile scrivere il profilo: %1</translation>
    </message>
    <message>
        <source>the journal cannot be written (%1); new rows are safe once the profile is saved</source>
        <translation>il file della copia di sicurezza non può essere scritto (%1); le nuove righe saranno al sicuro una volta salvato il profilo</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (the old file is unchanged)</source>
        <translation>impossibile scrivere %1: %2 (il vecchio file è invariato)</translation>
    </message>
</context>
<context>
    <name>serial_number_entry</name>
    <message>
        <source>Serial number necessary</source>
        <translation>Numero di serie necessario</translation>
    </message>
    <message>
        <source>Caution, this function is used to clear and renew the firmware in case of malfunction. Therefore neither the communication status nor the operating state of the device is checked. For this reason the correct serial number is needed to identify the appropriate software configurations </source>
        <translation>Attenzione: questa funzione serve a cancellare e rinnovare il firmware in caso di malfunzionamento. Per questo motivo non vengono verificati né lo stato della comunicazione né lo stato operativo dello strumento. Per identificare la configurazione software adatta è quindi necessario il numero di serie corretto </translation>
    </message>
    <message>
        <source>IMPORTANT: If you are not completely sure about the exact serial number, contact Dozer. A wrong serial number can lead to malfunction and/or cause damage to the device!</source>
        <translation>IMPORTANTE: se non è del tutto sicuro del numero di serie esatto, contatti Dozer. Un numero di serie errato può causare malfunzionamenti e/o danni allo strumento!</translation>
    </message>
    <message>
        <source>Serial number (Type only the last 4 digits. i.e.: 0085):</source>
        <translation>Numero di serie (solo le ultime 4 cifre, ad es.: 0085):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Type error. Please make sure you enter the 4 last digits of the serial number only.</source>
        <translation>Errore di immissione. Inserisca solo le ultime 4 cifre del numero di serie.</translation>
    </message>
    <message>
        <source>Type error</source>
        <translation>Errore di immissione</translation>
    </message>
</context>
<context>
    <name>session_messages</name>
    <message>
        <source>No connection to the instrument</source>
        <translation>Nessun collegamento con lo strumento</translation>
    </message>
    <message>
        <source>The instrument&apos;s settings could not be read. The window shows the values read last.</source>
        <translation>Impossibile leggere le impostazioni dello strumento. La finestra mostra gli ultimi valori letti.</translation>
    </message>
    <message>
        <source>The setting could not be sent to the instrument.</source>
        <translation>Impossibile inviare l&apos;impostazione allo strumento.</translation>
    </message>
    <message>
        <source>The measurement could not be read from the instrument. No reading was taken.</source>
        <translation>Impossibile leggere la misura dallo strumento. Non è stato acquisito alcun valore misurato.</translation>
    </message>
    <message>
        <source>The connection to the instrument failed during the continuous run. The run was ended in the program; the instrument may still be measuring.</source>
        <translation>Il collegamento con lo strumento si è interrotto durante la misura continua. La misura continua è stata terminata nel programma; lo strumento potrebbe essere ancora in misura.</translation>
    </message>
    <message>
        <source>The instrument did not take the print command.</source>
        <translation>Lo strumento non ha accettato il comando di stampa.</translation>
    </message>
    <message>
        <source>The instrument memory could not be transferred completely.</source>
        <translation>Impossibile trasferire completamente la memoria dello strumento.</translation>
    </message>
    <message>
        <source>The readout of the instrument memory is incomplete: the connection to the instrument failed at memory slot %1. </source>
        <translation>La lettura della memoria dello strumento è incompleta: il collegamento con lo strumento si è interrotto alla posizione di memoria %1. </translation>
    </message>
    <message>
        <source>No measurement had been read up to then; </source>
        <translation>Fino a quel momento non era stata letta alcuna misura; </translation>
    </message>
    <message>
        <source>The %1 measurements read up to then were taken over; </source>
        <translation>Le %1 misure lette fino a quel momento sono state acquisite; </translation>
    </message>
    <message>
        <source>slot 0 was not read.</source>
        <translation>la posizione 0 non è stata letta.</translation>
    </message>
    <message>
        <source>slots 0 to %1 were not read.</source>
        <translation>le posizioni da 0 a %1 non sono state lette.</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory holds no measurements</source>
        <translation>La memoria dello strumento non contiene misure</translation>
    </message>
    <message>
        <source>Readout instrument memory</source>
        <translation>Lettura della memoria dello strumento</translation>
    </message>
    <message>
        <source>%1 of %2 stored measurements are already in the profile</source>
        <translation>%1 delle %2 misure memorizzate sono già nel profilo</translation>
    </message>
    <message>
        <source>The instrument memory was not erased: the instrument did not confirm the write access.</source>
        <translation>La memoria dello strumento non è stata cancellata: lo strumento non ha confermato l&apos;accesso in scrittura.</translation>
    </message>
    <message>
        <source>The measurements were erased, but the instrument did not confirm the end of the write access.</source>
        <translation>Le misure sono state cancellate, ma lo strumento non ha confermato la fine dell&apos;accesso in scrittura.</translation>
    </message>
    <message>
        <source>The instrument memory was not completely erased: the instrument&apos;s measurement counter could not be reset.</source>
        <translation>La memoria dello strumento non è stata cancellata completamente: non è stato possibile azzerare il contatore delle misure dello strumento.</translation>
    </message>
    <message>
        <source>The instrument memory was not completely erased: the connection to the instrument failed at memory slot %1. Slots %1 and above may still hold measurements.</source>
        <translation>La memoria dello strumento non è stata cancellata completamente: il collegamento con lo strumento si è interrotto alla posizione di memoria %1. Le posizioni da %1 in poi possono contenere ancora misure.</translation>
    </message>
</context>
<context>
    <name>side_file</name>
    <message>
        <source>no &apos;=&apos;</source>
        <translation>nessun &apos;=&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a name</source>
        <translation>&apos;%1&apos; richiede un nome</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation>impostazione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>group &apos;%1&apos; names no point</source>
        <translation>il gruppo &apos;%1&apos; non indica alcun punto di misura</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither on nor off</source>
        <translation>&apos;%1&apos; non è né on né off</translation>
    </message>
    <message>
        <source>%1: %2; kept as written, not used</source>
        <translation>%1: %2; conservato così com&apos;è, non utilizzato</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
</context>
<context>
    <name>storable_text</name>
    <message>
        <source>These characters cannot be stored in the profile files: </source>
        <translation>Questi caratteri non possono essere memorizzati nei file del profilo: </translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Caratteri non validi</translation>
    </message>
</context>
<context>
    <name>test_version</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manca</translation>
    </message>
    <message>
        <source>the %1 file is damaged</source>
        <translation>il file %1 è danneggiato</translation>
    </message>
</context>
</TS>
