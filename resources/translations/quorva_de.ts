<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>quorva::AboutDialog</name>
    <message>
        <source>About Quorva</source>
        <translation>Über Quorva</translation>
    </message>
    <message>
        <source>Positions, rises and sets of the Moon and the Sun for one observer and date</source>
        <translation>Stand, Auf- und Untergang von Mond und Sonne für einen Beobachter und ein Datum</translation>
    </message>
    <message>
        <source>Written by the Quorva developers</source>
        <translation>Geschrieben von den Quorva-Entwicklern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>quorva::AlmanacModel</name>
    <message>
        <source>Day and night</source>
        <translation>Tag und Nacht</translation>
    </message>
</context>
<context>
    <name>quorva::AlmanacWindow</name>
    <message>
        <source>Almanac</source>
        <translation>Almanach</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Breite, Grad</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Breite, Minuten</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Länge, Grad</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Länge, Minuten</translation>
    </message>
    <message>
        <source>Hours east of Greenwich (-5, 5.5; -25 from the longitude) or a zone name with its daylight saving (Europe/Paris)</source>
        <translation>Stunden östlich von Greenwich (-5, 5.5; -25 aus der Länge) oder ein Zonenname mit seiner Sommerzeit (Europe/Berlin)</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD</source>
        <translation>Erster Tag, JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD</source>
        <translation>Letzter Tag, JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Metres above the ellipsoid</source>
        <translation>Meter über dem Ellipsoid</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>Län&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Zone</source>
        <translation>&amp;Zeitzone</translation>
    </message>
    <message>
        <source>&amp;Height (m)</source>
        <translation>Hö&amp;he (m)</translation>
    </message>
    <message>
        <source>&amp;Place…</source>
        <translation>&amp;Ort…</translation>
    </message>
    <message>
        <source>Find a place by name</source>
        <translation>Einen Ort nach Namen suchen</translation>
    </message>
    <message>
        <source>F&amp;rom</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>B&amp;is</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save as C&amp;SV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>Save as &amp;JSON...</source>
        <translation>Als &amp;JSON speichern...</translation>
    </message>
    <message>
        <source>Save as &amp;ICS...</source>
        <translation>Als &amp;ICS speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Day view</source>
        <translation>&amp;Tagesansicht</translation>
    </message>
    <message>
        <source>&amp;Moon calendar</source>
        <translation>&amp;Mondkalender</translation>
    </message>
    <message>
        <source>Computing %1 days...</source>
        <translation>%1 Tage werden berechnet...</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 days.</source>
        <translation>Angehalten nach %1 von %2 Tagen.</translation>
    </message>
    <message>
        <source>Stopped after %1 days.</source>
        <translation>Angehalten nach %1 Tagen.</translation>
    </message>
    <message>
        <source>Save almanac as CSV</source>
        <translation>Almanach als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Save almanac as JSON</source>
        <translation>Almanach als JSON speichern</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>JSON-Dateien</translation>
    </message>
    <message>
        <source>Save almanac as iCalendar</source>
        <translation>Almanach als iCalendar speichern</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>iCalendar-Dateien</translation>
    </message>
</context>
<context>
    <name>quorva::ChartWindow</name>
    <message>
        <source>Quorva Graphs</source>
        <translation>Quorva-Diagramme</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Scale-factors</source>
        <translation>&amp;Skalierung</translation>
    </message>
    <message>
        <source>P&amp;osition</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>Re&amp;draw</source>
        <translation>&amp;Neu zeichnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>Hilfe zur &amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>quorva::DayViewWindow</name>
    <message>
        <source>Day view: %1</source>
        <translation>Tagesansicht: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Tagesansicht</translation>
    </message>
</context>
<context>
    <name>quorva::EntryDialog</name>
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
    <name>quorva::HelpWindow</name>
    <message>
        <source>Quorva Help</source>
        <translation>Quorva-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back to the previous page (%1)</source>
        <translation>Zurück zur vorigen Seite (%1)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Forward to the next page (%1)</source>
        <translation>Vorwärts zur nächsten Seite (%1)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>The help index (Alt+Home)</source>
        <translation>Das Inhaltsverzeichnis der Hilfe (Alt+Pos1)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
</context>
<context>
    <name>quorva::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Save&amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Control Data</source>
        <translation>&amp;Steuerdaten</translation>
    </message>
    <message>
        <source>&amp;Observer Position Data...</source>
        <translation>&amp;Beobachterposition...</translation>
    </message>
    <message>
        <source>&amp;Time of Day Data</source>
        <translation>&amp;Tageszeitdaten</translation>
    </message>
    <message>
        <source>&amp;Precise sky</source>
        <translation>&amp;Genauer Himmel</translation>
    </message>
    <message>
        <source>P&amp;lace…</source>
        <translation>&amp;Ort…</translation>
    </message>
    <message>
        <source>&amp;Save position as default</source>
        <translation>Position als &amp;Standard speichern</translation>
    </message>
    <message>
        <source>&amp;Almanac...</source>
        <translation>A&amp;lmanach...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>Moo&amp;nrise</source>
        <translation>&amp;Mondaufgang</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>Hilfe zur &amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quorva...</source>
        <translation>Ü&amp;ber Quorva...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Views of the moon</source>
        <translation>Ansichten des Mondes</translation>
    </message>
</context>
<context>
    <name>quorva::MoonCalendarWindow</name>
    <message>
        <source>Moon calendar: %1-%2</source>
        <translation>Mondkalender: %1-%2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Moon calendar</source>
        <translation>Mondkalender</translation>
    </message>
</context>
<context>
    <name>quorva::MoonViewWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>FileSave&amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Re&amp;draw</source>
        <translation>&amp;Neu zeichnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>Hilfe zur &amp;Hilfe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>quorva::ObserverDialog</name>
    <message>
        <source>Observer Position</source>
        <translation>Beobachterposition</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>(N or S ?)</source>
        <translation>(N oder S ?)</translation>
    </message>
    <message>
        <source>(E or W ?)</source>
        <translation>(E oder W ?)</translation>
    </message>
</context>
<context>
    <name>quorva::PlaceDialog</name>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Place name</source>
        <translation>Ortsname</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Reading the place names…</source>
        <translation>Die Ortsnamen werden gelesen…</translation>
    </message>
    <message>
        <source>e.g. Sydney or Sydney, Nova Scotia</source>
        <translation>z. B. Sydney oder Sydney, Nova Scotia</translation>
    </message>
</context>
<context>
    <name>quorva::PrintLayoutDialog</name>
    <message>
        <source>Print Scaling Data</source>
        <translation>Druckskalierung</translation>
    </message>
    <message>
        <source>Print Origin Data</source>
        <translation>Druckursprung</translation>
    </message>
    <message>
        <source>X-axis scale factor</source>
        <translation>Skalierungsfaktor der X-Achse</translation>
    </message>
    <message>
        <source>X-axis origin offset (points)</source>
        <translation>Versatz des Ursprungs der X-Achse (Punkt)</translation>
    </message>
    <message>
        <source>Y-axis scale-factor</source>
        <translation>Skalierungsfaktor der Y-Achse</translation>
    </message>
    <message>
        <source>Y-axis origin offset (points)</source>
        <translation>Versatz des Ursprungs der Y-Achse (Punkt)</translation>
    </message>
</context>
<context>
    <name>quorva::ResultsView</name>
    <message>
        <source>Results table</source>
        <translation>Ergebnistabelle</translation>
    </message>
    <message>
        <source>Positions of the Moon and the Sun, one row per step; arrow keys, Page Up, Page Down, Home and End scroll.</source>
        <translation>Stand von Mond und Sonne, eine Zeile je Schritt; Pfeiltasten, Bild auf, Bild ab, Pos1 und Ende blättern.</translation>
    </message>
    <message>
        <source>Scroll the table sideways</source>
        <translation>Die Tabelle seitwärts blättern</translation>
    </message>
    <message>
        <source>Scroll the table up and down</source>
        <translation>Die Tabelle auf und ab blättern</translation>
    </message>
</context>
<context>
    <name>quorva::RiseSetDialog</name>
    <message>
        <source>For current observer position and date:</source>
        <translation>Für die aktuelle Beobachterposition und das Datum:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Moonrise at </source>
        <translation>Mondaufgang um </translation>
    </message>
    <message>
        <source>Moonset  at </source>
        <translation>Monduntergang um </translation>
    </message>
    <message>
        <source>Sunrise  at</source>
        <translation>Sonnenaufgang um</translation>
    </message>
    <message>
        <source>Sunset   at </source>
        <translation>Sonnenuntergang um </translation>
    </message>
    <message>
        <source>@ Azimuth:  </source>
        <translation>@ Azimut:  </translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>Grad</translation>
    </message>
</context>
<context>
    <name>quorva::StartupPictureView</name>
    <message>
        <source>Start-up picture</source>
        <translation>Startbild</translation>
    </message>
</context>
<context>
    <name>quorva::TimeOfDayDialog</name>
    <message>
        <source>Time of Day Data</source>
        <translation>Tageszeitdaten</translation>
    </message>
    <message>
        <source>NOTE: Use Your Local STANDARD times (NOT DAYLIGHT) for start </source>
        <translation>HINWEIS: Verwenden Sie Ihre örtliche NORMALZEIT (NICHT die SOMMERZEIT) für die Anfangs- </translation>
    </message>
    <message>
        <source>Month (1-12)</source>
        <translation>Monat (1-12)</translation>
    </message>
    <message>
        <source>Day (1-31)</source>
        <translation>Tag (1-31)</translation>
    </message>
    <message>
        <source>Year (4 digits)</source>
        <translation>Jahr (4 Ziffern)</translation>
    </message>
    <message>
        <source>Start hour (hh)</source>
        <translation>Anfangsstunde (hh)</translation>
    </message>
    <message>
        <source>Stop Hour (hh)</source>
        <translation>Endstunde (hh)</translation>
    </message>
    <message>
        <source>Increment (mins)</source>
        <translation>Schrittweite (Min.)</translation>
    </message>
    <message>
        <source>and stop hours for the output position vs time tables.</source>
        <translation>und Endstunde der ausgegebenen Tabellen von Position gegen Zeit.</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Today's date on the observer's clock</source>
        <translation>Das heutige Datum nach der Uhr des Beobachters</translation>
    </message>
    <message>
        <source>NOTE: Start and stop hours are local time in %1,</source>
        <translation>HINWEIS: Anfangs- und Endstunde sind Ortszeit in %1,</translation>
    </message>
    <message>
        <source>%1 on this date (daylight saving time).</source>
        <translation>an diesem Datum %1 (Sommerzeit).</translation>
    </message>
    <message>
        <source>%1 on this date (standard time).</source>
        <translation>an diesem Datum %1 (Normalzeit).</translation>
    </message>
</context>
</TS>
