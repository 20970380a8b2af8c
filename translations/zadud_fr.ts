<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>aucun historique indiqué</translation>
    </message>
    <message>
        <source>%1 is no postgresql://user@host:port/database address</source>
        <translation>%1 n&apos;est pas une adresse postgresql://utilisateur@hôte:port/base</translation>
    </message>
    <message>
        <source>the address holds a password: give it in ~/.pgpass or PGPASSWORD instead</source>
        <translation>l&apos;adresse contient un mot de passe : indiquez-le plutôt dans ~/.pgpass ou PGPASSWORD</translation>
    </message>
    <message>
        <source>%1 names no database</source>
        <translation>%1 ne nomme aucune base de données</translation>
    </message>
</context>
<context>
    <name>AssessmentDialogTexts</name>
    <message>
        <source>Limits and assessment ...</source>
        <translation>Valeurs limites et évaluation ...</translation>
    </message>
    <message>
        <source>Limit for all points:</source>
        <translation>Valeur limite pour tous les points :</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Valeur limite</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>no row</source>
        <translation>aucune ligne</translation>
    </message>
    <message>
        <source>line in the file damaged</source>
        <translation>ligne du fichier endommagée</translation>
    </message>
    <message>
        <source>ungrouped</source>
        <translation>sans groupe</translation>
    </message>
    <message>
        <source>Add &amp;point</source>
        <translation>Ajouter un &amp;point</translation>
    </message>
    <message>
        <source>Pole groups:</source>
        <translation>Groupes de pôles :</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Measuring points (separated by ;)</source>
        <translation>Points de mesure (séparés par ;)</translation>
    </message>
    <message>
        <source>&amp;Add group</source>
        <translation>Ajouter un &amp;groupe</translation>
    </message>
    <message>
        <source>Group poles by phase mark (L1/L2/L3, A/B/C)</source>
        <translation>Grouper les pôles par repère de phase (L1/L2/L3, A/B/C)</translation>
    </message>
    <message>
        <source>Pole deviation above (%):</source>
        <translation>Écart entre pôles au-delà de (%) :</translation>
    </message>
    <message>
        <source>Change against the previous test above (%):</source>
        <translation>Variation depuis l&apos;essai précédent au-delà de (%) :</translation>
    </message>
    <message>
        <source>Reference temperature (°C):</source>
        <translation>Température de référence (°C) :</translation>
    </message>
    <message>
        <source>Minimum test current (A):</source>
        <translation>Courant de mesure minimal (A) :</translation>
    </message>
    <message>
        <source>Empty: off. Rows measured with less current get no verdict.</source>
        <translation>Vide : désactivé. Les lignes mesurées avec un courant inférieur ne sont pas évaluées.</translation>
    </message>
    <message>
        <source>Check limits against the temperature-corrected value</source>
        <translation>Contrôler les valeurs limites avec la valeur corrigée en température</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Check the entry</source>
        <translation>Vérifiez la saisie</translation>
    </message>
</context>
<context>
    <name>CliSession</name>
    <message>
        <source>%1 is no postgresql:// address</source>
        <translation>%1 n&apos;est pas une adresse postgresql://</translation>
    </message>
    <message>
        <source>the test is not in the test history: %1</source>
        <translation>l&apos;essai n&apos;est pas dans l&apos;historique des essais : %1</translation>
    </message>
    <message>
        <source>cannot open the serial port %1</source>
        <translation>impossible d&apos;ouvrir le port série %1</translation>
    </message>
    <message>
        <source>cannot open the serial port %1: %2</source>
        <translation>impossible d&apos;ouvrir le port série %1 : %2</translation>
    </message>
</context>
<context>
    <name>CommentEditDialog</name>
    <message>
        <source>Edit comment line ...</source>
        <translation>Modifier la ligne de commentaire ...</translation>
    </message>
</context>
<context>
    <name>EraseWindow</name>
    <message>
        <source>Erase measurements ...</source>
        <translation>Effacement des mesures ...</translation>
    </message>
    <message>
        <source>Measurement data is being erased... Do not disconnect the datacable!</source>
        <translation>Effacement des données de mesure en cours... Ne débranchez pas le câble de données !</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>FlashMessages</name>
    <message>
        <source>empty line</source>
        <translation>ligne vide</translation>
    </message>
    <message>
        <source>does not start with &apos;:&apos;</source>
        <translation>ne commence pas par &apos;:&apos;</translation>
    </message>
    <message>
        <source>character that is no hexadecimal digit</source>
        <translation>caractère qui n&apos;est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>wrong length</source>
        <translation>longueur incorrecte</translation>
    </message>
    <message>
        <source>byte count does not match the length</source>
        <translation>le nombre d&apos;octets ne correspond pas à la longueur</translation>
    </message>
    <message>
        <source>unknown record type</source>
        <translation>type d&apos;enregistrement inconnu</translation>
    </message>
    <message>
        <source>wrong checksum</source>
        <translation>somme de contrôle incorrecte</translation>
    </message>
    <message>
        <source>Switch the VO-ZAze off now and restart it. The firmware has been loaded!</source>
        <translation>Éteignez maintenant le VO-ZAze, puis rallumez-le. Le micrologiciel a été chargé !</translation>
    </message>
    <message>
        <source>Restart VO-ZAze ...</source>
        <translation>Redémarrage du VO-ZAze ...</translation>
    </message>
    <message>
        <source>Data transfer failed! Please close the programm and repeat the flash procedure again</source>
        <translation>Échec du transfert des données ! Fermez le programme et recommencez la mise à jour du micrologiciel.</translation>
    </message>
    <message>
        <source>Data transfer failed!</source>
        <translation>Échec du transfert des données !</translation>
    </message>
    <message>
        <source>Wrong or empty path/filename</source>
        <translation>Chemin/nom de fichier incorrect ou vide</translation>
    </message>
    <message>
        <source>Problem path/filename</source>
        <translation>Problème de chemin/nom de fichier</translation>
    </message>
    <message>
        <source>Damaged firmware file</source>
        <translation>Fichier de micrologiciel endommagé</translation>
    </message>
    <message>
        <source>The data transfer is running. If you stop it now, the VO-ZAze is left without working firmware. Stop anyway?</source>
        <translation>Le transfert des données est en cours. Si vous l&apos;interrompez maintenant, le VO-ZAze restera sans micrologiciel fonctionnel. Interrompre quand même ?</translation>
    </message>
    <message>
        <source>Choose the firmware file %1</source>
        <translation>Choisir le fichier de micrologiciel %1</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Recherché dans :</translation>
    </message>
    <message>
        <source>Nothing has been sent to the instrument.</source>
        <translation>Rien n&apos;a été envoyé à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Without a sound firmware file %1 nothing can be transferred. The VO-ZAze may stay switched on. Provide the file and open this window again.</source>
        <translation>Sans fichier de micrologiciel %1 intact, aucun transfert n&apos;est possible. Le VO-ZAze peut rester allumé. Mettez le fichier à disposition et rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>The firmware file %1 is damaged in line %2 (%3).</source>
        <translation>Le fichier de micrologiciel %1 est endommagé à la ligne %2 (%3).</translation>
    </message>
    <message>
        <source>The firmware file %1 holds no data.</source>
        <translation>Le fichier de micrologiciel %1 ne contient aucune donnée.</translation>
    </message>
</context>
<context>
    <name>HistoryArchive</name>
    <message>
        <source>the test history %1 cannot be created: %2</source>
        <translation>l&apos;historique des essais %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be used: %2</source>
        <translation>l&apos;historique des essais %1 ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be opened: %2</source>
        <translation>l&apos;historique des essais %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be read: %2</source>
        <translation>l&apos;historique des essais %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be written: %2</source>
        <translation>l&apos;historique des essais %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>the test history %1 cannot be set up: %2</source>
        <translation>l&apos;historique des essais %1 ne peut pas être mis en place : %2</translation>
    </message>
    <message>
        <source>no folder %1</source>
        <translation>aucun dossier %1</translation>
    </message>
    <message>
        <source>the Qt SQL driver for it is not installed</source>
        <translation>le pilote Qt SQL correspondant n&apos;est pas installé</translation>
    </message>
    <message>
        <source>no schema version</source>
        <translation>aucune version de schéma</translation>
    </message>
    <message>
        <source>The test history %1 was written by a newer program (schema %2, this program knows %3): it is opened read-only.</source>
        <translation>L&apos;historique des essais %1 a été écrit par un programme plus récent (schéma %2, ce programme connaît %3) : il est ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>no version %1</source>
        <translation>aucune version %1</translation>
    </message>
</context>
<context>
    <name>HistoryFeed</name>
    <message>
        <source>Tests waiting for the test history: %1</source>
        <translation>Essais en attente de l&apos;historique des essais : %1</translation>
    </message>
    <message>
        <source>Tests waiting for the history server: %1</source>
        <translation>Essais en attente du serveur d&apos;historique : %1</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>No communication</source>
        <translation>Aucune communication</translation>
    </message>
    <message>
        <source>Error communicaion data corrupt</source>
        <translation>Erreur de communication : données corrompues</translation>
    </message>
    <message>
        <source>Error communication !</source>
        <translation>Erreur de communication !</translation>
    </message>
    <message>
        <source>Error timeout communication</source>
        <translation>Erreur de communication : délai dépassé</translation>
    </message>
</context>
<context>
    <name>ListEditorDialog</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>LockHolder</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, processus %2 sur %3</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processus %2</translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Same in English and Italian.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Opti&amp;ons</source>
        <translation>&amp;Options du programme</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Appareil</translation>
    </message>
    <message>
        <source>&amp;Remote control</source>
        <translation>&amp;Commande à distance</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>About VO-ZAze Win ...</source>
        <translation>À propos de VO-ZAze Win ...</translation>
    </message>
    <message>
        <source>No serialport available!</source>
        <translation>Aucun port série disponible !</translation>
    </message>
    <message>
        <source>Error serialport</source>
        <translation>Erreur de port série</translation>
    </message>
    <message>
        <source>No communication possible! Please verify the cable connection and the correct COM port setting under File/Option!
The demo mode with restricted functionality is now activated!</source>
        <translation>Communication impossible ! Vérifiez le câble de connexion et le réglage du port COM sous Fichier/Options du programme !
Le mode démo aux fonctions limitées est maintenant activé !</translation>
    </message>
    <message>
        <source>Error communication ... </source>
        <translation>Erreur de communication ... </translation>
    </message>
    <message>
        <source>About ZA Dud ...</source>
        <translation>À propos de ZA Dud ...</translation>
    </message>
    <message>
        <source>No Serialport available !</source>
        <translation>Aucun port série disponible !</translation>
    </message>
    <message>
        <source>Error Serialport</source>
        <translation>Erreur de port série</translation>
    </message>
    <message>
        <source>Error communication ...</source>
        <translation>Erreur de communication ...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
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
        <translation>Documenter le résultat de mesure ...</translation>
    </message>
    <message>
        <source>Measurement point:</source>
        <translation>Point de mesure :</translation>
    </message>
    <message>
        <source>Measurement comment:</source>
        <translation>Commentaire de mesure :</translation>
    </message>
</context>
<context>
    <name>NewObjectTexts</name>
    <message>
        <source>Create new breaker/test object</source>
        <translation>Créer un nouveau disjoncteur/objet testé</translation>
    </message>
    <message>
        <source>Object Identification: *</source>
        <translation>Identification de l&apos;objet : *</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Type d&apos;objet :</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>To create a new breaker/test object protocol, at least the object identification name must be added.</source>
        <translation>Pour créer un nouveau profil de disjoncteur/objet testé, saisissez au moins l&apos;identification de l&apos;objet.</translation>
    </message>
    <message>
        <source>Only numbers and alphanumeric characters are allowed.</source>
        <translation>Seuls les chiffres et les lettres sont autorisés.</translation>
    </message>
    <message>
        <source>&amp;Create new profile</source>
        <translation>&amp;Créer un nouveau profil</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The profile name already exists, owerwrite?</source>
        <translation>Ce nom de profil existe déjà. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Name exists already</source>
        <translation>Nom déjà existant</translation>
    </message>
    <message>
        <source>The object identification contains invalid characters!</source>
        <translation>L&apos;identification de l&apos;objet contient des caractères non valides !</translation>
    </message>
    <message>
        <source>Caution invalid characters ...</source>
        <translation>Attention : caractères non valides ...</translation>
    </message>
</context>
<context>
    <name>OpenProfileTexts</name>
    <message>
        <source>Select a project ...</source>
        <translation>Sélectionner un projet ...</translation>
    </message>
    <message>
        <source>&amp;Open project</source>
        <translation>&amp;Ouvrir le projet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Wrong Filename, please verify!</source>
        <translation>Nom de fichier incorrect, veuillez le vérifier !</translation>
    </message>
    <message>
        <source>Filename wrong!</source>
        <translation>Nom de fichier incorrect !</translation>
    </message>
</context>
<context>
    <name>OptionsTexts</name>
    <message>
        <source>Options</source>
        <translation>Options du programme</translation>
    </message>
    <message>
        <source>Select Port</source>
        <translation>Choisir le port</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Update Firmware</source>
        <translation>&amp;Mise à jour micrologiciel</translation>
    </message>
    <message>
        <source>Port No </source>
        <translation>Port n° </translation>
    </message>
    <message>
        <source> is not available! Port No = </source>
        <translation> n&apos;est pas disponible ! Port n° = </translation>
    </message>
    <message>
        <source>Port not available</source>
        <translation>Port non disponible</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>pas d&apos;autorisation</translation>
    </message>
    <message>
        <source>Telegram log</source>
        <translation>Journal des télégrammes</translation>
    </message>
    <message>
        <source>off (no file chosen)</source>
        <translation>désactivé (aucun fichier choisi)</translation>
    </message>
    <message>
        <source>Choose the log file</source>
        <translation>Choisir le fichier journal</translation>
    </message>
    <message>
        <source>The log file cannot be written:</source>
        <translation>Impossible d&apos;écrire le fichier journal :</translation>
    </message>
    <message>
        <source>The log was switched off:</source>
        <translation>Le journal a été désactivé :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Test history server</source>
        <translation>Serveur de l&apos;historique des essais</translation>
    </message>
    <message>
        <source>none: the tests stay on this computer</source>
        <translation>aucun : les essais restent sur cet ordinateur</translation>
    </message>
    <message>
        <source>The history server&apos;s address cannot be used:</source>
        <translation>L&apos;adresse du serveur d&apos;historique est inutilisable :</translation>
    </message>
    <message>
        <source>An address such as postgresql://user@host:5432/zadud; the password goes in ~/.pgpass, never here</source>
        <translation>Une adresse comme postgresql://utilisateur@hôte:5432/zadud ; le mot de passe va dans ~/.pgpass, jamais ici</translation>
    </message>
</context>
<context>
    <name>PrintDialogTexts</name>
    <message>
        <source>&amp;Windows default:</source>
        <translation>Par défaut &amp;Windows :</translation>
    </message>
    <message>
        <source>&amp;System default:</source>
        <translation>Par défaut du &amp;système :</translation>
    </message>
    <message>
        <source>Print protocol</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Print this page</source>
        <translation>Imprimer cette &amp;page</translation>
    </message>
    <message>
        <source>Print &amp;all</source>
        <translation>&amp;Tout imprimer</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Imprimante par défaut</translation>
    </message>
    <message>
        <source>The system has no default printer</source>
        <translation>Le système n&apos;a pas d&apos;imprimante par défaut</translation>
    </message>
    <message>
        <source>&amp;Default printer:</source>
        <translation>A&amp;utre imprimante :</translation>
    </message>
    <message>
        <source>&amp;Export into file</source>
        <translation>&amp;Exporter dans un fichier</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>E&amp;nregistrer en PDF</translation>
    </message>
    <message>
        <source>No printer is installed: save as PDF or export into a file.</source>
        <translation>Aucune imprimante installée : enregistrez en PDF ou exportez dans un fichier.</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>Page </source>
        <extracomment>Same in English and French.</extracomment>
        <translation>Page </translation>
    </message>
    <message>
        <source>Project header:</source>
        <translation>En-tête du projet :</translation>
    </message>
    <message>
        <source>Object Id:</source>
        <translation>ID objet :</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Type d&apos;objet :</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>Proj. name:</source>
        <translation>Nom proj. :</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Error in PrintAt(): </source>
        <translation>Erreur dans PrintAt() : </translation>
    </message>
    <message>
        <source>Error in PrintColHeader(): </source>
        <translation>Erreur dans PrintColHeader() : </translation>
    </message>
    <message>
        <source>Error in PrintCRLF(): </source>
        <translation>Erreur dans PrintCRLF() : </translation>
    </message>
    <message>
        <source>Error in PrintPageHeader(): </source>
        <translation>Erreur dans PrintPageHeader() : </translation>
    </message>
    <message>
        <source>Error in print_1 column(): </source>
        <translation>Erreur dans print_1 column() : </translation>
    </message>
    <message>
        <source>Error in PrintCell(): </source>
        <translation>Erreur dans PrintCell() : </translation>
    </message>
    <message>
        <source>Error in PrintSeparator(): </source>
        <translation>Erreur dans PrintSeparator() : </translation>
    </message>
    <message>
        <source>Error in PrDialog_End(): </source>
        <translation>Erreur dans PrDialog_End() : </translation>
    </message>
    <message>
        <source> file open</source>
        <translation> ouverture du fichier</translation>
    </message>
    <message>
        <source>Unable to open file. Close other applications if they use this file!</source>
        <translation>Impossible d&apos;ouvrir le fichier. Fermez les autres applications qui utilisent ce fichier !</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Erreur à l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>The export failed: the file %1 could not be written completely (%2). An existing file of that name is unchanged.</source>
        <translation>L&apos;exportation a échoué : le fichier %1 n&apos;a pas pu être écrit entièrement (%2). Un fichier existant du même nom reste inchangé.</translation>
    </message>
    <message>
        <source>The PDF could not be saved: the file %1 could not be written completely (%2). An existing file of that name is unchanged.</source>
        <translation>Le PDF n&apos;a pas pu être enregistré : le fichier %1 n&apos;a pas pu être écrit entièrement (%2). Un fichier existant du même nom reste inchangé.</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>disque plein</translation>
    </message>
    <message>
        <source>Print error</source>
        <translation>Erreur d&apos;impression</translation>
    </message>
    <message>
        <source>Print-Job &apos;</source>
        <translation>Tâche d&apos;impression &apos;</translation>
    </message>
    <message>
        <source>&apos; is not finished now.
Please finish or cancel this job first!</source>
        <translation>&apos; n&apos;est pas encore terminée.
Terminez ou annulez d&apos;abord cette tâche !</translation>
    </message>
    <message>
        <source>The file %1 already exists. Overwrite the existing file with new data?</source>
        <translation>Le fichier %1 existe déjà. Écraser le fichier existant avec les nouvelles données ?</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>Écraser le fichier ?</translation>
    </message>
    <message>
        <source>Save %1 as PDF</source>
        <translation>Enregistrer %1 en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;All (*.*)</source>
        <translation>PDF (*.pdf);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Text (*.CSV);;Alle (*.*)</source>
        <translation>Texte (*.CSV);;Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>ProfileLists</name>
    <message>
        <source>Confirm, delete this item?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>Supprimer l&apos;élément ?</translation>
    </message>
</context>
<context>
    <name>RecorderWorker</name>
    <message>
        <source>The test is not in the test history: %1</source>
        <translation>L&apos;essai n&apos;est pas dans l&apos;historique des essais : %1</translation>
    </message>
</context>
<context>
    <name>RemoteTexts</name>
    <message>
        <source>VO-ZAze Remote Control</source>
        <translation>Commande à distance VO-ZAze</translation>
    </message>
    <message>
        <source>&amp;Start/Stop</source>
        <translation>&amp;Marche/Arrêt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>Set the instrument to the current indicated left of the button</source>
        <translation>Régler l&apos;appareil sur le courant indiqué à gauche du bouton</translation>
    </message>
    <message>
        <source>Preset Measuring Current in [A]</source>
        <translation>Préréglage du courant de mesure en [A]</translation>
    </message>
    <message>
        <source>Immediate start</source>
        <translation>Démarrage immédiat</translation>
    </message>
    <message>
        <source>Set CT sens.</source>
        <translation>Régler sens. CT</translation>
    </message>
    <message>
        <source>Set the instrument to the CT sensitivity indicated left of the button</source>
        <translation>Régler l&apos;appareil sur la sensibilité CT indiquée à gauche du bouton</translation>
    </message>
    <message>
        <source>Time: 12h format</source>
        <translation>Heure : format 12 h</translation>
    </message>
    <message>
        <source>Current clamp CT on</source>
        <translation>Pince ampèremétrique CT activée</translation>
    </message>
    <message>
        <source>Continuous mode on</source>
        <translation>Mode continu activé</translation>
    </message>
    <message>
        <source>Printout all values</source>
        <translation>Imprimer toutes les valeurs</translation>
    </message>
    <message>
        <source>Buzzer on</source>
        <translation>Signal sonore activé</translation>
    </message>
    <message>
        <source>Temperature compensation on</source>
        <translation>Compensation de température activée</translation>
    </message>
    <message>
        <source>Date: mm.dd.yy format</source>
        <translation>Date : format mm.jj.aa</translation>
    </message>
    <message>
        <source>Preset   Values[A]</source>
        <translation>Valeurs préréglées [A]</translation>
    </message>
    <message>
        <source>CT sensitivity mV/A</source>
        <translation>Sensibilité CT mV/A</translation>
    </message>
    <message>
        <source>Object Id:</source>
        <translation>ID objet :</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Type d&apos;objet :</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>Miscellaneous items:</source>
        <translation>Divers :</translation>
    </message>
    <message>
        <source>Proj. name:</source>
        <translation>Nom proj. :</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>Measuring current CT:</source>
        <translation>Courant de mesure CT :</translation>
    </message>
    <message>
        <source>Actual measuring current [A]</source>
        <translation>Courant de mesure actuel [A]</translation>
    </message>
    <message>
        <source>I&lt;&gt;Iset</source>
        <translation>I&lt;&gt;Icons</translation>
    </message>
    <message>
        <source>Demo meas. current(5 - 600A):</source>
        <translation>Courant de mesure démo (5 - 600A) :</translation>
    </message>
    <message>
        <source>Demo meas. resistance</source>
        <translation>Résistance mesurée démo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Same in English and Italian.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New breaker/test object</source>
        <translation>&amp;Nouveau disjoncteur/objet testé</translation>
    </message>
    <message>
        <source>&amp;Open breaker/test object</source>
        <translation>&amp;Ouvrir un disjoncteur/objet testé</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>P&amp;rint / Export into file</source>
        <translation>Imp&amp;rimer / Exporter dans un fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>&amp;Readout instrument memory</source>
        <translation>&amp;Lire la mémoire de l&apos;appareil</translation>
    </message>
    <message>
        <source>&amp;Clear instrument memory</source>
        <translation>&amp;Effacer la mémoire de l&apos;appareil</translation>
    </message>
    <message>
        <source>&amp;Limits ...</source>
        <translation>&amp;Valeurs limites ...</translation>
    </message>
    <message>
        <source>Set current %1</source>
        <translation>Régler le courant %1</translation>
    </message>
    <message>
        <source>Starts the measurement immediately after pressing the &apos;Preset Current </source>
        <translation>Démarre la mesure immédiatement après un clic sur le bouton &apos;Régler le courant </translation>
    </message>
    <message>
        <source>&apos; button</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Data has been changed, save?</source>
        <translation>Les données ont été modifiées. Enregistrer ?</translation>
    </message>
    <message>
        <source>Save changed data?</source>
        <translation>Enregistrer les données modifiées ?</translation>
    </message>
    <message>
        <source>You are about to erase all stored measurements in the VO-ZAze. All stored data will be lost. Are you sure?</source>
        <translation>Vous êtes sur le point d&apos;effacer toutes les mesures enregistrées dans le VO-ZAze. Toutes les données enregistrées seront perdues. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Erase stored measurements ...</source>
        <translation>Effacer les mesures enregistrées ...</translation>
    </message>
    <message>
        <source>Confirm, delete this item?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <translation>Supprimer l&apos;élément ?</translation>
    </message>
    <message>
        <source>The file with the extention </source>
        <translation>Le fichier avec l&apos;extension </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> est endommagé</translation>
    </message>
    <message>
        <source>File corrupt!</source>
        <translation>Fichier endommagé !</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Valeurs limites</translation>
    </message>
    <message>
        <source>Limits, pole groups and thresholds were taken over from the previous test:
%1</source>
        <translation>Les valeurs limites, groupes de pôles et seuils ont été repris de l&apos;essai précédent :
%1</translation>
    </message>
    <message>
        <source>The limits of the previous test could not be taken over:
%1</source>
        <translation>Les valeurs limites de l&apos;essai précédent n&apos;ont pas pu être reprises :
%1</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; was changed to %2 A: the instrument takes whole amperes from %3 to %4 A.</source>
        <translation>La saisie « %1 » a été changée en %2 A : l&apos;appareil n&apos;accepte que des ampères entiers de %3 à %4 A.</translation>
    </message>
    <message>
        <source> The measurement starts with the next click.</source>
        <translation> La mesure démarre au prochain clic.</translation>
    </message>
    <message>
        <source>Measuring current changed</source>
        <translation>Courant de mesure modifié</translation>
    </message>
    <message>
        <source>I [A]</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>I [A]</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Mode démo</translation>
    </message>
</context>
<context>
    <name>SelectFolderTexts</name>
    <message>
        <source>Selection of profile location ...</source>
        <translation>Sélection de l&apos;emplacement des profils ...</translation>
    </message>
    <message>
        <source>Profile location to be selected</source>
        <translation>Emplacement des profils à sélectionner</translation>
    </message>
    <message>
        <source>&amp;Select location</source>
        <translation>&amp;Choisir l&apos;emplacement</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>; settings are kept for this run only</source>
        <translation>; les paramètres ne sont conservés que pour cette session</translation>
    </message>
</context>
<context>
    <name>assessment_commands</name>
    <message>
        <source>--set, --default and --group exclude each other</source>
        <translation>--set, --default et --group s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--set takes POINT VALUE UNIT</source>
        <translation>--set attend POINT VALUE UNIT</translation>
    </message>
    <message>
        <source>--default takes VALUE UNIT</source>
        <translation>--default attend VALUE UNIT</translation>
    </message>
    <message>
        <source>--group takes NAME &quot;POINT; POINT; ...&quot;</source>
        <translation>--group attend NAME &quot;POINT; POINT; ...&quot;</translation>
    </message>
    <message>
        <source>limits takes one profile</source>
        <translation>limits attend un profil</translation>
    </message>
    <message>
        <source>%1 takes on or off</source>
        <translation>%1 attend on ou off</translation>
    </message>
    <message>
        <source>no profile at %1</source>
        <translation>aucun profil à l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>no row of %1 has the point %2 yet</source>
        <translation>aucune ligne de %1 n&apos;a encore le point de mesure %2</translation>
    </message>
    <message>
        <source>cannot read the profile %1</source>
        <translation>impossible de lire le profil %1</translation>
    </message>
    <message>
        <source>no previous test of this object next to %1</source>
        <translation>aucun essai précédent de cet objet testé à côté de %1</translation>
    </message>
</context>
<context>
    <name>assessment_export</name>
    <message>
        <source>Point</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Same in English and French.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Valeur limite</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Pole group</source>
        <translation>Groupe de pôles</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Compared</source>
        <translation>Comparé</translation>
    </message>
</context>
<context>
    <name>assessment_export_action</name>
    <message>
        <source>&amp;Export assessment ...</source>
        <translation>&amp;Exporter l&apos;évaluation ...</translation>
    </message>
    <message>
        <source>Export assessment</source>
        <translation>Exporter l&apos;évaluation</translation>
    </message>
    <message>
        <source> assessment.csv</source>
        <translation> évaluation.csv</translation>
    </message>
    <message>
        <source>%1 exists already. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n&apos;a pas été écrit : %2</translation>
    </message>
</context>
<context>
    <name>assessment_output</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>no row of %1 could be assessed: no limit applies and no pole group formed</source>
        <translation>aucune ligne de %1 n&apos;a pu être évaluée : aucune valeur limite ne s&apos;applique et aucun groupe de pôles ne s&apos;est formé</translation>
    </message>
    <message>
        <source>no measuring point could be compared with %1</source>
        <translation>aucun point de mesure n&apos;a pu être comparé avec %1</translation>
    </message>
</context>
<context>
    <name>assessment_rules</name>
    <message>
        <source>above %1 %3, at most %2 %3</source>
        <translation>supérieur à %1 %3, au plus %2 %3</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 à %2 %3</translation>
    </message>
</context>
<context>
    <name>assessment_rules::Problem</name>
    <message>
        <source>&apos;%1&apos; is no number for %2</source>
        <translation>« %1 » n&apos;est pas un nombre valide pour %2</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (%3)</source>
        <translation>%1 est hors plage pour %2 (%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no limit (a positive number and mOhm or uOhm)</source>
        <translation>« %1 » n&apos;est pas une valeur limite (un nombre positif suivi de mOhm ou uOhm)</translation>
    </message>
    <message>
        <source>a measuring point needs a name</source>
        <translation>un point de mesure doit avoir un nom</translation>
    </message>
    <message>
        <source>the point name &apos;%1&apos; is longer than %2 characters</source>
        <translation>le nom de point de mesure « %1 » dépasse %2 caractères</translation>
    </message>
    <message>
        <source>group &apos;%1&apos; needs a name and measuring points</source>
        <translation>le groupe « %1 » doit avoir un nom et des points de mesure</translation>
    </message>
    <message>
        <source>there is a group &apos;%1&apos; already</source>
        <translation>le groupe « %1 » existe déjà</translation>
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
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>own limit line unreadable</source>
        <translation>ligne de valeur limite propre illisible</translation>
    </message>
    <message>
        <source>default limit unreadable</source>
        <translation>valeur limite par défaut illisible</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>aucune valeur mesurée</translation>
    </message>
    <message>
        <source>implausible reading</source>
        <translation>valeur mesurée non plausible</translation>
    </message>
    <message>
        <source>current too low</source>
        <translation>courant trop faible</translation>
    </message>
    <message>
        <source>current unknown</source>
        <translation>courant inconnu</translation>
    </message>
    <message>
        <source>implausible</source>
        <translation>non plausible</translation>
    </message>
    <message>
        <source>over range</source>
        <translation>hors plage de mesure</translation>
    </message>
    <message>
        <source>only plausible pole</source>
        <translation>seul pôle plausible</translation>
    </message>
    <message>
        <source>no previous test</source>
        <translation>pas d&apos;essai précédent</translation>
    </message>
    <message>
        <source>not in previous test</source>
        <translation>absent de l&apos;essai précédent</translation>
    </message>
    <message>
        <source>corrected</source>
        <translation>corrigé</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>brut</translation>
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
        <translation>%1 du %2 (%3)</translation>
    </message>
    <message>
        <source>Pass/Fail</source>
        <translation>Conformité</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Valeur limite</translation>
    </message>
    <message>
        <source>Pole dev.</source>
        <translation>Éc. pôle</translation>
    </message>
    <message>
        <source>R at %1 °C</source>
        <translation>R à %1 °C</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>%1 of %2 points within limits</source>
        <translation>%1 points de mesure sur %2 dans les valeurs limites</translation>
    </message>
    <message>
        <source>Corrected to %1 °C: R · (1 + alpha · (%1 − 20)) / (1 + alpha · (T − 20)), alpha %2 1/K</source>
        <translation>Ramené à %1 °C : R · (1 + alpha · (%1 − 20)) / (1 + alpha · (T − 20)), alpha %2 1/K</translation>
    </message>
    <message>
        <source>Previous test: %1</source>
        <translation>Essai précédent : %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Not used:</source>
        <translation>Non utilisés :</translation>
    </message>
    <message>
        <source>No previous test</source>
        <translation>Pas d&apos;essai précédent</translation>
    </message>
    <message>
        <source>! above the threshold; corr.: compared with values corrected to %1 °C</source>
        <translation>! seuil dépassé ; corr. : comparé aux valeurs ramenées à %1 °C</translation>
    </message>
</context>
<context>
    <name>bounded_file::Content</name>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not read</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et n&apos;est pas lu</translation>
    </message>
    <message>
        <source>%1 is larger than %2 and is not read</source>
        <translation>%1 dépasse %2 et n&apos;est pas lu</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ne peut pas être lu (%2)</translation>
    </message>
</context>
<context>
    <name>calibration</name>
    <message>
        <source>This function changes the intern calibration. please enter the password !</source>
        <translation>Cette fonction modifie l&apos;étalonnage interne. Veuillez saisir le mot de passe !</translation>
    </message>
    <message>
        <source>Hardware initialisation</source>
        <translation>Initialisation du matériel</translation>
    </message>
    <message>
        <source>Wrong password !</source>
        <translation>Mot de passe incorrect !</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Erreur de saisie</translation>
    </message>
</context>
<context>
    <name>cli_main</name>
    <message>
        <source>%1; see zadud-cli --help</source>
        <translation>%1 ; voir zadud-cli --help</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>usage: zadud-cli %1</source>
        <translation>usage : zadud-cli %1</translation>
    </message>
    <message>
        <source>the telegram log is off: %1</source>
        <translation>le journal des télégrammes est désactivé : %1</translation>
    </message>
    <message>
        <source>cannot write the telegram log %1: %2</source>
        <translation>impossible d&apos;écrire le journal des télégrammes %1 : %2</translation>
    </message>
</context>
<context>
    <name>cli_texts</name>
    <message>
        <source>the instrument does not answer</source>
        <translation>l&apos;appareil ne répond pas</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot read the profile: %1</source>
        <translation>impossible de lire le profil : %1</translation>
    </message>
    <message>
        <source>cannot read the profile %1 (%2)</source>
        <translation>impossible de lire le profil %1 (%2)</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>--log takes a file name</source>
        <translation>--log attend un nom de fichier</translation>
    </message>
    <message>
        <source>--db takes a file name or a postgresql:// address</source>
        <translation>--db attend un nom de fichier ou une adresse postgresql://</translation>
    </message>
    <message>
        <source>--com takes a port number from 1 to 15</source>
        <translation>--com attend un numéro de port de 1 à 15</translation>
    </message>
    <message>
        <source>--lang takes de, en, fr or it</source>
        <translation>--lang attend de, en, fr ou it</translation>
    </message>
    <message>
        <source>--port and --com exclude each other</source>
        <translation>--port et --com s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
</context>
<context>
    <name>flash_command</name>
    <message>
        <source>%1 is not the image this instrument takes; it needs %2</source>
        <translation>%1 n&apos;est pas le fichier de micrologiciel de cet appareil ; il lui faut %2</translation>
    </message>
    <message>
        <source>--serial takes the last 1 to 4 digits of the serial number (0 to 3999)</source>
        <translation>--serial attend les 1 à 4 derniers chiffres du numéro de série (0 à 3999)</translation>
    </message>
    <message>
        <source>%1 before anything was sent to the instrument</source>
        <translation>%1 avant tout envoi à l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 after the boot loader was started; the instrument keeps its firmware (switch it off and on again)</source>
        <translation>%1 après le démarrage du chargeur d&apos;amorçage ; l&apos;appareil conserve son micrologiciel (éteignez-le puis rallumez-le)</translation>
    </message>
    <message>
        <source>after the unlock code was sent</source>
        <translation>après l&apos;envoi du code de déverrouillage</translation>
    </message>
    <message>
        <source>after %1 of %2 records were sent</source>
        <translation>après l&apos;envoi de %1 enregistrements sur %2</translation>
    </message>
    <message>
        <source>after all %1 records were sent, before the boot loader&apos;s last replies</source>
        <translation>après l&apos;envoi des %1 enregistrements, avant les dernières réponses du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>%1 %2; the instrument now has no firmware and must be flashed again</source>
        <translation>%1 %2 ; l&apos;appareil n&apos;a plus de micrologiciel et doit être reprogrammé</translation>
    </message>
    <message>
        <source>flash needs the instrument; leave out --demo</source>
        <translation>flash a besoin de l&apos;appareil ; omettez --demo</translation>
    </message>
    <message>
        <source>the instrument does not tell its generation; give --serial with the last digits of its serial number</source>
        <translation>l&apos;appareil n&apos;indique pas sa génération ; indiquez --serial avec les derniers chiffres de son numéro de série</translation>
    </message>
    <message>
        <source>switch the instrument on now</source>
        <translation>allumez maintenant l&apos;appareil</translation>
    </message>
    <message>
        <source>stopping now leaves the instrument without firmware; press Ctrl+C again to stop anyway</source>
        <translation>un arrêt maintenant laisse l&apos;appareil sans micrologiciel ; appuyez à nouveau sur Ctrl+C pour arrêter quand même</translation>
    </message>
    <message>
        <source>the serial port failed during the transfer; the instrument keeps its firmware</source>
        <translation>le port série a défailli pendant le transfert ; l&apos;appareil conserve son micrologiciel</translation>
    </message>
    <message>
        <source>the serial port failed</source>
        <translation>le port série a défailli</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
</context>
<context>
    <name>flash_wizard_texts</name>
    <message>
        <source>New instrument firmware necessary ...</source>
        <translation>Nouveau micrologiciel de l&apos;appareil nécessaire ...</translation>
    </message>
    <message>
        <source>The actual installed instrument firmware is not current. To be used with VO-ZAze WIN it needs to be updated. To install the latest version, exactly follow the procedure below! To leave without any changes, click &apos;Exit&apos;</source>
        <translation>Le micrologiciel installé dans l&apos;appareil n&apos;est pas à jour. Pour être utilisé avec VO-ZAze WIN, il doit être mis à jour. Pour installer la dernière version, suivez exactement la procédure ci-dessous ! Pour quitter sans rien modifier, cliquez sur « Quitter »</translation>
    </message>
    <message>
        <source>You are about to flush the firmware, installed on the instrument, and replacing it with version %1. Make sure this version is current!</source>
        <translation>Vous êtes sur le point d&apos;effacer le micrologiciel installé dans l&apos;appareil et de le remplacer par la version %1. Assurez-vous que cette version est à jour !</translation>
    </message>
    <message>
        <source>Step 1: Turn off the VO-ZAze, leave ZA DUD window as it is. REMOVE all cables except the &apos;MAINS&apos; and the &apos;Serial&apos; cable!</source>
        <translation>Étape 1 : éteignez le VO-ZAze et laissez la fenêtre ZA DUD telle quelle. RETIREZ tous les câbles sauf les câbles « MAINS » et « Serial » !</translation>
    </message>
    <message>
        <source>Step 2: Click the button &apos;Receive mode on&apos;</source>
        <translation>Étape 2 : cliquez sur le bouton « Activer le mode réception »</translation>
    </message>
    <message>
        <source>Step 3: Power up the VO-ZAze, the data transfer automatically begins.</source>
        <translation>Étape 3 : allumez le VO-ZAze ; le transfert des données démarre automatiquement.</translation>
    </message>
    <message>
        <source>W A R N I N G: Never turn the VO-ZAze off or break the data line during the data transfer!</source>
        <translation>A T T E N T I O N : n&apos;éteignez jamais le VO-ZAze et n&apos;interrompez jamais la liaison de données pendant le transfert !</translation>
    </message>
    <message>
        <source>Receive mode on</source>
        <translation>Activer le mode réception</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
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
        <translation>history attend import, list, trend, report, sync ou move</translation>
    </message>
    <message>
        <source>usage: zadud-cli history %1</source>
        <translation>usage : zadud-cli history %1</translation>
    </message>
    <message>
        <source>history %1 takes no %2</source>
        <translation>history %1 n&apos;accepte pas %2</translation>
    </message>
    <message>
        <source>--older-than takes a number of months from 1</source>
        <translation>--older-than attend un nombre de mois à partir de 1</translation>
    </message>
    <message>
        <source>the new object id is empty</source>
        <translation>le nouvel identifiant d&apos;objet est vide</translation>
    </message>
    <message>
        <source>importing %1 of %2</source>
        <translation>importation %1 sur %2</translation>
    </message>
    <message>
        <source>%1 added, %2 updated, %3 unchanged, %4 unreadable in %5</source>
        <translation>%1 ajoutés, %2 mis à jour, %3 inchangés, %4 illisibles dans %5</translation>
    </message>
    <message>
        <source>no tests of %1 in the test history</source>
        <translation>aucun essai de %1 dans l&apos;historique des essais</translation>
    </message>
    <message>
        <source>no history server is set ([History] Server in the settings)</source>
        <translation>aucun serveur d&apos;historique n&apos;est défini ([History] Server dans les paramètres)</translation>
    </message>
    <message>
        <source>%1 tests wait to be pushed</source>
        <translation>%1 essais attendent d&apos;être transmis</translation>
    </message>
    <message>
        <source>%1 pushed to %2, %3 wait</source>
        <translation>%1 transmis à %2, %3 en attente</translation>
    </message>
    <message>
        <source>%1 tests of %2 are now tests of %3 in the test history; the profile files are not touched</source>
        <translation>%1 essais de %2 sont désormais des essais de %3 dans l&apos;historique des essais ; les fichiers de profil ne sont pas modifiés</translation>
    </message>
</context>
<context>
    <name>instrument_commands</name>
    <message>
        <source>set-current takes a number of amperes</source>
        <translation>set-current attend un nombre d&apos;ampères</translation>
    </message>
    <message>
        <source>%1 A cannot be set: the instrument takes whole amperes from %2 to %3 A</source>
        <translation>%1 A ne peut pas être réglé : l&apos;appareil accepte des ampères entiers de %2 à %3 A</translation>
    </message>
    <message>
        <source>unknown option switch %1</source>
        <translation>commutateur d&apos;option inconnu %1</translation>
    </message>
    <message>
        <source>set-option takes on or off</source>
        <translation>set-option attend on ou off</translation>
    </message>
    <message>
        <source>set-clamp-sens takes a sensitivity in mV/A</source>
        <translation>set-clamp-sens attend une sensibilité en mV/A</translation>
    </message>
    <message>
        <source>%1 is outside 0.01 to 20 mV/A; set %2</source>
        <translation>%1 est hors de la plage 0.01 à 20 mV/A ; réglé : %2</translation>
    </message>
</context>
<context>
    <name>journal_recovery</name>
    <message>
        <source>%1 unsaved measurements were found for this profile (the program was not ended properly). Restore them?</source>
        <translation>%1 mesures non enregistrées ont été trouvées pour ce profil (le programme n&apos;a pas été fermé correctement). Les restaurer ?</translation>
    </message>
    <message>
        <source>Restore?</source>
        <translation>Restaurer ?</translation>
    </message>
    <message>
        <source>%1 measurement(s) at the end of the backup had been only half written and could not be restored.</source>
        <translation>%1 mesure(s) en fin de sauvegarde, écrite(s) à moitié seulement, n&apos;ont pas pu être restaurée(s).</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The backup file %1 cannot be written (%2). New measurements are safe only once the profile is saved.</source>
        <translation>Impossible d&apos;écrire le fichier de sauvegarde %1 (%2). Les nouvelles mesures ne sont en sécurité qu&apos;une fois le profil enregistré.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
</context>
<context>
    <name>journal_recovery::Outcome</name>
    <message>
        <source>; new measurements are safe only once the profile is saved</source>
        <translation>; les nouvelles mesures ne sont en sécurité qu&apos;une fois le profil enregistré</translation>
    </message>
    <message>
        <source>the backup file %1 cannot be moved out of the way and is left as it is; new measurements are safe only once the profile is saved</source>
        <translation>le fichier de sauvegarde %1 ne peut pas être mis de côté et reste tel quel ; les nouvelles mesures ne sont en sécurité qu&apos;une fois le profil enregistré</translation>
    </message>
    <message>
        <source>%1 measurement(s) of the backup cannot be stored in the profile and were not restored: %2</source>
        <translation>%1 mesure(s) de la sauvegarde impossible(s) à enregistrer dans le profil, donc non restaurée(s) : %2</translation>
    </message>
    <message>
        <source>the backup file %1 belongs to other contents of this profile and is not restored; it was moved to %2</source>
        <translation>le fichier de sauvegarde %1 correspond à un autre état de ce profil et n&apos;est pas restauré ; il a été déplacé vers %2</translation>
    </message>
    <message>
        <source>the backup was kept unchanged as %1</source>
        <translation>la sauvegarde a été conservée telle quelle sous %1</translation>
    </message>
    <message>
        <source>row %1 (%2): %3</source>
        <translation>ligne %1 (%2) : %3</translation>
    </message>
</context>
<context>
    <name>list_columns</name>
    <message>
        <source>MPoint</source>
        <translation>Pt mes.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>Same in English and French.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>U</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Iset[A]</source>
        <translation>Icons[A]</translation>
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
        <translation>Tm[ms]</translation>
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
        <translation>N° série</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
</context>
<context>
    <name>measure_command</name>
    <message>
        <source>--point takes at most %1 characters, without &apos;;&apos;</source>
        <translation>--point accepte au plus %1 caractères, sans &apos;;&apos;</translation>
    </message>
    <message>
        <source>--demo-current takes whole amperes from %1 to %2</source>
        <translation>--demo-current attend des ampères entiers de %1 à %2</translation>
    </message>
    <message>
        <source>--demo-resistance takes 0 to %1 mOhm</source>
        <translation>--demo-resistance attend 0 à %1 mOhm</translation>
    </message>
    <message>
        <source>--demo-current and --demo-resistance need --demo</source>
        <translation>--demo-current et --demo-resistance nécessitent --demo</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>en montée</translation>
    </message>
    <message>
        <source>holding</source>
        <translation>en palier</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>en descente</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>measuring: %1 s of %2 s, current %3</source>
        <translation>mesure : %1 s sur %2 s, courant de mesure %3</translation>
    </message>
    <message>
        <source>the instrument is in continuous mode; switch it off with: zadud-cli set-option continuous off</source>
        <translation>l&apos;appareil est en mode continu ; désactivez-le avec : zadud-cli set-option continuous off</translation>
    </message>
    <message>
        <source>no measurement could be read from the instrument</source>
        <translation>aucune mesure n&apos;a pu être lue dans l&apos;appareil</translation>
    </message>
    <message>
        <source>cannot note the temperature compensation in %1: %2</source>
        <translation>impossible de noter la compensation de température dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>memory_commands</name>
    <message>
        <source>readout needs --profile BASE, the profile the measurements go into</source>
        <translation>readout nécessite --profile BASE, le profil qui reçoit les mesures</translation>
    </message>
    <message>
        <source>stopped before the readout</source>
        <translation>arrêté avant la lecture</translation>
    </message>
    <message>
        <source>readout: slot %1 of %2, %3 measurements</source>
        <translation>lecture : emplacement %1 sur %2, %3 mesures</translation>
    </message>
    <message>
        <source>readout stopped by Ctrl+C; the %1 measurements read are kept</source>
        <translation>lecture arrêtée par Ctrl+C ; les %1 mesures lues sont conservées</translation>
    </message>
    <message>
        <source>erase deletes every measurement stored in the instrument; confirm with --yes</source>
        <translation>erase efface toutes les mesures enregistrées dans l&apos;appareil ; confirmez avec --yes</translation>
    </message>
    <message>
        <source>erasing: slot %1 of %2</source>
        <translation>effacement : emplacement %1 sur %2</translation>
    </message>
    <message>
        <source>erase stopped by Ctrl+C after slot %1; the slots above and the record count are unchanged</source>
        <translation>effacement arrêté par Ctrl+C après l&apos;emplacement %1 ; les emplacements suivants et le compteur de mesures sont inchangés</translation>
    </message>
</context>
<context>
    <name>port_search</name>
    <message>
        <source>Access denied to %1: another program uses the port; close that program.</source>
        <translation>Accès refusé à %1 : un autre programme utilise le port ; fermez ce programme.</translation>
    </message>
    <message>
        <source>Access denied to %1: add your user to the group &quot;%2&quot; (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Accès refusé à %1 : ajoutez votre utilisateur au groupe « %2 » (sudo usermod -aG %2 $USER), puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.</source>
        <translation>%1 est utilisé par %2.</translation>
    </message>
</context>
<context>
    <name>print_commands</name>
    <message>
        <source>cannot read the profile: %1 cannot be opened</source>
        <translation>impossible de lire le profil : %1 ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>cannot read the profile: %1 is damaged</source>
        <translation>impossible de lire le profil : %1 est endommagé</translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>%1 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>print-pdf needs a QGuiApplication</source>
        <translation>print-pdf nécessite une QGuiApplication</translation>
    </message>
</context>
<context>
    <name>profile_commands</name>
    <message>
        <source>new-profile needs --folder and --id</source>
        <translation>new-profile nécessite --folder et --id</translation>
    </message>
    <message>
        <source>id, type and operator take at most %1 characters</source>
        <translation>l&apos;identifiant, le type et l&apos;opérateur ont au plus %1 caractères</translation>
    </message>
    <message>
        <source>the object id %1 is no valid folder name</source>
        <translation>l&apos;identifiant d&apos;objet %1 n&apos;est pas un nom de dossier valide</translation>
    </message>
    <message>
        <source>--date takes YYYY-MM-DD</source>
        <translation>--date attend YYYY-MM-DD (année-mois-jour)</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the profile %1 exists already (--overwrite replaces it)</source>
        <translation>le profil %1 existe déjà (--overwrite le remplace)</translation>
    </message>
    <message>
        <source>limits, groups and thresholds taken over from %1</source>
        <translation>valeurs limites, groupes de pôles et seuils repris de %1</translation>
    </message>
    <message>
        <source>limits not taken over: %1</source>
        <translation>valeurs limites non reprises : %1</translation>
    </message>
</context>
<context>
    <name>profile_files</name>
    <message>
        <source>%1 holds characters a profile cannot store: %2</source>
        <translation>%1 contient des caractères qu&apos;un profil ne peut pas enregistrer : %2</translation>
    </message>
    <message>
        <source>%1 holds a line break</source>
        <translation>%1 contient un saut de ligne</translation>
    </message>
    <message>
        <source>%1 is not a number: &quot;%2&quot;</source>
        <translation>%1 n&apos;est pas un nombre : « %2 »</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>the row does not read back from the measured-values file</source>
        <translation>la ligne ne se relit pas à l&apos;identique depuis le fichier des valeurs mesurées</translation>
    </message>
</context>
<context>
    <name>profile_messages</name>
    <message>
        <source>File not read</source>
        <translation>Fichier non lu</translation>
    </message>
    <message>
        <source>The file with the extention </source>
        <translation>Le fichier avec l&apos;extension </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> est endommagé</translation>
    </message>
    <message>
        <source>File corrupt!</source>
        <translation>Fichier endommagé !</translation>
    </message>
    <message>
        <source>Data has been changed, save?</source>
        <translation>Les données ont été modifiées. Enregistrer ?</translation>
    </message>
    <message>
        <source>Save changed data?</source>
        <translation>Enregistrer les données modifiées ?</translation>
    </message>
    <message>
        <source>not all data could be written (disk full?)</source>
        <translation>toutes les données n&apos;ont pas pu être écrites (disque plein ?)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.
The previous file is unchanged; the data has not been saved there.</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit : %2.
L&apos;ancien fichier reste inchangé ; les données n&apos;y ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Error saving!</source>
        <translation>Erreur d&apos;enregistrement !</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is being changed by %2 and cannot be opened here.</source>
        <translation>Le profil « %1 » est en cours de modification par %2 et ne peut pas être ouvert ici.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is being changed by another program and cannot be opened here.</source>
        <translation>Le profil « %1 » est en cours de modification par un autre programme et ne peut pas être ouvert ici.</translation>
    </message>
    <message>
        <source>Profile in use</source>
        <translation>Profil en cours d&apos;utilisation</translation>
    </message>
</context>
<context>
    <name>profile_target</name>
    <message>
        <source>--profile takes the base path of a profile</source>
        <translation>--profile attend le chemin de base d&apos;un profil</translation>
    </message>
    <message>
        <source>%1 unsaved measurements of this profile are kept in %2; take them in with --restore, or delete that file to drop them</source>
        <translation>%1 mesures non enregistrées de ce profil sont conservées dans %2 ; reprenez-les avec --restore, ou supprimez ce fichier pour les abandonner</translation>
    </message>
    <message>
        <source>restored %1 unsaved measurements from %2</source>
        <translation>%1 mesures non enregistrées restaurées depuis %2</translation>
    </message>
    <message>
        <source>the profile %1 is being changed by %2; nothing was done</source>
        <translation>le profil %1 est en cours de modification par %2 ; rien n&apos;a été fait</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>cannot write the profile: %1</source>
        <translation>impossible d&apos;écrire le profil : %1</translation>
    </message>
    <message>
        <source>the journal cannot be written (%1); new rows are safe once the profile is saved</source>
        <translation>le fichier de sauvegarde ne peut pas être écrit (%1) ; les nouvelles lignes seront en sécurité une fois le profil enregistré</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (the old file is unchanged)</source>
        <translation>impossible d&apos;écrire %1 : %2 (l&apos;ancien fichier est inchangé)</translation>
    </message>
</context>
<context>
    <name>serial_number_entry</name>
    <message>
        <source>Serial number necessary</source>
        <translation>Numéro de série nécessaire</translation>
    </message>
    <message>
        <source>Caution, this function is used to clear and renew the firmware in case of malfunction. Therefore neither the communication status nor the operating state of the device is checked. For this reason the correct serial number is needed to identify the appropriate software configurations </source>
        <translation>Attention, cette fonction sert à effacer et à renouveler le micrologiciel en cas de dysfonctionnement. Ni l&apos;état de la communication ni l&apos;état de fonctionnement de l&apos;appareil ne sont donc vérifiés. C&apos;est pourquoi le numéro de série correct est nécessaire pour identifier la configuration logicielle appropriée </translation>
    </message>
    <message>
        <source>IMPORTANT: If you are not completely sure about the exact serial number, contact Dozer. A wrong serial number can lead to malfunction and/or cause damage to the device!</source>
        <translation>IMPORTANT : si vous n&apos;êtes pas absolument sûr du numéro de série exact, contactez Dozer. Un numéro de série erroné peut entraîner des dysfonctionnements et/ou endommager l&apos;appareil !</translation>
    </message>
    <message>
        <source>Serial number (Type only the last 4 digits. i.e.: 0085):</source>
        <translation>Numéro de série (uniquement les 4 derniers chiffres, p. ex. 0085) :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Same in all languages.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Type error. Please make sure you enter the 4 last digits of the serial number only.</source>
        <translation>Erreur de saisie. Veuillez saisir uniquement les 4 derniers chiffres du numéro de série.</translation>
    </message>
    <message>
        <source>Type error</source>
        <translation>Erreur de saisie</translation>
    </message>
</context>
<context>
    <name>session_messages</name>
    <message>
        <source>No connection to the instrument</source>
        <translation>Aucune connexion à l&apos;appareil</translation>
    </message>
    <message>
        <source>The instrument&apos;s settings could not be read. The window shows the values read last.</source>
        <translation>Les paramètres de l&apos;appareil n&apos;ont pas pu être lus. La fenêtre affiche les dernières valeurs lues.</translation>
    </message>
    <message>
        <source>The setting could not be sent to the instrument.</source>
        <translation>Le paramètre n&apos;a pas pu être transmis à l&apos;appareil.</translation>
    </message>
    <message>
        <source>The measurement could not be read from the instrument. No reading was taken.</source>
        <translation>La mesure n&apos;a pas pu être lue dans l&apos;appareil. Aucune valeur mesurée n&apos;a été reprise.</translation>
    </message>
    <message>
        <source>The connection to the instrument failed during the continuous run. The run was ended in the program; the instrument may still be measuring.</source>
        <translation>La connexion à l&apos;appareil a été interrompue pendant la mesure continue. La mesure continue a été arrêtée dans le programme ; il se peut que l&apos;appareil mesure encore.</translation>
    </message>
    <message>
        <source>The instrument did not take the print command.</source>
        <translation>L&apos;appareil n&apos;a pas accepté la commande d&apos;impression.</translation>
    </message>
    <message>
        <source>The instrument memory could not be transferred completely.</source>
        <translation>La mémoire de l&apos;appareil n&apos;a pas pu être transférée entièrement.</translation>
    </message>
    <message>
        <source>The readout of the instrument memory is incomplete: the connection to the instrument failed at memory slot %1. </source>
        <translation>La lecture de la mémoire de l&apos;appareil est incomplète : la connexion à l&apos;appareil a été interrompue à l&apos;emplacement mémoire %1. </translation>
    </message>
    <message>
        <source>No measurement had been read up to then; </source>
        <translation>Aucune mesure n&apos;avait été lue jusque-là ; </translation>
    </message>
    <message>
        <source>The %1 measurements read up to then were taken over; </source>
        <translation>Les %1 mesures lues jusque-là ont été reprises ; </translation>
    </message>
    <message>
        <source>slot 0 was not read.</source>
        <translation>l&apos;emplacement 0 n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>slots 0 to %1 were not read.</source>
        <translation>les emplacements 0 à %1 n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory holds no measurements</source>
        <translation>La mémoire de l&apos;appareil ne contient aucune mesure</translation>
    </message>
    <message>
        <source>Readout instrument memory</source>
        <translation>Lecture de la mémoire de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 of %2 stored measurements are already in the profile</source>
        <translation>%1 des %2 mesures enregistrées figurent déjà dans le profil</translation>
    </message>
    <message>
        <source>The instrument memory was not erased: the instrument did not confirm the write access.</source>
        <translation>La mémoire de l&apos;appareil n&apos;a pas été effacée : l&apos;appareil n&apos;a pas confirmé l&apos;accès en écriture.</translation>
    </message>
    <message>
        <source>The measurements were erased, but the instrument did not confirm the end of the write access.</source>
        <translation>Les mesures ont été effacées, mais l&apos;appareil n&apos;a pas confirmé la fin de l&apos;accès en écriture.</translation>
    </message>
    <message>
        <source>The instrument memory was not completely erased: the instrument&apos;s measurement counter could not be reset.</source>
        <translation>La mémoire de l&apos;appareil n&apos;a pas été entièrement effacée : le compteur de mesures de l&apos;appareil n&apos;a pas pu être remis à zéro.</translation>
    </message>
    <message>
        <source>The instrument memory was not completely erased: the connection to the instrument failed at memory slot %1. Slots %1 and above may still hold measurements.</source>
        <translation>La mémoire de l&apos;appareil n&apos;a pas été entièrement effacée : la connexion à l&apos;appareil a été interrompue à l&apos;emplacement mémoire %1. Les emplacements à partir de %1 peuvent encore contenir des mesures.</translation>
    </message>
</context>
<context>
    <name>side_file</name>
    <message>
        <source>no &apos;=&apos;</source>
        <translation>aucun « = »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a name</source>
        <translation>« %1 » nécessite un nom</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation>paramètre inconnu « %1 »</translation>
    </message>
    <message>
        <source>group &apos;%1&apos; names no point</source>
        <translation>le groupe « %1 » ne nomme aucun point de mesure</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither on nor off</source>
        <translation>« %1 » n&apos;est ni on ni off</translation>
    </message>
    <message>
        <source>%1: %2; kept as written, not used</source>
        <translation>%1 : %2 ; conservé tel quel, non utilisé</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>storable_text</name>
    <message>
        <source>These characters cannot be stored in the profile files: </source>
        <translation>Ces caractères ne peuvent pas être enregistrés dans les fichiers de profil : </translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Caractères non valides</translation>
    </message>
</context>
<context>
    <name>test_version</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>the %1 file is damaged</source>
        <translation>le fichier %1 est endommagé</translation>
    </message>
</context>
</TS>
