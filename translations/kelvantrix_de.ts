<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
Press Keypad + or click Add item to add one,
I to import items from a game&apos;s .cfg file,
or Ctrl+O to open a saved setup.</source>
        <translation>Noch keine Einträge.
Ziffernblock + oder „Eintrag neu“ legt einen an,
I importiert Einträge aus einer .cfg-Datei des Spiels,
Strg+O öffnet ein gespeichertes Setup.</translation>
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
</context>
<context>
    <name>FolderListWidget</name>
    <message>
        <source>Configuration folders</source>
        <translation>Konfigurationsordner</translation>
    </message>
    <message>
        <source>Update (U) writes autoexec.cfg into every folder listed here. Add a game or mod folder with A or the Add folder button.</source>
        <translation>Aktualisieren (U) schreibt autoexec.cfg in jeden hier aufgeführten Ordner. Einen Spiel- oder Mod-Ordner fügt A oder „Ordner neu“ hinzu.</translation>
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
        <source>Add configuration item...</source>
        <translation>Konfigurationseintrag hinzufügen...</translation>
    </message>
    <message>
        <source>Remove configuration item!</source>
        <translation>Konfigurationseintrag entfernen!</translation>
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
</context>
<context>
    <name>PathHelpers</name>
    <message>
        <source>Choose a directory from the list</source>
        <translation>Wählen Sie einen Ordner aus der Liste</translation>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>Kelvantrix needs a graphical desktop: no display was found (DISPLAY is not set).</source>
        <translation>Kelvantrix braucht eine grafische Oberfläche: Es wurde keine Anzeige gefunden (DISPLAY ist nicht gesetzt).</translation>
    </message>
</context>
</TS>
