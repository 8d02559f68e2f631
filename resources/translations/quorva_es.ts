<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>Today's date on the observer's clock</source>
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
</TS>
