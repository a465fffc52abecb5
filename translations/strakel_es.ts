<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackgroundJob</name>
    <message>
        <location filename="../platform/BackgroundJob.h" line="+64"/>
        <source>No background thread could be started (%1).</source>
        <translation>No se pudo iniciar ningún hilo en segundo plano (%1).</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>BatchDialog</name>
    <message>
        <location filename="../controller/window/batch/BatchDialog.cpp" line="+40"/>
        <source>OpenRaster layers</source>
        <translation>Capas OpenRaster</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/strakel.cpp" line="+116"/>
        <source>Turns photographs into graphite pencil drawings.</source>
        <translation>Convierte fotos en dibujos a lápiz de grafito.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore the work a run that was ended or killed left, without asking</source>
        <translation>restaurar sin preguntar el trabajo que dejó una ejecución terminada o interrumpida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>photos to open: the first in the window; with more, Draw Many Photos is offered for all</source>
        <translation>fotos que abrir: la primera en la ventana; con varias, se ofrece «Dibujar muchas fotos» para todas</translation>
    </message>
</context>
<context>
    <name>ControllerWindow</name>
    <message>
        <location filename="../controller/window/ControllerRules.cpp" line="+146"/>
        <source>%1 · fit</source>
        <translation>%1 · ajustado</translation>
    </message>
</context>
<context>
    <name>DesktopActions</name>
    <message>
        <location filename="../platform/DesktopActions.cpp" line="+60"/>
        <source>No web page address is set.</source>
        <translation>No hay ninguna dirección web configurada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a web address.</source>
        <translation>%1 no es una dirección web.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No browser could open %1.</source>
        <translation>Ningún navegador pudo abrir %1.</translation>
    </message>
</context>
<context>
    <name>DocumentCore</name>
    <message>
        <location filename="../controller/document/DocumentSteps.h" line="+33"/>
        <source>A %1 x %2 image at size %3 gives a %4 x %5 drawing, which has no pixels.</source>
        <translation>Una imagen de %1 × %2 con tamaño %3 da un dibujo de %4 × %5, que no tiene píxeles.</translation>
    </message>
    <message>
        <location filename="../controller/document/DocumentCore.cpp" line="+99"/>
        <source>There is no image.</source>
        <translation>No hay ninguna imagen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough memory for a %1 x %2 image.</source>
        <translation>No hay memoria suficiente para una imagen de %1 × %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The size must be positive, not %1.</source>
        <translation>El tamaño debe ser positivo, no %1.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>There is no working image to make the sketch engine for.</source>
        <translation>No hay ninguna imagen de trabajo para la que crear el motor de dibujo.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no drawing yet.</source>
        <translation>Aún no hay ningún dibujo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no sketch engine to frame the drawing with.</source>
        <translation>No hay ningún motor de dibujo con el que enmarcar el dibujo.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Composing the result failed: %1.</source>
        <translation>Falló la composición del resultado: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the drawing.</source>
        <translation>No hay memoria suficiente para el dibujo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The outline strength must be %1 to %2 percent, not %3.</source>
        <translation>La intensidad de contorno debe ser de %1 a %2 por ciento, no %3.</translation>
    </message>
    <message>
        <location filename="../controller/document/WorkingSet.cpp" line="+54"/>
        <source>There is no source image.</source>
        <translation>No hay ninguna imagen de origen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>“%1” has changed or cannot be read since it was opened, so this %2 x %3 drawing is made from the %4 x %5 copy kept in memory.</source>
        <translation>«%1» ha cambiado o no se puede leer desde que se abrió, así que este dibujo de %2 × %3 se hace a partir de la copia de %4 × %5 guardada en memoria.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+13"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+24"/>
        <source>The work was cancelled.</source>
        <translation>Se canceló el trabajo.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The %1 x %2 working image cannot be prepared: %3.</source>
        <translation>No se puede preparar la imagen de trabajo de %1 × %2: %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is not enough memory to prepare a %1 x %2 working image from a %3 x %4 source.</source>
        <translation>No hay memoria suficiente para preparar una imagen de trabajo de %1 × %2 a partir de un origen de %3 × %4.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>“%1” is missing.</source>
        <translation>Falta «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” cannot be decoded.</source>
        <translation>No se puede decodificar «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The hatching textures and paper frames could not be loaded from %1.</source>
        <translation>No se pudieron cargar las texturas de sombreado ni los marcos de papel desde %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The sketch engine cannot be created: %1.</source>
        <translation>No se puede crear el motor de dibujo: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the sketch engine.</source>
        <translation>No hay memoria suficiente para el motor de dibujo.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>There is no working image to draw.</source>
        <translation>No hay ninguna imagen de trabajo que dibujar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sketch engine to draw with.</source>
        <translation>No hay ningún motor de dibujo con el que dibujar.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Drawing failed: %1.</source>
        <translation>Falló el dibujo: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory to draw.</source>
        <translation>No hay memoria suficiente para dibujar.</translation>
    </message>
</context>
<context>
    <name>DrawManyPhotos</name>
    <message>
        <location filename="../controller/batch/BatchRules.cpp" line="+31"/>
        <source>Choose the photos or a folder of photos to draw.</source>
        <translation>Elija las fotos o una carpeta de fotos para dibujar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the folder the drawings go to.</source>
        <translation>Elija la carpeta a la que van los dibujos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose PNG, JPEG, TIFF, WebP or OpenRaster layers for the drawings.</source>
        <translation>Elija PNG, JPEG, TIFF, WebP o capas OpenRaster para los dibujos.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder and its subfolders hold no photos.</source>
        <translation>La carpeta y sus subcarpetas no contienen fotos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder holds no photos (Include Subfolders also takes those of its subfolders).</source>
        <translation>La carpeta no contiene fotos («Incluir subcarpetas» también toma las de sus subcarpetas).</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Photo %1 of %2</source>
        <translation>Foto %1 de %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Estimating the time left…</source>
        <translation>Calculando el tiempo restante…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About 1 second left</source>
        <translation>Queda 1 segundo aproximadamente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 seconds left</source>
        <translation>Quedan unos %1 segundos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About 1 minute left</source>
        <translation>Queda 1 minuto aproximadamente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 minutes left</source>
        <translation>Quedan unos %1 minutos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 photo drawn in %1.</source>
        <translation>1 foto dibujada en %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 photos drawn in %2.</source>
        <translation>%1 fotos dibujadas en %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed: %1.</source>
        <translation>Con error: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped: %1.</source>
        <translation>Omitidas: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <location filename="../controller/batch/PhotoBatch.cpp" line="+194"/>
        <source>Not drawn: there is no space left where the drawings go.</source>
        <translation>No dibujada: no queda espacio donde van los dibujos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not drawn: the batch was cancelled.</source>
        <translation>No dibujada: se canceló el lote.</translation>
    </message>
</context>
<context>
    <name>DrawingSettings</name>
    <message>
        <location filename="../controller/document/DrawingSettings.cpp" line="+15"/>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outlines</source>
        <translation>Contornos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strokes</source>
        <translation>Trazos</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drawing Settings</source>
        <translation>Ajustes de dibujo</translation>
    </message>
</context>
<context>
    <name>DrawingSettingsFile</name>
    <message>
        <location filename="../controller/document/DrawingSettingsFile.cpp" line="+56"/>
        <source>none, fixed, random, a paper frame&apos;s name such as “torn edge”, or a whole number from %1 to %2</source>
        <translation>none, fixed, random, el nombre de un marco de papel como «torn edge», o un número entero de %1 a %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 or 1</source>
        <translation>0 o 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>It is not a drawing settings file.</source>
        <translation>No es un archivo de ajustes de dibujo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is too large to be a drawing settings file.</source>
        <translation>Es demasiado grande para ser un archivo de ajustes de dibujo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Line %1 is not a setting of the form “key = value”.</source>
        <translation>La línea %1 no es un ajuste de la forma «clave = valor».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It has no “format” line.</source>
        <translation>No tiene línea «format».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its format “%1” is not a version number.</source>
        <translation>Su formato «%1» no es un número de versión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It was saved by a newer version of Strakel (format %1); this version reads format %2.</source>
        <translation>Lo guardó una versión más reciente de Strakel (formato %1); esta versión lee el formato %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>“%1” is given twice, on lines %2 and %3.</source>
        <translation>«%1» aparece dos veces, en las líneas %2 y %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” must be a whole number from 0 to %2, not “%3”.</source>
        <translation>«%1» debe ser un número entero de 0 a %2, no «%3».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” must be a paper frame&apos;s name, such as “torn edge”, not “%2”.</source>
        <translation>«%1» debe ser el nombre de un marco de papel, como «torn edge», no «%2».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>“%1” must be %2, not “%3”.</source>
        <translation>«%1» debe ser %2, no «%3».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings this version does not know were ignored: %1.</source>
        <translation>Se ignoraron ajustes que esta versión no conoce: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” cannot be used as drawing settings.</source>
        <translation>«%1» no se puede usar como ajustes de dibujo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The drawing settings could not be saved to “%1”.</source>
        <translation>No se pudieron guardar los ajustes de dibujo en «%1».</translation>
    </message>
</context>
<context>
    <name>DrawingSize</name>
    <message>
        <location filename="../controller/window/ControllerRules.cpp" line="-17"/>
        <source>%1 × %2 in at %3 dpi</source>
        <translation>%1 × %2 in a %3 ppp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 × %2 cm at %3 dpi</source>
        <translation>%1 × %2 cm a %3 ppp</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 × %2 px
%3
Paper sizes: File ▸ Export for Print</source>
        <translation>%1 × %2 px
%3
Tamaños de papel:
Archivo ▸ Exportar para imprimir</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../platform/FileAccess.cpp" line="+106"/>
        <source>“%1” is not a regular file.</source>
        <translation>«%1» no es un archivo normal.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>“%1” is a folder, not a file.</source>
        <translation>«%1» es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a folder is in its place.</source>
        <translation>No se puede crear el archivo: en su lugar hay una carpeta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a pipe, not a file.</source>
        <translation>«%1» es una tubería, no un archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a pipe is in its place.</source>
        <translation>No se puede crear el archivo: en su lugar hay una tubería.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a socket, not a file.</source>
        <translation>«%1» es un socket, no un archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a socket is in its place.</source>
        <translation>No se puede crear el archivo: en su lugar hay un socket.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a device, not a file.</source>
        <translation>«%1» es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a device is in its place.</source>
        <translation>No se puede crear el archivo: en su lugar hay un dispositivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be created: something that is not a file is in its place.</source>
        <translation>No se puede crear el archivo: en su lugar hay algo que no es un archivo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file cannot be written: no program is reading from the pipe in its place.</source>
        <translation>No se puede escribir el archivo: ningún programa lee de la tubería que hay en su lugar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+244"/>
        <location line="+23"/>
        <source>The file cannot be created: %1.</source>
        <translation>No se puede crear el archivo: %1.</translation>
    </message>
    <message>
        <location line="-262"/>
        <source>The file cannot be created: what is in its place changed.</source>
        <translation>No se puede crear el archivo: lo que hay en su lugar ha cambiado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+284"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+5"/>
        <source>The file cannot be finished: %1.</source>
        <translation>No se puede terminar el archivo: %1.</translation>
    </message>
    <message>
        <location line="-297"/>
        <location line="+267"/>
        <location line="+3"/>
        <source>The file cannot be written: %1.</source>
        <translation>No se puede escribir el archivo: %1.</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+7"/>
        <location line="+15"/>
        <source>“%1” cannot be read: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>“%1” is too large: %2 is above the limit of %3.</source>
        <translation>«%1» es demasiado grande: %2 supera el límite de %3.</translation>
    </message>
</context>
<context>
    <name>ImageDecoder</name>
    <message>
        <location filename="../platform/ImageDecoder.cpp" line="+176"/>
        <source>“%1” is damaged: its PNG image data has no valid header.</source>
        <translation>«%1» está dañado: sus datos de imagen PNG no tienen una cabecera válida.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” is damaged: its PNG image data has a header no PNG can have.</source>
        <translation>«%1» está dañado: sus datos de imagen PNG tienen una cabecera que ningún PNG puede tener.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>“%1” is damaged: its PNG image data has no palette before its pixels.</source>
        <translation>«%1» está dañado: sus datos de imagen PNG no tienen paleta antes de sus píxeles.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>“%1” is damaged: its PNG image data cannot be unpacked (%2).</source>
        <translation>«%1» está dañado: sus datos de imagen PNG no se pueden descomprimir (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is damaged: its PNG image data holds fewer rows than its header promises.</source>
        <translation>«%1» está dañado: sus datos de imagen PNG contienen menos filas de las que promete su cabecera.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is damaged: its PNG image data is cut short.</source>
        <translation>«%1» está dañado: sus datos de imagen PNG se cortan antes de tiempo.</translation>
    </message>
    <message>
        <location line="+307"/>
        <source>“%1” is empty.</source>
        <translation>«%1» está vacío.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not an image file this program can read.</source>
        <translation>«%1» no es un archivo de imagen que este programa pueda leer.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>“%1” has no pixels (%2 x %3).</source>
        <translation>«%1» no tiene píxeles (%2 × %3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is too large: %2 x %3 pixels is above the limit of %4 megapixels.</source>
        <translation>«%1» es demasiado grande: %2 × %3 píxeles superan el límite de %4 megapíxeles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” is too large: %2 x %3 pixels is above the limit of %4 pixels.</source>
        <translation>«%1» es demasiado grande: %2 × %3 píxeles superan el límite de %4 píxeles.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is damaged: its %2 data fails its checksum.</source>
        <translation>«%1» está dañado: sus datos %2 no superan la suma de comprobación.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is truncated: the %2 data ends before the image is complete.</source>
        <translation>«%1» está truncado: los datos %2 terminan antes de que la imagen esté completa.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>“%1” cannot be decoded: %2.</source>
        <translation>No se puede decodificar «%1»: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>“%1” cannot be converted: there is not enough memory for %2 x %3 pixels.</source>
        <translation>No se puede convertir «%1»: no hay memoria suficiente para %2 × %3 píxeles.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>“%1” cannot be read: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <location filename="../platform/ImageWriter.cpp" line="+115"/>
        <source>There is no image to save.</source>
        <translation>No hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The format “%1” cannot be written.</source>
        <translation>El formato «%1» no se puede escribir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough memory to prepare the image.</source>
        <translation>No hay memoria suficiente para preparar la imagen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The %1 encoder failed: %2.</source>
        <translation>El codificador %1 falló: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The photo&apos;s metadata could not be kept: %1.</source>
        <translation>No se pudieron conservar los metadatos de la foto: %1.</translation>
    </message>
</context>
<context>
    <name>JobScheduler</name>
    <message>
        <location filename="../controller/session/JobScheduler.cpp" line="+27"/>
        <source>The image library reported an error (%1).</source>
        <translation>La biblioteca de imágenes informó de un error (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory; a smaller size may work.</source>
        <translation>No hay memoria suficiente; un tamaño menor puede funcionar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred: %1.</source>
        <translation>Se produjo un error inesperado: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>LayeredDrawing</name>
    <message>
        <location filename="../layers/LayeredDrawing.cpp" line="+61"/>
        <source>The random frame of this drawing cannot be told: draw it again.</source>
        <translation>No se puede saber el marco aleatorio de este dibujo: vuelva a dibujarlo.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>There is no drawing yet.</source>
        <translation>Aún no hay ningún dibujo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hatching</source>
        <translation>Sombreado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines</source>
        <translation>Contornos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pen strokes</source>
        <translation>Trazos de pluma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Making the layers failed: %1.</source>
        <translation>No se pudieron crear las capas: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the layers.</source>
        <translation>No hay memoria suficiente para las capas.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../resources/MainWindow.ui" line="+21"/>
        <source>DRAWING</source>
        <translation>DIBUJO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness: 0 keeps the photo&apos;s tones; to the left darker, to the right lighter</source>
        <translation>Brillo: 0 conserva los tonos de la foto; a la izquierda más oscuro, a la derecha más claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines</source>
        <translation>Contornos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines: pencil strokes along the photo&apos;s edges; 0 % none, 100 % the strongest</source>
        <translation>Contornos: trazos de lápiz a lo largo de los bordes de la foto; 0 % ninguno, 100 % los más fuertes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strokes follow the form</source>
        <translation>Los trazos siguen la forma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hatching strokes run along the photo&apos;s shapes (Image ▸ Strokes ▸ Follow Form); off: one direction everywhere (Straight)</source>
        <translation>Los trazos del sombreado siguen las formas de la foto (Imagen ▸ Trazos ▸ Seguir la forma); desactivado: una sola dirección en todas partes (Rectos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing size: 1.0× draws the photo at most 1024 pixels on its long side (smaller photos at their own size); 0.5× half that, 2.0× twice. Below: the drawing&apos;s pixels and the dpi its file states, at which it prints as large as the photo (300 dpi when the photo states none); File ▸ Export for Print draws for a paper size</source>
        <translation>Tamaño del dibujo: 1,0× dibuja la foto con 1024 píxeles como máximo en su lado largo (las fotos más pequeñas a su propio tamaño); 0,5× la mitad, 2,0× el doble. Debajo: los píxeles del dibujo y los ppp que indica su archivo, a los que se imprime tan grande como la foto (300 ppp si la foto no indica ninguno); Archivo ▸ Exportar para imprimir dibuja para un tamaño de papel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../controller/document/DocumentCore.cpp" line="-140"/>
        <location filename="../controller/window/Controller.cpp" line="+95"/>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FRAME AND PAPER</source>
        <translation>MARCO Y PAPEL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper frame around the drawing: none, the fixed one, a new random one at every change, or one of the eight by name</source>
        <translation>Marco de papel alrededor del dibujo: ninguno, el fijo, uno aleatorio nuevo en cada cambio, o uno de los ocho por su nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent background</source>
        <translation>Fondo transparente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TOOLS</source>
        <translation>HERRAMIENTAS</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Drawing…</source>
        <translation>Dibujando…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Drop a photo here&lt;/b&gt;&lt;br&gt;open or paste one to draw it in pencil</source>
        <translation>&lt;b&gt;Suelte una foto aquí&lt;/b&gt;&lt;br&gt;o abra o pegue una para dibujarla a lápiz</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;hare</source>
        <translation>Com&amp;partir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Image</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Outlines</source>
        <translation>Co&amp;ntornos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Strokes</source>
        <translation>&amp;Trazos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export for Print…</source>
        <translation>&amp;Exportar para imprimir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Social Post</source>
        <translation>Publicación en redes sociales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Social Page</source>
        <translation>Página en redes sociales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Library</source>
        <translation>Fototeca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nearby Device</source>
        <translation>Dispositivo cercano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Image</source>
        <translation>&amp;Pegar imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lighter</source>
        <translation>Más &amp;claro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Darker</source>
        <translation>Más &amp;oscuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No Frame</source>
        <translation>&amp;Sin marco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fixed Frame</source>
        <translation>Marco &amp;fijo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Random Frame</source>
        <translation>Marco &amp;aleatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Colour</source>
        <translation>Co&amp;lor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transparent Background</source>
        <translation>Fondo t&amp;ransparente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size</source>
        <translation>Tamaño &amp;real</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rotate Right</source>
        <translation>Girar a la &amp;derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Tool</source>
        <translation>Herramienta &amp;Mover</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move tool: drag the drawing around</source>
        <translation>Herramienta Mover: arrastre el dibujo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select Tool</source>
        <translation>Herramienta &amp;Seleccionar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Select tool: drag a rectangle to copy</source>
        <translation>Herramienta Seleccionar: arrastre un rectángulo para copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Crop Tool</source>
        <translation>Herramienta Re&amp;cortar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop tool: drag a rectangle, then press Enter or double-click inside it</source>
        <translation>Herramienta Recortar: arrastre un rectángulo y pulse Intro o haga doble clic dentro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Rotate tool: drag around the centre; Shift snaps to 15°</source>
        <translation>Herramienta Girar: arrastre alrededor del centro; Mayús ajusta en pasos de 15°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ro&amp;tate Tool</source>
        <translation>Herramienta &amp;Girar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pe&amp;n Tool</source>
        <translation>Herramienta &amp;Pluma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pen</source>
        <translation>Pluma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pen tool: draw on the drawing</source>
        <translation>Herramienta Pluma: dibuje sobre el dibujo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mask &amp;Brush</source>
        <translation>Pi&amp;ncel de máscara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask brush: paint a green mask over the drawing</source>
        <translation>Pincel de máscara: pinte una máscara verde sobre el dibujo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Erase with Mask Brush</source>
        <translation>&amp;Borrar con el pincel de máscara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Mas&amp;k</source>
        <translation>&amp;Vaciar la máscara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit &amp;Window to Drawing</source>
        <translation>Ajustar la ven&amp;tana al dibujo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About Strakel</source>
        <translation>&amp;Acerca de Strakel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strakel &amp;Website</source>
        <translation>&amp;Sitio web de Strakel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a photo</source>
        <translation>Abrir una foto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the drawing</source>
        <translation>Guardar el dibujo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Share the drawing</source>
        <translation>Compartir el dibujo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate a quarter turn right</source>
        <translation>Girar un cuarto de vuelta a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selection tool</source>
        <translation>Herramienta Seleccionar</translation>
    </message>
</context>
<context>
    <name>OpenRaster</name>
    <message>
        <location filename="../platform/OpenRaster.cpp" line="+165"/>
        <source>There is no image to write.</source>
        <translation>No hay ninguna imagen que escribir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The layer &quot;%1&quot; is not of the image&apos;s size.</source>
        <translation>La capa «%1» no tiene el tamaño de la imagen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is not enough memory to encode the layer &quot;%1&quot;.</source>
        <translation>No hay memoria suficiente para codificar la capa «%1».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is not enough memory to encode the image.</source>
        <translation>No hay memoria suficiente para codificar la imagen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The layers do not fit in an OpenRaster file (at most 4 GiB).</source>
        <translation>Las capas no caben en un archivo OpenRaster (4 GiB como máximo).</translation>
    </message>
</context>
<context>
    <name>OpenedPhotos</name>
    <message>
        <location filename="../controller/window/OpenedPhotos.cpp" line="+36"/>
        <source>Draw both photos?</source>
        <translation>¿Dibujar las dos fotos?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Draw all %n photos?</source>
        <translation>
            <numerusform>¿Dibujar las %n fotos?</numerusform>
            <numerusform>¿Dibujar las %n fotos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The window shows the work you restored. Draw Many Photos can draw the %n photos you opened into a folder of your choice, with the window&apos;s settings.</source>
        <translation>
            <numerusform>La ventana muestra el trabajo restaurado. Dibujar muchas fotos puede dibujar las %n fotos que abrió en una carpeta de su elección, con los ajustes de la ventana.</numerusform>
            <numerusform>La ventana muestra el trabajo restaurado. Dibujar muchas fotos puede dibujar las %n fotos que abrió en una carpeta de su elección, con los ajustes de la ventana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The window shows one photo at a time, and “%1” is open. Draw Many Photos can draw all %n photos you opened into a folder of your choice, with the window&apos;s settings.</source>
        <translation>
            <numerusform>La ventana muestra una foto cada vez, y «%1» está abierta. Dibujar muchas fotos puede dibujar las %n fotos que abrió en una carpeta de su elección, con los ajustes de la ventana.</numerusform>
            <numerusform>La ventana muestra una foto cada vez, y «%1» está abierta. Dibujar muchas fotos puede dibujar las %n fotos que abrió en una carpeta de su elección, con los ajustes de la ventana.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <location filename="../controller/print/PaperSize.cpp" line="+65"/>
        <source>The drawing will be %1 × %2 pixels, %3 × %4 in.</source>
        <translation>El dibujo tendrá %1 × %2 píxeles, %3 × %4 in.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing will be %1 × %2 pixels, %3 × %4 cm.</source>
        <translation>El dibujo tendrá %1 × %2 píxeles, %3 × %4 cm.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Give a paper size as %1, or as width x height with a unit, such as 20x30cm, 210x297mm or 8x10in.</source>
        <translation>Indique un tamaño de papel como %1, o como ancho x alto con una unidad, por ejemplo 20x30cm, 210x297mm u 8x10in.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1” is not a paper size.</source>
        <translation>«%1» no es un tamaño de papel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” has no unit.</source>
        <translation>«%1» no tiene unidad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A paper size must be larger than zero, not “%1”.</source>
        <translation>Un tamaño de papel debe ser mayor que cero, no «%1».</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The resolution must be %1 to %2 dpi, not %3.</source>
        <translation>La resolución debe ser de %1 a %2 ppp, no %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A paper size of %1 x %2 mm is out of range: each side must be %3 to %4 mm.</source>
        <translation>Un tamaño de papel de %1 × %2 mm está fuera de rango: cada lado debe medir de %3 a %4 mm.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A %1 x %2 mm sheet at %3 dpi has %4 megapixels; at most %5 can be drawn. Choose a lower resolution or a smaller paper size.</source>
        <translation>Una hoja de %1 × %2 mm a %3 ppp tiene %4 megapíxeles; como máximo se pueden dibujar %5. Elija una resolución menor o un tamaño de papel más pequeño.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There is no photo to print.</source>
        <translation>No hay ninguna foto que imprimir.</translation>
    </message>
</context>
<context>
    <name>PhotoDrawing</name>
    <message>
        <location filename="../controller/batch/PhotoDrawing.cpp" line="+49"/>
        <source>The drawing was not saved to %1.</source>
        <translation>El dibujo no se guardó en %1.</translation>
    </message>
</context>
<context>
    <name>PhotoIntake</name>
    <message>
        <location filename="../controller/window/PhotoFileFilter.cpp" line="+15"/>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../controller/print/PrintJob.cpp" line="+74"/>
        <source>The print was cancelled.</source>
        <translation>Se canceló la impresión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no photo to print.</source>
        <translation>No hay ninguna foto que imprimir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A print needs a size.</source>
        <translation>Una impresión necesita un tamaño.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The hatching textures and paper frames could not be loaded.</source>
        <translation>No se pudieron cargar las texturas de sombreado ni los marcos de papel.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drawing the print failed: %1.</source>
        <translation>Falló el dibujo de la impresión: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough memory for a %1 x %2 print.</source>
        <translation>No hay memoria suficiente para una impresión de %1 × %2.</translation>
    </message>
</context>
<context>
    <name>PromoWindowController</name>
    <message>
        <location filename="../resources/PromoWindowController.ui" line="+14"/>
        <source>Strakel</source>
        <translation>Strakel</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Don&apos;t show this panel automatically</source>
        <translation>No mostrar este panel automáticamente</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>More Apps…</source>
        <translation>Más aplicaciones…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../controller/window/AboutDialog.cpp" line="+81"/>
        <source>About Strakel</source>
        <translation>Acerca de Strakel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;p&gt;Turns photographs into graphite pencil drawings.&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Strakel developers&lt;/p&gt;</source>
        <translation>&lt;p&gt;Convierte fotografías en dibujos a lápiz de grafito.&lt;/p&gt;&lt;p&gt;Versión %1&lt;/p&gt;&lt;p&gt;Copyright © 2026 Los desarrolladores de Strakel&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;The sample photos:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;Las fotos de ejemplo:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <location filename="../promotion/PromotionHooks.cpp" line="+31"/>
        <source>Promo</source>
        <translation>Promo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Open Promo Panel</source>
        <translation>Abrir el panel de promoción</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../app/strakel.cpp" line="-34"/>
        <source>Restore your work on “%1”?</source>
        <translation>¿Restaurar su trabajo en «%1»?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strakel ended before the drawing was saved. Its settings and hand edits can be brought back.</source>
        <translation>Strakel se cerró antes de que se guardara el dibujo. Sus ajustes y retoques a mano se pueden recuperar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>SharingServices</name>
    <message>
        <location filename="../platform/SharingServices.cpp" line="+65"/>
        <source>%1 found no such file or address.</source>
        <translation>%1 no encontró ningún archivo ni dirección así.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No program is installed to do it (%1 found none).</source>
        <translation>No hay ningún programa instalado para hacerlo (%1 no encontró ninguno).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program %1 started could not do it.</source>
        <translation>El programa que inició %1 no pudo hacerlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminó con el estado %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 se detuvo inesperadamente.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>There is no image to share.</source>
        <translation>No hay ninguna imagen que compartir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 cannot be prepared.</source>
        <translation>No se puede preparar la carpeta %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+77"/>
        <source>No file can be created in %1: %2.</source>
        <translation>No se puede crear ningún archivo en %1: %2.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The copy %1 cannot be made private.</source>
        <translation>La copia %1 no se puede hacer privada.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>There is no image to attach.</source>
        <translation>No hay ninguna imagen que adjuntar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The e-mail composer (%1) could not be started.</source>
        <translation>No se pudo iniciar el programa de correo (%1).</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>There is no image to add.</source>
        <translation>No hay ninguna imagen que añadir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>There is no free file name in %1.</source>
        <translation>No queda ningún nombre de archivo libre en %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A copy was saved as %1.</source>
        <translation>Se guardó una copia como %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>This desktop lets no program post to a social network; save the drawing and post the file.</source>
        <translation>Este escritorio no permite a ningún programa publicar en una red social; guarde el dibujo y publique el archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No e-mail helper was found (xdg-email, in the xdg-utils package).</source>
        <translation>No se encontró ningún asistente de correo (xdg-email, en el paquete xdg-utils).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This desktop has no messaging service that takes images from programs.</source>
        <translation>Este escritorio no tiene ningún servicio de mensajería que acepte imágenes de programas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The desktop names no Pictures folder.</source>
        <translation>El escritorio no indica ninguna carpeta Imágenes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This desktop has no service that sends files to nearby devices.</source>
        <translation>Este escritorio no tiene ningún servicio que envíe archivos a dispositivos cercanos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Post to a Social Network</source>
        <translation>Publicar en una red social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post to Another Social Network</source>
        <translation>Publicar en otra red social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Pictures</source>
        <translation>Añadir a Imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to a Nearby Device</source>
        <translation>Enviar a un dispositivo cercano</translation>
    </message>
</context>
<context>
    <name>StrakelRender</name>
    <message>
        <location filename="../controller/batch/OutputPlanning.cpp" line="+91"/>
        <source>The folder cannot be read.</source>
        <translation>No se puede leer la carpeta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder and its subfolders hold no image files.</source>
        <translation>La carpeta y sus subcarpetas no contienen archivos de imagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder holds no image files (--recursive also takes those of its subfolders).</source>
        <translation>La carpeta no contiene archivos de imagen (--recursive también toma los de sus subcarpetas).</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>It cannot be read: %1.</source>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It goes on past %1 MB, more than a list of photos takes.</source>
        <translation>Pasa de %1 MB, más de lo que ocupa una lista de fotos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1 holds a NUL byte: it is not a list of paths, one a line.</source>
        <translation>La línea %1 contiene un byte NUL: no es una lista de rutas, una por línea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 is longer than %2 bytes, longer than any path.</source>
        <translation>La línea %1 tiene más de %2 bytes, más que cualquier ruta.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The drawing would replace the photo itself at %1.</source>
        <translation>El dibujo reemplazaría la propia foto en %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its drawing %1 would replace the photo %2.</source>
        <translation>Su dibujo %1 reemplazaría la foto %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its drawing %1 would replace the drawing of %2.</source>
        <translation>Su dibujo %1 reemplazaría el dibujo de %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to: %2.</source>
        <translation>No se puede escribir en la carpeta %1: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its drawing %1 would be written where a folder is.</source>
        <translation>Su dibujo %1 se escribiría donde hay una carpeta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its drawing %1 would replace a read-only file.</source>
        <translation>Su dibujo %1 reemplazaría un archivo de solo lectura.</translation>
    </message>
</context>
<context>
    <name>strakel::BatchDialog</name>
    <message>
        <location filename="../controller/window/batch/BatchDialog.cpp" line="+10"/>
        <location line="+303"/>
        <location line="+23"/>
        <source>Draw Many Photos</source>
        <translation>Dibujar muchas fotos</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Add &amp;Photos…</source>
        <translation>Añadir &amp;fotos…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &amp;Folder…</source>
        <translation>Añadir &amp;carpeta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include &amp;Subfolders</source>
        <translation>Incluir &amp;subcarpetas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>C&amp;hoose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drawings go to:</source>
        <translation>Los dibujos van a:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each photo is drawn with the window&apos;s settings: size, brightness, outlines, frame, colour and background. Drawings are named after their photo (home.jpg: home-drawing.png).</source>
        <translation>Cada foto se dibuja con los ajustes de la ventana: tamaño, brillo, contornos, marco, color y fondo. Los dibujos llevan el nombre de su foto (casa.jpg: casa-drawing.png).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Draw</source>
        <translation>&amp;Dibujar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling: the photos being drawn are finished…</source>
        <translation>Cancelando: se terminan las fotos que se están dibujando…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Show in Folder</source>
        <translation>&amp;Mostrar en la carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw &amp;More…</source>
        <translation>Dibujar &amp;más…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Choose Photos</source>
        <translation>Elegir fotos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose a Folder of Photos</source>
        <translation>Elegir una carpeta de fotos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose the Folder for the Drawings</source>
        <translation>Elegir la carpeta de los dibujos</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>A drawing named “%1” is already there.</source>
        <translation>Ya hay un dibujo llamado «%1».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 drawings are already there, such as “%2”.</source>
        <translation>Ya hay %1 dibujos, como «%2».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace them, or keep both and give the new drawings numbered names?</source>
        <translation>¿Reemplazarlos, o conservar ambos y dar a los dibujos nuevos nombres numerados?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace All</source>
        <translation>&amp;Reemplazar todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Both</source>
        <translation>&amp;Conservar ambos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Photos are still being drawn.</source>
        <translation>Todavía se están dibujando fotos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel the batch and quit? The drawings made so far are kept.</source>
        <translation>¿Cancelar el lote y salir? Los dibujos hechos hasta ahora se conservan.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel the Batch and Quit</source>
        <translation>&amp;Cancelar el lote y salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Running</source>
        <translation>&amp;Seguir</translation>
    </message>
</context>
<context>
    <name>strakel::Controller</name>
    <message>
        <location filename="../controller/window/Controller.cpp" line="+45"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>strakel::ControllerWindow</name>
    <message>
        <location filename="../controller/document/DrawingSettings.cpp" line="+10"/>
        <source>No Frame</source>
        <translation>Sin marco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed Frame</source>
        <translation>Marco fijo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random Frame</source>
        <translation>Marco aleatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ragged Brush</source>
        <translation>Pincel deshilachado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Torn Edge</source>
        <translation>Borde rasgado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oval Vignette</source>
        <translation>Viñeta ovalada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil Border</source>
        <translation>Borde a lápiz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corner Fades</source>
        <translation>Esquinas difuminadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cloud Vignette</source>
        <translation>Viñeta de nubes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry Brush</source>
        <translation>Pincel seco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eraser Smudges</source>
        <translation>Manchas de goma</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Suaves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Medios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong</source>
        <translation>Fuertes</translation>
    </message>
    <message>
        <location filename="../controller/window/ControllerWindow.cpp" line="+111"/>
        <source>Zoom in screen pixels: at 100 % one pixel of the drawing is one pixel of the screen</source>
        <translation>Zoom en píxeles de pantalla: al 100 % un píxel del dibujo es un píxel de la pantalla</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>No photo open</source>
        <translation>Ninguna foto abierta</translation>
    </message>
    <message>
        <location filename="../controller/window/ControllerWindowChoices.cpp" line="+70"/>
        <source>Straight</source>
        <translation>Rectos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow Form</source>
        <translation>Seguir la forma</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Turning the drawing by %1°; release to keep it.</source>
        <translation>Girando el dibujo %1°; suelte para conservarlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Crop: drag a rectangle over the drawing, then press Enter or double-click inside it.</source>
        <translation>Recortar: arrastre un rectángulo sobre el dibujo y pulse Intro o haga doble clic dentro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate: drag around the centre to turn the drawing; Shift snaps to 15°.</source>
        <translation>Girar: arrastre alrededor del centro para girar el dibujo; Mayús ajusta en pasos de 15°.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pen: draw on the drawing. The lines stay through every redraw and are saved with it; colour and width are in View ▸ Pen.</source>
        <translation>Pluma: dibuje sobre el dibujo. Las líneas se mantienen en cada redibujado y se guardan con él; el color y el grosor están en Ver ▸ Pluma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mask brush: paint a green highlight to mark parts of the drawing while you look at it. It is shown here only: never saved, copied or shared.</source>
        <translation>Pincel de máscara: pinte un resaltado verde para marcar partes del dibujo mientras lo mira. Solo se muestra aquí: nunca se guarda, copia ni comparte.</translation>
    </message>
</context>
<context>
    <name>strakel::DrawManyPhotos</name>
    <message>
        <location filename="../controller/window/DrawManyPhotos.cpp" line="+22"/>
        <source>Draw &amp;Many Photos…</source>
        <translation>Dibujar &amp;muchas fotos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw a folder or a choice of photos into drawing files, in the background</source>
        <translation>Dibujar una carpeta o una selección de fotos como archivos de dibujo, en segundo plano</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Several Photos</source>
        <translation>Varias fotos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw Many Photos…</source>
        <translation>Dibujar muchas fotos…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>strakel::DrawingExport</name>
    <message>
        <location filename="../controller/window/DrawingExport.cpp" line="+28"/>
        <source>The e-mail could not be started.</source>
        <translation>No se pudo iniciar el correo electrónico.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+186"/>
        <source>The web page could not be opened.</source>
        <translation>No se pudo abrir la página web.</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>Its address, to open in a browser: %1</source>
        <translation>Su dirección, para abrirla en un navegador: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+32"/>
        <source>The drawing of this photo is not ready yet; save again when it is shown.</source>
        <translation>El dibujo de esta foto aún no está listo; vuelva a guardar cuando se muestre.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The drawing could not be saved as “%1”.</source>
        <translation>No se pudo guardar el dibujo como «%1».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The drawing was saved as “%1”.</source>
        <translation>El dibujo se guardó como «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved as %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The drawing is being redrawn; save its layers again when the new one is shown.</source>
        <translation>El dibujo se está rehaciendo; vuelva a guardar sus capas cuando se muestre el nuevo.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The drawing could not be shared.</source>
        <translation>No se pudo compartir el dibujo.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Opening %1 in the browser.</source>
        <translation>Abriendo %1 en el navegador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No browser could be started.</source>
        <translation>No se pudo iniciar ningún navegador.</translation>
    </message>
</context>
<context>
    <name>strakel::DrawingSession</name>
    <message>
        <location filename="../controller/session/DrawingSession.cpp" line="+24"/>
        <source>The photo could not be prepared for drawing.</source>
        <translation>No se pudo preparar la foto para dibujarla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing could not be made.</source>
        <translation>No se pudo hacer el dibujo.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That size cannot be used.</source>
        <translation>Ese tamaño no se puede usar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That outline strength cannot be used.</source>
        <translation>Esa intensidad de contorno no se puede usar.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The drawing could not be shown with these settings.</source>
        <translation>No se pudo mostrar el dibujo con estos ajustes.</translation>
    </message>
</context>
<context>
    <name>strakel::EditCommands</name>
    <message>
        <location filename="../controller/window/EditCommands.cpp" line="+62"/>
        <location line="+77"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+75"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Graphite</source>
        <translation>Grafito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fine</source>
        <translation>Fino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broad</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Pen</source>
        <translation>Pl&amp;uma</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rotation</source>
        <translation>Giro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Crop</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pen Stroke</source>
        <translation>Trazo de pluma</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mask Stroke</source>
        <translation>Trazo de máscara</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear Mask</source>
        <translation>Vaciar la máscara</translation>
    </message>
</context>
<context>
    <name>strakel::FullScreen</name>
    <message>
        <location filename="../controller/window/FullScreen.cpp" line="+19"/>
        <location line="+31"/>
        <source>Enter F&amp;ull Screen</source>
        <translation>Pantalla compl&amp;eta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave F&amp;ull Screen</source>
        <translation>Salir de pantalla compl&amp;eta</translation>
    </message>
</context>
<context>
    <name>strakel::ImageSaveOptions</name>
    <message>
        <location filename="../platform/SavePanel.cpp" line="+36"/>
        <source>OpenRaster layers</source>
        <translation>Capas OpenRaster</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>0 writes fastest, 9 makes the smallest file; the image is the same.</source>
        <translation>0 escribe lo más rápido, 9 da el archivo más pequeño; la imagen es la misma.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the photo&apos;s metadata (camera, date, place)</source>
        <translation>Conservar los metadatos de la foto (cámara, fecha, lugar)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The image has no metadata.</source>
        <translation>La imagen no tiene metadatos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenRaster files keep no metadata.</source>
        <translation>Los archivos OpenRaster no conservan metadatos.</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoComparison</name>
    <message>
        <location filename="../controller/window/PhotoComparison.cpp" line="+21"/>
        <source>Compare wit&amp;h Photo</source>
        <translation>Comparar con la &amp;foto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the photo in place of the drawing (or hold \)</source>
        <translation>Mostrar la foto en lugar del dibujo (o mantenga pulsado \)</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoIntake</name>
    <message>
        <location filename="../controller/window/PhotoIntake.cpp" line="+28"/>
        <source>Open a Photo</source>
        <translation>Abrir una foto</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>“%1” cannot be opened.</source>
        <translation>No se puede abrir «%1».</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Your work cannot be restored.</source>
        <translation>No se puede restaurar su trabajo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The image cannot be opened.</source>
        <translation>No se puede abrir la imagen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The image</source>
        <translation>La imagen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Only image files on this computer can be opened, not %1.</source>
        <translation>Solo se pueden abrir archivos de imagen de este equipo, no %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The clipboard is empty: copy an image or an image file first.</source>
        <translation>El portapapeles está vacío: copie primero una imagen o un archivo de imagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clipboard holds text, not an image: copy an image or an image file first.</source>
        <translation>El portapapeles contiene texto, no una imagen: copie primero una imagen o un archivo de imagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The clipboard holds no image (only %1): copy an image or an image file first.</source>
        <translation>El portapapeles no contiene ninguna imagen (solo %1): copie primero una imagen o un archivo de imagen.</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoPreview</name>
    <message>
        <location filename="../platform/PhotoPreview.cpp" line="+34"/>
        <location line="+11"/>
        <source>No photo chosen</source>
        <translation>Ninguna foto elegida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
</context>
<context>
    <name>strakel::PrintCommands</name>
    <message>
        <location filename="../controller/window/print/PrintCommands.cpp" line="+38"/>
        <source>The printer could not start printing.</source>
        <translation>La impresora no pudo empezar a imprimir.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export for Print</source>
        <translation>Exportar para imprimir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A named size, or width x height with a unit: 20x30cm, 8x10in.</source>
        <translation>Un tamaño con nombre, o ancho x alto con una unidad: 20x30cm, 8x10in.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As the photo</source>
        <translation>Como la foto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> dpi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paper size:</source>
        <translation>Tamaño de papel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A print is being drawn; wait for it or cancel it first.</source>
        <translation>Se está dibujando una impresión; espere a que termine o cancélela primero.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drawing at %1 x %2 pixels…</source>
        <translation>Dibujando a %1 × %2 píxeles…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The save dialog&apos;s choices are gone.</source>
        <translation>Las opciones del diálogo de guardar se han perdido.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print could not be saved as “%1”.</source>
        <translation>No se pudo guardar la impresión como «%1».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The print was saved as “%1”.</source>
        <translation>La impresión se guardó como «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved for print as %1.</source>
        <translation>Guardado para imprimir como %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> % of the page</source>
        <translation> % de la página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100 % fits the drawing to the page inside its margins.</source>
        <translation>El 100 % ajusta el dibujo a la página dentro de sus márgenes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Size on the page:</source>
        <translation>Tamaño en la página:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Drawing for the printer at %1 dpi…</source>
        <translation>Dibujando para la impresora a %1 ppp…</translation>
    </message>
</context>
<context>
    <name>strakel::PrintRenderer</name>
    <message>
        <location filename="../controller/window/print/PrintRenderer.cpp" line="+19"/>
        <source>A print is being drawn; wait for it or cancel it first.</source>
        <translation>Se está dibujando una impresión; espere a que termine o cancélela primero.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>strakel::RecentPhotos</name>
    <message>
        <location filename="../controller/window/RecentPhotos.cpp" line="+22"/>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Menu</source>
        <translation>Vaciar el menú</translation>
    </message>
</context>
<context>
    <name>strakel::ResultArea</name>
    <message>
        <location filename="../controller/window/ResultArea.cpp" line="+32"/>
        <source>Drop a photo here, or click to choose one</source>
        <translation>Suelte una foto aquí o haga clic para elegir una</translation>
    </message>
</context>
<context>
    <name>strakel::SavePanel</name>
    <message>
        <location filename="../platform/SavePanel.cpp" line="+50"/>
        <source>Save Drawing</source>
        <translation>Guardar el dibujo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OpenRaster layers (*.ora)</source>
        <translation>Capas OpenRaster (*.ora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No file was chosen.</source>
        <translation>No se eligió ningún archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” already exists; choose Save again to decide whether to replace it.</source>
        <translation>«%1» ya existe; elija Guardar otra vez para decidir si se reemplaza.</translation>
    </message>
</context>
<context>
    <name>strakel::SettingsCommands</name>
    <message>
        <location filename="../controller/window/SettingsCommands.cpp" line="+28"/>
        <source>R&amp;eset Drawing Settings</source>
        <translation>Res&amp;tablecer los ajustes de dibujo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset Drawing Settings</source>
        <translation>Restablecer los ajustes de dibujo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Drawing Se&amp;ttings…</source>
        <translation>Guardar los a&amp;justes de dibujo…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the drawing settings to a file, for later or for strakel-render --settings</source>
        <translation>Guardar los ajustes de dibujo en un archivo, para más adelante o para strakel-render --settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Load Drawing Settings…</source>
        <translation>&amp;Cargar los ajustes de dibujo…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the drawing settings from a file saved before</source>
        <translation>Tomar los ajustes de dibujo de un archivo guardado antes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Keep This Frame</source>
        <translation>Conservar este &amp;marco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random Frame draws a new frame at every change; this keeps the one shown</source>
        <translation>Marco aleatorio dibuja un marco nuevo en cada cambio; esto conserva el que se muestra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep This Frame</source>
        <translation>Conservar este marco</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A new frame at every change; Image ▸ Keep This Frame keeps the one shown</source>
        <translation>Un marco nuevo en cada cambio; Imagen ▸ Conservar este marco conserva el que se muestra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Drawing Settings</source>
        <translation>Guardar los ajustes de dibujo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+45"/>
        <source>Load Drawing Settings</source>
        <translation>Cargar los ajustes de dibujo</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Drawing settings (*.%1)</source>
        <translation>Ajustes de dibujo (*.%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>drawing</source>
        <translation>dibujo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The drawing settings were saved to “%1”.</source>
        <translation>Los ajustes de dibujo se guardaron en «%1».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The drawing settings of “%1” were loaded.</source>
        <translation>Se cargaron los ajustes de dibujo de «%1».</translation>
    </message>
</context>
<context>
    <name>strakel::UnsavedWork</name>
    <message>
        <location filename="../controller/window/UnsavedWork.cpp" line="+40"/>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes to the drawing of “%1”?</source>
        <translation>¿Guardar los cambios en el dibujo de «%1»?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your edits and setting changes are lost if you don&apos;t save them.</source>
        <translation>Sus retoques y cambios de ajustes se pierden si no los guarda.</translation>
    </message>
</context>
</TS>
