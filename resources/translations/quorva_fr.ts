<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlmanacColumns</name>
    <message>
        <source>Sunrise</source>
        <translation>Lever Soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher Soleil</translation>
    </message>
    <message>
        <source>Sun tr.</source>
        <translation>Soleil pass.</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Aube civile</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Crépusc. civil</translation>
    </message>
    <message>
        <source>Naut. dawn</source>
        <translation>Aube naut.</translation>
    </message>
    <message>
        <source>Naut. dusk</source>
        <translation>Crépusc. naut.</translation>
    </message>
    <message>
        <source>Astr. dawn</source>
        <translation>Aube astr.</translation>
    </message>
    <message>
        <source>Astr. dusk</source>
        <translation>Crépusc. astr.</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Lever Lune</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Coucher Lune</translation>
    </message>
    <message>
        <source>Moon tr.</source>
        <translation>Lune pass.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Alt.</source>
        <translation>Haut.</translation>
    </message>
    <message>
        <source>Moon lit</source>
        <translation>Lune éclairée</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quartier</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <translation>Éclipse</translation>
    </message>
    <message>
        <source>Golden</source>
        <translation>Heure dorée</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Heure bleue</translation>
    </message>
    <message>
        <source>Sun at %1</source>
        <translation>Soleil à %1</translation>
    </message>
    <message>
        <source>Moon at %1</source>
        <translation>Lune à %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Durée du jour</translation>
    </message>
    <message>
        <source>Eq. time</source>
        <translation>Éq. du temps</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Vis. sunrise</source>
        <translation>Lever Soleil vis.</translation>
    </message>
    <message>
        <source>Vis. sunset</source>
        <translation>Coucher Soleil vis.</translation>
    </message>
    <message>
        <source>Vis. moonrise</source>
        <translation>Lever Lune vis.</translation>
    </message>
    <message>
        <source>Vis. moonset</source>
        <translation>Coucher Lune vis.</translation>
    </message>
    <message>
        <source>Vis. golden</source>
        <translation>Heure dorée vis.</translation>
    </message>
    <message>
        <source>Vis. blue</source>
        <translation>Heure bleue vis.</translation>
    </message>
    <message>
        <source>Moon km</source>
        <translation>Lune km</translation>
    </message>
    <message>
        <source>Diam.</source>
        <translation>Diam.</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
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
        <translation>Éclipse partielle de Soleil</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>Éclipse annulaire de Soleil</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>Éclipse totale de Soleil</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>Éclipse hybride de Soleil</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>Éclipse pénombrale de Lune</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>Éclipse partielle de Lune</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>Éclipse totale de Lune</translation>
    </message>
    <message>
        <source>Lunar eclipse</source>
        <translation>Éclipse de Lune</translation>
    </message>
    <message>
        <source>Outside the Moon&apos;s shadow: not seen from here.</source>
        <translation>Hors de l&apos;ombre de la Lune : invisible d&apos;ici.</translation>
    </message>
    <message>
        <source>The Sun is below the horizon: not seen from here.</source>
        <translation>Le Soleil est sous l&apos;horizon : invisible d&apos;ici.</translation>
    </message>
    <message>
        <source>The Moon is below the horizon: not seen from here.</source>
        <translation>La Lune est sous l&apos;horizon : invisible d&apos;ici.</translation>
    </message>
    <message>
        <source>All of it above the horizon.</source>
        <translation>Entièrement au-dessus de l&apos;horizon.</translation>
    </message>
    <message>
        <source>rises during it at %1</source>
        <translation>se lève pendant l&apos;éclipse à %1</translation>
    </message>
    <message>
        <source>sets during it at %1</source>
        <translation>se couche pendant l&apos;éclipse à %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <source>The Sun %1.</source>
        <translation>Le Soleil %1.</translation>
    </message>
    <message>
        <source>The Moon %1.</source>
        <translation>La Lune %1.</translation>
    </message>
    <message>
        <source>%1, partial here</source>
        <translation>%1, partielle ici</translation>
    </message>
    <message>
        <source>%1, annular here</source>
        <translation>%1, annulaire ici</translation>
    </message>
    <message>
        <source>%1, total here</source>
        <translation>%1, totale ici</translation>
    </message>
    <message>
        <source>Magnitude %1, obscuration %2 %.</source>
        <translation>Magnitude %1, obscuration %2 %.</translation>
    </message>
    <message>
        <source>Penumbral magnitude %1.</source>
        <translation>Magnitude pénombrale %1.</translation>
    </message>
    <message>
        <source>Umbral magnitude %1.</source>
        <translation>Magnitude ombrale %1.</translation>
    </message>
    <message>
        <source>Greatest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>%1 %2 (below the horizon)</source>
        <translation>%1 %2 (sous l&apos;horizon)</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>%1 %2, height %3 m, zone %4</source>
        <translation>%1 %2, hauteur %3 m, fuseau %4</translation>
    </message>
    <message>
        <source>%1 for %2; local times, to the second</source>
        <translation>%1 pour %2 ; heures locales, à la seconde</translation>
    </message>
    <message>
        <source>%1 for %2; local times, to the minute</source>
        <translation>%1 pour %2 ; heures locales, à la minute</translation>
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
        <translation>Il n&apos;y a rien à tracer ! Lancez « Calculer » et réessayez.</translation>
    </message>
    <message>
        <source>QUORVA ERROR: NO DATA AVAILABLE! </source>
        <translation>ERREUR QUORVA : AUCUNE DONNÉE DISPONIBLE ! </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The position is saved as the default in %1. The next start begins there.</source>
        <translation>La position est enregistrée par défaut dans %1. Le prochain démarrage commence là.</translation>
    </message>
    <message>
        <source>Save position as default</source>
        <translation>Enregistrer la position par défaut</translation>
    </message>
    <message>
        <source>Destroy file: %1 ?</source>
        <translation>Écraser le fichier : %1 ?</translation>
    </message>
    <message>
        <source>* File Already Exists! *</source>
        <translation>* Le fichier existe déjà ! *</translation>
    </message>
    <message>
        <source>Oop&apos;s: Can not open Graphics Server software! Verify that GSW.EXE and GSWDLL.DLL are in a directory named in your AUTOEXEC.BAT&apos;s PATH=... statement</source>
        <translation>Oups : impossible d&apos;ouvrir le logiciel Graphics Server ! Vérifiez que GSW.EXE et GSWDLL.DLL sont dans un répertoire nommé dans l&apos;instruction PATH=... de votre AUTOEXEC.BAT</translation>
    </message>
    <message>
        <source>GSW Open failure!</source>
        <translation>Échec d&apos;ouverture de GSW !</translation>
    </message>
    <message>
        <source>Requested file type is not available!</source>
        <translation>Le type de fichier demandé n&apos;est pas disponible !</translation>
    </message>
    <message>
        <source>Fatal Problem!</source>
        <translation>Problème fatal !</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Scaling factors &gt; 1 will clip printed graph!</source>
        <translation>Des facteurs d&apos;échelle &gt; 1 rogneront le graphique imprimé !</translation>
    </message>
    <message>
        <source> W A R N I N G !</source>
        <translation> A T T E N T I O N !</translation>
    </message>
    <message>
        <source>Negative or zero scaling factors not allowed!</source>
        <translation>Les facteurs d&apos;échelle négatifs ou nuls ne sont pas permis !</translation>
    </message>
    <message>
        <source> error !</source>
        <translation> erreur !</translation>
    </message>
    <message>
        <source>Negative offsets not allowed!</source>
        <translation>Les décalages négatifs ne sont pas permis !</translation>
    </message>
    <message>
        <source>Parameters indicate than a solar eclipse
may be possible at some time on this date.
Consult an astronomical almanac to obtain
more precise information. </source>
        <translation>Les paramètres indiquent qu&apos;une éclipse de Soleil
est possible à un moment de cette date.
Consultez un almanach astronomique pour
des informations plus précises. </translation>
    </message>
    <message>
        <source>Parameters indicate than a lunar eclipse
may be possible at some time on this date.
Consult an astronomical almanac to obtain
more precise information. </source>
        <translation>Les paramètres indiquent qu&apos;une éclipse de Lune
est possible à un moment de cette date.
Consultez un almanach astronomique pour
des informations plus précises. </translation>
    </message>
    <message>
        <source>POSSIBLE ECLIPSE ADVISORY</source>
        <translation>AVIS D&apos;ÉCLIPSE POSSIBLE</translation>
    </message>
    <message>
        <source>Run is not possible: the time increment is not a positive
number of minutes. Enter one under Control Data,
Time of Day Data, and Run again.</source>
        <translation>Calcul impossible : le pas de temps n&apos;est pas un nombre
positif de minutes. Saisissez-en un sous Paramètres,
Heures du jour, puis relancez le calcul.</translation>
    </message>
    <message>
        <source>QUORVA ERROR: NO RUN POSSIBLE! </source>
        <translation>ERREUR QUORVA : CALCUL IMPOSSIBLE ! </translation>
    </message>
    <message>
        <source>Scroll Window Full!</source>
        <translation>Fenêtre des résultats pleine !</translation>
    </message>
    <message>
        <source>* Oops !*</source>
        <translation>* Oups !*</translation>
    </message>
    <message>
        <source>Eclipse seen from here</source>
        <translation>Éclipse vue d&apos;ici</translation>
    </message>
    <message>
        <source>Do you want to save?</source>
        <translation>Voulez-vous enregistrer ?</translation>
    </message>
    <message>
        <source>Data have changed!</source>
        <translation>Les données ont changé !</translation>
    </message>
    <message>
        <source>Sun never above the horizon today.</source>
        <translation>Le Soleil ne passe pas au-dessus de l&apos;horizon aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>HIGH LATITUDES ?</source>
        <translation>HAUTES LATITUDES ?</translation>
    </message>
    <message>
        <source>Sun always above the horizon today.</source>
        <translation>Le Soleil reste au-dessus de l&apos;horizon toute la journée.</translation>
    </message>
    <message>
        <source>LAND OF THE MIDNIGHT SUN ?</source>
        <translation>PAYS DU SOLEIL DE MINUIT ?</translation>
    </message>
    <message>
        <source>Moon never above horizon today</source>
        <translation>La Lune ne passe pas au-dessus de l&apos;horizon aujourd&apos;hui</translation>
    </message>
    <message>
        <source>QUORVA EXPLANATION</source>
        <translation>EXPLICATION QUORVA</translation>
    </message>
    <message>
        <source>Moon always above the horizon today</source>
        <translation>La Lune reste au-dessus de l&apos;horizon toute la journée</translation>
    </message>
    <message>
        <source>HOW INTERESTING!</source>
        <translation>COMME C&apos;EST INTÉRESSANT !</translation>
    </message>
    <message>
        <source>Minute Range Error !</source>
        <translation>Minutes hors limites !</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Negative Minute(s) value(s) are not valid!</source>
        <translation>Des valeurs de minutes négatives ne sont pas valables !</translation>
    </message>
    <message>
        <source>Minute(s) value(s) &gt; 60.0 not acceptable!</source>
        <translation>Des valeurs de minutes &gt; 60.0 ne sont pas acceptables !</translation>
    </message>
    <message>
        <source>** WARNING ! **</source>
        <translation>** ATTENTION ! **</translation>
    </message>
    <message>
        <source>Bad or missing data in MYLOCALE.INI - all data ignored!</source>
        <translation>Données erronées ou manquantes dans MYLOCALE.INI – toutes les données sont ignorées !</translation>
    </message>
    <message>
        <source>* MYLOCALE.INI PROBLEM ENCOUNTERED ! *</source>
        <translation>* PROBLÈME DANS MYLOCALE.INI ! *</translation>
    </message>
    <message>
        <source>* WARNING * </source>
        <translation>* ATTENTION * </translation>
    </message>
    <message>
        <source>Oops! More than 101 time values requested.
Can not handle but 101. Please choose a
larger increment or smaller range of hours</source>
        <translation>Oups ! Plus de 101 valeurs de temps demandées.
Impossible d&apos;en traiter plus de 101. Choisissez un
pas plus grand ou une plage d&apos;heures plus petite</translation>
    </message>
    <message>
        <source>Negative Increment not allowed!</source>
        <translation>Pas négatif non permis !</translation>
    </message>
    <message>
        <source>Zero Increment not allowed!</source>
        <translation>Pas nul non permis !</translation>
    </message>
    <message>
        <source>Negative start hour may yield errors in results.</source>
        <translation>Une heure de début négative peut fausser les résultats.</translation>
    </message>
    <message>
        <source>Stop hour &gt; 24 may yield misleading results.</source>
        <translation>Une heure de fin &gt; 24 peut donner des résultats trompeurs.</translation>
    </message>
    <message>
        <source>Stop Hour Earlier than Start Hour!</source>
        <translation>Heure de fin avant l&apos;heure de début !</translation>
    </message>
    <message>
        <source> INPUT DATA ERROR !</source>
        <translation> ERREUR DANS LES DONNÉES SAISIES !</translation>
    </message>
    <message>
        <source>Day of month should be positive!</source>
        <translation>Le jour du mois doit être positif !</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>ERREUR !</translation>
    </message>
    <message>
        <source>Not that many days in selected month!</source>
        <translation>Le mois choisi n&apos;a pas autant de jours !</translation>
    </message>
    <message>
        <source>Negative Month ID is Invalid!</source>
        <translation>Un numéro de mois négatif n&apos;est pas valable !</translation>
    </message>
    <message>
        <source> ???? </source>
        <translation> ???? </translation>
    </message>
    <message>
        <source>Month ID 0 is Invalid!</source>
        <translation>Le numéro de mois 0 n&apos;est pas valable !</translation>
    </message>
    <message>
        <source>Month ID &gt; 12. Not Valid!</source>
        <translation>Numéro de mois &gt; 12. Non valable !</translation>
    </message>
    <message>
        <source>ERROR !</source>
        <translation>ERREUR !</translation>
    </message>
    <message>
        <source>Ephemeris file</source>
        <translation>Fichier d&apos;éphémérides</translation>
    </message>
</context>
<context>
    <name>MoonPhases</name>
    <message>
        <source>New Moon</source>
        <translation>Nouvelle Lune</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Premier quartier</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Pleine Lune</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Dernier quartier</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Premier croissant</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Gibbeuse croissante</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Gibbeuse décroissante</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Dernier croissant</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Moons of %1 %2, %3</source>
        <translation>Lunes de %1 %2, %3</translation>
    </message>
    <message>
        <source>Each Moon as seen at its transit (at 00:00 on a day without one), celestial north up, east to the left.</source>
        <translation>Chaque Lune telle qu&apos;on la voit à son passage au méridien (à 00:00 un jour sans passage), nord céleste en haut, est à gauche.</translation>
    </message>
    <message>
        <source>tr. %1</source>
        <translation>pass. %1</translation>
    </message>
    <message>
        <source>Sun and Moon on %1, %2</source>
        <translation>Soleil et Lune le %1, %2</translation>
    </message>
    <message>
        <source>altitude above the horizon, degrees</source>
        <translation>hauteur au-dessus de l&apos;horizon, degrés</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>azimuth, degrees from north</source>
        <translation>azimut, degrés depuis le nord</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>crép. astronomique</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>crép. nautique</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>crép. civil</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>golden hour</source>
        <translation>heure dorée</translation>
    </message>
    <message>
        <source>blue hour</source>
        <translation>heure bleue</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>horizon under the Sun</source>
        <translation>horizon sous le Soleil</translation>
    </message>
    <message>
        <source>local time, hours</source>
        <translation>heure locale, heures</translation>
    </message>
    <message>
        <source>%1° alt, %2° az</source>
        <translation>%1° haut., %2° az.</translation>
    </message>
    <message>
        <source>%1, blue hour</source>
        <translation>%1, heure bleue</translation>
    </message>
    <message>
        <source>%1, golden hour</source>
        <translation>%1, heure dorée</translation>
    </message>
    <message>
        <source>%1, %2 km, %3′, age %4 d, libr. %5 %6</source>
        <translation>%1, %2 km, %3′, âge %4 j, libr. %5 %6</translation>
    </message>
    <message>
        <source>%1  %2   Sun %3   Moon %4</source>
        <translation>%1  %2   Soleil %3   Lune %4</translation>
    </message>
</context>
<context>
    <name>quorva::AboutDialog</name>
    <message>
        <source>About Quorva</source>
        <translation>À propos de Quorva</translation>
    </message>
    <message>
        <source>Positions, rises and sets of the Moon and the Sun for one observer and date</source>
        <translation>Positions, levers et couchers de la Lune et du Soleil pour un observateur et une date</translation>
    </message>
    <message>
        <source>Written by the Quorva developers</source>
        <translation>Écrit par les développeurs de Quorva</translation>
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
        <translation>Jour et nuit</translation>
    </message>
</context>
<context>
    <name>quorva::AlmanacWindow</name>
    <message>
        <source>Save almanac as CSV</source>
        <translation>Enregistrer l&apos;almanach en CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Save almanac as JSON</source>
        <translation>Enregistrer l&apos;almanach en JSON</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Fichiers JSON</translation>
    </message>
    <message>
        <source>Save almanac as iCalendar</source>
        <translation>Enregistrer l&apos;almanach en iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>Fichiers iCalendar</translation>
    </message>
    <message>
        <source>Almanac</source>
        <translation>Almanach</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitude, degrés</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitude, minutes</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Longitude, degrés</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitude, minutes</translation>
    </message>
    <message>
        <source>Hours east of Greenwich (-5, 5.5; -25 from the longitude) or a zone name with its daylight saving (Europe/Paris)</source>
        <translation>Heures à l&apos;est de Greenwich (-5, 5.5 ; -25 d&apos;après la longitude) ou un nom de fuseau avec son heure d&apos;été (Europe/Paris)</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD</source>
        <translation>Premier jour, AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD</source>
        <translation>Dernier jour, AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Metres above the ellipsoid</source>
        <translation>Mètres au-dessus de l&apos;ellipsoïde</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>&amp;Latitude</translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>L&amp;ongitude</translation>
    </message>
    <message>
        <source>&amp;Zone</source>
        <translation>&amp;Fuseau</translation>
    </message>
    <message>
        <source>&amp;Height (m)</source>
        <translation>&amp;Hauteur (m)</translation>
    </message>
    <message>
        <source>&amp;Place…</source>
        <translation>Lie&amp;u…</translation>
    </message>
    <message>
        <source>Find a place by name</source>
        <translation>Chercher un lieu par son nom</translation>
    </message>
    <message>
        <source>F&amp;rom</source>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Au</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save as C&amp;SV...</source>
        <translation>Enregistrer en &amp;CSV...</translation>
    </message>
    <message>
        <source>Save as &amp;JSON...</source>
        <translation>Enregistrer en &amp;JSON...</translation>
    </message>
    <message>
        <source>Save as &amp;ICS...</source>
        <translation>Enregistrer en IC&amp;S...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Day view</source>
        <translation>Vue du &amp;jour</translation>
    </message>
    <message>
        <source>&amp;Moon calendar</source>
        <translation>Calendrier &amp;lunaire</translation>
    </message>
    <message>
        <source>Computing %1 days...</source>
        <translation>Calcul de %1 jours...</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 days.</source>
        <translation>Arrêté après %1 jours sur %2.</translation>
    </message>
    <message>
        <source>Stopped after %1 days.</source>
        <translation>Arrêté après %1 jours.</translation>
    </message>
    <message>
        <source>%1 days, %2.</source>
        <translation>%1 jours, %2.</translation>
    </message>
    <message>
        <source>Golden hour</source>
        <translation>Heure dorée</translation>
    </message>
    <message>
        <source>Blue hour</source>
        <translation>Heure bleue</translation>
    </message>
    <message>
        <source>Sun at the chosen altitudes</source>
        <translation>Soleil aux hauteurs choisies</translation>
    </message>
    <message>
        <source>Moon at the chosen altitudes</source>
        <translation>Lune aux hauteurs choisies</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Durée du jour</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>Équation du temps</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Visible rise and set (horizon profile)</source>
        <translation>Lever et coucher visibles (profil d&apos;horizon)</translation>
    </message>
    <message>
        <source>Moon distance</source>
        <translation>Distance de la Lune</translation>
    </message>
    <message>
        <source>Moon diameter</source>
        <translation>Diamètre de la Lune</translation>
    </message>
    <message>
        <source>Moon age</source>
        <translation>Âge de la Lune</translation>
    </message>
    <message>
        <source>Libration</source>
        <translation>Libration</translation>
    </message>
    <message>
        <source>Perigee and apogee</source>
        <translation>Périgée et apogée</translation>
    </message>
    <message>
        <source>Altitudes of the Sun&apos;s centre in degrees, parted by commas: the times it crosses each, rising and setting</source>
        <translation>Hauteurs du centre du Soleil en degrés, séparées par des virgules : les heures où il franchit chacune, en montant et en descendant</translation>
    </message>
    <message>
        <source>Altitudes of the Moon&apos;s centre in degrees, parted by commas: the times it crosses each, rising and setting</source>
        <translation>Hauteurs du centre de la Lune en degrés, séparées par des virgules : les heures où il franchit chacune, en montant et en descendant</translation>
    </message>
    <message>
        <source>&amp;Sun at (°)</source>
        <translation>&amp;Soleil à (°)</translation>
    </message>
    <message>
        <source>&amp;Moon at (°)</source>
        <translation>L&amp;une à (°)</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>C&amp;olonnes</translation>
    </message>
    <message>
        <source>&amp;Year view</source>
        <translation>Vue de l&apos;&amp;année</translation>
    </message>
</context>
<context>
    <name>quorva::ChartWindow</name>
    <message>
        <source>Quorva Graphs</source>
        <translation>Graphiques de Quorva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Scale-factors</source>
        <translation>É&amp;chelles</translation>
    </message>
    <message>
        <source>P&amp;osition</source>
        <translation>&amp;Position</translation>
    </message>
    <message>
        <source>Re&amp;draw</source>
        <translation>&amp;Redessiner</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>&amp;Aide sur l&apos;aide</translation>
    </message>
</context>
<context>
    <name>quorva::DayStripLegend</name>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Crépuscule astronomique</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Crépuscule nautique</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Crépuscule civil</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Blue hour</source>
        <translation>Heure bleue</translation>
    </message>
    <message>
        <source>Golden hour</source>
        <translation>Heure dorée</translation>
    </message>
    <message>
        <source>Moon up</source>
        <translation>Lune levée</translation>
    </message>
</context>
<context>
    <name>quorva::DayViewWindow</name>
    <message>
        <source>Day view: %1</source>
        <translation>Vue du jour : %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Vue du jour</translation>
    </message>
</context>
<context>
    <name>quorva::EclipseWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>quorva::HelpWindow</name>
    <message>
        <source>Quorva Help</source>
        <translation>Aide de Quorva</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Back to the previous page (%1)</source>
        <translation>Retour à la page précédente (%1)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Forward to the next page (%1)</source>
        <translation>Vers la page suivante (%1)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>The help index (Alt+Home)</source>
        <translation>Le sommaire de l&apos;aide (Alt+Origine)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
</context>
<context>
    <name>quorva::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Save&amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Control Data</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Observer Position Data...</source>
        <translation>Position de l&apos;&amp;observateur...</translation>
    </message>
    <message>
        <source>&amp;Time of Day Data</source>
        <translation>&amp;Heures du jour</translation>
    </message>
    <message>
        <source>&amp;Precise sky</source>
        <translation>Ciel &amp;précis</translation>
    </message>
    <message>
        <source>P&amp;lace…</source>
        <translation>&amp;Lieu…</translation>
    </message>
    <message>
        <source>&amp;Save position as default</source>
        <translation>&amp;Enregistrer la position par défaut</translation>
    </message>
    <message>
        <source>&amp;Almanac...</source>
        <translation>&amp;Almanach...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Moo&amp;nrise</source>
        <translation>Lever de &amp;lune</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>&amp;Aide sur l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About Quorva...</source>
        <translation>À &amp;propos de Quorva...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Views of the moon</source>
        <translation>Vues de la lune</translation>
    </message>
    <message>
        <source>Place, date and clock</source>
        <translation>Lieu, date et horloge</translation>
    </message>
    <message>
        <source>Start on to&amp;day</source>
        <translation>Commencer à la date du &amp;jour</translation>
    </message>
    <message>
        <source>&amp;Ephemeris file…</source>
        <translation>Fichier d&apos;&amp;éphémérides…</translation>
    </message>
    <message>
        <source>Ephemeris file</source>
        <translation>Fichier d&apos;éphémérides</translation>
    </message>
    <message>
        <source>JPL ephemeris (*.bsp);;All files (*)</source>
        <translation>Éphémérides du JPL (*.bsp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Night mode</source>
        <translation>Mode &amp;nuit</translation>
    </message>
</context>
<context>
    <name>quorva::MoonCalendarWindow</name>
    <message>
        <source>Moon calendar: %1-%2</source>
        <translation>Calendrier lunaire : %1-%2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Moon calendar</source>
        <translation>Calendrier lunaire</translation>
    </message>
</context>
<context>
    <name>quorva::MoonViewWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>FileSave&amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Re&amp;draw</source>
        <translation>&amp;Redessiner</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>&amp;Aide sur l&apos;aide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>quorva::ObserverDialog</name>
    <message>
        <source>Observer Position</source>
        <translation>Position de l&apos;observateur</translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>deg.</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude :</translation>
    </message>
    <message>
        <source>(N or S ?)</source>
        <translation>(N ou S ?)</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>(E or W ?)</source>
        <translation>(E ou W ?)</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Horizon profile:</source>
        <translation>Profil d&apos;horizon :</translation>
    </message>
    <message>
        <source>Horizon profile</source>
        <translation>Profil d&apos;horizon</translation>
    </message>
    <message>
        <source>A CSV file of azimuth and altitude in degrees, one point a line; empty for a level horizon. The almanac window gives the visible rise and set over it.</source>
        <translation>Un fichier CSV d&apos;azimut et de hauteur en degrés, un point par ligne ; vide pour un horizon plat. La fenêtre de l&apos;almanach donne le lever et le coucher visibles au-dessus.</translation>
    </message>
    <message>
        <source>Horizon profiles (*.csv *.CSV *.txt);;All files (*)</source>
        <translation>Profils d&apos;horizon (*.csv *.CSV *.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>quorva::PlaceDialog</name>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Place name</source>
        <translation>Nom du lieu</translation>
    </message>
    <message>
        <source>e.g. Sydney or Sydney, Nova Scotia</source>
        <translation>p. ex. Sydney ou Sydney, Nova Scotia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Fuseau</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Reading the place names…</source>
        <translation>Lecture des noms de lieux…</translation>
    </message>
</context>
<context>
    <name>quorva::PrintLayoutDialog</name>
    <message>
        <source>Print Scaling Data</source>
        <translation>Échelle d&apos;impression</translation>
    </message>
    <message>
        <source>Print Origin Data</source>
        <translation>Origine d&apos;impression</translation>
    </message>
    <message>
        <source>X-axis scale factor</source>
        <translation>Facteur d&apos;échelle de l&apos;axe X</translation>
    </message>
    <message>
        <source>X-axis origin offset (points)</source>
        <translation>Décalage de l&apos;origine de l&apos;axe X (points)</translation>
    </message>
    <message>
        <source>Y-axis scale-factor</source>
        <translation>Facteur d&apos;échelle de l&apos;axe Y</translation>
    </message>
    <message>
        <source>Y-axis origin offset (points)</source>
        <translation>Décalage de l&apos;origine de l&apos;axe Y (points)</translation>
    </message>
</context>
<context>
    <name>quorva::ResultsView</name>
    <message>
        <source>Results table</source>
        <translation>Tableau des résultats</translation>
    </message>
    <message>
        <source>Positions of the Moon and the Sun, one row per step; arrow keys, Page Up, Page Down, Home and End scroll.</source>
        <translation>Positions de la Lune et du Soleil, une ligne par pas ; les flèches, Page préc., Page suiv., Origine et Fin font défiler.</translation>
    </message>
    <message>
        <source>Scroll the table sideways</source>
        <translation>Faire défiler le tableau de côté</translation>
    </message>
    <message>
        <source>Scroll the table up and down</source>
        <translation>Faire défiler le tableau de haut en bas</translation>
    </message>
</context>
<context>
    <name>quorva::RiseSetDialog</name>
    <message>
        <source>For current observer position and date:</source>
        <translation>Pour la position de l&apos;observateur et la date actuelles :</translation>
    </message>
    <message>
        <source>Moonrise at </source>
        <translation>Lever de la lune à </translation>
    </message>
    <message>
        <source>Moonset  at </source>
        <translation>Coucher de la lune à </translation>
    </message>
    <message>
        <source>Sunrise  at</source>
        <translation>Lever du soleil à</translation>
    </message>
    <message>
        <source>Sunset   at </source>
        <translation>Coucher du soleil à </translation>
    </message>
    <message>
        <source>@ Azimuth:  </source>
        <translation>@ Azimut :  </translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>deg.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>quorva::StartupPictureView</name>
    <message>
        <source>Start-up picture</source>
        <translation>Image de démarrage</translation>
    </message>
</context>
<context>
    <name>quorva::TimeOfDayDialog</name>
    <message>
        <source>Time of Day Data</source>
        <translation>Heures du jour</translation>
    </message>
    <message>
        <source>Month (1-12)</source>
        <translation>Mois (1-12)</translation>
    </message>
    <message>
        <source>Day (1-31)</source>
        <translation>Jour (1-31)</translation>
    </message>
    <message>
        <source>Year (4 digits)</source>
        <translation>Année (4 chiffres)</translation>
    </message>
    <message>
        <source>Start hour (hh)</source>
        <translation>Heure de début (hh)</translation>
    </message>
    <message>
        <source>Stop Hour (hh)</source>
        <translation>Heure de fin (hh)</translation>
    </message>
    <message>
        <source>Increment (mins)</source>
        <translation>Pas (min)</translation>
    </message>
    <message>
        <source>NOTE: Use Your Local STANDARD times (NOT DAYLIGHT) for start </source>
        <translation>REMARQUE : utilisez votre heure locale NORMALE (PAS l&apos;heure d&apos;été) pour les heures </translation>
    </message>
    <message>
        <source>and stop hours for the output position vs time tables.</source>
        <translation>de début et de fin des tableaux de position en fonction du temps.</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Today&apos;s date on the observer&apos;s clock</source>
        <translation>La date du jour à l&apos;horloge de l&apos;observateur</translation>
    </message>
    <message>
        <source>NOTE: Start and stop hours are local time in %1,</source>
        <translation>NOTE : les heures de début et de fin sont en heure locale de %1,</translation>
    </message>
    <message>
        <source>%1 on this date (daylight saving time).</source>
        <translation>%1 à cette date (heure d&apos;été).</translation>
    </message>
    <message>
        <source>%1 on this date (standard time).</source>
        <translation>%1 à cette date (heure normale).</translation>
    </message>
</context>
<context>
    <name>quorva::YearViewWindow</name>
    <message>
        <source>Year view: %1</source>
        <translation>Vue de l&apos;année : %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Year view</source>
        <translation>Vue de l&apos;année</translation>
    </message>
</context>
</TS>
