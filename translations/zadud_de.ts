<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version</source>
        <extracomment>Same in French and German.</extracomment>
        <translation>Version</translation>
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
        <translation>keine Prüfhistorie angegeben</translation>
    </message>
    <message>
        <source>%1 is no postgresql://user@host:port/database address</source>
        <translation>%1 ist keine Adresse der Form postgresql://benutzer@host:port/datenbank</translation>
    </message>
    <message>
        <source>the address holds a password: give it in ~/.pgpass or PGPASSWORD instead</source>
        <translation>die Adresse enthält ein Passwort: geben Sie es stattdessen in ~/.pgpass oder PGPASSWORD an</translation>
    </message>
    <message>
        <source>%1 names no database</source>
        <translation>%1 nennt keine Datenbank</translation>
    </message>
</context>
<context>
    <name>AssessmentDialogTexts</name>
    <message>
        <source>Limits and assessment ...</source>
        <translation>Grenzwerte und Bewertung ...</translation>
    </message>
    <message>
        <source>Limit for all points:</source>
        <translation>Grenzwert für alle Messpunkte:</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>no row</source>
        <translation>keine Zeile</translation>
    </message>
    <message>
        <source>line in the file damaged</source>
        <translation>Zeile in der Datei beschädigt</translation>
    </message>
    <message>
        <source>ungrouped</source>
        <translation>ohne Gruppe</translation>
    </message>
    <message>
        <source>Add &amp;point</source>
        <translation>&amp;Messpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Pole groups:</source>
        <translation>Polgruppen:</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Measuring points (separated by ;)</source>
        <translation>Messpunkte (mit ; getrennt)</translation>
    </message>
    <message>
        <source>&amp;Add group</source>
        <translation>Gruppe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Group poles by phase mark (L1/L2/L3, A/B/C)</source>
        <translation>Pole nach Phasenkennung gruppieren (L1/L2/L3, A/B/C)</translation>
    </message>
    <message>
        <source>Pole deviation above (%):</source>
        <translation>Pol-Abweichung ab (%):</translation>
    </message>
    <message>
        <source>Change against the previous test above (%):</source>
        <translation>Änderung zur vorigen Prüfung ab (%):</translation>
    </message>
    <message>
        <source>Reference temperature (°C):</source>
        <translation>Bezugstemperatur (°C):</translation>
    </message>
    <message>
        <source>Minimum test current (A):</source>
        <translation>Mindest-Prüfstrom (A):</translation>
    </message>
    <message>
        <source>Empty: off. Rows measured with less current get no verdict.</source>
        <translation>Leer: aus. Zeilen mit kleinerem Strom werden nicht bewertet.</translation>
    </message>
    <message>
        <source>Check limits against the temperature-corrected value</source>
        <translation>Grenzwerte mit dem temperaturkorrigierten Wert prüfen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Check the entry</source>
        <translation>Eingabe prüfen</translation>
    </message>
</context>
<context>
    <name>CliSession</name>
    <message>
        <source>%1 is no postgresql:// address</source>
        <translation>%1 ist keine postgresql://-Adresse</translation>
    </message>
    <message>
        <source>the test is not in the test history: %1</source>
        <translation>die Prüfung ist nicht in der Prüfhistorie: %1</translation>
    </message>
    <message>
        <source>cannot open the serial port %1</source>
        <translation>die serielle Schnittstelle %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot open the serial port %1: %2</source>
        <translation>die serielle Schnittstelle %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>CommentEditDialog</name>
    <message>
        <source>Edit comment line ...</source>
        <translation>Kommentarzeile ändern ...</translation>
    </message>
</context>
<context>
    <name>EraseWindow</name>
    <message>
        <source>Erase measurements ...</source>
        <translation>Löschen der Messwerte ...</translation>
    </message>
    <message>
        <source>Measurement data is being erased... Do not disconnect the datacable!</source>
        <translation>Daten im VO-ZAze werden gelöscht... Bitte die Datenverbindung nicht unterbrechen!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>FlashMessages</name>
    <message>
        <source>empty line</source>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <source>does not start with &apos;:&apos;</source>
        <translation>beginnt nicht mit &apos;:&apos;</translation>
    </message>
    <message>
        <source>character that is no hexadecimal digit</source>
        <translation>Zeichen, das keine Hexadezimalziffer ist</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>falsche Länge</translation>
    </message>
    <message>
        <source>byte count does not match the length</source>
        <translation>Byteanzahl passt nicht zur Länge</translation>
    </message>
    <message>
        <source>unknown record type</source>
        <translation>unbekannter Satztyp</translation>
    </message>
    <message>
        <source>wrong checksum</source>
        <translation>falsche Prüfsumme</translation>
    </message>
    <message>
        <source>Switch the VO-ZAze off now and restart it. The firmware has been loaded!</source>
        <translation>Schalten Sie das VO-ZAze jetzt aus und wieder ein. Firmware wurde geladen!</translation>
    </message>
    <message>
        <source>Restart VO-ZAze ...</source>
        <translation>Neustart des VO-ZAze ...</translation>
    </message>
    <message>
        <source>Data transfer failed! Please close the programm and repeat the flash procedure again</source>
        <translation>Übertragung fehlgeschlagen! Bitte schliessen sie das Programm und wiederholen Sie den Vorgang erneut</translation>
    </message>
    <message>
        <source>Data transfer failed!</source>
        <translation>Übertragung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Wrong or empty path/filename</source>
        <translation>Falscher oder leerer Pfad/Dateiname</translation>
    </message>
    <message>
        <source>Problem path/filename</source>
        <translation>Problem Pfad/Dateiname</translation>
    </message>
    <message>
        <source>Damaged firmware file</source>
        <translation>Firmwaredatei beschädigt</translation>
    </message>
    <message>
        <source>The data transfer is running. If you stop it now, the VO-ZAze is left without working firmware. Stop anyway?</source>
        <translation>Die Übertragung läuft. Wenn Sie jetzt abbrechen, bleibt das VO-ZAze ohne funktionierende Firmware. Trotzdem abbrechen?</translation>
    </message>
    <message>
        <source>Choose the firmware file %1</source>
        <translation>Firmwaredatei %1 wählen</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Gesucht in:</translation>
    </message>
    <message>
        <source>Nothing has been sent to the instrument.</source>
        <translation>Es wurde nichts an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>Without a sound firmware file %1 nothing can be transferred. The VO-ZAze may stay switched on. Provide the file and open this window again.</source>
        <translation>Ohne eine fehlerfreie Firmwaredatei %1 kann nichts übertragen werden. Das VO-ZAze kann eingeschaltet bleiben. Legen Sie die Datei bereit und öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged in line %2 (%3).</source>
        <translation>Die Firmwaredatei %1 ist in Zeile %2 beschädigt (%3).</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no data.</source>
        <translation>Die Firmwaredatei %1 enthält keine Daten.</translation>
    </message>
</context>
<context>
    <name>HistoryArchive</name>
    <message>
        <source>the test history %1 cannot be created: %2</source>
        <translation>die Prüfhistorie %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be used: %2</source>
        <translation>die Prüfhistorie %1 kann nicht benutzt werden: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be opened: %2</source>
        <translation>die Prüfhistorie %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be read: %2</source>
        <translation>die Prüfhistorie %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be written: %2</source>
        <translation>die Prüfhistorie %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be set up: %2</source>
        <translation>die Prüfhistorie %1 kann nicht eingerichtet werden: %2</translation>
    </message>
    <message>
        <source>no folder %1</source>
        <translation>kein Ordner %1</translation>
    </message>
    <message>
        <source>the Qt SQL driver for it is not installed</source>
        <translation>der Qt-SQL-Treiber dafür ist nicht installiert</translation>
    </message>
    <message>
        <source>no schema version</source>
        <translation>keine Schemaversion</translation>
    </message>
    <message>
        <source>The test history %1 was written by a newer program (schema %2, this program knows %3): it is opened read-only.</source>
        <translation>Die Prüfhistorie %1 wurde von einem neueren Programm geschrieben (Schema %2, dieses Programm kennt %3): sie wird nur zum Lesen geöffnet.</translation>
    </message>
    <message>
        <source>no version %1</source>
        <translation>keine Version %1</translation>
    </message>
</context>
<context>
    <name>HistoryFeed</name>
    <message>
        <source>Tests waiting for the test history: %1</source>
        <translation>Prüfungen, die auf die Prüfhistorie warten: %1</translation>
    </message>
    <message>
        <source>Tests waiting for the history server: %1</source>
        <translation>Prüfungen, die auf den Historienserver warten: %1</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>No communication</source>
        <translation>Keine Kommunikation</translation>
    </message>
    <message>
        <source>Error communicaion data corrupt</source>
        <translation>Fehler Daten Kommunkation korrupt</translation>
    </message>
    <message>
        <source>Error communication !</source>
        <translation>Fehler Kommunikation !</translation>
    </message>
    <message>
        <source>Error timeout communication</source>
        <translation>Fehler Timeout Kommunikation</translation>
    </message>
</context>
<context>
    <name>ListEditorDialog</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>LockHolder</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1 (Prozess %2 auf %3)</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Same in English and Italian.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Opti&amp;ons</source>
        <translation>Opti&amp;onen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>&amp;Remote control</source>
        <translation>&amp;Fernsteuerung</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>About VO-ZAze Win ...</source>
        <translation>Info zu VO-ZAze Win ...</translation>
    </message>
    <message>
        <source>No serialport available!</source>
        <translation>Kein Serialport verfügbar!</translation>
    </message>
    <message>
        <source>Error serialport</source>
        <translation>Fehler Serialport</translation>
    </message>
    <message>
        <source>No communication possible! Please verify the cable connection and the correct COM port setting under File/Option!
The demo mode with restricted functionality is now activated!</source>
        <translation>Keine Kommunikation möglich! Bitte überprüfen Sie die Kabelverbindung und unter Datei/Optionen die korrekte Einstellung des COM Ports!
Die Fernsteuerung startet im Demo Modus mit eingeschränkter Funktionalität!</translation>
    </message>
    <message>
        <source>Error communication ... </source>
        <translation>Fehler Kommunikation ... </translation>
    </message>
    <message>
        <source>About ZA Dud ...</source>
        <translation>Info zu ZA Dud ...</translation>
    </message>
    <message>
        <source>No Serialport available !</source>
        <translation>Kein Serialport verfügbar !</translation>
    </message>
    <message>
        <source>Error Serialport</source>
        <translation>Fehler Serialport</translation>
    </message>
    <message>
        <source>Error communication ...</source>
        <translation>Fehler Kommunikation ... </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Messresultat dokumentieren ...</translation>
    </message>
    <message>
        <source>Measurement point:</source>
        <translation>Messpunkt:</translation>
    </message>
    <message>
        <source>Measurement comment:</source>
        <translation>Kommentar zur Messung:</translation>
    </message>
</context>
<context>
    <name>NewObjectTexts</name>
    <message>
        <source>Create new breaker/test object</source>
        <translation>Neues Schalter/Testobjekt Profil erstellen</translation>
    </message>
    <message>
        <source>Object Identification: *</source>
        <translation>Objekt Identifikation: *</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Objekt Typ:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>To create a new breaker/test object protocol, at least the object identification name must be added.</source>
        <translation>Um ein neues Schalter/Testobjekt Profil zu erstellen, muss mindestens die Objekt Identifikation eingegeben werden.</translation>
    </message>
    <message>
        <source>Only numbers and alphanumeric characters are allowed.</source>
        <translation>Für die Objekt Identifkation sind nur Zahlen und Buchstaben erlaubt.</translation>
    </message>
    <message>
        <source>&amp;Create new profile</source>
        <translation>&amp;Neues Profil erstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The profile name already exists, owerwrite?</source>
        <translation>Der gewählte Profilname existiert bereits, Profil überschreiben?</translation>
    </message>
    <message>
        <source>Name exists already</source>
        <translation>Name schon vorhanden</translation>
    </message>
    <message>
        <source>The object identification contains invalid characters!</source>
        <translation>Die Objekt Identifikation enthält ungültige Zeichen!</translation>
    </message>
    <message>
        <source>Caution invalid characters ...</source>
        <translation>Achtung ungültige Zeichen ...</translation>
    </message>
</context>
<context>
    <name>OpenProfileTexts</name>
    <message>
        <source>Select a project ...</source>
        <translation>Projekt auswählen ...</translation>
    </message>
    <message>
        <source>&amp;Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Wrong Filename, please verify!</source>
        <translation>Falscher Dateiname, bitte korrigieren!</translation>
    </message>
    <message>
        <source>Filename wrong!</source>
        <translation>Dateiname falsch!</translation>
    </message>
</context>
<context>
    <name>OptionsTexts</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Port auswählen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ab&amp;brechen</translation>
    </message>
    <message>
        <source>&amp;Update Firmware</source>
        <translation>Firmware &amp;updaten</translation>
    </message>
    <message>
        <source>Port No </source>
        <translation>Port Nr. </translation>
    </message>
    <message>
        <source> is not available! Port No = </source>
        <translation> ist nicht verfügbar! Port Nr. = </translation>
    </message>
    <message>
        <source>Port not available</source>
        <translation>Port nicht vorhanden</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>kein Zugriff</translation>
    </message>
    <message>
        <source>Telegram log</source>
        <translation>Telegramm-Protokoll</translation>
    </message>
    <message>
        <source>off (no file chosen)</source>
        <translation>aus (keine Datei gewählt)</translation>
    </message>
    <message>
        <source>Choose the log file</source>
        <translation>Protokolldatei wählen</translation>
    </message>
    <message>
        <source>The log file cannot be written:</source>
        <translation>Die Protokolldatei kann nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>The log was switched off:</source>
        <translation>Das Protokoll wurde abgeschaltet:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Test history server</source>
        <translation>Server der Prüfhistorie</translation>
    </message>
    <message>
        <source>none: the tests stay on this computer</source>
        <translation>keiner: die Prüfungen bleiben auf diesem Computer</translation>
    </message>
    <message>
        <source>The history server&apos;s address cannot be used:</source>
        <translation>Die Adresse des Historienservers ist nicht verwendbar:</translation>
    </message>
    <message>
        <source>An address such as postgresql://user@host:5432/zadud; the password goes in ~/.pgpass, never here</source>
        <translation>Eine Adresse wie postgresql://benutzer@host:5432/zadud; das Passwort gehört in ~/.pgpass, nie hierher</translation>
    </message>
</context>
<context>
    <name>PrintDialogTexts</name>
    <message>
        <source>&amp;Windows default:</source>
        <translation>&amp;Windows Standart:</translation>
    </message>
    <message>
        <source>&amp;System default:</source>
        <translation>&amp;Standarddrucker:</translation>
    </message>
    <message>
        <source>Print protocol</source>
        <translation>Protokoll drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Print this page</source>
        <translation>Diese &amp;Seite drucken</translation>
    </message>
    <message>
        <source>Print &amp;all</source>
        <translation>Alles &amp;drucken</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Default Drucker</translation>
    </message>
    <message>
        <source>The system has no default printer</source>
        <translation>Das System hat keinen Standarddrucker</translation>
    </message>
    <message>
        <source>&amp;Default printer:</source>
        <translation>A&amp;nderer Drucker:</translation>
    </message>
    <message>
        <source>&amp;Export into file</source>
        <translation>In Datei &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>Als &amp;PDF speichern</translation>
    </message>
    <message>
        <source>No printer is installed: save as PDF or export into a file.</source>
        <translation>Kein Drucker installiert: als PDF speichern oder in eine Datei exportieren.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Page </source>
        <extracomment>Same in English and French.</extracomment>
        <translation>Seite </translation>
    </message>
    <message>
        <source>Project header:</source>
        <translation>Projektkopf:</translation>
    </message>
    <message>
        <source>Object Id:</source>
        <translation>Objekt Id:</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Objekt Typ:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Proj. name:</source>
        <translation>Proj. Name:</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error in PrintAt(): </source>
        <translation>Fehler in PrintAt(): </translation>
    </message>
    <message>
        <source>Error in PrintColHeader(): </source>
        <translation>Fehler in PrintColHeader(): </translation>
    </message>
    <message>
        <source>Error in PrintCRLF(): </source>
        <translation>Fehler in PrintCRLF(): </translation>
    </message>
    <message>
        <source>Error in PrintPageHeader(): </source>
        <translation>Fehler in PrintPageHeader(): </translation>
    </message>
    <message>
        <source>Error in print_1 column(): </source>
        <translation>Fehler in Print_1Spalte(): </translation>
    </message>
    <message>
        <source>Error in PrintCell(): </source>
        <translation>Fehler in PrintCell(): </translation>
    </message>
    <message>
        <source>Error in PrintSeparator(): </source>
        <translation>Fehler in PrintSeparator(): </translation>
    </message>
    <message>
        <source>Error in PrDialog_End(): </source>
        <translation>Fehler in PrDialog_End(): </translation>
    </message>
    <message>
        <source> file open</source>
        <translation> eröffnen</translation>
    </message>
    <message>
        <source>Unable to open file. Close other applications if they use this file!</source>
        <translation>Datei kann nicht geöffnet werden. Falls andere Anwendungen diese Datei bearbeiten, diese schliessen!</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Fehler Datei öffnen</translation>
    </message>
    <message>
        <source>The export failed: the file %1 could not be written completely (%2). An existing file of that name is unchanged.</source>
        <translation>Der Export ist fehlgeschlagen: Die Datei %1 konnte nicht vollständig geschrieben werden (%2). Eine vorhandene Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>The PDF could not be saved: the file %1 could not be written completely (%2). An existing file of that name is unchanged.</source>
        <translation>Das PDF konnte nicht gespeichert werden: Die Datei %1 konnte nicht vollständig geschrieben werden (%2). Eine vorhandene Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Print error</source>
        <translation>Print Fehler</translation>
    </message>
    <message>
        <source>Print-Job &apos;</source>
        <translation>Print-Auftrag &apos;</translation>
    </message>
    <message>
        <source>&apos; is not finished now.
Please finish or cancel this job first!</source>
        <translation>&apos; ist noch nicht beendet.
Bitte diesen Auftrag zuerst beenden oder abbrechen!</translation>
    </message>
    <message>
        <source>The file %1 already exists. Overwrite the existing file with new data?</source>
        <translation>Die Datei %1 existiert bereits. Soll diese Datei überschieben werden?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message>
        <source>Save %1 as PDF</source>
        <translation>%1 als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;All (*.*)</source>
        <translation>PDF (*.pdf);;Alle (*.*)</translation>
    </message>
    <message>
        <source>Text (*.CSV);;Alle (*.*)</source>
        <translation>Text (*.CSV);;Alle (*.*)</translation>
    </message>
</context>
<context>
    <name>ProfileLists</name>
    <message>
        <source>Confirm, delete this item?</source>
        <translation>Diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>Eintrag löschen?</translation>
    </message>
</context>
<context>
    <name>RecorderWorker</name>
    <message>
        <source>The test is not in the test history: %1</source>
        <translation>Die Prüfung ist nicht in der Prüfhistorie: %1</translation>
    </message>
</context>
<context>
    <name>RemoteTexts</name>
    <message>
        <source>VO-ZAze Remote Control</source>
        <translation>VO-ZAze Fernsteuerung</translation>
    </message>
    <message>
        <source>&amp;Start/Stop</source>
        <translation>&amp;Start/Stopp</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Set the instrument to the current indicated left of the button</source>
        <translation>Messstrom des Gerätes auf den, im Fenster links gewählten, Wert einstellen</translation>
    </message>
    <message>
        <source>Preset Measuring Current in [A]</source>
        <translation>Voreinstellung Messstrom in [A]</translation>
    </message>
    <message>
        <source>Immediate start</source>
        <translation>Messung starten</translation>
    </message>
    <message>
        <source>Set CT sens.</source>
        <translation>CT Empf. setzen</translation>
    </message>
    <message>
        <source>Set the instrument to the CT sensitivity indicated left of the button</source>
        <translation>Das Gerät auf die, im Fenster links gewählte, CT Empfindlichkeit einstellen</translation>
    </message>
    <message>
        <source>Time: 12h format</source>
        <translation>Uhr: 12h Format</translation>
    </message>
    <message>
        <source>Current clamp CT on</source>
        <translation>Strommesszange CT ein</translation>
    </message>
    <message>
        <source>Continuous mode on</source>
        <translation>Dauerbetrieb ein</translation>
    </message>
    <message>
        <source>Printout all values</source>
        <translation>Alle Werte drucken</translation>
    </message>
    <message>
        <source>Buzzer on</source>
        <translation>Piepser ein</translation>
    </message>
    <message>
        <source>Temperature compensation on</source>
        <translation>Temperaturkompensation ein</translation>
    </message>
    <message>
        <source>Date: mm.dd.yy format</source>
        <translation>Datum: MM.DD.JJ Format</translation>
    </message>
    <message>
        <source>Preset   Values[A]</source>
        <translation>Voreingestellte Werte[A]</translation>
    </message>
    <message>
        <source>CT sensitivity mV/A</source>
        <translation>CT Empfindlichkeit mV/A</translation>
    </message>
    <message>
        <source>Object Id:</source>
        <translation>Objekt Id:</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Objekt Typ:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Miscellaneous items:</source>
        <translation>Verschiedene Elemente:</translation>
    </message>
    <message>
        <source>Proj. name:</source>
        <translation>Proj. Name:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>Measuring current CT:</source>
        <translation>CT Messstrom:</translation>
    </message>
    <message>
        <source>Actual measuring current [A]</source>
        <translation>Aktueller Messstrom [A]</translation>
    </message>
    <message>
        <source>I&lt;&gt;Iset</source>
        <translation>I&lt;&gt;Isoll</translation>
    </message>
    <message>
        <source>Demo meas. current(5 - 600A):</source>
        <translation>Demo Messstrom (5 - 600A):</translation>
    </message>
    <message>
        <source>Demo meas. resistance</source>
        <translation>Demo Messwiderstand</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Same in English and Italian.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New breaker/test object</source>
        <translation>&amp;Neues Testobjekt</translation>
    </message>
    <message>
        <source>&amp;Open breaker/test object</source>
        <translation>Ö&amp;ffnen Testobjekt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>P&amp;rint / Export into file</source>
        <translation>D&amp;rucken / In Datei exportieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>&amp;Readout instrument memory</source>
        <translation>Messwertspeicher &amp;auslesen</translation>
    </message>
    <message>
        <source>&amp;Clear instrument memory</source>
        <translation>Messwertspeicher &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Limits ...</source>
        <translation>&amp;Grenzwerte ...</translation>
    </message>
    <message>
        <source>Set current %1</source>
        <translation>Strom %1 einstellen</translation>
    </message>
    <message>
        <source>Starts the measurement immediately after pressing the &apos;Preset Current </source>
        <translation>Unmittelbar nach dem drücken des &apos;Strom </translation>
    </message>
    <message>
        <source>&apos; button</source>
        <translation> einstellen&apos; Knopfes, eine Messung starten</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Data has been changed, save?</source>
        <translation>Es wurden Daten geändert, speichern?</translation>
    </message>
    <message>
        <source>Save changed data?</source>
        <translation>Geänderte Daten speichern?</translation>
    </message>
    <message>
        <source>You are about to erase all stored measurements in the VO-ZAze. All stored data will be lost. Are you sure?</source>
        <translation>Achtung, alle im VO-ZAze gespeicherten Messwerte werden gelöscht! Fortfahren?</translation>
    </message>
    <message>
        <source>Erase stored measurements ...</source>
        <translation>Im VO-ZAze gespeicherte Messwerte löschen ...</translation>
    </message>
    <message>
        <source>Confirm, delete this item?</source>
        <translation>Diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>The file with the extention </source>
        <translation>Die Datei mit der Erweiterung </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> ist beschädigt</translation>
    </message>
    <message>
        <source>File corrupt!</source>
        <translation>Datei beschädigt!</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <source>Limits, pole groups and thresholds were taken over from the previous test:
%1</source>
        <translation>Grenzwerte, Polgruppen und Schwellen wurden von der vorigen Prüfung übernommen:
%1</translation>
    </message>
    <message>
        <source>The limits of the previous test could not be taken over:
%1</source>
        <translation>Die Grenzwerte der vorigen Prüfung konnten nicht übernommen werden:
%1</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; was changed to %2 A: the instrument takes whole amperes from %3 to %4 A.</source>
        <translation>Die Eingabe „%1“ wurde in %2 A geändert: Das Gerät nimmt ganze Ampere von %3 bis %4 A.</translation>
    </message>
    <message>
        <source> The measurement starts with the next click.</source>
        <translation> Die Messung startet beim nächsten Klick.</translation>
    </message>
    <message>
        <source>Measuring current changed</source>
        <translation>Messstrom geändert</translation>
    </message>
    <message>
        <source>I [A]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>I [A]</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Demo Mode</translation>
    </message>
</context>
<context>
    <name>SelectFolderTexts</name>
    <message>
        <source>Selection of profile location ...</source>
        <translation>Auswählen des Profilspeicherortes ...</translation>
    </message>
    <message>
        <source>Profile location to be selected</source>
        <translation>Zu wählender Profilspeicherort</translation>
    </message>
    <message>
        <source>&amp;Select location</source>
        <translation>&amp;Speicherort wählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Den Ordner „%1“ gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>; settings are kept for this run only</source>
        <translation> Die Einstellungen gelten nur bis zum Programmende.</translation>
    </message>
</context>
<context>
    <name>assessment_commands</name>
    <message>
        <source>--set, --default and --group exclude each other</source>
        <translation>--set, --default und --group schließen einander aus</translation>
    </message>
    <message>
        <source>--set takes POINT VALUE UNIT</source>
        <translation>--set erwartet POINT VALUE UNIT</translation>
    </message>
    <message>
        <source>--default takes VALUE UNIT</source>
        <translation>--default erwartet VALUE UNIT</translation>
    </message>
    <message>
        <source>--group takes NAME &quot;POINT; POINT; ...&quot;</source>
        <translation>--group erwartet NAME &quot;POINT; POINT; ...&quot;</translation>
    </message>
    <message>
        <source>limits takes one profile</source>
        <translation>limits erwartet ein Profil</translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation>%1 erwartet on oder off</translation>
    </message>
    <message>
        <source>no profile at %1</source>
        <translation>kein Profil unter %1</translation>
    </message>
    <message>
        <source>no row of %1 has the point %2 yet</source>
        <translation>noch keine Zeile von %1 hat den Messpunkt %2</translation>
    </message>
    <message>
        <source>cannot read the profile %1</source>
        <translation>das Profil %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>no previous test of this object next to %1</source>
        <translation>keine vorige Prüfung dieses Prüflings neben %1</translation>
    </message>
</context>
<context>
    <name>assessment_export</name>
    <message>
        <source>Point</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Same in English and French.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Pole group</source>
        <translation>Polgruppe</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Pol-Abw.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Compared</source>
        <translation>Verglichen</translation>
    </message>
</context>
<context>
    <name>assessment_export_action</name>
    <message>
        <source>&amp;Export assessment ...</source>
        <translation>Bewertung &amp;exportieren ...</translation>
    </message>
    <message>
        <source>Export assessment</source>
        <translation>Bewertung exportieren</translation>
    </message>
    <message>
        <source> assessment.csv</source>
        <translation> Bewertung.csv</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>assessment_output</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no row of %1 could be assessed: no limit applies and no pole group formed</source>
        <translation>keine Zeile von %1 konnte bewertet werden: kein Grenzwert gilt und keine Polgruppe wurde gebildet</translation>
    </message>
    <message>
        <source>no measuring point could be compared with %1</source>
        <translation>kein Messpunkt konnte mit %1 verglichen werden</translation>
    </message>
</context>
<context>
    <name>assessment_rules</name>
    <message>
        <source>above %1 %3, at most %2 %3</source>
        <translation>über %1 %3, höchstens %2 %3</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 bis %2 %3</translation>
    </message>
</context>
<context>
    <name>assessment_rules::Problem</name>
    <message>
        <source>&apos;%1&apos; is no number for %2</source>
        <translation>„%1“ ist keine Zahl für %2.</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (%3)</source>
        <translation>%1 liegt außerhalb des Bereichs für %2 (%3).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no limit (a positive number and mOhm or uOhm)</source>
        <translation>„%1“ ist kein Grenzwert (eine positive Zahl und mOhm oder uOhm).</translation>
    </message>
    <message>
        <source>a measuring point needs a name</source>
        <translation>Ein Messpunkt braucht einen Namen.</translation>
    </message>
    <message>
        <source>the point name &apos;%1&apos; is longer than %2 characters</source>
        <translation>Der Messpunkt „%1“ ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>group &apos;%1&apos; needs a name and measuring points</source>
        <translation>Die Gruppe „%1“ braucht einen Namen und Messpunkte.</translation>
    </message>
    <message>
        <source>there is a group &apos;%1&apos; already</source>
        <translation>Die Gruppe „%1“ gibt es schon.</translation>
    </message>
</context>
<context>
    <name>assessment_texts</name>
    <message>
        <source>Pass</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>own limit line unreadable</source>
        <translation>eigene Grenzwertzeile unlesbar</translation>
    </message>
    <message>
        <source>default limit unreadable</source>
        <translation>Standardgrenzwert unlesbar</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>kein Messwert</translation>
    </message>
    <message>
        <source>implausible reading</source>
        <translation>Messwert unplausibel</translation>
    </message>
    <message>
        <source>current too low</source>
        <translation>Strom zu niedrig</translation>
    </message>
    <message>
        <source>current unknown</source>
        <translation>Strom unbekannt</translation>
    </message>
    <message>
        <source>implausible</source>
        <translation>unplausibel</translation>
    </message>
    <message>
        <source>over range</source>
        <translation>Messbereich überschritten</translation>
    </message>
    <message>
        <source>only plausible pole</source>
        <translation>einziger plausibler Pol</translation>
    </message>
    <message>
        <source>no previous test</source>
        <translation>keine vorige Prüfung</translation>
    </message>
    <message>
        <source>not in previous test</source>
        <translation>nicht in voriger Prüfung</translation>
    </message>
    <message>
        <source>corrected</source>
        <translation>korrigiert</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>unkorrigiert</translation>
    </message>
    <message>
        <source> corr.</source>
        <extracomment>Same in English, French and Italian.</extracomment>
        <translation> korr.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>The date&apos;s format, as Qt&apos;s QDate::toString takes it.</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 vom %2 (%3)</translation>
    </message>
    <message>
        <source>Pass/Fail</source>
        <translation>OK/Fehler</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>Pole dev.</source>
        <translation>Pol-Abw.</translation>
    </message>
    <message>
        <source>R at %1 °C</source>
        <translation>R bei %1 °C</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>%1 of %2 points within limits</source>
        <translation>%1 von %2 Messpunkten innerhalb der Grenzwerte</translation>
    </message>
    <message>
        <source>Corrected to %1 °C: R · (1 + alpha · (%1 − 20)) / (1 + alpha · (T − 20)), alpha %2 1/K</source>
        <translation>Auf %1 °C umgerechnet: R · (1 + Alpha · (%1 − 20)) / (1 + Alpha · (T − 20)), Alpha %2 1/K</translation>
    </message>
    <message>
        <source>Previous test: %1</source>
        <translation>Vorige Prüfung: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Not used:</source>
        <translation>Nicht verwendet:</translation>
    </message>
    <message>
        <source>No previous test</source>
        <translation>Keine vorige Prüfung</translation>
    </message>
    <message>
        <source>! above the threshold; corr.: compared with values corrected to %1 °C</source>
        <translation>! Schwelle überschritten; korr.: mit auf %1 °C umgerechneten Werten verglichen</translation>
    </message>
</context>
<context>
    <name>bounded_file::Content</name>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not read</source>
        <translation>%1 ist keine gewöhnliche Datei und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 and is not read</source>
        <translation>%1 ist größer als %2 und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>calibration</name>
    <message>
        <source>This function changes the intern calibration. please enter the password !</source>
        <translation>Diese Funktion verstellt die internen Kalibrierdaten. Bitte geben Sie das Passwort ein !</translation>
    </message>
    <message>
        <source>Hardware initialisation</source>
        <translation>Hardware Initialisation</translation>
    </message>
    <message>
        <source>Wrong password !</source>
        <translation>Falsches Passwort !</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>cli_main</name>
    <message>
        <source>%1; see zadud-cli --help</source>
        <translation>%1; siehe zadud-cli --help</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>usage: zadud-cli %1</source>
        <translation>Aufruf: zadud-cli %1</translation>
    </message>
    <message>
        <source>the telegram log is off: %1</source>
        <translation>das Telegramm-Protokoll ist ausgeschaltet: %1</translation>
    </message>
    <message>
        <source>cannot write the telegram log %1: %2</source>
        <translation>das Telegramm-Protokoll %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>cli_texts</name>
    <message>
        <source>the instrument does not answer</source>
        <translation>das Gerät antwortet nicht</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read the profile: %1</source>
        <translation>das Profil kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot read the profile %1 (%2)</source>
        <translation>das Profil %1 kann nicht gelesen werden (%2)</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--log takes a file name</source>
        <translation>--log erwartet einen Dateinamen</translation>
    </message>
    <message>
        <source>--db takes a file name or a postgresql:// address</source>
        <translation>--db erwartet einen Dateinamen oder eine postgresql://-Adresse</translation>
    </message>
    <message>
        <source>--com takes a port number from 1 to 15</source>
        <translation>--com erwartet eine Portnummer von 1 bis 15</translation>
    </message>
    <message>
        <source>--lang takes de, en, fr or it</source>
        <translation>--lang erwartet de, en, fr oder it</translation>
    </message>
    <message>
        <source>--port and --com exclude each other</source>
        <translation>--port und --com schließen einander aus</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
</context>
<context>
    <name>flash_command</name>
    <message>
        <source>%1 is not the image this instrument takes; it needs %2</source>
        <translation>%1 ist nicht die Firmwaredatei dieses Gerätes; es braucht %2</translation>
    </message>
    <message>
        <source>--serial takes the last 1 to 4 digits of the serial number (0 to 3999)</source>
        <translation>--serial erwartet die letzten 1 bis 4 Ziffern der Seriennummer (0 bis 3999)</translation>
    </message>
    <message>
        <source>%1 before anything was sent to the instrument</source>
        <translation>%1, bevor etwas an das Gerät gesendet wurde</translation>
    </message>
    <message>
        <source>%1 after the boot loader was started; the instrument keeps its firmware (switch it off and on again)</source>
        <translation>%1, nachdem der Bootloader gestartet wurde; das Gerät behält seine Firmware (schalten Sie es aus und wieder ein)</translation>
    </message>
    <message>
        <source>after the unlock code was sent</source>
        <translation>nachdem der Freigabecode gesendet wurde</translation>
    </message>
    <message>
        <source>after %1 of %2 records were sent</source>
        <translation>nachdem %1 von %2 Datensätzen gesendet wurden</translation>
    </message>
    <message>
        <source>after all %1 records were sent, before the boot loader&apos;s last replies</source>
        <translation>nachdem alle %1 Datensätze gesendet wurden, vor den letzten Antworten des Bootloaders</translation>
    </message>
    <message>
        <source>%1 %2; the instrument now has no firmware and must be flashed again</source>
        <translation>%1, %2; das Gerät hat jetzt keine Firmware und muss neu programmiert werden</translation>
    </message>
    <message>
        <source>flash needs the instrument; leave out --demo</source>
        <translation>flash braucht das Gerät; lassen Sie --demo weg</translation>
    </message>
    <message>
        <source>the instrument does not tell its generation; give --serial with the last digits of its serial number</source>
        <translation>das Gerät nennt seine Generation nicht; geben Sie --serial mit den letzten Ziffern seiner Seriennummer an</translation>
    </message>
    <message>
        <source>switch the instrument on now</source>
        <translation>schalten Sie das Gerät jetzt ein</translation>
    </message>
    <message>
        <source>stopping now leaves the instrument without firmware; press Ctrl+C again to stop anyway</source>
        <translation>ein Abbruch jetzt lässt das Gerät ohne Firmware; drücken Sie erneut Ctrl+C, um trotzdem abzubrechen</translation>
    </message>
    <message>
        <source>the serial port failed during the transfer; the instrument keeps its firmware</source>
        <translation>die serielle Schnittstelle ist während der Übertragung ausgefallen; das Gerät behält seine Firmware</translation>
    </message>
    <message>
        <source>the serial port failed</source>
        <translation>die serielle Schnittstelle ist ausgefallen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>flash_wizard_texts</name>
    <message>
        <source>New instrument firmware necessary ...</source>
        <translation>Neue Gerätefirmware nötig ...</translation>
    </message>
    <message>
        <source>The actual installed instrument firmware is not current. To be used with VO-ZAze WIN it needs to be updated. To install the latest version, exactly follow the procedure below! To leave without any changes, click &apos;Exit&apos;</source>
        <translation>Die im Gerät installierte Firmware ist nicht auf dem aktuellen Stand um mit ZA DUD betrieben zu werden. Um die aktuellste Version zu installieren, befolgen Sie bitte die nachfolgenden Anweisungen genau! Wenn Sie nichts ändern möchten, klicken Sie &apos;Beenden&apos;</translation>
    </message>
    <message>
        <source>You are about to flush the firmware, installed on the instrument, and replacing it with version %1. Make sure this version is current!</source>
        <translation>Sie sind dabei die Firmware mit Firmwareversion %1 zu überschreiben. Vergewissern Sie sich, dass diese Version auf dem aktuellen Stand ist!</translation>
    </message>
    <message>
        <source>Step 1: Turn off the VO-ZAze, leave ZA DUD window as it is. REMOVE all cables except the &apos;MAINS&apos; and the &apos;Serial&apos; cable!</source>
        <translation>1. Schritt: Schalten Sie das VO-ZAze aus und lassen sie dieses ZA DUD Fenster offen. ENTFERNEN Sie alle Kabel ausser dem &apos;MAINS&apos; und dem &apos;Serial&apos; Kabel!</translation>
    </message>
    <message>
        <source>Step 2: Click the button &apos;Receive mode on&apos;</source>
        <translation>2. Schritt: Clicken Sie auf den Knopf &apos;Empfangsmodus ein&apos;</translation>
    </message>
    <message>
        <source>Step 3: Power up the VO-ZAze, the data transfer automatically begins.</source>
        <translation>3. Schritt: Schalten Sie das VO-ZAze ein, der Datentransfer startet automatisch.</translation>
    </message>
    <message>
        <source>W A R N I N G: Never turn the VO-ZAze off or break the data line during the data transfer!</source>
        <translation>W A R N U N G: Schalten Sie das VO-ZAze während des Datentransfers niemals aus! Unterbrechen Sie keinesfalls die Datenverbindung!</translation>
    </message>
    <message>
        <source>Receive mode on</source>
        <translation>Empfangsmodus ein</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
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
        <translation>history erwartet import, list, trend, report, sync oder move</translation>
    </message>
    <message>
        <source>usage: zadud-cli history %1</source>
        <translation>Aufruf: zadud-cli history %1</translation>
    </message>
    <message>
        <source>history %1 takes no %2</source>
        <translation>history %1 kennt kein %2</translation>
    </message>
    <message>
        <source>--older-than takes a number of months from 1</source>
        <translation>--older-than erwartet eine Anzahl Monate ab 1</translation>
    </message>
    <message>
        <source>the new object id is empty</source>
        <translation>die neue Objekt-ID ist leer</translation>
    </message>
    <message>
        <source>importing %1 of %2</source>
        <translation>Import %1 von %2</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 unreadable in %5</source>
        <translation>%1 hinzugefügt, %2 aktualisiert, %3 unverändert, %4 unlesbar in %5</translation>
    </message>
    <message>
        <source>no tests of %1 in the test history</source>
        <translation>keine Prüfungen von %1 in der Prüfhistorie</translation>
    </message>
    <message>
        <source>no history server is set ([History] Server in the settings)</source>
        <translation>kein Historienserver eingestellt ([History] Server in den Einstellungen)</translation>
    </message>
    <message>
        <source>%1 tests wait to be pushed</source>
        <translation>%1 Prüfungen warten auf die Übertragung</translation>
    </message>
    <message>
        <source>%1 pushed to %2, %3 wait</source>
        <translation>%1 an %2 übertragen, %3 warten</translation>
    </message>
    <message>
        <source>%1 tests of %2 are now tests of %3 in the test history; the profile files are not touched</source>
        <translation>%1 Prüfungen von %2 sind jetzt Prüfungen von %3 in der Prüfhistorie; die Profildateien bleiben unverändert</translation>
    </message>
</context>
<context>
    <name>instrument_commands</name>
    <message>
        <source>set-current takes a number of amperes</source>
        <translation>set-current erwartet eine Zahl in Ampere</translation>
    </message>
    <message>
        <source>%1 A cannot be set: the instrument takes whole amperes from %2 to %3 A</source>
        <translation>%1 A kann nicht eingestellt werden: das Gerät nimmt ganze Ampere von %2 bis %3 A</translation>
    </message>
    <message>
        <source>unknown option switch %1</source>
        <translation>unbekannter Optionsschalter %1</translation>
    </message>
    <message>
        <source>set-option takes on or off</source>
        <translation>set-option erwartet on oder off</translation>
    </message>
    <message>
        <source>set-clamp-sens takes a sensitivity in mV/A</source>
        <translation>set-clamp-sens erwartet eine Empfindlichkeit in mV/A</translation>
    </message>
    <message>
        <source>%1 is outside 0.01 to 20 mV/A; set %2</source>
        <translation>%1 liegt außerhalb von 0.01 bis 20 mV/A; eingestellt: %2</translation>
    </message>
</context>
<context>
    <name>journal_recovery</name>
    <message>
        <source>%1 unsaved measurements were found for this profile (the program was not ended properly). Restore them?</source>
        <translation>Für dieses Profil wurden %1 nicht gespeicherte Messungen gefunden (das Programm wurde nicht ordnungsgemäß beendet). Wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore?</source>
        <translation>Wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 measurement(s) at the end of the backup had been only half written and could not be restored.</source>
        <translation>%1 Messung(en) am Ende der Sicherung war(en) nur halb geschrieben und konnte(n) nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The backup file %1 cannot be written (%2). New measurements are safe only once the profile is saved.</source>
        <translation>Die Sicherungsdatei %1 kann nicht geschrieben werden (%2). Neue Messungen sind erst nach dem Speichern sicher.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
</context>
<context>
    <name>journal_recovery::Outcome</name>
    <message>
        <source>; new measurements are safe only once the profile is saved</source>
        <translation> Neue Messungen sind erst nach dem Speichern sicher.</translation>
    </message>
    <message>
        <source>the backup file %1 cannot be moved out of the way and is left as it is; new measurements are safe only once the profile is saved</source>
        <translation>Die Sicherungsdatei %1 kann nicht beiseitegelegt werden; sie bleibt, wie sie ist. Neue Messungen sind erst nach dem Speichern sicher.</translation>
    </message>
    <message>
        <source>%1 measurement(s) of the backup cannot be stored in the profile and were not restored: %2</source>
        <translation>%1 Messung(en) der Sicherung kann/können im Profil nicht gespeichert werden und wurde(n) nicht wiederhergestellt: %2</translation>
    </message>
    <message>
        <source>the backup file %1 belongs to other contents of this profile and is not restored; it was moved to %2</source>
        <translation>Die Sicherungsdatei %1 gehört zu einem anderen Stand dieses Profils und wird nicht wiederhergestellt. Sie wurde nach %2 verschoben.</translation>
    </message>
    <message>
        <source>the backup was kept unchanged as %1</source>
        <translation>Die Sicherung wurde unverändert als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>row %1 (%2): %3</source>
        <translation>Zeile %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>list_columns</name>
    <message>
        <source>MPoint</source>
        <translation>MPunkt</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Same in English and French.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>U</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Iset[A]</source>
        <translation>Isoll[A]</translation>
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
        <translation>Ta[ms]</translation>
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
        <translation>Serie Nr.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
</context>
<context>
    <name>measure_command</name>
    <message>
        <source>--point takes at most %1 characters, without &apos;;&apos;</source>
        <translation>--point erwartet höchstens %1 Zeichen, ohne &apos;;&apos;</translation>
    </message>
    <message>
        <source>--demo-current takes whole amperes from %1 to %2</source>
        <translation>--demo-current erwartet ganze Ampere von %1 bis %2</translation>
    </message>
    <message>
        <source>--demo-resistance takes 0 to %1 mOhm</source>
        <translation>--demo-resistance erwartet 0 bis %1 mOhm</translation>
    </message>
    <message>
        <source>--demo-current and --demo-resistance need --demo</source>
        <translation>--demo-current und --demo-resistance brauchen --demo</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>steigt</translation>
    </message>
    <message>
        <source>holding</source>
        <translation>hält</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>fällt</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>measuring: %1 s of %2 s, current %3</source>
        <translation>Messung: %1 s von %2 s, Messstrom %3</translation>
    </message>
    <message>
        <source>the instrument is in continuous mode; switch it off with: zadud-cli set-option continuous off</source>
        <translation>das Gerät ist im Dauerbetrieb; schalten Sie ihn aus mit: zadud-cli set-option continuous off</translation>
    </message>
    <message>
        <source>no measurement could be read from the instrument</source>
        <translation>vom Gerät konnte keine Messung gelesen werden</translation>
    </message>
    <message>
        <source>cannot note the temperature compensation in %1: %2</source>
        <translation>die Temperaturkompensation kann nicht in %1 vermerkt werden: %2</translation>
    </message>
</context>
<context>
    <name>memory_commands</name>
    <message>
        <source>readout needs --profile BASE, the profile the measurements go into</source>
        <translation>readout braucht --profile BASE, das Profil, in das die Messungen kommen</translation>
    </message>
    <message>
        <source>stopped before the readout</source>
        <translation>vor dem Auslesen abgebrochen</translation>
    </message>
    <message>
        <source>readout: slot %1 of %2, %3 measurements</source>
        <translation>Auslesen: Speicherplatz %1 von %2, %3 Messungen</translation>
    </message>
    <message>
        <source>readout stopped by Ctrl+C; the %1 measurements read are kept</source>
        <translation>Auslesen mit Ctrl+C abgebrochen; die %1 gelesenen Messungen bleiben erhalten</translation>
    </message>
    <message>
        <source>erase deletes every measurement stored in the instrument; confirm with --yes</source>
        <translation>erase löscht alle im Gerät gespeicherten Messungen; bestätigen Sie mit --yes</translation>
    </message>
    <message>
        <source>erasing: slot %1 of %2</source>
        <translation>Löschen: Speicherplatz %1 von %2</translation>
    </message>
    <message>
        <source>erase stopped by Ctrl+C after slot %1; the slots above and the record count are unchanged</source>
        <translation>Löschen mit Ctrl+C nach Speicherplatz %1 abgebrochen; die Speicherplätze darüber und der Messwertzähler sind unverändert</translation>
    </message>
</context>
<context>
    <name>port_search</name>
    <message>
        <source>Access denied to %1: another program uses the port; close that program.</source>
        <translation>Kein Zugriff auf %1: der Port wird von einem anderen Programm benutzt; dieses Programm schliessen.</translation>
    </message>
    <message>
        <source>Access denied to %1: add your user to the group &quot;%2&quot; (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Kein Zugriff auf %1: Benutzer in die Gruppe &quot;%2&quot; aufnehmen (sudo usermod -aG %2 $USER), dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.</source>
        <translation>%1 wird von %2 benutzt.</translation>
    </message>
</context>
<context>
    <name>print_commands</name>
    <message>
        <source>cannot read the profile: %1 cannot be opened</source>
        <translation>das Profil kann nicht gelesen werden: %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot read the profile: %1 is damaged</source>
        <translation>das Profil kann nicht gelesen werden: %1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>%1 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>print-pdf needs a QGuiApplication</source>
        <translation>print-pdf braucht eine QGuiApplication</translation>
    </message>
</context>
<context>
    <name>profile_commands</name>
    <message>
        <source>new-profile needs --folder and --id</source>
        <translation>new-profile braucht --folder und --id</translation>
    </message>
    <message>
        <source>id, type and operator take at most %1 characters</source>
        <translation>Objekt-ID, Typ und Operator haben höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>the object id %1 is no valid folder name</source>
        <translation>die Objekt-ID %1 ist kein gültiger Ordnername</translation>
    </message>
    <message>
        <source>--date takes YYYY-MM-DD</source>
        <translation>--date erwartet YYYY-MM-DD (Jahr-Monat-Tag)</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the profile %1 exists already (--overwrite replaces it)</source>
        <translation>das Profil %1 existiert bereits (--overwrite ersetzt es)</translation>
    </message>
    <message>
        <source>limits, groups and thresholds taken over from %1</source>
        <translation>Grenzwerte, Polgruppen und Schwellen übernommen von %1</translation>
    </message>
    <message>
        <source>limits not taken over: %1</source>
        <translation>Grenzwerte nicht übernommen: %1</translation>
    </message>
</context>
<context>
    <name>profile_files</name>
    <message>
        <source>%1 holds characters a profile cannot store: %2</source>
        <translation>%1 enthält Zeichen, die ein Profil nicht speichern kann: %2</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <translation>%1 enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 ist keine Zahl: „%2“</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>the row does not read back from the measured-values file</source>
        <translation>die Zeile liest sich aus der Messwertdatei nicht unverändert zurück</translation>
    </message>
</context>
<context>
    <name>profile_messages</name>
    <message>
        <source>File not read</source>
        <translation>Datei nicht gelesen</translation>
    </message>
    <message>
        <source>The file with the extention </source>
        <translation>Die Datei mit der Erweiterung </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> ist beschädigt</translation>
    </message>
    <message>
        <source>File corrupt!</source>
        <translation>Datei beschädigt!</translation>
    </message>
    <message>
        <source>Data has been changed, save?</source>
        <translation>Es wurden Daten geändert, speichern?</translation>
    </message>
    <message>
        <source>Save changed data?</source>
        <translation>Geänderte Daten speichern?</translation>
    </message>
    <message>
        <source>not all data could be written (disk full?)</source>
        <translation>nicht alle Daten konnten geschrieben werden (Datenträger voll?)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
The previous file is unchanged; the data has not been saved there.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2.
Die bisherige Datei bleibt unverändert; die Daten wurden dort nicht gespeichert.</translation>
    </message>
    <message>
        <source>Error saving!</source>
        <translation>Fehler beim Speichern!</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is being changed by %2 and cannot be opened here.</source>
        <translation>Das Profil „%1“ wird gerade von %2 geändert und kann hier nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is being changed by another program and cannot be opened here.</source>
        <translation>Das Profil „%1“ wird gerade von einem anderen Programm geändert und kann hier nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Profile in use</source>
        <translation>Profil in Benutzung</translation>
    </message>
</context>
<context>
    <name>profile_target</name>
    <message>
        <source>--profile takes the base path of a profile</source>
        <translation>--profile erwartet den Basispfad eines Profils</translation>
    </message>
    <message>
        <source>%1 unsaved measurements of this profile are kept in %2; take them in with --restore, or delete that file to drop them</source>
        <translation>%1 nicht gespeicherte Messungen dieses Profils liegen in %2; übernehmen Sie sie mit --restore, oder löschen Sie diese Datei, um sie zu verwerfen</translation>
    </message>
    <message>
        <source>restored %1 unsaved measurements from %2</source>
        <translation>%1 nicht gespeicherte Messungen aus %2 wiederhergestellt</translation>
    </message>
    <message>
        <source>the profile %1 is being changed by %2; nothing was done</source>
        <translation>das Profil %1 wird gerade von %2 geändert; es wurde nichts getan</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>einem anderen Programm</translation>
    </message>
    <message>
        <source>cannot write the profile: %1</source>
        <translation>das Profil kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the journal cannot be written (%1); new rows are safe once the profile is saved</source>
        <translation>die Sicherungsdatei kann nicht geschrieben werden (%1); neue Zeilen sind erst sicher, wenn das Profil gespeichert ist</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (the old file is unchanged)</source>
        <translation>%1 kann nicht geschrieben werden: %2 (die alte Datei ist unverändert)</translation>
    </message>
</context>
<context>
    <name>serial_number_entry</name>
    <message>
        <source>Serial number necessary</source>
        <translation>Serienummer nötig</translation>
    </message>
    <message>
        <source>Caution, this function is used to clear and renew the firmware in case of malfunction. Therefore neither the communication status nor the operating state of the device is checked. For this reason the correct serial number is needed to identify the appropriate software configurations </source>
        <translation>Achtung, diese Programmfunktion dient zum Überschreiben einer Firmware, im Falle einer Fehlfunktion. Deshalb wird keine Statusabfrage über den Betriebszustand, Hardwarestatus oder ähnliches ausgeführt. Um die richtige Hardwarekonfiguration trotzdem zu ermitteln ist eine manuelle Eingabe der Seriennummer notwendig.</translation>
    </message>
    <message>
        <source>IMPORTANT: If you are not completely sure about the exact serial number, contact Dozer. A wrong serial number can lead to malfunction and/or cause damage to the device!</source>
        <translation>WICHTIG: Wenn Sie sich nicht vollkommen sicher sind, welches die korrekte Serienummer ist, kontaktieren Sie bitte Dozer. Eine falsche Serienummer kann zu Fehlfunktionen und/oder Schäden am Gerät führen!</translation>
    </message>
    <message>
        <source>Serial number (Type only the last 4 digits. i.e.: 0085):</source>
        <translation>Serienummer (Nur die letzten 4 Stellen. z.B.: 0085):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Type error. Please make sure you enter the 4 last digits of the serial number only.</source>
        <translation>Eingabefehler. Bitte geben Sie nur die letzten 4 Zahlen der Seriennummer ein.</translation>
    </message>
    <message>
        <source>Type error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>session_messages</name>
    <message>
        <source>No connection to the instrument</source>
        <translation>Keine Verbindung zum Gerät</translation>
    </message>
    <message>
        <source>The instrument&apos;s settings could not be read. The window shows the values read last.</source>
        <translation>Die Einstellungen des Gerätes konnten nicht gelesen werden. Das Fenster zeigt die zuletzt gelesenen Werte.</translation>
    </message>
    <message>
        <source>The setting could not be sent to the instrument.</source>
        <translation>Die Einstellung konnte nicht zum Gerät übertragen werden.</translation>
    </message>
    <message>
        <source>The measurement could not be read from the instrument. No reading was taken.</source>
        <translation>Die Messung konnte nicht vom Gerät gelesen werden. Es wurde kein Messwert übernommen.</translation>
    </message>
    <message>
        <source>The connection to the instrument failed during the continuous run. The run was ended in the program; the instrument may still be measuring.</source>
        <translation>Die Verbindung zum Gerät ist während der Dauermessung abgebrochen. Die Dauermessung wurde im Programm beendet; das Gerät misst möglicherweise noch.</translation>
    </message>
    <message>
        <source>The instrument did not take the print command.</source>
        <translation>Der Druckbefehl wurde vom Gerät nicht angenommen.</translation>
    </message>
    <message>
        <source>The instrument memory could not be transferred completely.</source>
        <translation>Der Messwertspeicher konnte nicht vollständig übertragen werden.</translation>
    </message>
    <message>
        <source>The readout of the instrument memory is incomplete: the connection to the instrument failed at memory slot %1. </source>
        <translation>Das Auslesen des Messwertspeichers ist unvollständig: die Verbindung zum Gerät ist bei Speicherplatz %1 abgebrochen. </translation>
    </message>
    <message>
        <source>No measurement had been read up to then; </source>
        <translation>Bis dahin wurde kein Messwert gelesen; </translation>
    </message>
    <message>
        <source>The %1 measurements read up to then were taken over; </source>
        <translation>Die %1 bis dahin gelesenen Messwerte wurden übernommen; </translation>
    </message>
    <message>
        <source>slot 0 was not read.</source>
        <translation>der Speicherplatz 0 wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>slots 0 to %1 were not read.</source>
        <translation>die Speicherplätze 0 bis %1 wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory holds no measurements</source>
        <translation>Im Speicher des Geräts sind keine Messwerte</translation>
    </message>
    <message>
        <source>Readout instrument memory</source>
        <translation>Messwertspeicher auslesen</translation>
    </message>
    <message>
        <source>%1 of %2 stored measurements are already in the profile</source>
        <translation>%1 von %2 gespeicherten Messungen sind bereits im Profil</translation>
    </message>
    <message>
        <source>The instrument memory was not erased: the instrument did not confirm the write access.</source>
        <translation>Der Messwertspeicher wurde nicht gelöscht: das Gerät hat den Schreibzugriff nicht bestätigt.</translation>
    </message>
    <message>
        <source>The measurements were erased, but the instrument did not confirm the end of the write access.</source>
        <translation>Die Messwerte wurden gelöscht, aber das Gerät hat das Ende des Schreibzugriffs nicht bestätigt.</translation>
    </message>
    <message>
        <source>The instrument memory was not completely erased: the instrument&apos;s measurement counter could not be reset.</source>
        <translation>Der Messwertspeicher wurde nicht vollständig gelöscht: der Messwertzähler des Gerätes konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>The instrument memory was not completely erased: the connection to the instrument failed at memory slot %1. Slots %1 and above may still hold measurements.</source>
        <translation>Der Messwertspeicher wurde nicht vollständig gelöscht: die Verbindung zum Gerät ist bei Speicherplatz %1 abgebrochen. Die Speicherplätze ab %1 können noch Messwerte enthalten.</translation>
    </message>
</context>
<context>
    <name>side_file</name>
    <message>
        <source>no &apos;=&apos;</source>
        <translation>kein „=“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a name</source>
        <translation>„%1“ braucht einen Namen</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation>unbekannte Einstellung „%1“</translation>
    </message>
    <message>
        <source>group &apos;%1&apos; names no point</source>
        <translation>Gruppe „%1“ nennt keinen Messpunkt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither on nor off</source>
        <translation>„%1“ ist weder on noch off</translation>
    </message>
    <message>
        <source>%1: %2; kept as written, not used</source>
        <translation>%1: %2; unverändert aufbewahrt, nicht verwendet</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>storable_text</name>
    <message>
        <source>These characters cannot be stored in the profile files: </source>
        <translation>Diese Zeichen können in den Profildateien nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Ungültige Zeichen</translation>
    </message>
</context>
<context>
    <name>test_version</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>the %1 file is damaged</source>
        <translation>die %1-Datei ist beschädigt</translation>
    </message>
</context>
</TS>
