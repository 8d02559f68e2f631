<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Enregistrer l'almanach en CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Save almanac as JSON</source>
        <translation>Enregistrer l'almanach en JSON</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Fichiers JSON</translation>
    </message>
    <message>
        <source>Save almanac as iCalendar</source>
        <translation>Enregistrer l'almanach en iCalendar</translation>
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
        <translation>Heures à l'est de Greenwich (-5, 5.5 ; -25 d'après la longitude) ou un nom de fuseau avec son heure d'été (Europe/Paris)</translation>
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
        <translation>Mètres au-dessus de l'ellipsoïde</translation>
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
        <translation>&amp;Aide sur l'aide</translation>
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
        <translation>Texte de l'aide</translation>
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
        <translation>Le sommaire de l'aide (Alt+Origine)</translation>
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
        <translation>Position de l'&amp;observateur...</translation>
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
        <translation>&amp;Aide sur l'aide</translation>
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
        <translation>&amp;Aide sur l'aide</translation>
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
        <translation>Position de l'observateur</translation>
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
        <translation>Échelle d'impression</translation>
    </message>
    <message>
        <source>Print Origin Data</source>
        <translation>Origine d'impression</translation>
    </message>
    <message>
        <source>X-axis scale factor</source>
        <translation>Facteur d'échelle de l'axe X</translation>
    </message>
    <message>
        <source>X-axis origin offset (points)</source>
        <translation>Décalage de l'origine de l'axe X (points)</translation>
    </message>
    <message>
        <source>Y-axis scale-factor</source>
        <translation>Facteur d'échelle de l'axe Y</translation>
    </message>
    <message>
        <source>Y-axis origin offset (points)</source>
        <translation>Décalage de l'origine de l'axe Y (points)</translation>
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
        <translation>Pour la position de l'observateur et la date actuelles :</translation>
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
        <translation>REMARQUE : utilisez votre heure locale NORMALE (PAS l'heure d'été) pour les heures </translation>
    </message>
    <message>
        <source>and stop hours for the output position vs time tables.</source>
        <translation>de début et de fin des tableaux de position en fonction du temps.</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd'hui</translation>
    </message>
    <message>
        <source>Today's date on the observer's clock</source>
        <translation>La date du jour à l'horloge de l'observateur</translation>
    </message>
    <message>
        <source>NOTE: Start and stop hours are local time in %1,</source>
        <translation>NOTE : les heures de début et de fin sont en heure locale de %1,</translation>
    </message>
    <message>
        <source>%1 on this date (daylight saving time).</source>
        <translation>%1 à cette date (heure d'été).</translation>
    </message>
    <message>
        <source>%1 on this date (standard time).</source>
        <translation>%1 à cette date (heure normale).</translation>
    </message>
</context>
</TS>
