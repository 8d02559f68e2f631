<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlmanacColumns</name>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufg.</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenunterg.</translation>
    </message>
    <message>
        <source>Sun tr.</source>
        <translation>Sonne Mer.</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Bürg. Dämm. Beg.</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Bürg. Dämm. Ende</translation>
    </message>
    <message>
        <source>Naut. dawn</source>
        <translation>Naut. Dämm. Beg.</translation>
    </message>
    <message>
        <source>Naut. dusk</source>
        <translation>Naut. Dämm. Ende</translation>
    </message>
    <message>
        <source>Astr. dawn</source>
        <translation>Astr. Dämm. Beg.</translation>
    </message>
    <message>
        <source>Astr. dusk</source>
        <translation>Astr. Dämm. Ende</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Mondaufg.</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Mondunterg.</translation>
    </message>
    <message>
        <source>Moon tr.</source>
        <translation>Mond Mer.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Alt.</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Moon lit</source>
        <translation>Mond beleuchtet</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Viertel</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <translation>Finsternis</translation>
    </message>
    <message>
        <source>Golden</source>
        <translation>Goldene Stunde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blaue Stunde</translation>
    </message>
    <message>
        <source>Sun at %1</source>
        <translation>Sonne bei %1</translation>
    </message>
    <message>
        <source>Moon at %1</source>
        <translation>Mond bei %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Eq. time</source>
        <translation>Zeitgl.</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>Vis. sunrise</source>
        <translation>Sichtb. Sonnenaufg.</translation>
    </message>
    <message>
        <source>Vis. sunset</source>
        <translation>Sichtb. Sonnenunterg.</translation>
    </message>
    <message>
        <source>Vis. moonrise</source>
        <translation>Sichtb. Mondaufg.</translation>
    </message>
    <message>
        <source>Vis. moonset</source>
        <translation>Sichtb. Mondunterg.</translation>
    </message>
    <message>
        <source>Vis. golden</source>
        <translation>Sichtb. goldene Std.</translation>
    </message>
    <message>
        <source>Vis. blue</source>
        <translation>Sichtb. blaue Std.</translation>
    </message>
    <message>
        <source>Moon km</source>
        <translation>Mond km</translation>
    </message>
    <message>
        <source>Diam.</source>
        <translation>Durchm.</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Libr.</source>
        <translation>Libr.</translation>
    </message>
    <message>
        <source>Apsis</source>
        <translation>Apside</translation>
    </message>
</context>
<context>
    <name>Eclipses</name>
    <message>
        <source>Partial solar eclipse</source>
        <translation>Partielle Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>Ringförmige Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>Totale Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>Hybride Sonnenfinsternis</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>Halbschatten-Mondfinsternis</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>Partielle Mondfinsternis</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>Totale Mondfinsternis</translation>
    </message>
    <message>
        <source>Lunar eclipse</source>
        <translation>Mondfinsternis</translation>
    </message>
    <message>
        <source>Outside the Moon&apos;s shadow: not seen from here.</source>
        <translation>Außerhalb des Mondschattens: von hier nicht zu sehen.</translation>
    </message>
    <message>
        <source>The Sun is below the horizon: not seen from here.</source>
        <translation>Die Sonne steht unter dem Horizont: von hier nicht zu sehen.</translation>
    </message>
    <message>
        <source>The Moon is below the horizon: not seen from here.</source>
        <translation>Der Mond steht unter dem Horizont: von hier nicht zu sehen.</translation>
    </message>
    <message>
        <source>All of it above the horizon.</source>
        <translation>Ganz über dem Horizont.</translation>
    </message>
    <message>
        <source>rises during it at %1</source>
        <translation>geht währenddessen um %1 auf</translation>
    </message>
    <message>
        <source>sets during it at %1</source>
        <translation>geht währenddessen um %1 unter</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The Sun %1.</source>
        <translation>Die Sonne %1.</translation>
    </message>
    <message>
        <source>The Moon %1.</source>
        <translation>Der Mond %1.</translation>
    </message>
    <message>
        <source>%1, partial here</source>
        <translation>%1, hier partiell</translation>
    </message>
    <message>
        <source>%1, annular here</source>
        <translation>%1, hier ringförmig</translation>
    </message>
    <message>
        <source>%1, total here</source>
        <translation>%1, hier total</translation>
    </message>
    <message>
        <source>Magnitude %1, obscuration %2 %.</source>
        <translation>Größe %1, Bedeckung %2 %.</translation>
    </message>
    <message>
        <source>Penumbral magnitude %1.</source>
        <translation>Halbschattengröße %1.</translation>
    </message>
    <message>
        <source>Umbral magnitude %1.</source>
        <translation>Kernschattengröße %1.</translation>
    </message>
    <message>
        <source>Greatest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>%1 %2 (below the horizon)</source>
        <translation>%1 %2 (unter dem Horizont)</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>%1 %2, height %3 m, zone %4</source>
        <translation>%1 %2, Höhe %3 m, Zone %4</translation>
    </message>
    <message>
        <source>%1 for %2; local times, to the second</source>
        <translation>%1 für %2; Ortszeiten, auf die Sekunde</translation>
    </message>
    <message>
        <source>%1 for %2; local times, to the minute</source>
        <translation>%1 für %2; Ortszeiten, auf die Minute</translation>
    </message>
    <message>
        <source>Almanac</source>
        <translation>Almanach</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>There is nothing to plot! Execute a &apos;Run&apos; and retry.</source>
        <translation>Es gibt nichts zu zeichnen! Führen Sie „Berechnen“ aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>QUORVA ERROR: NO DATA AVAILABLE! </source>
        <translation>QUORVA-FEHLER: KEINE DATEN VORHANDEN! </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The position is saved as the default in %1. The next start begins there.</source>
        <translation>Die Position ist als Vorgabe in %1 gespeichert. Der nächste Start beginnt dort.</translation>
    </message>
    <message>
        <source>Save position as default</source>
        <translation>Position als Vorgabe speichern</translation>
    </message>
    <message>
        <source>Destroy file: %1 ?</source>
        <translation>Datei überschreiben: %1 ?</translation>
    </message>
    <message>
        <source>* File Already Exists! *</source>
        <translation>* Datei existiert bereits! *</translation>
    </message>
    <message>
        <source>Oop&apos;s: Can not open Graphics Server software! Verify that GSW.EXE and GSWDLL.DLL are in a directory named in your AUTOEXEC.BAT&apos;s PATH=... statement</source>
        <translation>Hoppla: Die Grafik-Server-Software lässt sich nicht öffnen! Prüfen Sie, ob GSW.EXE und GSWDLL.DLL in einem Verzeichnis liegen, das in der PATH=...-Anweisung Ihrer AUTOEXEC.BAT steht</translation>
    </message>
    <message>
        <source>GSW Open failure!</source>
        <translation>GSW lässt sich nicht öffnen!</translation>
    </message>
    <message>
        <source>Requested file type is not available!</source>
        <translation>Der verlangte Dateityp ist nicht verfügbar!</translation>
    </message>
    <message>
        <source>Fatal Problem!</source>
        <translation>Schweres Problem!</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Scaling factors &gt; 1 will clip printed graph!</source>
        <translation>Skalierungsfaktoren &gt; 1 schneiden die gedruckte Grafik ab!</translation>
    </message>
    <message>
        <source> W A R N I N G !</source>
        <translation> W A R N U N G !</translation>
    </message>
    <message>
        <source>Negative or zero scaling factors not allowed!</source>
        <translation>Negative Skalierungsfaktoren oder null sind nicht erlaubt!</translation>
    </message>
    <message>
        <source> error !</source>
        <translation> Fehler !</translation>
    </message>
    <message>
        <source>Negative offsets not allowed!</source>
        <translation>Negative Versätze sind nicht erlaubt!</translation>
    </message>
    <message>
        <source>Parameters indicate than a solar eclipse
may be possible at some time on this date.
Consult an astronomical almanac to obtain
more precise information. </source>
        <translation>Die Werte deuten darauf hin, dass an diesem
Datum eine Sonnenfinsternis möglich ist.
Ein astronomisches Jahrbuch gibt
genauere Auskunft. </translation>
    </message>
    <message>
        <source>Parameters indicate than a lunar eclipse
may be possible at some time on this date.
Consult an astronomical almanac to obtain
more precise information. </source>
        <translation>Die Werte deuten darauf hin, dass an diesem
Datum eine Mondfinsternis möglich ist.
Ein astronomisches Jahrbuch gibt
genauere Auskunft. </translation>
    </message>
    <message>
        <source>POSSIBLE ECLIPSE ADVISORY</source>
        <translation>HINWEIS: MÖGLICHE FINSTERNIS</translation>
    </message>
    <message>
        <source>Run is not possible: the time increment is not a positive
number of minutes. Enter one under Control Data,
Time of Day Data, and Run again.</source>
        <translation>Berechnen ist nicht möglich: die Schrittweite ist keine positive
Anzahl Minuten. Geben Sie eine unter Steuerdaten,
Tageszeitdaten ein und berechnen Sie erneut.</translation>
    </message>
    <message>
        <source>QUORVA ERROR: NO RUN POSSIBLE! </source>
        <translation>QUORVA-FEHLER: BERECHNUNG NICHT MÖGLICH! </translation>
    </message>
    <message>
        <source>Scroll Window Full!</source>
        <translation>Ergebnisfenster voll!</translation>
    </message>
    <message>
        <source>* Oops !*</source>
        <translation>* Hoppla !*</translation>
    </message>
    <message>
        <source>Eclipse seen from here</source>
        <translation>Finsternis von hier aus</translation>
    </message>
    <message>
        <source>Do you want to save?</source>
        <translation>Möchten Sie speichern?</translation>
    </message>
    <message>
        <source>Data have changed!</source>
        <translation>Die Daten haben sich geändert!</translation>
    </message>
    <message>
        <source>Sun never above the horizon today.</source>
        <translation>Die Sonne steht heute nie über dem Horizont.</translation>
    </message>
    <message>
        <source>HIGH LATITUDES ?</source>
        <translation>HOHE BREITEN ?</translation>
    </message>
    <message>
        <source>Sun always above the horizon today.</source>
        <translation>Die Sonne steht heute immer über dem Horizont.</translation>
    </message>
    <message>
        <source>LAND OF THE MIDNIGHT SUN ?</source>
        <translation>LAND DER MITTERNACHTSSONNE ?</translation>
    </message>
    <message>
        <source>Moon never above horizon today</source>
        <translation>Der Mond steht heute nie über dem Horizont</translation>
    </message>
    <message>
        <source>QUORVA EXPLANATION</source>
        <translation>QUORVA-ERKLÄRUNG</translation>
    </message>
    <message>
        <source>Moon always above the horizon today</source>
        <translation>Der Mond steht heute immer über dem Horizont</translation>
    </message>
    <message>
        <source>HOW INTERESTING!</source>
        <translation>WIE INTERESSANT!</translation>
    </message>
    <message>
        <source>Minute Range Error !</source>
        <translation>Minuten außerhalb des Bereichs !</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Fehler !</translation>
    </message>
    <message>
        <source>Negative Minute(s) value(s) are not valid!</source>
        <translation>Negative Minutenwerte sind ungültig!</translation>
    </message>
    <message>
        <source>Minute(s) value(s) &gt; 60.0 not acceptable!</source>
        <translation>Minutenwerte &gt; 60.0 sind nicht zulässig!</translation>
    </message>
    <message>
        <source>** WARNING ! **</source>
        <translation>** WARNUNG ! **</translation>
    </message>
    <message>
        <source>Bad or missing data in MYLOCALE.INI - all data ignored!</source>
        <translation>Fehlerhafte oder fehlende Daten in MYLOCALE.INI – alle Daten werden ignoriert!</translation>
    </message>
    <message>
        <source>* MYLOCALE.INI PROBLEM ENCOUNTERED ! *</source>
        <translation>* PROBLEM MIT MYLOCALE.INI ! *</translation>
    </message>
    <message>
        <source>* WARNING * </source>
        <translation>* WARNUNG * </translation>
    </message>
    <message>
        <source>Oops! More than 101 time values requested.
Can not handle but 101. Please choose a
larger increment or smaller range of hours</source>
        <translation>Hoppla! Mehr als 101 Zeitwerte verlangt.
Es gehen höchstens 101. Bitte wählen Sie eine
größere Schrittweite oder weniger Stunden</translation>
    </message>
    <message>
        <source>Negative Increment not allowed!</source>
        <translation>Negative Schrittweite nicht erlaubt!</translation>
    </message>
    <message>
        <source>Zero Increment not allowed!</source>
        <translation>Schrittweite null nicht erlaubt!</translation>
    </message>
    <message>
        <source>Negative start hour may yield errors in results.</source>
        <translation>Eine negative Anfangsstunde kann zu Fehlern in den Ergebnissen führen.</translation>
    </message>
    <message>
        <source>Stop hour &gt; 24 may yield misleading results.</source>
        <translation>Eine Endstunde &gt; 24 kann irreführende Ergebnisse liefern.</translation>
    </message>
    <message>
        <source>Stop Hour Earlier than Start Hour!</source>
        <translation>Endstunde vor der Anfangsstunde!</translation>
    </message>
    <message>
        <source> INPUT DATA ERROR !</source>
        <translation> FEHLER IN DEN EINGABEDATEN !</translation>
    </message>
    <message>
        <source>Day of month should be positive!</source>
        <translation>Der Tag des Monats muss positiv sein!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>FEHLER!</translation>
    </message>
    <message>
        <source>Not that many days in selected month!</source>
        <translation>So viele Tage hat der gewählte Monat nicht!</translation>
    </message>
    <message>
        <source>Negative Month ID is Invalid!</source>
        <translation>Eine negative Monatsnummer ist ungültig!</translation>
    </message>
    <message>
        <source> ???? </source>
        <translation> ???? </translation>
    </message>
    <message>
        <source>Month ID 0 is Invalid!</source>
        <translation>Monatsnummer 0 ist ungültig!</translation>
    </message>
    <message>
        <source>Month ID &gt; 12. Not Valid!</source>
        <translation>Monatsnummer &gt; 12. Ungültig!</translation>
    </message>
    <message>
        <source>ERROR !</source>
        <translation>FEHLER !</translation>
    </message>
    <message>
        <source>Ephemeris file</source>
        <translation>Ephemeriden-Datei</translation>
    </message>
</context>
<context>
    <name>MoonPhases</name>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Zunehmende Sichel</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Zunehmender Mond</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Abnehmender Mond</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Abnehmende Sichel</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Moons of %1 %2, %3</source>
        <translation>Monde im %1 %2, %3</translation>
    </message>
    <message>
        <source>Each Moon as seen at its transit (at 00:00 on a day without one), celestial north up, east to the left.</source>
        <translation>Jeder Mond, wie er bei seinem Meridiandurchgang steht (an einem Tag ohne einen um 00:00), Himmelsnord oben, Osten links.</translation>
    </message>
    <message>
        <source>tr. %1</source>
        <translation>Mer. %1</translation>
    </message>
    <message>
        <source>Sun and Moon on %1, %2</source>
        <translation>Sonne und Mond am %1, %2</translation>
    </message>
    <message>
        <source>altitude above the horizon, degrees</source>
        <translation>Höhe über dem Horizont, Grad</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>azimuth, degrees from north</source>
        <translation>Azimut, Grad von Nord</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>astr. Dämmerung</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>naut. Dämmerung</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>bürg. Dämmerung</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>golden hour</source>
        <translation>goldene Stunde</translation>
    </message>
    <message>
        <source>blue hour</source>
        <translation>blaue Stunde</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>horizon under the Sun</source>
        <translation>Horizont unter der Sonne</translation>
    </message>
    <message>
        <source>local time, hours</source>
        <translation>Ortszeit, Stunden</translation>
    </message>
    <message>
        <source>%1° alt, %2° az</source>
        <translation>%1° Höhe, %2° Az.</translation>
    </message>
    <message>
        <source>%1, blue hour</source>
        <translation>%1, blaue Stunde</translation>
    </message>
    <message>
        <source>%1, golden hour</source>
        <translation>%1, goldene Stunde</translation>
    </message>
    <message>
        <source>%1, %2 km, %3′, age %4 d, libr. %5 %6</source>
        <translation>%1, %2 km, %3′, Alter %4 d, Libr. %5 %6</translation>
    </message>
    <message>
        <source>%1  %2   Sun %3   Moon %4</source>
        <translation>%1  %2   Sonne %3   Mond %4</translation>
    </message>
</context>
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
    <message>
        <source>%1 days, %2.</source>
        <translation>%1 Tage, %2.</translation>
    </message>
    <message>
        <source>Golden hour</source>
        <translation>Goldene Stunde</translation>
    </message>
    <message>
        <source>Blue hour</source>
        <translation>Blaue Stunde</translation>
    </message>
    <message>
        <source>Sun at the chosen altitudes</source>
        <translation>Sonne in den gewählten Höhen</translation>
    </message>
    <message>
        <source>Moon at the chosen altitudes</source>
        <translation>Mond in den gewählten Höhen</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>Zeitgleichung</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>Visible rise and set (horizon profile)</source>
        <translation>Sichtbarer Auf- und Untergang (Horizontprofil)</translation>
    </message>
    <message>
        <source>Moon distance</source>
        <translation>Mondentfernung</translation>
    </message>
    <message>
        <source>Moon diameter</source>
        <translation>Monddurchmesser</translation>
    </message>
    <message>
        <source>Moon age</source>
        <translation>Mondalter</translation>
    </message>
    <message>
        <source>Libration</source>
        <translation>Libration</translation>
    </message>
    <message>
        <source>Perigee and apogee</source>
        <translation>Perigäum und Apogäum</translation>
    </message>
    <message>
        <source>Altitudes of the Sun&apos;s centre in degrees, parted by commas: the times it crosses each, rising and setting</source>
        <translation>Höhen der Sonnenmitte in Grad, durch Kommas getrennt: die Zeiten, zu denen sie jede steigend und sinkend kreuzt</translation>
    </message>
    <message>
        <source>Altitudes of the Moon&apos;s centre in degrees, parted by commas: the times it crosses each, rising and setting</source>
        <translation>Höhen der Mondmitte in Grad, durch Kommas getrennt: die Zeiten, zu denen sie jede steigend und sinkend kreuzt</translation>
    </message>
    <message>
        <source>&amp;Sun at (°)</source>
        <translation>&amp;Sonne bei (°)</translation>
    </message>
    <message>
        <source>&amp;Moon at (°)</source>
        <translation>&amp;Mond bei (°)</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>Spa&amp;lten</translation>
    </message>
    <message>
        <source>&amp;Year view</source>
        <translation>&amp;Jahresansicht</translation>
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
    <name>quorva::DayStripLegend</name>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Astronomische Dämmerung</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Nautische Dämmerung</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Bürgerliche Dämmerung</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Blue hour</source>
        <translation>Blaue Stunde</translation>
    </message>
    <message>
        <source>Golden hour</source>
        <translation>Goldene Stunde</translation>
    </message>
    <message>
        <source>Moon up</source>
        <translation>Mond über dem Horizont</translation>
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
    <name>quorva::EclipseWindow</name>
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
    <message>
        <source>Place, date and clock</source>
        <translation>Ort, Datum und Uhr</translation>
    </message>
    <message>
        <source>Start on to&amp;day</source>
        <translation>Mit &amp;heute beginnen</translation>
    </message>
    <message>
        <source>&amp;Ephemeris file…</source>
        <translation>&amp;Ephemeriden-Datei…</translation>
    </message>
    <message>
        <source>Ephemeris file</source>
        <translation>Ephemeriden-Datei</translation>
    </message>
    <message>
        <source>JPL ephemeris (*.bsp);;All files (*)</source>
        <translation>JPL-Ephemeriden (*.bsp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Night mode</source>
        <translation>&amp;Nachtmodus</translation>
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
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Horizon profile:</source>
        <translation>Horizontprofil:</translation>
    </message>
    <message>
        <source>Horizon profile</source>
        <translation>Horizontprofil</translation>
    </message>
    <message>
        <source>A CSV file of azimuth and altitude in degrees, one point a line; empty for a level horizon. The almanac window gives the visible rise and set over it.</source>
        <translation>Eine CSV-Datei mit Azimut und Höhe in Grad, ein Punkt je Zeile; leer für einen ebenen Horizont. Das Almanachfenster gibt den sichtbaren Auf- und Untergang darüber an.</translation>
    </message>
    <message>
        <source>Horizon profiles (*.csv *.CSV *.txt);;All files (*)</source>
        <translation>Horizontprofile (*.csv *.CSV *.txt);;Alle Dateien (*)</translation>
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
        <source>Today&apos;s date on the observer&apos;s clock</source>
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
<context>
    <name>quorva::YearViewWindow</name>
    <message>
        <source>Year view: %1</source>
        <translation>Jahresansicht: %1</translation>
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
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Year view</source>
        <translation>Jahresansicht</translation>
    </message>
</context>
</TS>
