<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlmanacColumns</name>
    <message>
        <source>Sunrise</source>
        <translation>Orto Sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Ocaso Sol</translation>
    </message>
    <message>
        <source>Sun tr.</source>
        <translation>Sol tránsito</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Alba civil</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Ocaso civil</translation>
    </message>
    <message>
        <source>Naut. dawn</source>
        <translation>Alba náut.</translation>
    </message>
    <message>
        <source>Naut. dusk</source>
        <translation>Ocaso náut.</translation>
    </message>
    <message>
        <source>Astr. dawn</source>
        <translation>Alba astr.</translation>
    </message>
    <message>
        <source>Astr. dusk</source>
        <translation>Ocaso astr.</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Orto Luna</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Ocaso Luna</translation>
    </message>
    <message>
        <source>Moon tr.</source>
        <translation>Luna tránsito</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Alt.</source>
        <translation>Alt.</translation>
    </message>
    <message>
        <source>Moon lit</source>
        <translation>Luna iluminada</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Cuarto</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <translation>Eclipse</translation>
    </message>
    <message>
        <source>Golden</source>
        <translation>Hora dorada</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Hora azul</translation>
    </message>
    <message>
        <source>Sun at %1</source>
        <translation>Sol a %1</translation>
    </message>
    <message>
        <source>Moon at %1</source>
        <translation>Luna a %1</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz del día</translation>
    </message>
    <message>
        <source>Eq. time</source>
        <translation>Ec. del tiempo</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Vis. sunrise</source>
        <translation>Orto Sol vis.</translation>
    </message>
    <message>
        <source>Vis. sunset</source>
        <translation>Ocaso Sol vis.</translation>
    </message>
    <message>
        <source>Vis. moonrise</source>
        <translation>Orto Luna vis.</translation>
    </message>
    <message>
        <source>Vis. moonset</source>
        <translation>Ocaso Luna vis.</translation>
    </message>
    <message>
        <source>Vis. golden</source>
        <translation>Hora dorada vis.</translation>
    </message>
    <message>
        <source>Vis. blue</source>
        <translation>Hora azul vis.</translation>
    </message>
    <message>
        <source>Moon km</source>
        <translation>Luna km</translation>
    </message>
    <message>
        <source>Diam.</source>
        <translation>Diám.</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Libr.</source>
        <translation>Libr.</translation>
    </message>
    <message>
        <source>Apsis</source>
        <translation>Ápside</translation>
    </message>
</context>
<context>
    <name>Eclipses</name>
    <message>
        <source>Partial solar eclipse</source>
        <translation>Eclipse parcial de Sol</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>Eclipse anular de Sol</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>Eclipse total de Sol</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>Eclipse híbrido de Sol</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>Eclipse penumbral de Luna</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>Eclipse parcial de Luna</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>Eclipse total de Luna</translation>
    </message>
    <message>
        <source>Lunar eclipse</source>
        <translation>Eclipse de Luna</translation>
    </message>
    <message>
        <source>Outside the Moon&apos;s shadow: not seen from here.</source>
        <translation>Fuera de la sombra de la Luna: no se ve desde aquí.</translation>
    </message>
    <message>
        <source>The Sun is below the horizon: not seen from here.</source>
        <translation>El Sol está bajo el horizonte: no se ve desde aquí.</translation>
    </message>
    <message>
        <source>The Moon is below the horizon: not seen from here.</source>
        <translation>La Luna está bajo el horizonte: no se ve desde aquí.</translation>
    </message>
    <message>
        <source>All of it above the horizon.</source>
        <translation>Toda sobre el horizonte.</translation>
    </message>
    <message>
        <source>rises during it at %1</source>
        <translation>sale durante el eclipse a las %1</translation>
    </message>
    <message>
        <source>sets during it at %1</source>
        <translation>se pone durante el eclipse a las %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>The Sun %1.</source>
        <translation>El Sol %1.</translation>
    </message>
    <message>
        <source>The Moon %1.</source>
        <translation>La Luna %1.</translation>
    </message>
    <message>
        <source>%1, partial here</source>
        <translation>%1, parcial aquí</translation>
    </message>
    <message>
        <source>%1, annular here</source>
        <translation>%1, anular aquí</translation>
    </message>
    <message>
        <source>%1, total here</source>
        <translation>%1, total aquí</translation>
    </message>
    <message>
        <source>Magnitude %1, obscuration %2 %.</source>
        <translation>Magnitud %1, oscurecimiento %2 %.</translation>
    </message>
    <message>
        <source>Penumbral magnitude %1.</source>
        <translation>Magnitud penumbral %1.</translation>
    </message>
    <message>
        <source>Umbral magnitude %1.</source>
        <translation>Magnitud umbral %1.</translation>
    </message>
    <message>
        <source>Greatest</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>%1 %2 (below the horizon)</source>
        <translation>%1 %2 (bajo el horizonte)</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>%1 %2, height %3 m, zone %4</source>
        <translation>%1 %2, altura %3 m, zona %4</translation>
    </message>
    <message>
        <source>%1 for %2; local times, to the second</source>
        <translation>%1 para %2; horas locales, al segundo</translation>
    </message>
    <message>
        <source>%1 for %2; local times, to the minute</source>
        <translation>%1 para %2; horas locales, al minuto</translation>
    </message>
    <message>
        <source>Almanac</source>
        <translation>Almanaque</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>There is nothing to plot! Execute a &apos;Run&apos; and retry.</source>
        <translation>¡No hay nada que dibujar! Ejecute «Calcular» y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>QUORVA ERROR: NO DATA AVAILABLE! </source>
        <translation>ERROR DE QUORVA: ¡NO HAY DATOS! </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>The position is saved as the default in %1. The next start begins there.</source>
        <translation>La posición se ha guardado como predeterminada en %1. El próximo inicio empieza ahí.</translation>
    </message>
    <message>
        <source>Save position as default</source>
        <translation>Guardar la posición como predeterminada</translation>
    </message>
    <message>
        <source>Destroy file: %1 ?</source>
        <translation>¿Sobrescribir el archivo: %1 ?</translation>
    </message>
    <message>
        <source>* File Already Exists! *</source>
        <translation>* ¡El archivo ya existe! *</translation>
    </message>
    <message>
        <source>Oop&apos;s: Can not open Graphics Server software! Verify that GSW.EXE and GSWDLL.DLL are in a directory named in your AUTOEXEC.BAT&apos;s PATH=... statement</source>
        <translation>Vaya: ¡no se puede abrir el software Graphics Server! Compruebe que GSW.EXE y GSWDLL.DLL están en un directorio nombrado en la instrucción PATH=... de su AUTOEXEC.BAT</translation>
    </message>
    <message>
        <source>GSW Open failure!</source>
        <translation>¡Fallo al abrir GSW!</translation>
    </message>
    <message>
        <source>Requested file type is not available!</source>
        <translation>¡El tipo de archivo pedido no está disponible!</translation>
    </message>
    <message>
        <source>Fatal Problem!</source>
        <translation>¡Problema grave!</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Scaling factors &gt; 1 will clip printed graph!</source>
        <translation>¡Los factores de escala &gt; 1 recortarán el gráfico impreso!</translation>
    </message>
    <message>
        <source> W A R N I N G !</source>
        <translation> A D V E R T E N C I A !</translation>
    </message>
    <message>
        <source>Negative or zero scaling factors not allowed!</source>
        <translation>¡No se permiten factores de escala negativos o nulos!</translation>
    </message>
    <message>
        <source> error !</source>
        <translation> ¡error!</translation>
    </message>
    <message>
        <source>Negative offsets not allowed!</source>
        <translation>¡No se permiten desplazamientos negativos!</translation>
    </message>
    <message>
        <source>Parameters indicate than a solar eclipse
may be possible at some time on this date.
Consult an astronomical almanac to obtain
more precise information. </source>
        <translation>Los parámetros indican que un eclipse de Sol
es posible en algún momento de esta fecha.
Consulte un almanaque astronómico para
obtener información más precisa. </translation>
    </message>
    <message>
        <source>Parameters indicate than a lunar eclipse
may be possible at some time on this date.
Consult an astronomical almanac to obtain
more precise information. </source>
        <translation>Los parámetros indican que un eclipse de Luna
es posible en algún momento de esta fecha.
Consulte un almanaque astronómico para
obtener información más precisa. </translation>
    </message>
    <message>
        <source>POSSIBLE ECLIPSE ADVISORY</source>
        <translation>AVISO DE POSIBLE ECLIPSE</translation>
    </message>
    <message>
        <source>Run is not possible: the time increment is not a positive
number of minutes. Enter one under Control Data,
Time of Day Data, and Run again.</source>
        <translation>No se puede calcular: el intervalo de tiempo no es un número
positivo de minutos. Introduzca uno en Datos de control,
Hora del día, y vuelva a calcular.</translation>
    </message>
    <message>
        <source>QUORVA ERROR: NO RUN POSSIBLE! </source>
        <translation>ERROR DE QUORVA: ¡NO SE PUEDE CALCULAR! </translation>
    </message>
    <message>
        <source>Scroll Window Full!</source>
        <translation>¡La ventana de resultados está llena!</translation>
    </message>
    <message>
        <source>* Oops !*</source>
        <translation>* ¡Vaya! *</translation>
    </message>
    <message>
        <source>Eclipse seen from here</source>
        <translation>Eclipse visto desde aquí</translation>
    </message>
    <message>
        <source>Do you want to save?</source>
        <translation>¿Desea guardar?</translation>
    </message>
    <message>
        <source>Data have changed!</source>
        <translation>¡Los datos han cambiado!</translation>
    </message>
    <message>
        <source>Sun never above the horizon today.</source>
        <translation>El Sol no sale sobre el horizonte hoy.</translation>
    </message>
    <message>
        <source>HIGH LATITUDES ?</source>
        <translation>¿LATITUDES ALTAS ?</translation>
    </message>
    <message>
        <source>Sun always above the horizon today.</source>
        <translation>El Sol está sobre el horizonte todo el día.</translation>
    </message>
    <message>
        <source>LAND OF THE MIDNIGHT SUN ?</source>
        <translation>¿TIERRA DEL SOL DE MEDIANOCHE ?</translation>
    </message>
    <message>
        <source>Moon never above horizon today</source>
        <translation>La Luna no sale sobre el horizonte hoy</translation>
    </message>
    <message>
        <source>QUORVA EXPLANATION</source>
        <translation>EXPLICACIÓN DE QUORVA</translation>
    </message>
    <message>
        <source>Moon always above the horizon today</source>
        <translation>La Luna está sobre el horizonte todo el día</translation>
    </message>
    <message>
        <source>HOW INTERESTING!</source>
        <translation>¡QUÉ INTERESANTE!</translation>
    </message>
    <message>
        <source>Minute Range Error !</source>
        <translation>¡Minutos fuera de rango !</translation>
    </message>
    <message>
        <source>Error !</source>
        <translation>¡Error !</translation>
    </message>
    <message>
        <source>Negative Minute(s) value(s) are not valid!</source>
        <translation>¡Los valores de minutos negativos no son válidos!</translation>
    </message>
    <message>
        <source>Minute(s) value(s) &gt; 60.0 not acceptable!</source>
        <translation>¡Los valores de minutos &gt; 60.0 no son aceptables!</translation>
    </message>
    <message>
        <source>** WARNING ! **</source>
        <translation>** ¡ADVERTENCIA! **</translation>
    </message>
    <message>
        <source>Bad or missing data in MYLOCALE.INI - all data ignored!</source>
        <translation>Datos erróneos o ausentes en MYLOCALE.INI: ¡se ignoran todos los datos!</translation>
    </message>
    <message>
        <source>* MYLOCALE.INI PROBLEM ENCOUNTERED ! *</source>
        <translation>* ¡PROBLEMA CON MYLOCALE.INI! *</translation>
    </message>
    <message>
        <source>* WARNING * </source>
        <translation>* ADVERTENCIA * </translation>
    </message>
    <message>
        <source>Oops! More than 101 time values requested.
Can not handle but 101. Please choose a
larger increment or smaller range of hours</source>
        <translation>¡Vaya! Se han pedido más de 101 valores de tiempo.
No se pueden tratar más de 101. Elija un
intervalo mayor o un rango de horas menor</translation>
    </message>
    <message>
        <source>Negative Increment not allowed!</source>
        <translation>¡No se permite un intervalo negativo!</translation>
    </message>
    <message>
        <source>Zero Increment not allowed!</source>
        <translation>¡No se permite un intervalo nulo!</translation>
    </message>
    <message>
        <source>Negative start hour may yield errors in results.</source>
        <translation>Una hora de inicio negativa puede producir errores en los resultados.</translation>
    </message>
    <message>
        <source>Stop hour &gt; 24 may yield misleading results.</source>
        <translation>Una hora final &gt; 24 puede dar resultados engañosos.</translation>
    </message>
    <message>
        <source>Stop Hour Earlier than Start Hour!</source>
        <translation>¡La hora final es anterior a la hora de inicio!</translation>
    </message>
    <message>
        <source> INPUT DATA ERROR !</source>
        <translation> ¡ERROR EN LOS DATOS DE ENTRADA!</translation>
    </message>
    <message>
        <source>Day of month should be positive!</source>
        <translation>¡El día del mes debe ser positivo!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source>Not that many days in selected month!</source>
        <translation>¡El mes elegido no tiene tantos días!</translation>
    </message>
    <message>
        <source>Negative Month ID is Invalid!</source>
        <translation>¡Un número de mes negativo no es válido!</translation>
    </message>
    <message>
        <source> ???? </source>
        <translation> ???? </translation>
    </message>
    <message>
        <source>Month ID 0 is Invalid!</source>
        <translation>¡El número de mes 0 no es válido!</translation>
    </message>
    <message>
        <source>Month ID &gt; 12. Not Valid!</source>
        <translation>Número de mes &gt; 12. ¡No válido!</translation>
    </message>
    <message>
        <source>ERROR !</source>
        <translation>¡ERROR !</translation>
    </message>
    <message>
        <source>Ephemeris file</source>
        <translation>Archivo de efemérides</translation>
    </message>
</context>
<context>
    <name>MoonPhases</name>
    <message>
        <source>New Moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>Waxing Crescent</source>
        <translation>Creciente</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>Gibosa creciente</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>Gibosa menguante</translation>
    </message>
    <message>
        <source>Waning Crescent</source>
        <translation>Menguante</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Moons of %1 %2, %3</source>
        <translation>Lunas de %1 de %2, %3</translation>
    </message>
    <message>
        <source>Each Moon as seen at its transit (at 00:00 on a day without one), celestial north up, east to the left.</source>
        <translation>Cada Luna tal como se ve en su tránsito (a las 00:00 un día sin tránsito), norte celeste arriba, este a la izquierda.</translation>
    </message>
    <message>
        <source>tr. %1</source>
        <translation>tr. %1</translation>
    </message>
    <message>
        <source>Sun and Moon on %1, %2</source>
        <translation>Sol y Luna el %1, %2</translation>
    </message>
    <message>
        <source>altitude above the horizon, degrees</source>
        <translation>altura sobre el horizonte, grados</translation>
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
        <translation>azimut, grados desde el norte</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noche</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>crep. astronómico</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>crep. náutico</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>crep. civil</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>golden hour</source>
        <translation>hora dorada</translation>
    </message>
    <message>
        <source>blue hour</source>
        <translation>hora azul</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>horizon under the Sun</source>
        <translation>horizonte bajo el Sol</translation>
    </message>
    <message>
        <source>local time, hours</source>
        <translation>hora local, horas</translation>
    </message>
    <message>
        <source>%1° alt, %2° az</source>
        <translation>%1° alt., %2° az.</translation>
    </message>
    <message>
        <source>%1, blue hour</source>
        <translation>%1, hora azul</translation>
    </message>
    <message>
        <source>%1, golden hour</source>
        <translation>%1, hora dorada</translation>
    </message>
    <message>
        <source>%1, %2 km, %3′, age %4 d, libr. %5 %6</source>
        <translation>%1, %2 km, %3′, edad %4 d, libr. %5 %6</translation>
    </message>
    <message>
        <source>%1  %2   Sun %3   Moon %4</source>
        <translation>%1  %2   Sol %3   Luna %4</translation>
    </message>
</context>
<context>
    <name>quorva::AboutDialog</name>
    <message>
        <source>About Quorva</source>
        <translation>Acerca de Quorva</translation>
    </message>
    <message>
        <source>Positions, rises and sets of the Moon and the Sun for one observer and date</source>
        <translation>Posiciones, ortos y ocasos de la Luna y el Sol para un observador y una fecha</translation>
    </message>
    <message>
        <source>Written by the Quorva developers</source>
        <translation>Escrito por los desarrolladores de Quorva</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>quorva::AlmanacModel</name>
    <message>
        <source>Day and night</source>
        <translation>Día y noche</translation>
    </message>
</context>
<context>
    <name>quorva::AlmanacWindow</name>
    <message>
        <source>Save almanac as CSV</source>
        <translation>Guardar el almanaque como CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Save almanac as JSON</source>
        <translation>Guardar el almanaque como JSON</translation>
    </message>
    <message>
        <source>JSON files</source>
        <translation>Archivos JSON</translation>
    </message>
    <message>
        <source>Save almanac as iCalendar</source>
        <translation>Guardar el almanaque como iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files</source>
        <translation>Archivos iCalendar</translation>
    </message>
    <message>
        <source>Almanac</source>
        <translation>Almanaque</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitud, grados</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitud, minutos</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Longitud, grados</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitud, minutos</translation>
    </message>
    <message>
        <source>Hours east of Greenwich (-5, 5.5; -25 from the longitude) or a zone name with its daylight saving (Europe/Paris)</source>
        <translation>Horas al este de Greenwich (-5, 5.5; -25 a partir de la longitud) o un nombre de zona con su horario de verano (Europe/Madrid)</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD</source>
        <translation>Primer día, AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD</source>
        <translation>Último día, AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Metres above the ellipsoid</source>
        <translation>Metros sobre el elipsoide</translation>
    </message>
    <message>
        <source>&amp;Latitude</source>
        <translation>&amp;Latitud</translation>
    </message>
    <message>
        <source>L&amp;ongitude</source>
        <translation>L&amp;ongitud</translation>
    </message>
    <message>
        <source>&amp;Zone</source>
        <translation>&amp;Zona</translation>
    </message>
    <message>
        <source>&amp;Height (m)</source>
        <translation>&amp;Altura (m)</translation>
    </message>
    <message>
        <source>&amp;Place…</source>
        <translation>L&amp;ugar…</translation>
    </message>
    <message>
        <source>Find a place by name</source>
        <translation>Buscar un lugar por su nombre</translation>
    </message>
    <message>
        <source>F&amp;rom</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save as C&amp;SV...</source>
        <translation>Guardar como CS&amp;V...</translation>
    </message>
    <message>
        <source>Save as &amp;JSON...</source>
        <translation>Guardar como &amp;JSON...</translation>
    </message>
    <message>
        <source>Save as &amp;ICS...</source>
        <translation>Guardar como IC&amp;S...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>&amp;Day view</source>
        <translation>Vista del &amp;día</translation>
    </message>
    <message>
        <source>&amp;Moon calendar</source>
        <translation>Calendario &amp;lunar</translation>
    </message>
    <message>
        <source>Computing %1 days...</source>
        <translation>Calculando %1 días...</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 days.</source>
        <translation>Detenido tras %1 de %2 días.</translation>
    </message>
    <message>
        <source>Stopped after %1 days.</source>
        <translation>Detenido tras %1 días.</translation>
    </message>
    <message>
        <source>%1 days, %2.</source>
        <translation>%1 días, %2.</translation>
    </message>
    <message>
        <source>Golden hour</source>
        <translation>Hora dorada</translation>
    </message>
    <message>
        <source>Blue hour</source>
        <translation>Hora azul</translation>
    </message>
    <message>
        <source>Sun at the chosen altitudes</source>
        <translation>Sol en las alturas elegidas</translation>
    </message>
    <message>
        <source>Moon at the chosen altitudes</source>
        <translation>Luna en las alturas elegidas</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Duración del día</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>Ecuación del tiempo</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Visible rise and set (horizon profile)</source>
        <translation>Salida y puesta visibles (perfil del horizonte)</translation>
    </message>
    <message>
        <source>Moon distance</source>
        <translation>Distancia de la Luna</translation>
    </message>
    <message>
        <source>Moon diameter</source>
        <translation>Diámetro de la Luna</translation>
    </message>
    <message>
        <source>Moon age</source>
        <translation>Edad de la Luna</translation>
    </message>
    <message>
        <source>Libration</source>
        <translation>Libración</translation>
    </message>
    <message>
        <source>Perigee and apogee</source>
        <translation>Perigeo y apogeo</translation>
    </message>
    <message>
        <source>Altitudes of the Sun&apos;s centre in degrees, parted by commas: the times it crosses each, rising and setting</source>
        <translation>Alturas del centro del Sol en grados, separadas por comas: las horas en que cruza cada una, al subir y al bajar</translation>
    </message>
    <message>
        <source>Altitudes of the Moon&apos;s centre in degrees, parted by commas: the times it crosses each, rising and setting</source>
        <translation>Alturas del centro de la Luna en grados, separadas por comas: las horas en que cruza cada una, al subir y al bajar</translation>
    </message>
    <message>
        <source>&amp;Sun at (°)</source>
        <translation>&amp;Sol a (°)</translation>
    </message>
    <message>
        <source>&amp;Moon at (°)</source>
        <translation>L&amp;una a (°)</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>C&amp;olumnas</translation>
    </message>
    <message>
        <source>&amp;Year view</source>
        <translation>Vista del &amp;año</translation>
    </message>
</context>
<context>
    <name>quorva::ChartWindow</name>
    <message>
        <source>Quorva Graphs</source>
        <translation>Gráficos de Quorva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Scale-factors</source>
        <translation>&amp;Escalas</translation>
    </message>
    <message>
        <source>P&amp;osition</source>
        <translation>&amp;Posición</translation>
    </message>
    <message>
        <source>Re&amp;draw</source>
        <translation>&amp;Redibujar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>&amp;Ayuda sobre la ayuda</translation>
    </message>
</context>
<context>
    <name>quorva::DayStripLegend</name>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Astronomical twilight</source>
        <translation>Crepúsculo astronómico</translation>
    </message>
    <message>
        <source>Nautical twilight</source>
        <translation>Crepúsculo náutico</translation>
    </message>
    <message>
        <source>Civil twilight</source>
        <translation>Crepúsculo civil</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Blue hour</source>
        <translation>Hora azul</translation>
    </message>
    <message>
        <source>Golden hour</source>
        <translation>Hora dorada</translation>
    </message>
    <message>
        <source>Moon up</source>
        <translation>Luna sobre el horizonte</translation>
    </message>
</context>
<context>
    <name>quorva::DayViewWindow</name>
    <message>
        <source>Day view: %1</source>
        <translation>Vista del día: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Vista del día</translation>
    </message>
</context>
<context>
    <name>quorva::EclipseWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>quorva::EntryDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>quorva::HelpWindow</name>
    <message>
        <source>Quorva Help</source>
        <translation>Ayuda de Quorva</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de la ayuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Back to the previous page (%1)</source>
        <translation>Volver a la página anterior (%1)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Forward to the next page (%1)</source>
        <translation>Ir a la página siguiente (%1)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>The help index (Alt+Home)</source>
        <translation>El índice de la ayuda (Alt+Inicio)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
</context>
<context>
    <name>quorva::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Save&amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Control Data</source>
        <translation>&amp;Datos de control</translation>
    </message>
    <message>
        <source>&amp;Observer Position Data...</source>
        <translation>&amp;Posición del observador...</translation>
    </message>
    <message>
        <source>&amp;Time of Day Data</source>
        <translation>&amp;Hora del día</translation>
    </message>
    <message>
        <source>&amp;Precise sky</source>
        <translation>Cielo pr&amp;eciso</translation>
    </message>
    <message>
        <source>P&amp;lace…</source>
        <translation>L&amp;ugar…</translation>
    </message>
    <message>
        <source>&amp;Save position as default</source>
        <translation>&amp;Guardar la posición por omisión</translation>
    </message>
    <message>
        <source>&amp;Almanac...</source>
        <translation>&amp;Almanaque...</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Moo&amp;nrise</source>
        <translation>&amp;Salida de la luna</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>&amp;Ayuda sobre la ayuda</translation>
    </message>
    <message>
        <source>&amp;About Quorva...</source>
        <translation>Acerca &amp;de Quorva...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Views of the moon</source>
        <translation>Vistas de la luna</translation>
    </message>
    <message>
        <source>Place, date and clock</source>
        <translation>Lugar, fecha y reloj</translation>
    </message>
    <message>
        <source>Start on to&amp;day</source>
        <translation>Empezar en el &amp;día de hoy</translation>
    </message>
    <message>
        <source>&amp;Ephemeris file…</source>
        <translation>Archivo de &amp;efemérides…</translation>
    </message>
    <message>
        <source>Ephemeris file</source>
        <translation>Archivo de efemérides</translation>
    </message>
    <message>
        <source>JPL ephemeris (*.bsp);;All files (*)</source>
        <translation>Efemérides del JPL (*.bsp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Night mode</source>
        <translation>Modo &amp;nocturno</translation>
    </message>
</context>
<context>
    <name>quorva::MoonCalendarWindow</name>
    <message>
        <source>Moon calendar: %1-%2</source>
        <translation>Calendario lunar: %1-%2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Moon calendar</source>
        <translation>Calendario lunar</translation>
    </message>
</context>
<context>
    <name>quorva::MoonViewWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>FileSave&amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Re&amp;draw</source>
        <translation>&amp;Redibujar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Help on Help</source>
        <translation>&amp;Ayuda sobre la ayuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>quorva::ObserverDialog</name>
    <message>
        <source>Observer Position</source>
        <translation>Posición del observador</translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>grad.</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>(N or S ?)</source>
        <translation>(¿N o S?)</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>(E or W ?)</source>
        <translation>(¿E o W?)</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Huso horario:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Horizon profile:</source>
        <translation>Perfil del horizonte:</translation>
    </message>
    <message>
        <source>Horizon profile</source>
        <translation>Perfil del horizonte</translation>
    </message>
    <message>
        <source>A CSV file of azimuth and altitude in degrees, one point a line; empty for a level horizon. The almanac window gives the visible rise and set over it.</source>
        <translation>Un archivo CSV de acimut y altura en grados, un punto por línea; vacío para un horizonte llano. La ventana del almanaque da la salida y la puesta visibles sobre él.</translation>
    </message>
    <message>
        <source>Horizon profiles (*.csv *.CSV *.txt);;All files (*)</source>
        <translation>Perfiles del horizonte (*.csv *.CSV *.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>quorva::PlaceDialog</name>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Place name</source>
        <translation>Nombre del lugar</translation>
    </message>
    <message>
        <source>e.g. Sydney or Sydney, Nova Scotia</source>
        <translation>p. ej. Sydney o Sydney, Nova Scotia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Reading the place names…</source>
        <translation>Leyendo los nombres de lugares…</translation>
    </message>
</context>
<context>
    <name>quorva::PrintLayoutDialog</name>
    <message>
        <source>Print Scaling Data</source>
        <translation>Escala de impresión</translation>
    </message>
    <message>
        <source>Print Origin Data</source>
        <translation>Origen de impresión</translation>
    </message>
    <message>
        <source>X-axis scale factor</source>
        <translation>Factor de escala del eje X</translation>
    </message>
    <message>
        <source>X-axis origin offset (points)</source>
        <translation>Desplazamiento del origen del eje X (puntos)</translation>
    </message>
    <message>
        <source>Y-axis scale-factor</source>
        <translation>Factor de escala del eje Y</translation>
    </message>
    <message>
        <source>Y-axis origin offset (points)</source>
        <translation>Desplazamiento del origen del eje Y (puntos)</translation>
    </message>
</context>
<context>
    <name>quorva::ResultsView</name>
    <message>
        <source>Results table</source>
        <translation>Tabla de resultados</translation>
    </message>
    <message>
        <source>Positions of the Moon and the Sun, one row per step; arrow keys, Page Up, Page Down, Home and End scroll.</source>
        <translation>Posiciones de la Luna y el Sol, una fila por paso; las flechas, Re Pág, Av Pág, Inicio y Fin desplazan.</translation>
    </message>
    <message>
        <source>Scroll the table sideways</source>
        <translation>Desplazar la tabla a los lados</translation>
    </message>
    <message>
        <source>Scroll the table up and down</source>
        <translation>Desplazar la tabla arriba y abajo</translation>
    </message>
</context>
<context>
    <name>quorva::RiseSetDialog</name>
    <message>
        <source>For current observer position and date:</source>
        <translation>Para la posición del observador y la fecha actuales:</translation>
    </message>
    <message>
        <source>Moonrise at </source>
        <translation>Salida de la luna a las </translation>
    </message>
    <message>
        <source>Moonset  at </source>
        <translation>Puesta de la luna a las </translation>
    </message>
    <message>
        <source>Sunrise  at</source>
        <translation>Salida del sol a las</translation>
    </message>
    <message>
        <source>Sunset   at </source>
        <translation>Puesta del sol a las </translation>
    </message>
    <message>
        <source>@ Azimuth:  </source>
        <translation>@ Acimut:  </translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>grad.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>quorva::StartupPictureView</name>
    <message>
        <source>Start-up picture</source>
        <translation>Imagen de inicio</translation>
    </message>
</context>
<context>
    <name>quorva::TimeOfDayDialog</name>
    <message>
        <source>Time of Day Data</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <source>Month (1-12)</source>
        <translation>Mes (1-12)</translation>
    </message>
    <message>
        <source>Day (1-31)</source>
        <translation>Día (1-31)</translation>
    </message>
    <message>
        <source>Year (4 digits)</source>
        <translation>Año (4 cifras)</translation>
    </message>
    <message>
        <source>Start hour (hh)</source>
        <translation>Hora de inicio (hh)</translation>
    </message>
    <message>
        <source>Stop Hour (hh)</source>
        <translation>Hora de fin (hh)</translation>
    </message>
    <message>
        <source>Increment (mins)</source>
        <translation>Paso (min)</translation>
    </message>
    <message>
        <source>NOTE: Use Your Local STANDARD times (NOT DAYLIGHT) for start </source>
        <translation>NOTA: use su hora local ESTÁNDAR (NO la de verano) para las horas de inicio </translation>
    </message>
    <message>
        <source>and stop hours for the output position vs time tables.</source>
        <translation>y de fin de las tablas de posición frente al tiempo.</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>Today&apos;s date on the observer&apos;s clock</source>
        <translation>La fecha de hoy en el reloj del observador</translation>
    </message>
    <message>
        <source>NOTE: Start and stop hours are local time in %1,</source>
        <translation>NOTA: las horas de inicio y fin son hora local de %1,</translation>
    </message>
    <message>
        <source>%1 on this date (daylight saving time).</source>
        <translation>%1 en esta fecha (horario de verano).</translation>
    </message>
    <message>
        <source>%1 on this date (standard time).</source>
        <translation>%1 en esta fecha (hora estándar).</translation>
    </message>
</context>
<context>
    <name>quorva::YearViewWindow</name>
    <message>
        <source>Year view: %1</source>
        <translation>Vista del año: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Year view</source>
        <translation>Vista del año</translation>
    </message>
</context>
</TS>
