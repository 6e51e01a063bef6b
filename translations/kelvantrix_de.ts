<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About Kelvantrix</source>
        <translation>Über Kelvantrix</translation>
    </message>
</context>
<context>
    <name>AboutText</name>
    <message>
        <source>Kelvantrix is free software.</source>
        <translation>Kelvantrix ist freie Software.</translation>
    </message>
    <message>
        <source>The Kelvantrix project</source>
        <translation>Das Kelvantrix-Projekt</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit</source>
        <translation>Geschrieben in C++ mit dem Qt-Toolkit</translation>
    </message>
    <message>
        <source>Made for Quake, Quake II and Quake III Arena</source>
        <translation>Gemacht für Quake, Quake II und Quake III Arena</translation>
    </message>
    <message>
        <source>Free software under the MIT license</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>A word on illegal software: if your copy of Quake fell off the back of a lorry, kindly put it back. Kelvantrix binds keys, not stolen goods, and a frag scored in a game you paid for feels twice as good.</source>
        <translation>Ein Wort zu illegaler Software: Falls Ihr Quake vom Lastwagen gefallen ist, legen Sie es bitte zurück. Kelvantrix belegt Tasten, nicht Diebesgut, und ein Frag in einem bezahlten Spiel fühlt sich doppelt so gut an.</translation>
    </message>
    <message>
        <source>Free software means: you may use Kelvantrix for any purpose, copy it, give it away or sell it, and read, change and pass on its source code, under the terms of the MIT license that comes with it. Kelvantrix is provided as is, without warranty of any kind.</source>
        <translation>Freie Software heißt: Sie dürfen Kelvantrix für jeden Zweck verwenden, kopieren, verschenken oder verkaufen und seinen Quellcode lesen, ändern und weitergeben, zu den Bedingungen der beiliegenden MIT-Lizenz. Kelvantrix wird so bereitgestellt, wie es ist, ohne jegliche Gewährleistung.</translation>
    </message>
    <message>
        <source>Kelvantrix is made by the Kelvantrix project and the people who contribute to it.</source>
        <translation>Kelvantrix wird vom Kelvantrix-Projekt und den Menschen entwickelt, die dazu beitragen.</translation>
    </message>
    <message>
        <source>Kelvantrix is not produced, supported or endorsed by id Software, the maker of Quake, Quake II and Quake III Arena; please send them no comments about it.</source>
        <translation>Kelvantrix wird von id Software, dem Hersteller von Quake, Quake II und Quake III Arena, weder hergestellt noch unterstützt oder empfohlen; bitte senden Sie id Software keine Anmerkungen dazu.</translation>
    </message>
    <message>
        <source>Build information:</source>
        <translation>Build-Informationen:</translation>
    </message>
    <message>
        <source>Major version: </source>
        <translation>Hauptversion: </translation>
    </message>
    <message>
        <source>Minor version: </source>
        <translation>Nebenversion: </translation>
    </message>
    <message>
        <source>Program revision: </source>
        <translation>Programmrevision: </translation>
    </message>
    <message>
        <source>Comment: </source>
        <translation>Kommentar: </translation>
    </message>
    <message>
        <source>File describtion: </source>
        <translation>Dateibeschreibung: </translation>
    </message>
    <message>
        <source>Product name: </source>
        <translation>Produktname: </translation>
    </message>
    <message>
        <source>Internal name: </source>
        <translation>Interner Name: </translation>
    </message>
    <message>
        <source>Program file: </source>
        <translation>Programmdatei: </translation>
    </message>
</context>
<context>
    <name>AddFolderDialog</name>
    <message>
        <source>Add configuration folder...</source>
        <translation>Konfigurationsordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Folder to add:</source>
        <translation>Neuer Or&amp;dner:</translation>
    </message>
    <message>
        <source>If you want to add a folder below the default directory, simply write the name of the folder (or choose one from the list). Example: you want to add c:\games\quake2\baseq2 and your default folder is c:\games\quake2. Simply write baseq2. (if you wish to change the default folder, open the Options dialog...)</source>
        <translation>Um einen Ordner unterhalb des Standardordners hinzuzufügen, schreiben Sie einfach seinen Namen (oder wählen einen aus der Liste). Beispiel: Für c:\games\quake2\baseq2 bei Standardordner c:\games\quake2 schreiben Sie einfach baseq2. (Den Standardordner ändern Sie im Dialog „Optionen“...)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>CheckFindingsDialog</name>
    <message>
        <source>&amp;Write anyway</source>
        <translation>&amp;Trotzdem schreiben</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>What the game will do</source>
        <translation>Was das Spiel tun wird</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was zu tun ist</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Show in list</source>
        <translation>In der &amp;Liste zeigen</translation>
    </message>
    <message>
        <source>Selects the finding&apos;s row in the list, to move or change it there; nothing is written</source>
        <translation>Wählt die Zeile des Befunds in der Liste, um sie dort zu verschieben oder zu ändern; nichts wird geschrieben</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Keeps the console configuration of Quake, Quake II and Quake III Arena in one place.</source>
        <translation>Hält die Konsolen-Konfiguration von Quake, Quake II und Quake III Arena an einem Ort zusammen.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>A setup (.kx) to open, or a Quake configuration file (.cfg) to import.</source>
        <translation>Ein zu öffnendes Setup (.kx) oder eine zu importierende Quake-Konfigurationsdatei (.cfg).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[datei]</translation>
    </message>
    <message>
        <source>Give one file at most.</source>
        <translation>Bitte höchstens eine Datei angeben.</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more.</source>
        <translation>Mehr mit „%1 --help“.</translation>
    </message>
</context>
<context>
    <name>ConfigFileReader</name>
    <message>
        <source>Not a Kelvantrix file!</source>
        <translation>Keine Kelvantrix-Datei!</translation>
    </message>
    <message>
        <source>This is not a valid Kelvantrix file. Please choose a such and try again. If you have tried to load an old Quake1/2/3 .cfg, then please in stead choose to import this file.</source>
        <translation>Dies ist keine gültige Kelvantrix-Datei. Bitte wählen Sie eine solche aus und versuchen Sie es erneut. Falls Sie eine alte .cfg-Datei von Quake 1/2/3 laden wollten, importieren Sie diese Datei bitte stattdessen.</translation>
    </message>
</context>
<context>
    <name>ConfigFileWriter</name>
    <message>
        <source>error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>error %1: %2, line %3</source>
        <translation>Fehler %1: %2, Zeile %3</translation>
    </message>
</context>
<context>
    <name>ConfigListWidget</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Item/ definition</source>
        <translation>Eintrag/ Definition</translation>
    </message>
    <message>
        <source>Configuration/ definition</source>
        <translation>Konfiguration/ Definition</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>No items yet.
Press Keypad + or Insert, or click Add item to add one,
I to import items from a game&apos;s .cfg file,
or Ctrl+O to open a saved setup.</source>
        <translation>Noch keine Einträge.
Ziffernblock +, Einfg oder „Eintrag neu“ legt einen an,
I importiert Einträge aus einer .cfg-Datei des Spiels,
Strg+O öffnet ein gespeichertes Setup.</translation>
    </message>
    <message>
        <source>Sort list</source>
        <translation>Liste sortieren</translation>
    </message>
    <message>
        <source>Move items</source>
        <translation>Einträge verschieben</translation>
    </message>
</context>
<context>
    <name>EngineFamily</name>
    <message>
        <source>DarkPlaces</source>
        <translation>DarkPlaces</translation>
    </message>
    <message>
        <source>DarkPlaces and engines like it</source>
        <translation>DarkPlaces und gleichartige Engines</translation>
    </message>
    <message>
        <source>id&apos;s Quake</source>
        <translation>Quake von id</translation>
    </message>
    <message>
        <source>id&apos;s Quake and engines like it</source>
        <translation>Quake von id und gleichartige Engines</translation>
    </message>
    <message>
        <source>Quake 2</source>
        <translation>Quake 2</translation>
    </message>
    <message>
        <source>Quake 3</source>
        <translation>Quake 3</translation>
    </message>
    <message>
        <source>QuakeWorld</source>
        <translation>QuakeWorld</translation>
    </message>
    <message>
        <source>QuakeWorld engines (ezQuake, MVDSV)</source>
        <translation>QuakeWorld-Engines (ezQuake, MVDSV)</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Export configuration to file...</source>
        <translation>Konfiguration in Datei exportieren...</translation>
    </message>
    <message>
        <source>Before writing %1, Kelvantrix checked the items against %2:</source>
        <translation>Vor dem Schreiben von %1 hat Kelvantrix die Einträge mit %2 abgeglichen:</translation>
    </message>
    <message>
        <source>%1 is a link to %2: Kelvantrix leaves it as it is and writes nothing.</source>
        <translation>%1 ist eine Verknüpfung zu %2: Kelvantrix lässt sie, wie sie ist, und schreibt nichts.</translation>
    </message>
    <message>
        <source>Choose another folder.</source>
        <translation>Wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>ExportHeader</name>
    <message>
        <source>//Created </source>
        <translation>//Created </translation>
    </message>
    <message>
        <source> by Kelvantrix - Contact me for anything at </source>
        <translation> by Kelvantrix - Contact me for anything at </translation>
    </message>
</context>
<context>
    <name>FailureKind</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Pfad-/Dateizugriff</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer ungültig</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ein-/Ausgabefehler des Geräts</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>The file has more than 32768 lines</source>
        <translation>Die Datei hat mehr als 32768 Zeilen</translation>
    </message>
    <message>
        <source>A line is longer than 32767 characters</source>
        <translation>Eine Zeile ist länger als 32767 Zeichen</translation>
    </message>
    <message>
        <source>The setup holds more than 32767 items</source>
        <translation>Das Setup enthält mehr als 32767 Einträge</translation>
    </message>
    <message>
        <source>The written file could not replace the old one</source>
        <translation>Die geschriebene Datei konnte die alte nicht ersetzen</translation>
    </message>
    <message>
        <source>A line to write is longer than 32767 characters</source>
        <translation>Eine zu schreibende Zeile ist länger als 32767 Zeichen</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>A name to write holds a space, a tab, a line break or a quote at its start or end, and would be read back as another name</source>
        <translation>Ein zu schreibender Name enthält ein Leerzeichen, einen Tabulator, einen Zeilenumbruch oder ein Anführungszeichen am Anfang oder Ende und würde als ein anderer Name zurückgelesen</translation>
    </message>
    <message>
        <source>The number of configuration folders does not match the folders listed</source>
        <translation>Die Zahl der Konfigurationsordner passt nicht zu den aufgeführten Ordnern</translation>
    </message>
</context>
<context>
    <name>FolderListWidget</name>
    <message>
        <source>Configuration folders</source>
        <translation>Konfigurationsordner</translation>
    </message>
    <message>
        <source>Update (U) writes autoexec.cfg into every folder listed here. Add a game or mod folder with A, Insert or the Add folder button.</source>
        <translation>Aktualisieren (U) schreibt autoexec.cfg in jeden hier aufgeführten Ordner. Einen Spiel- oder Mod-Ordner fügt A, Einfg oder „Ordner neu“ hinzu.</translation>
    </message>
</context>
<context>
    <name>GameFileSearch</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a config (%2 bytes).</source>
        <translation>%1 ist zu groß für eine Konfiguration (%2 Bytes).</translation>
    </message>
</context>
<context>
    <name>GameFileWriter</name>
    <message>
        <source>%1 lies in no game or mod folder of %2 that Kelvantrix knows, so it cannot tell the path by which the game finds the parts that %1 runs in turn: it names them by their file names alone, and the game finds them only when %1 lies in a mod folder itself.</source>
        <translation>%1 liegt in keinem Spiel- oder Mod-Ordner von %2, den Kelvantrix kennt. Daher weiß es nicht, unter welchem Pfad das Spiel die Teile findet, die %1 nacheinander ausführt: Es ruft sie nur mit ihrem Dateinamen auf, und das Spiel findet sie nur, wenn %1 direkt in einem Mod-Ordner liegt.</translation>
    </message>
    <message>
        <source>Write anyway when the file goes straight into a mod folder; otherwise set the game folder in the options and export into a mod folder below it.</source>
        <translation>Schreiben Sie trotzdem, wenn die Datei direkt in einen Mod-Ordner kommt; sonst legen Sie in den Optionen den Spielordner fest und exportieren in einen Mod-Ordner darunter.</translation>
    </message>
    <message>
        <source>Write anyway when the file goes straight into a mod folder; otherwise export into a mod folder below %1.</source>
        <translation>Schreiben Sie trotzdem, wenn die Datei direkt in einen Mod-Ordner kommt; sonst exportieren Sie in einen Mod-Ordner unter %1.</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>the folder takes no new file, and the older copy was to be kept</source>
        <translation>der Ordner nimmt keine neue Datei an, und die ältere Sicherung sollte bleiben</translation>
    </message>
    <message numerus="yes">
        <source>The folder %1 takes no new file, and the setup needs %2 and %n more file(s) there: nothing is written into it.</source>
        <translation>
            <numerusform>Der Ordner %1 nimmt keine neue Datei an, und das Setup braucht dort %2 und %n weitere Datei: Es wird nichts hineingeschrieben.</numerusform>
            <numerusform>Der Ordner %1 nimmt keine neue Datei an, und das Setup braucht dort %2 und %n weitere Dateien: Es wird nichts hineingeschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kelvantrix did not write it, and it could not be kept as %1: %2</source>
        <translation>Kelvantrix hat sie nicht geschrieben, und sie konnte nicht als %1 gesichert werden: %2</translation>
    </message>
    <message>
        <source>there are too many older copies</source>
        <translation>es gibt zu viele ältere Sicherungen</translation>
    </message>
</context>
<context>
    <name>GameName</name>
    <message>
        <source>Quake 1</source>
        <translation>Quake 1</translation>
    </message>
    <message>
        <source>Quake 2</source>
        <translation>Quake 2</translation>
    </message>
    <message>
        <source>Quake 3</source>
        <translation>Quake 3</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Import configuration file...</source>
        <translation>Konfigurationsdatei importieren...</translation>
    </message>
</context>
<context>
    <name>InPlaceWrite</name>
    <message>
        <source>Writing %1</source>
        <translation>%1 schreiben</translation>
    </message>
    <message>
        <source>The folder does not allow a safe save of %1. Write over the file itself? If the write fails, the file can be lost.</source>
        <translation>Der Ordner erlaubt kein sicheres Speichern von %1. Die Datei selbst überschreiben? Schlägt das Schreiben fehl, kann die Datei verloren gehen.</translation>
    </message>
    <message>
        <source>The file was restored as it was before.</source>
        <translation>Die Datei wurde so wiederhergestellt, wie sie vorher war.</translation>
    </message>
    <message>
        <source>The file could not be restored (error %1: %2): it may be damaged.</source>
        <translation>Die Datei konnte nicht wiederhergestellt werden (Fehler %1: %2): Sie ist möglicherweise beschädigt.</translation>
    </message>
</context>
<context>
    <name>ItemEditor</name>
    <message>
        <source>Edit item</source>
        <translation>Eintrag ändern</translation>
    </message>
    <message>
        <source>Key &amp;binding</source>
        <translation>&amp;Belegung</translation>
    </message>
    <message>
        <source>Quake &amp;setting</source>
        <translation>Ein&amp;stellung</translation>
    </message>
    <message>
        <source>Command &amp;alias</source>
        <translation>Befehls-Al&amp;ias</translation>
    </message>
    <message>
        <source>Commen&amp;t</source>
        <translation>Ko&amp;mmentar</translation>
    </message>
    <message>
        <source>Ty&amp;pe:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Co&amp;mment:</source>
        <translation>&amp;Kommentar:</translation>
    </message>
    <message>
        <source>Choose &amp;key</source>
        <translation>Tasten&amp;wahl</translation>
    </message>
    <message>
        <source>D&amp;efinition:</source>
        <translation>&amp;Definition:</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Eintrag:</translation>
    </message>
    <message>
        <source>Con&amp;figuration:</source>
        <translation>Konfi&amp;guration:</translation>
    </message>
    <message>
        <source>A&amp;lias:</source>
        <translation>A&amp;lias:</translation>
    </message>
    <message>
        <source>Comman&amp;d:</source>
        <translation>Be&amp;fehl:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Appl&amp;y</source>
        <translation>Übe&amp;rnehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>SETS file not found!</source>
        <translation>SETS-Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>The sets file was not found in the program folder. You either copied the program itself or you have erased it after installation. This is not critical, but it should be there, as it contains the settings for Quake2 (quake1 and 3 settings are also included, but you will have to copy those to the file yourself...; to ignore this message in the future, create a file named &quot;sets&quot; and place it in the %1 folder)</source>
        <translation>Die Datei sets wurde im Programmordner nicht gefunden. Entweder haben Sie nur das Programm selbst kopiert, oder Sie haben sie nach der Installation gelöscht. Das ist nicht schlimm, aber sie sollte vorhanden sein, denn sie enthält die Einstellungen für Quake2 (Einstellungen für Quake1 und 3 sind ebenfalls enthalten, aber die müssen Sie selbst in die Datei kopieren...; damit diese Meldung künftig nicht mehr erscheint, legen Sie eine Datei namens &quot;sets&quot; im Ordner %1 an)</translation>
    </message>
    <message>
        <source>Key &amp;name:</source>
        <translation>Tasten&amp;name:</translation>
    </message>
    <message>
        <source>Settings of other games:</source>
        <translation>Einstellungen anderer Spiele:</translation>
    </message>
    <message>
        <source>Not a setting of %1</source>
        <translation>Keine Einstellung von %1</translation>
    </message>
    <message>
        <source>Not a setting of %1: %2</source>
        <translation>Keine Einstellung von %1: %2</translation>
    </message>
    <message>
        <source>No key: choose one or type its name.</source>
        <translation>Keine Taste: wählen Sie eine oder tippen Sie ihren Namen.</translation>
    </message>
    <message>
        <source>%1 has no key named %2.</source>
        <translation>%1 kennt keine Taste namens %2.</translation>
    </message>
    <message>
        <source>%1 keeps this key for itself: a binding of it never runs.</source>
        <translation>%1 behält diese Taste für sich: eine Belegung wirkt nie.</translation>
    </message>
    <message>
        <source>Also bound in row %1.</source>
        <translation>Auch in Zeile %1 belegt.</translation>
    </message>
    <message>
        <source>Also bound in rows %1.</source>
        <translation>Auch in den Zeilen %1 belegt.</translation>
    </message>
    <message>
        <source>The line would be %1 characters long: %2 runs at most %3 characters as one command. Shorten it, or spread it over several items.</source>
        <translation>Die Zeile wäre %1 Zeichen lang: %2 führt höchstens %3 Zeichen als einen Befehl aus. Kürzen Sie sie, oder verteilen Sie sie auf mehrere Einträge.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The note after the value: the game skips it. Empty it to drop the note.</source>
        <translation>Die Notiz nach dem Wert: Das Spiel übergeht sie. Leeren Sie das Feld, um die Notiz zu entfernen.</translation>
    </message>
    <message>
        <source>Sc&amp;ripts...</source>
        <translation>Sk&amp;ripte...</translation>
    </message>
    <message>
        <source>Every alias of the setup, what it runs and which keys and aliases run it</source>
        <translation>Jeder Alias des Setups, was er ausführt und welche Tasten und Aliasse ihn ausführen</translation>
    </message>
</context>
<context>
    <name>ItemLimit</name>
    <message>
        <source>Error saving file</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>The following error occurred while saving:<byte value="xd"/>
Error %1: %2</source>
        <translation>Beim Speichern ist folgender Fehler aufgetreten:<byte value="xd"/>
Fehler %1: %2</translation>
    </message>
</context>
<context>
    <name>ItemSelectionDialog</name>
    <message>
        <source>Import settings...</source>
        <translation>Einstellungen importieren...</translation>
    </message>
    <message>
        <source>Please select the i&amp;tems to import:</source>
        <translation>Bitte die zu importierenden Einträge aus&amp;wählen:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Item/ definition</source>
        <translation>Eintrag/ Definition</translation>
    </message>
    <message>
        <source>Configuration/ definition</source>
        <translation>Konfiguration/ Definition</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>No items were selected!</source>
        <translation>Es wurden keine Einträge ausgewählt!</translation>
    </message>
    <message>
        <source>Please select the i&amp;tems to export:</source>
        <translation>Bitte die zu exportierenden Einträge aus&amp;wählen:</translation>
    </message>
    <message>
        <source>Export settings...</source>
        <translation>Einstellungen exportieren...</translation>
    </message>
</context>
<context>
    <name>ItemType</name>
    <message>
        <source>Key binding</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Quake setting</source>
        <translation>Quake-Einstellung</translation>
    </message>
    <message>
        <source>Command alias</source>
        <translation>Befehls-Alias</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>KeyChooser</name>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Bild↑</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>Bild↓</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>CapsLck</source>
        <translation>Feststell</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>j</source>
        <translation>j</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>⇧</source>
        <translation>⇧</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Umschalttaste links</translation>
    </message>
    <message>
        <source>\</source>
        <translation>\</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Blank key</source>
        <translation>Leere Taste</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Eckige Klammer auf</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>Return /enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Eckige Klammer zu</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Umschalttaste rechts</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt links</translation>
    </message>
    <message>
        <source>---Space---</source>
        <translation>---Leertaste---</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>AltGr</source>
        <translation>AltGr</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>▲</source>
        <translation>▲</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>▼</source>
        <translation>▼</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>PrtScr</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Drucktaste</translation>
    </message>
    <message>
        <source>ScrLck</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen-Taste</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
    <message>
        <source>Keypad slash</source>
        <translation>Ziffernblock Schrägstrich</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Keypad asterisk</source>
        <translation>Ziffernblock Stern</translation>
    </message>
    <message>
        <source>Keypad minus</source>
        <translation>Ziffernblock Minus</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>Ziffernblock 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>Ziffernblock 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>Ziffernblock 9</translation>
    </message>
    <message>
        <source>Keypad plus</source>
        <translation>Ziffernblock Plus</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>Ziffernblock 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>Ziffernblock 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>Ziffernblock 6</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>Ziffernblock 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>Ziffernblock 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>Ziffernblock 3</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Ziffernblock Enter</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>Ziffernblock 0</translation>
    </message>
    <message>
        <source>Keypad period</source>
        <translation>Ziffernblock Punkt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Left mouse button</source>
        <translation>Linke Maustaste</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Middle mouse button</source>
        <translation>Mittlere Maustaste</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Right mouse button</source>
        <translation>Rechte Maustaste</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <translation>Rad hoch</translation>
    </message>
    <message>
        <source>Mouse wheel up</source>
        <translation>Mausrad nach oben</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <translation>Rad runter</translation>
    </message>
    <message>
        <source>Mouse wheel down</source>
        <translation>Mausrad nach unten</translation>
    </message>
    <message>
        <source>Choose key</source>
        <translation>Taste wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Keyboard light</source>
        <translation>Tastaturleuchte</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Taste 4</translation>
    </message>
    <message>
        <source>Mouse button 4</source>
        <translation>Maustaste 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Taste 5</translation>
    </message>
    <message>
        <source>Mouse button 5</source>
        <translation>Maustaste 5</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>&apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Bound</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Bound twice</source>
        <translation>Doppelt belegt</translation>
    </message>
    <message>
        <source>No game can bind this key.</source>
        <translation>Kein Spiel kann diese Taste belegen.</translation>
    </message>
    <message>
        <source>%1 cannot bind this key.</source>
        <translation>%1 kann diese Taste nicht belegen.</translation>
    </message>
    <message>
        <source>%1: free</source>
        <translation>%1: frei</translation>
    </message>
    <message>
        <source>%1: %2 (row %3)</source>
        <translation>%1: %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>Bound more than once: the game keeps the last of these rows.</source>
        <translation>Mehrfach belegt: das Spiel behält die letzte dieser Zeilen.</translation>
    </message>
    <message>
        <source>%1 keeps this key for itself: a binding of it never runs.</source>
        <translation>%1 behält diese Taste für sich: eine Belegung wirkt nie.</translation>
    </message>
    <message>
        <source>No key chosen</source>
        <translation>Keine Taste gewählt</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>Choose a key first.</source>
        <translation>Wählen Sie zuerst eine Taste.</translation>
    </message>
    <message>
        <source>By the game</source>
        <translation>Vom Spiel</translation>
    </message>
    <message>
        <source>%1: %2 (not in this setup; the game&apos;s %3 binds it at start, line %4)</source>
        <translation>%1: %2 (nicht in diesem Setup; die Datei %3 des Spiels belegt sie beim Start, Zeile %4)</translation>
    </message>
</context>
<context>
    <name>LogoGroup</name>
    <message>
        <source>elvantrix</source>
        <translation>elvantrix</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kelvantrix - Every bind in its place</source>
        <translation>Kelvantrix - Jeder Bind an seinem Platz</translation>
    </message>
    <message>
        <source>Create a new setup...</source>
        <translation>Neues Setup anlegen...</translation>
    </message>
    <message>
        <source>New setup</source>
        <translation>Neues Setup</translation>
    </message>
    <message>
        <source>Open an existing setup...</source>
        <translation>Vorhandenes Setup öffnen...</translation>
    </message>
    <message>
        <source>Open setup</source>
        <translation>Setup öffnen</translation>
    </message>
    <message>
        <source>Save the current setup or save as if not saved before...</source>
        <translation>Aktuelles Setup speichern, oder unter neuem Namen, falls noch nie gespeichert...</translation>
    </message>
    <message>
        <source>Save setup</source>
        <translation>Setup speichern</translation>
    </message>
    <message>
        <source>Save the current setup as...</source>
        <translation>Aktuelles Setup speichern unter...</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Add a configuration folder...</source>
        <translation>Konfigurationsordner hinzufügen...</translation>
    </message>
    <message>
        <source>Remove selected configuration folder...</source>
        <translation>Ausgewählten Konfigurationsordner entfernen...</translation>
    </message>
    <message>
        <source>Update autoexec.cfg in setup folders...</source>
        <translation>autoexec.cfg in den Ordnern des Setups aktualisieren...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Print the current setup...</source>
        <translation>Aktuelles Setup drucken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Edit the currently selected configuration item...</source>
        <translation>Ausgewählten Konfigurationseintrag bearbeiten...</translation>
    </message>
    <message>
        <source>Export items to a Quake .cfg file...</source>
        <translation>Einträge in eine Quake-.cfg-Datei exportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import settings from a Quake .cfg file...</source>
        <translation>Einstellungen aus einer Quake-.cfg-Datei importieren...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Show online help...</source>
        <translation>Online-Hilfe anzeigen...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program and setup options...</source>
        <translation>Programm- und Setup-Optionen...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner neu</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Eintrag neu</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Eintrag ändern</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save changes to the new setup?</source>
        <translation>Änderungen am neuen Setup speichern?</translation>
    </message>
    <message>
        <source>Add item or folder</source>
        <translation>Eintrag oder Ordner neu</translation>
    </message>
    <message>
        <source>Add an item, or a configuration folder while the folder list has the focus</source>
        <translation>Einen Eintrag anlegen, oder einen Konfigurationsordner, solange die Ordnerliste den Fokus hat</translation>
    </message>
    <message>
        <source>Remove item or folder</source>
        <translation>Eintrag oder Ordner entfernen</translation>
    </message>
    <message>
        <source>Remove the selected item, or the selected configuration folder while the folder list has the focus</source>
        <translation>Den gewählten Eintrag entfernen, oder den gewählten Konfigurationsordner, solange die Ordnerliste den Fokus hat</translation>
    </message>
    <message>
        <source>%1[*] (%2) - %3</source>
        <translation>%1[*] (%2) - %3</translation>
    </message>
    <message>
        <source>Import settings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>Add configuration item... (Keypad + or Insert)</source>
        <translation>Konfigurationseintrag hinzufügen... (Ziffernblock + oder Einfg)</translation>
    </message>
    <message>
        <source>Remove configuration item! (Keypad − or Delete)</source>
        <translation>Konfigurationseintrag entfernen! (Ziffernblock − oder Entf)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change to the items or the folders</source>
        <translation>Die letzte Änderung an den Einträgen oder Ordnern rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Change options</source>
        <translation>Optionen ändern</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move the selected items one row up</source>
        <translation>Die gewählten Einträge eine Zeile nach oben schieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move the selected items one row down</source>
        <translation>Die gewählten Einträge eine Zeile nach unten schieben</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move the selected items to the top of the list</source>
        <translation>Die gewählten Einträge an den Anfang der Liste schieben</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Move the selected items to the bottom of the list</source>
        <translation>Die gewählten Einträge an das Ende der Liste schieben</translation>
    </message>
    <message>
        <source>At start-up...</source>
        <translation>Beim Start...</translation>
    </message>
    <message>
        <source>What the game starts with for the selected configuration folder: every key and setting, and which file set it (G)</source>
        <translation>Womit das Spiel für den gewählten Konfigurationsordner startet: jede Taste und Einstellung, und welche Datei sie gesetzt hat (G)</translation>
    </message>
    <message>
        <source>Take from start-up</source>
        <translation>Vom Start übernehmen</translation>
    </message>
    <message>
        <source>Scripts at a glance...</source>
        <translation>Skripte im Überblick...</translation>
    </message>
    <message>
        <source>Every alias of the setup, what it runs and which keys and aliases run it (L)</source>
        <translation>Jeder Alias des Setups, was er ausführt und welche Tasten und Aliasse ihn ausführen (L)</translation>
    </message>
</context>
<context>
    <name>NewSetupDialog</name>
    <message>
        <source>New setup...</source>
        <translation>Neues Setup...</translation>
    </message>
    <message>
        <source>Quake&amp;1</source>
        <translation>Quake&amp;1</translation>
    </message>
    <message>
        <source>Quake&amp;2</source>
        <translation>Quake&amp;2</translation>
    </message>
    <message>
        <source>Quake&amp;3</source>
        <translation>Quake&amp;3</translation>
    </message>
    <message>
        <source>&amp;Game folder:</source>
        <translation>&amp;Spielordner:</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Quake &amp;version:</source>
        <translation>Quake-&amp;Version:</translation>
    </message>
    <message>
        <source>Quake 1</source>
        <translation>Quake 1</translation>
    </message>
    <message>
        <source>Quake 2: Strogg invasion</source>
        <translation>Quake 2: Strogg-Invasion</translation>
    </message>
    <message>
        <source>Quake 3: Arena</source>
        <translation>Quake 3: Arena</translation>
    </message>
    <message>
        <source>Quake&amp;1 folder:</source>
        <translation>Quake&amp;1-Ordner:</translation>
    </message>
    <message>
        <source>Quake&amp;2 folder:</source>
        <translation>Quake&amp;2-Ordner:</translation>
    </message>
    <message>
        <source>Quake&amp;3 folder:</source>
        <translation>Quake&amp;3-Ordner:</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Default type:</source>
        <translation>Standardtyp:</translation>
    </message>
    <message>
        <source>Key &amp;binding</source>
        <translation>Tasten&amp;belegung</translation>
    </message>
    <message>
        <source>Quake &amp;setting</source>
        <translation>Quake-Ein&amp;stellung</translation>
    </message>
    <message>
        <source>Command &amp;alias</source>
        <translation>Befehls-Al&amp;ias</translation>
    </message>
    <message>
        <source>Commen&amp;t</source>
        <translation>Ko&amp;mmentar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Quake 1 &amp;engine:</source>
        <translation>Quake-1-&amp;Engine:</translation>
    </message>
</context>
<context>
    <name>PackFile</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a pack file.</source>
        <translation>%1 ist keine Pack-Datei.</translation>
    </message>
    <message>
        <source>%1 is damaged: its directory lies outside the file.</source>
        <translation>%1 ist beschädigt: Ihr Verzeichnis liegt außerhalb der Datei.</translation>
    </message>
    <message>
        <source>%1 holds %2 files, more than the game takes (%3).</source>
        <translation>%1 enthält %2 Dateien, mehr als das Spiel annimmt (%3).</translation>
    </message>
    <message>
        <source>%1 is damaged: %2 lies outside the file.</source>
        <translation>%1 ist beschädigt: %2 liegt außerhalb der Datei.</translation>
    </message>
    <message>
        <source>%1: %2 is too large for a config (%3 bytes).</source>
        <translation>%1: %2 ist zu groß für eine Konfiguration (%3 Bytes).</translation>
    </message>
</context>
<context>
    <name>PathHelpers</name>
    <message>
        <source>Choose a directory from the list</source>
        <translation>Wählen Sie einen Ordner aus der Liste</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print Kelvantrix info...</source>
        <translation>Kelvantrix-Infos drucken...</translation>
    </message>
    <message>
        <source>Sort after...</source>
        <translation>Sortieren nach...</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Item/ definition</source>
        <translation>&amp;Eintrag/ Definition</translation>
    </message>
    <message>
        <source>C&amp;onfiguration/ definition</source>
        <translation>&amp;Konfiguration/ Definition</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Sorry, not yet implemented...</source>
        <translation>Leider noch nicht umgesetzt...</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3%4</source>
        <translation>Version %1.%2.%3%4</translation>
    </message>
</context>
<context>
    <name>QuakeConfigFile</name>
    <message>
        <source>Quake configuration files (*.cfg)|*.cfg|All files (*.*)|*.*</source>
        <translation>Quake-Konfigurationsdateien (*.cfg)|*.cfg|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>RecentSetupsHint</name>
    <message>
        <source>Recent setups</source>
        <translation>Letzte Setups</translation>
    </message>
    <message>
        <source>No items yet. Keypad + adds one, I imports items from a game&apos;s .cfg file, Ctrl+O opens a saved setup. Or open one of your last setups:</source>
        <translation>Noch keine Einträge. Ziffernblock + fügt einen hinzu, I importiert Einträge aus der .cfg-Datei eines Spiels, Strg+O öffnet ein gespeichertes Setup. Oder öffnen Sie eines Ihrer letzten Setups:</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>ScriptsDialog</name>
    <message>
        <source>Scripts at a glance</source>
        <translation>Skripte im Überblick</translation>
    </message>
    <message>
        <source>The setup has no aliases and runs no variable with vstr.</source>
        <translation>Das Setup hat keine Aliasse und führt keine Variable mit vstr aus.</translation>
    </message>
    <message>
        <source>What each script of the setup runs in %1, and what runs it.</source>
        <translation>Was jedes Skript des Setups in %1 ausführt, und wovon es ausgeführt wird.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Führt aus</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Ausgeführt von</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>&amp;Show in list</source>
        <translation>In der &amp;Liste zeigen</translation>
    </message>
</context>
<context>
    <name>SettingCommandBox</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>saved by the game</source>
        <translation>vom Spiel gespeichert</translation>
    </message>
    <message>
        <source>only sets the value</source>
        <translation>setzt nur den Wert</translation>
    </message>
    <message>
        <source>shown in the server browser</source>
        <translation>im Serverbrowser gezeigt</translation>
    </message>
    <message>
        <source>sent with your player info</source>
        <translation>mit Ihren Spielerdaten gesendet</translation>
    </message>
    <message>
        <source>the name alone: a variable of the game, or a command</source>
        <translation>nur der Name: eine Variable des Spiels oder ein Befehl</translation>
    </message>
</context>
<context>
    <name>SetupCheck</name>
    <message>
        <source>%1 has no alias command: it answers &quot;Unknown command&quot;, and a binding that calls %2 does nothing.</source>
        <translation>%1 kennt keinen alias-Befehl: Es antwortet „Unknown command“, und eine Belegung, die %2 aufruft, bewirkt nichts.</translation>
    </message>
    <message>
        <source>Make it the Quake setting %1 with the same text, and call it with &quot;vstr %1&quot;.</source>
        <translation>Machen Sie daraus die Quake-Einstellung %1 mit demselben Text und rufen Sie sie mit „vstr %1“ auf.</translation>
    </message>
    <message>
        <source>The binding has no key name: %1 ignores it.</source>
        <translation>Die Belegung hat keinen Tastennamen: %1 übergeht sie.</translation>
    </message>
    <message>
        <source>Choose the key with Choose key in the item editor.</source>
        <translation>Wählen Sie die Taste im Eintragseditor mit „Tastenwahl“.</translation>
    </message>
    <message>
        <source>%1 knows no key named &quot;%2&quot;: it ignores this binding.</source>
        <translation>%1 kennt keine Taste namens „%2“: Es übergeht diese Belegung.</translation>
    </message>
    <message>
        <source>Choose the key again with Choose key in the item editor.</source>
        <translation>Wählen Sie die Taste im Eintragseditor mit „Tastenwahl“ neu.</translation>
    </message>
    <message>
        <source>Shorten it, or spread it over several settings called with vstr.</source>
        <translation>Kürzen Sie sie oder verteilen Sie sie auf mehrere Einstellungen, die mit vstr aufgerufen werden.</translation>
    </message>
    <message>
        <source>Shorten it, or spread it over several aliases.</source>
        <translation>Kürzen Sie sie oder verteilen Sie sie auf mehrere Aliase.</translation>
    </message>
    <message>
        <source>A word of the line is %1 characters long: %2 keeps at most %3 characters of a word.</source>
        <translation>Ein Wort der Zeile ist %1 Zeichen lang: %2 behält höchstens %3 Zeichen eines Wortes.</translation>
    </message>
    <message>
        <source>%1 is bound again here; row %2 binds it to &quot;%3&quot;. The game keeps only this binding.</source>
        <translation>%1 wird hier erneut belegt; Zeile %2 belegt die Taste mit „%3“. Das Spiel behält nur diese Belegung.</translation>
    </message>
    <message>
        <source>Remove the binding you do not want.</source>
        <translation>Entfernen Sie die Belegung, die Sie nicht wollen.</translation>
    </message>
    <message>
        <source>%1 is set again here; row %2 sets it to &quot;%3&quot;. The game keeps only this value.</source>
        <translation>%1 wird hier erneut gesetzt; Zeile %2 setzt es auf „%3“. Das Spiel behält nur diesen Wert.</translation>
    </message>
    <message>
        <source>Remove the setting you do not want.</source>
        <translation>Entfernen Sie die Einstellung, die Sie nicht wollen.</translation>
    </message>
    <message numerus="yes">
        <source>unbindall removes every key binding, the %n above it too.</source>
        <translation>
            <numerusform>unbindall entfernt jede Tastenbelegung, auch die %n darüber.</numerusform>
            <numerusform>unbindall entfernt jede Tastenbelegung, auch die %n darüber.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move it above them, to the top of the list.</source>
        <translation>Verschieben Sie den Eintrag über sie, an den Anfang der Liste.</translation>
    </message>
    <message numerus="yes">
        <source>unaliasall removes every alias, the %n above it too.</source>
        <translation>
            <numerusform>unaliasall entfernt jedes Alias, auch die %n darüber.</numerusform>
            <numerusform>unaliasall entfernt jedes Alias, auch die %n darüber.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>cvar_restart sets every variable back to its default, the %n set above it too.</source>
        <translation>
            <numerusform>cvar_restart setzt jede Variable auf ihren Standardwert zurück, auch die %n darüber gesetzten.</numerusform>
            <numerusform>cvar_restart setzt jede Variable auf ihren Standardwert zurück, auch die %n darüber gesetzten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>exec default.cfg puts back the game&apos;s own keys and settings over the %n items above it.</source>
        <translation>
            <numerusform>exec default.cfg setzt die Tasten und Einstellungen des Spiels über den %n Eintrag darüber.</numerusform>
            <numerusform>exec default.cfg setzt die Tasten und Einstellungen des Spiels über die %n Einträge darüber.</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines take %1 bytes, more than %2 runs from one file (%3 bytes).</source>
        <translation>Die Zeilen belegen %1 Bytes, mehr als %2 aus einer Datei ausführt (%3 Bytes).</translation>
    </message>
    <message numerus="yes">
        <source>They are written as %1 and %n more file(s) that it runs in turn: %2.</source>
        <translation>
            <numerusform>Sie werden als %1 und %n weitere Datei geschrieben, die es der Reihe nach ausführt: %2.</numerusform>
            <numerusform>Sie werden als %1 und %n weitere Dateien geschrieben, die es der Reihe nach ausführt: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines take %1 bytes, more than %2 runs from one file (%3 bytes): the game refuses the whole file.</source>
        <translation>Die Zeilen belegen %1 Bytes, mehr als %2 aus einer Datei ausführt (%3 Bytes): Das Spiel weist die ganze Datei zurück.</translation>
    </message>
    <message>
        <source>Export fewer items, or choose a file name without quotes or semicolons, so that %1 can be written in parts that run each other.</source>
        <translation>Exportieren Sie weniger Einträge oder wählen Sie einen Dateinamen ohne Anführungszeichen und Semikolons, damit %1 in Teilen geschrieben werden kann, die einander ausführen.</translation>
    </message>
    <message>
        <source>The line is %1 characters long: %2 would run its first %3 characters and then the rest as a command of its own, so it is left out of the file.</source>
        <translation>Die Zeile ist %1 Zeichen lang: %2 würde ihre ersten %3 Zeichen ausführen und den Rest als eigenen Befehl, darum bleibt sie aus der Datei.</translation>
    </message>
    <message>
        <source>The line is %1 characters long, more than the %3 that %2 takes as one command, so it is left out of the file.</source>
        <translation>Die Zeile ist %1 Zeichen lang, mehr als die %3, die %2 als einen Befehl annimmt, darum bleibt sie aus der Datei.</translation>
    </message>
    <message>
        <source>%1 would run other commands from the line than this item, so it is left out of the file.</source>
        <translation>%1 würde aus der Zeile andere Befehle als diesen Eintrag ausführen, darum bleibt sie aus der Datei.</translation>
    </message>
    <message>
        <source>Change the item so that it holds one command.</source>
        <translation>Ändern Sie den Eintrag so, dass er einen einzigen Befehl enthält.</translation>
    </message>
    <message>
        <source>%1 has no %2 command: it answers &quot;Unknown command&quot; and leaves %3 as it was.</source>
        <translation>%1 kennt keinen %2-Befehl: Es antwortet „Unknown command“ und lässt %3, wie es war.</translation>
    </message>
    <message>
        <source>If you play in another engine, choose it under Options; otherwise change the setting so that it is written without %1.</source>
        <translation>Spielen Sie in einer anderen Engine, wählen Sie sie in den Optionen; sonst ändern Sie die Einstellung so, dass sie ohne %1 geschrieben wird.</translation>
    </message>
    <message>
        <source>%1 reads a backslash before a quote or another backslash inside quotes as an escape: the line would not run as it reads.</source>
        <translation>%1 liest einen Backslash vor einem Anführungszeichen oder einem weiteren Backslash innerhalb von Anführungszeichen als Escape: Die Zeile liefe nicht so, wie sie dasteht.</translation>
    </message>
    <message>
        <source>Take the backslash out, or double it where the game should keep one.</source>
        <translation>Nehmen Sie den Backslash heraus, oder verdoppeln Sie ihn, wo das Spiel einen behalten soll.</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>Error saving file</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>The following error occured while saving the file %1:<byte value="xd"/>
Error %2: %3</source>
        <translation>Beim Speichern der Datei %1 ist folgender Fehler aufgetreten:<byte value="xd"/>
Fehler %2: %3</translation>
    </message>
    <message>
        <source>An error occured while saving the file!</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Kelvantrix files (*.kx)|*.kx|All files (*.*)|*.*</source>
        <translation>Kelvantrix-Dateien (*.kx)|*.kx|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Open Kelvantrix file...</source>
        <translation>Kelvantrix-Datei öffnen...</translation>
    </message>
    <message>
        <source>Save Kelvantrix file...</source>
        <translation>Kelvantrix-Datei speichern...</translation>
    </message>
    <message>
        <source>The setup %1 is no longer there. It has been taken off the list of recent setups.</source>
        <translation>Das Setup %1 ist nicht mehr da. Es wurde aus der Liste der letzten Setups genommen.</translation>
    </message>
    <message>
        <source>The setup is not saved.</source>
        <translation>Das Setup ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: nothing was opened.</source>
        <translation>%1 ist ein Ordner, keine Datei: Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>There is no file %1: nothing was opened.</source>
        <translation>Es gibt keine Datei %1: Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>This setup is for game number %1, which this version of Kelvantrix does not know. The setup keeps it, but Update and Export write no game files for it.</source>
        <translation>Dieses Setup ist für die Spielnummer %1, die diese Version von Kelvantrix nicht kennt. Das Setup behält sie, aber Aktualisieren und Exportieren schreiben keine Spieldateien dafür.</translation>
    </message>
</context>
<context>
    <name>SetupScripts</name>
    <message>
        <source>1st press</source>
        <translation>1. Druck</translation>
    </message>
    <message>
        <source>2nd press</source>
        <translation>2. Druck</translation>
    </message>
    <message>
        <source>3rd press</source>
        <translation>3. Druck</translation>
    </message>
    <message>
        <source>4th press</source>
        <translation>4. Druck</translation>
    </message>
    <message>
        <source>5th press</source>
        <translation>5. Druck</translation>
    </message>
    <message>
        <source>6th press</source>
        <translation>6. Druck</translation>
    </message>
    <message>
        <source>7th press</source>
        <translation>7. Druck</translation>
    </message>
    <message>
        <source>8th press</source>
        <translation>8. Druck</translation>
    </message>
    <message>
        <source>vstr %1 runs nothing: the setup never sets %1.</source>
        <translation>vstr %1 führt nichts aus: Das Setup setzt %1 nirgends.</translation>
    </message>
    <message>
        <source>Add the Quake setting %1 with the commands it should run, or correct the name.</source>
        <translation>Legen Sie die Quake-Einstellung %1 mit den Befehlen an, die sie ausführen soll, oder berichtigen Sie den Namen.</translation>
    </message>
    <message>
        <source>%1 is no command, alias or setting of %2: the game answers &quot;Unknown command&quot;.</source>
        <translation>%1 ist kein Befehl, Alias oder Einstellung von %2: Das Spiel antwortet „Unknown command“.</translation>
    </message>
    <message>
        <source>Write %1, the nearest name it knows.</source>
        <translation>Schreiben Sie %1, den nächsten Namen, den es kennt.</translation>
    </message>
    <message>
        <source>%1 has no %2: when the key is let go, %3 answers &quot;Unknown command&quot; and what %1 turned on stays on.</source>
        <translation>Zu %1 gibt es kein %2: Beim Loslassen der Taste antwortet %3 „Unknown command“, und was %1 eingeschaltet hat, bleibt an.</translation>
    </message>
    <message>
        <source>Add the alias %1 that undoes what %2 does.</source>
        <translation>Legen Sie den Alias %1 an, der zurücknimmt, was %2 tut.</translation>
    </message>
    <message>
        <source>The alias %1 is run here at start-up, but defined only further down, in row %2: %3 answers &quot;Unknown command&quot;.</source>
        <translation>Der Alias %1 wird hier beim Start ausgeführt, aber erst weiter unten definiert, in Zeile %2: %3 antwortet „Unknown command“.</translation>
    </message>
    <message>
        <source>Move this row below row %1.</source>
        <translation>Verschieben Sie diese Zeile unter Zeile %1.</translation>
    </message>
    <message>
        <source>vstr %1 runs here at start-up, but %1 is set only further down, in row %2: it runs nothing.</source>
        <translation>vstr %1 wird hier beim Start ausgeführt, aber %1 wird erst weiter unten gesetzt, in Zeile %2: Es führt nichts aus.</translation>
    </message>
    <message>
        <source>%1 runs itself again without end at start-up (%2): %3.</source>
        <translation>%1 ruft sich beim Start ohne Ende selbst wieder auf (%2): %3.</translation>
    </message>
    <message>
        <source>Quake 2 stops it with &quot;ALIAS_LOOP_COUNT&quot;</source>
        <translation>Quake 2 bricht mit „ALIAS_LOOP_COUNT“ ab</translation>
    </message>
    <message>
        <source>%1 hangs</source>
        <translation>%1 hängt sich auf</translation>
    </message>
    <message>
        <source>Break the chain, or let one of them redefine another so that it ends.</source>
        <translation>Unterbrechen Sie die Kette, oder lassen Sie einen Alias einen anderen neu definieren, damit sie endet.</translation>
    </message>
    <message>
        <source>%1 runs itself again without a key press in between (%2): %3.</source>
        <translation>%1 ruft sich ohne Tastendruck dazwischen selbst wieder auf (%2): %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1, and again every frame without end</source>
        <translation>%1, und wieder in jedem Frame, ohne Ende</translation>
    </message>
    <message>
        <source>%1 … again and again, until Quake 2 stops it with &quot;ALIAS_LOOP_COUNT&quot;</source>
        <translation>%1 … immer wieder, bis Quake 2 mit „ALIAS_LOOP_COUNT“ abbricht</translation>
    </message>
    <message>
        <source>%1 … again and again without end</source>
        <translation>%1 … immer wieder, ohne Ende</translation>
    </message>
    <message>
        <source>Runs nothing.</source>
        <translation>Führt nichts aus.</translation>
    </message>
    <message>
        <source>%1; on release: %2</source>
        <translation>%1; beim Loslassen: %2</translation>
    </message>
    <message>
        <source>Runs: %1</source>
        <translation>Führt aus: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>then again</source>
        <translation>dann wieder von vorn</translation>
    </message>
    <message>
        <source>then again from the %1</source>
        <translation>dann wieder ab dem %1</translation>
    </message>
    <message>
        <source>and so on</source>
        <translation>und so weiter</translation>
    </message>
    <message>
        <source>%1 (release)</source>
        <translation>%1 (Loslassen)</translation>
    </message>
</context>
<context>
    <name>StartupStateDialog</name>
    <message>
        <source>At start-up</source>
        <translation>Beim Start</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Set by the &amp;game, not by this setup</source>
        <translation>Vom Spiel gesetzt, nicht von &amp;diesem Setup</translation>
    </message>
    <message>
        <source>%1 (none)</source>
        <translation>%1 (keine)</translation>
    </message>
    <message>
        <source>What %1 starts with for the folder %2, from the files it runs at start, in this order: %3. The last line to set a key or setting wins.</source>
        <translation>Womit %1 für den Ordner %2 startet, aus den Dateien, die es beim Start ausführt, in dieser Reihenfolge: %3. Die letzte Zeile, die eine Taste oder Einstellung setzt, gilt.</translation>
    </message>
    <message>
        <source>Search names, values and files</source>
        <translation>Namen, Werte und Dateien durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Overrode</source>
        <translation>Ersetzte</translation>
    </message>
    <message>
        <source>Marked rows: your setup sets them at start over what the game wrote into its own config at quit. The setup wins at start; a change made in the game&apos;s menu lasts only until the next start.</source>
        <translation>Markierte Zeilen: Ihr Setup setzt sie beim Start über das, was das Spiel beim Beenden in seine eigene Konfiguration geschrieben hat. Beim Start gilt das Setup; eine Änderung im Menü des Spiels hält nur bis zum nächsten Start.</translation>
    </message>
    <message>
        <source>Not read, so not shown above:</source>
        <translation>Nicht gelesen, daher oben nicht gezeigt:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <source>Set by this setup&apos;s autoexec.cfg.</source>
        <translation>Gesetzt von der autoexec.cfg dieses Setups.</translation>
    </message>
    <message>
        <source>The game wrote %1 at quit (%2). Your setup wins at start; a change made in the game&apos;s menu lasts only until the next start.</source>
        <translation>Das Spiel hat beim Beenden %1 geschrieben (%2). Beim Start gilt Ihr Setup; eine Änderung im Menü des Spiels hält nur bis zum nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;Keys (%1)</source>
        <translation>&amp;Tasten (%1)</translation>
    </message>
    <message>
        <source>S&amp;ettings (%1)</source>
        <translation>&amp;Einstellungen (%1)</translation>
    </message>
    <message>
        <source>&amp;Aliases (%1)</source>
        <translation>&amp;Aliase (%1)</translation>
    </message>
    <message>
        <source>&amp;Take into setup</source>
        <translation>Ins Setup &amp;übernehmen</translation>
    </message>
    <message>
        <source>Adds the chosen rows to the top of the setup&apos;s items, as one step to undo</source>
        <translation>Fügt die gewählten Zeilen oben in die Einträge des Setups ein, als ein Schritt zum Rückgängigmachen</translation>
    </message>
</context>
<context>
    <name>StepRunner</name>
    <message>
        <source>The following error occured while parsing the data from file %1:<byte value="xd"/>
<byte value="xd"/>
Kelvantrix caused error number %2: %3</source>
        <translation>Beim Lesen der Daten aus der Datei %1 ist folgender Fehler aufgetreten:<byte value="xd"/>
<byte value="xd"/>
Kelvantrix verursachte Fehler Nummer %2: %3</translation>
    </message>
    <message>
        <source>The following error occured while writing the data to file %1:<byte value="xd"/>
<byte value="xd"/>
Kelvantrix caused error number %2: %3</source>
        <translation>Beim Schreiben der Daten in die Datei %1 ist folgender Fehler aufgetreten:<byte value="xd"/>
<byte value="xd"/>
Kelvantrix verursachte Fehler Nummer %2: %3</translation>
    </message>
    <message>
        <source>Error parsing data!</source>
        <translation>Fehler beim Verarbeiten der Daten!</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
    </message>
</context>
<context>
    <name>TypedFileName</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>Update configuration</source>
        <translation>Konfiguration aktualisieren</translation>
    </message>
    <message>
        <source>Are you sure you wish to update the configuration file(s)?</source>
        <translation>Möchten Sie die Konfigurationsdatei(en) wirklich aktualisieren?</translation>
    </message>
    <message>
        <source>Before writing autoexec.cfg, Kelvantrix checked the setup against %1:</source>
        <translation>Vor dem Schreiben von autoexec.cfg hat Kelvantrix das Setup mit %1 abgeglichen:</translation>
    </message>
    <message>
        <source>Kelvantrix writes:</source>
        <translation>Kelvantrix schreibt:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not every configuration folder was updated:</source>
        <translation>Nicht jeder Konfigurationsordner wurde aktualisiert:</translation>
    </message>
    <message>
        <source>This setup is for game number %1, which this version of Kelvantrix does not know: it writes no game files for it.</source>
        <translation>Dieses Setup ist für die Spielnummer %1, die diese Version von Kelvantrix nicht kennt: Sie schreibt keine Spieldateien dafür.</translation>
    </message>
</context>
<context>
    <name>UpdateTarget</name>
    <message>
        <source>The configuration folder &quot;%1&quot; lies below the game folder, and the setup&apos;s game has no game folder: nothing is written for it. Set the game folder in the options, or enter the folder as a full path.</source>
        <translation>Der Konfigurationsordner „%1“ liegt unter dem Spielordner, und für das Spiel des Setups ist kein Spielordner eingestellt: Für ihn wird nichts geschrieben. Stellen Sie den Spielordner in den Optionen ein, oder geben Sie den Ordner als vollen Pfad an.</translation>
    </message>
    <message>
        <source>%1 is a link to %2: Kelvantrix leaves it as it is and writes nothing into that folder.</source>
        <translation>%1 ist eine Verknüpfung zu %2: Kelvantrix lässt sie, wie sie ist, und schreibt nichts in diesen Ordner.</translation>
    </message>
    <message>
        <source>Write anyway writes the other folders; this one is left as it is.</source>
        <translation>Trotzdem schreiben schreibt die anderen Ordner; dieser bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>%1 lies outside the game folder %2.</source>
        <translation>%1 liegt außerhalb des Spielordners %2.</translation>
    </message>
    <message>
        <source>Write anyway writes it there; Cancel writes nothing, and the folder can be changed in the list.</source>
        <translation>Trotzdem schreiben schreibt sie dorthin; Abbrechen schreibt nichts, und der Ordner lässt sich in der Liste ändern.</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>%1 was written without the lines that could not be written.</source>
        <translation>%1 wurde ohne die Zeilen geschrieben, die sich nicht schreiben ließen.</translation>
    </message>
    <message>
        <source>%1 was written without the lines that could not be written (%2).</source>
        <translation>%1 wurde ohne die Zeilen geschrieben, die sich nicht schreiben ließen (%2).</translation>
    </message>
    <message>
        <source>%1 was not written; the file there is as it was.</source>
        <translation>%1 wurde nicht geschrieben; die Datei dort ist, wie sie war.</translation>
    </message>
    <message>
        <source>%1 was not written (%2); the file there is as it was.</source>
        <translation>%1 wurde nicht geschrieben (%2); die Datei dort ist, wie sie war.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 is not a zip file, or its directory is damaged.</source>
        <translation>%1 ist keine ZIP-Datei, oder ihr Verzeichnis ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2 cannot be read from it.</source>
        <translation>%1 ist beschädigt: %2 lässt sich daraus nicht lesen.</translation>
    </message>
    <message>
        <source>%1: %2 is too large for a config (%3 bytes).</source>
        <translation>%1: %2 ist zu groß für eine Konfiguration (%3 Bytes).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kelvantrix needs a graphical desktop: no display was found (DISPLAY is not set).</source>
        <translation>Kelvantrix braucht eine grafische Oberfläche: Es wurde keine Anzeige gefunden (DISPLAY ist nicht gesetzt).</translation>
    </message>
</context>
</TS>
