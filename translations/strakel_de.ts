<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackgroundJob</name>
    <message>
        <location filename="../platform/BackgroundJob.h" line="+64"/>
        <source>No background thread could be started (%1).</source>
        <translation>Es konnte kein Hintergrund-Thread gestartet werden (%1).</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>BatchDialog</name>
    <message>
        <location filename="../controller/window/batch/BatchDialog.cpp" line="+40"/>
        <source>OpenRaster layers</source>
        <translation>OpenRaster-Ebenen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/strakel.cpp" line="+116"/>
        <source>Turns photographs into graphite pencil drawings.</source>
        <translation>Verwandelt Fotos in Graphit-Bleistiftzeichnungen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore the work a run that was ended or killed left, without asking</source>
        <translation>die Arbeit wiederherstellen, die ein beendeter oder abgebrochener Lauf hinterlassen hat, ohne zu fragen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>photos to open: the first in the window; with more, Draw Many Photos is offered for all</source>
        <translation>zu öffnende Fotos: das erste im Fenster; bei mehreren wird „Viele Fotos zeichnen“ für alle angeboten</translation>
    </message>
</context>
<context>
    <name>ControllerWindow</name>
    <message>
        <location filename="../controller/window/ControllerRules.cpp" line="+146"/>
        <source>%1 · fit</source>
        <translation>%1 · eingepasst</translation>
    </message>
</context>
<context>
    <name>DesktopActions</name>
    <message>
        <location filename="../platform/DesktopActions.cpp" line="+60"/>
        <source>No web page address is set.</source>
        <translation>Es ist keine Webadresse eingestellt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a web address.</source>
        <translation>%1 ist keine Webadresse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No browser could open %1.</source>
        <translation>Kein Browser konnte %1 öffnen.</translation>
    </message>
</context>
<context>
    <name>DocumentCore</name>
    <message>
        <location filename="../controller/document/DocumentSteps.h" line="+33"/>
        <source>A %1 x %2 image at size %3 gives a %4 x %5 drawing, which has no pixels.</source>
        <translation>Ein Bild von %1 × %2 in Größe %3 ergibt eine Zeichnung von %4 × %5, die keine Pixel hat.</translation>
    </message>
    <message>
        <location filename="../controller/document/DocumentCore.cpp" line="+99"/>
        <source>There is no image.</source>
        <translation>Es gibt kein Bild.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough memory for a %1 x %2 image.</source>
        <translation>Der Speicher reicht nicht für ein Bild von %1 × %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The size must be positive, not %1.</source>
        <translation>Die Größe muss positiv sein, nicht %1.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>There is no working image to make the sketch engine for.</source>
        <translation>Es gibt kein Arbeitsbild, für das das Zeichenmodul erstellt werden kann.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no drawing yet.</source>
        <translation>Es gibt noch keine Zeichnung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no sketch engine to frame the drawing with.</source>
        <translation>Es gibt kein Zeichenmodul, mit dem die Zeichnung gerahmt werden kann.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Composing the result failed: %1.</source>
        <translation>Das Ergebnis konnte nicht zusammengesetzt werden: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the drawing.</source>
        <translation>Der Speicher reicht nicht für die Zeichnung.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The outline strength must be %1 to %2 percent, not %3.</source>
        <translation>Die Umrissstärke muss %1 bis %2 Prozent betragen, nicht %3.</translation>
    </message>
    <message>
        <location filename="../controller/document/WorkingSet.cpp" line="+54"/>
        <source>There is no source image.</source>
        <translation>Es gibt kein Ausgangsbild.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>“%1” has changed or cannot be read since it was opened, so this %2 x %3 drawing is made from the %4 x %5 copy kept in memory.</source>
        <translation>„%1“ hat sich seit dem Öffnen geändert oder kann nicht gelesen werden, daher wird diese Zeichnung von %2 × %3 aus der Kopie von %4 × %5 im Speicher erstellt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+13"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+24"/>
        <source>The work was cancelled.</source>
        <translation>Die Arbeit wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The %1 x %2 working image cannot be prepared: %3.</source>
        <translation>Das Arbeitsbild von %1 × %2 kann nicht vorbereitet werden: %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is not enough memory to prepare a %1 x %2 working image from a %3 x %4 source.</source>
        <translation>Der Speicher reicht nicht, um ein Arbeitsbild von %1 × %2 aus einer Vorlage von %3 × %4 vorzubereiten.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>“%1” is missing.</source>
        <translation>„%1“ fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” cannot be decoded.</source>
        <translation>„%1“ kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The hatching textures and paper frames could not be loaded from %1.</source>
        <translation>Die Schraffurtexturen und Papierrahmen konnten nicht aus %1 geladen werden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The sketch engine cannot be created: %1.</source>
        <translation>Das Zeichenmodul kann nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the sketch engine.</source>
        <translation>Der Speicher reicht nicht für das Zeichenmodul.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>There is no working image to draw.</source>
        <translation>Es gibt kein Arbeitsbild zum Zeichnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sketch engine to draw with.</source>
        <translation>Es gibt kein Zeichenmodul zum Zeichnen.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Drawing failed: %1.</source>
        <translation>Das Zeichnen ist gescheitert: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory to draw.</source>
        <translation>Der Speicher reicht nicht zum Zeichnen.</translation>
    </message>
</context>
<context>
    <name>DrawManyPhotos</name>
    <message>
        <location filename="../controller/batch/BatchRules.cpp" line="+31"/>
        <source>Choose the photos or a folder of photos to draw.</source>
        <translation>Die Fotos oder einen Ordner mit Fotos zum Zeichnen wählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the folder the drawings go to.</source>
        <translation>Den Ordner wählen, in den die Zeichnungen kommen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose PNG, JPEG, TIFF, WebP or OpenRaster layers for the drawings.</source>
        <translation>PNG, JPEG, TIFF, WebP oder OpenRaster-Ebenen für die Zeichnungen wählen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder and its subfolders hold no photos.</source>
        <translation>Der Ordner und seine Unterordner enthalten keine Fotos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder holds no photos (Include Subfolders also takes those of its subfolders).</source>
        <translation>Der Ordner enthält keine Fotos („Unterordner einbeziehen“ nimmt auch die seiner Unterordner).</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Photo %1 of %2</source>
        <translation>Foto %1 von %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Estimating the time left…</source>
        <translation>Verbleibende Zeit wird geschätzt …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About 1 second left</source>
        <translation>Noch etwa 1 Sekunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 seconds left</source>
        <translation>Noch etwa %1 Sekunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About 1 minute left</source>
        <translation>Noch etwa 1 Minute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 minutes left</source>
        <translation>Noch etwa %1 Minuten</translation>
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
        <translation>1 Foto in %1 gezeichnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 photos drawn in %2.</source>
        <translation>%1 Fotos in %2 gezeichnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed: %1.</source>
        <translation>Fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped: %1.</source>
        <translation>Übersprungen: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <location filename="../controller/batch/PhotoBatch.cpp" line="+194"/>
        <source>Not drawn: there is no space left where the drawings go.</source>
        <translation>Nicht gezeichnet: Wo die Zeichnungen hinkommen, ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not drawn: the batch was cancelled.</source>
        <translation>Nicht gezeichnet: Der Stapel wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>DrawingSettings</name>
    <message>
        <location filename="../controller/document/DrawingSettings.cpp" line="+15"/>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outlines</source>
        <translation>Umrisse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strokes</source>
        <translation>Striche</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drawing Settings</source>
        <translation>Zeichnungseinstellungen</translation>
    </message>
</context>
<context>
    <name>DrawingSettingsFile</name>
    <message>
        <location filename="../controller/document/DrawingSettingsFile.cpp" line="+56"/>
        <source>none, fixed, random, a paper frame&apos;s name such as “torn edge”, or a whole number from %1 to %2</source>
        <translation>none, fixed, random, der Name eines Papierrahmens wie „torn edge“ oder eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 or 1</source>
        <translation>0 oder 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>It is not a drawing settings file.</source>
        <translation>Das ist keine Datei mit Zeichnungseinstellungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is too large to be a drawing settings file.</source>
        <translation>Sie ist zu groß für eine Datei mit Zeichnungseinstellungen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Line %1 is not a setting of the form “key = value”.</source>
        <translation>Zeile %1 ist keine Einstellung der Form „Schlüssel = Wert“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It has no “format” line.</source>
        <translation>Sie hat keine Zeile „format“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its format “%1” is not a version number.</source>
        <translation>Ihr Format „%1“ ist keine Versionsnummer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It was saved by a newer version of Strakel (format %1); this version reads format %2.</source>
        <translation>Sie wurde von einer neueren Version von Strakel gespeichert (Format %1); diese Version liest Format %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>“%1” is given twice, on lines %2 and %3.</source>
        <translation>„%1“ ist doppelt angegeben, in den Zeilen %2 und %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” must be a whole number from 0 to %2, not “%3”.</source>
        <translation>„%1“ muss eine ganze Zahl von 0 bis %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” must be a paper frame&apos;s name, such as “torn edge”, not “%2”.</source>
        <translation>„%1“ muss der Name eines Papierrahmens sein, etwa „torn edge“, nicht „%2“.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>“%1” must be %2, not “%3”.</source>
        <translation>„%1“ muss %2 sein, nicht „%3“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings this version does not know were ignored: %1.</source>
        <translation>Einstellungen, die diese Version nicht kennt, wurden übergangen: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” cannot be used as drawing settings.</source>
        <translation>„%1“ kann nicht als Zeichnungseinstellungen verwendet werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The drawing settings could not be saved to “%1”.</source>
        <translation>Die Zeichnungseinstellungen konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>DrawingSize</name>
    <message>
        <location filename="../controller/window/ControllerRules.cpp" line="-17"/>
        <source>%1 × %2 in at %3 dpi</source>
        <translation>%1 × %2 Zoll bei %3 dpi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 × %2 cm at %3 dpi</source>
        <translation>%1 × %2 cm bei %3 dpi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 × %2 px
%3
Paper sizes: File ▸ Export for Print</source>
        <translation>%1 × %2 px
%3
Papierformate:
Datei ▸ Für Druck exportieren</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../platform/FileAccess.cpp" line="+106"/>
        <source>“%1” is not a regular file.</source>
        <translation>„%1“ ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>“%1” is a folder, not a file.</source>
        <translation>„%1“ ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a folder is in its place.</source>
        <translation>Die Datei kann nicht angelegt werden: An ihrer Stelle liegt ein Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a pipe, not a file.</source>
        <translation>„%1“ ist eine Pipe, keine Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a pipe is in its place.</source>
        <translation>Die Datei kann nicht angelegt werden: An ihrer Stelle liegt eine Pipe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a socket, not a file.</source>
        <translation>„%1“ ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a socket is in its place.</source>
        <translation>Die Datei kann nicht angelegt werden: An ihrer Stelle liegt ein Socket.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a device, not a file.</source>
        <translation>„%1“ ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a device is in its place.</source>
        <translation>Die Datei kann nicht angelegt werden: An ihrer Stelle liegt ein Gerät.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be created: something that is not a file is in its place.</source>
        <translation>Die Datei kann nicht angelegt werden: An ihrer Stelle liegt etwas, das keine Datei ist.</translation>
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
        <translation>Die Datei kann nicht geschrieben werden: Kein Programm liest aus der Pipe an ihrer Stelle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+244"/>
        <location line="+23"/>
        <source>The file cannot be created: %1.</source>
        <translation>Die Datei kann nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <location line="-262"/>
        <source>The file cannot be created: what is in its place changed.</source>
        <translation>Die Datei kann nicht angelegt werden: Was an ihrer Stelle liegt, hat sich geändert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+284"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+5"/>
        <source>The file cannot be finished: %1.</source>
        <translation>Die Datei kann nicht fertiggestellt werden: %1.</translation>
    </message>
    <message>
        <location line="-297"/>
        <location line="+267"/>
        <location line="+3"/>
        <source>The file cannot be written: %1.</source>
        <translation>Die Datei kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+7"/>
        <location line="+15"/>
        <source>“%1” cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>“%1” is too large: %2 is above the limit of %3.</source>
        <translation>„%1“ ist zu groß: %2 liegt über der Grenze von %3.</translation>
    </message>
</context>
<context>
    <name>ImageDecoder</name>
    <message>
        <location filename="../platform/ImageDecoder.cpp" line="+176"/>
        <source>“%1” is damaged: its PNG image data has no valid header.</source>
        <translation>„%1“ ist beschädigt: Seine PNG-Bilddaten haben keinen gültigen Kopf.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” is damaged: its PNG image data has a header no PNG can have.</source>
        <translation>„%1“ ist beschädigt: Seine PNG-Bilddaten haben einen Kopf, den kein PNG haben kann.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>“%1” is damaged: its PNG image data has no palette before its pixels.</source>
        <translation>„%1“ ist beschädigt: Seine PNG-Bilddaten haben keine Palette vor ihren Pixeln.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>“%1” is damaged: its PNG image data cannot be unpacked (%2).</source>
        <translation>„%1“ ist beschädigt: Seine PNG-Bilddaten lassen sich nicht entpacken (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is damaged: its PNG image data holds fewer rows than its header promises.</source>
        <translation>„%1“ ist beschädigt: Seine PNG-Bilddaten enthalten weniger Zeilen, als ihr Kopf verspricht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is damaged: its PNG image data is cut short.</source>
        <translation>„%1“ ist beschädigt: Seine PNG-Bilddaten brechen vorzeitig ab.</translation>
    </message>
    <message>
        <location line="+307"/>
        <source>“%1” is empty.</source>
        <translation>„%1“ ist leer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not an image file this program can read.</source>
        <translation>„%1“ ist keine Bilddatei, die dieses Programm lesen kann.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>“%1” has no pixels (%2 x %3).</source>
        <translation>„%1“ hat keine Pixel (%2 × %3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is too large: %2 x %3 pixels is above the limit of %4 megapixels.</source>
        <translation>„%1“ ist zu groß: %2 × %3 Pixel liegen über der Grenze von %4 Megapixeln.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” is too large: %2 x %3 pixels is above the limit of %4 pixels.</source>
        <translation>„%1“ ist zu groß: %2 × %3 Pixel liegen über der Grenze von %4 Pixeln.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is damaged: its %2 data fails its checksum.</source>
        <translation>„%1“ ist beschädigt: Seine %2-Daten bestehen die Prüfsumme nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is truncated: the %2 data ends before the image is complete.</source>
        <translation>„%1“ ist abgeschnitten: Die %2-Daten enden, bevor das Bild vollständig ist.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>“%1” cannot be decoded: %2.</source>
        <translation>„%1“ kann nicht dekodiert werden: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>“%1” cannot be converted: there is not enough memory for %2 x %3 pixels.</source>
        <translation>„%1“ kann nicht umgewandelt werden: Für %2 × %3 Pixel reicht der Speicher nicht.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>“%1” cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <location filename="../platform/ImageWriter.cpp" line="+115"/>
        <source>There is no image to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The format “%1” cannot be written.</source>
        <translation>Das Format „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough memory to prepare the image.</source>
        <translation>Der Speicher reicht nicht, um das Bild vorzubereiten.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The %1 encoder failed: %2.</source>
        <translation>Der %1-Encoder ist gescheitert: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The photo&apos;s metadata could not be kept: %1.</source>
        <translation>Die Metadaten des Fotos konnten nicht behalten werden: %1.</translation>
    </message>
</context>
<context>
    <name>JobScheduler</name>
    <message>
        <location filename="../controller/session/JobScheduler.cpp" line="+27"/>
        <source>The image library reported an error (%1).</source>
        <translation>Die Bildbibliothek meldete einen Fehler (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory; a smaller size may work.</source>
        <translation>Der Speicher reicht nicht; eine kleinere Größe könnte gehen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred: %1.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>LayeredDrawing</name>
    <message>
        <location filename="../layers/LayeredDrawing.cpp" line="+61"/>
        <source>The random frame of this drawing cannot be told: draw it again.</source>
        <translation>Der Zufallsrahmen dieser Zeichnung lässt sich nicht bestimmen: Bitte neu zeichnen.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>There is no drawing yet.</source>
        <translation>Es gibt noch keine Zeichnung.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hatching</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines</source>
        <translation>Umrisse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pen strokes</source>
        <translation>Stiftstriche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Making the layers failed: %1.</source>
        <translation>Die Ebenen konnten nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the layers.</source>
        <translation>Der Speicher reicht nicht für die Ebenen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../resources/MainWindow.ui" line="+21"/>
        <source>DRAWING</source>
        <translation>ZEICHNUNG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness: 0 keeps the photo&apos;s tones; to the left darker, to the right lighter</source>
        <translation>Helligkeit: 0 behält die Töne des Fotos; nach links dunkler, nach rechts heller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines</source>
        <translation>Umrisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines: pencil strokes along the photo&apos;s edges; 0 % none, 100 % the strongest</source>
        <translation>Umrisse: Bleistiftstriche entlang der Kanten des Fotos; 0 % keine, 100 % die kräftigsten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strokes follow the form</source>
        <translation>Striche folgen der Form</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hatching strokes run along the photo&apos;s shapes (Image ▸ Strokes ▸ Follow Form); off: one direction everywhere (Straight)</source>
        <translation>Die Schraffurstriche folgen den Formen des Fotos (Bild ▸ Striche ▸ Der Form folgen); aus: überall eine Richtung (Gerade)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing size: 1.0× draws the photo at most 1024 pixels on its long side (smaller photos at their own size); 0.5× half that, 2.0× twice. Below: the drawing&apos;s pixels and the dpi its file states, at which it prints as large as the photo (300 dpi when the photo states none); File ▸ Export for Print draws for a paper size</source>
        <translation>Zeichnungsgröße: 1,0× zeichnet das Foto mit höchstens 1024 Pixeln an der langen Seite (kleinere Fotos in ihrer eigenen Größe); 0,5× die Hälfte davon, 2,0× das Doppelte. Darunter: die Pixel der Zeichnung und die dpi, die ihre Datei angibt und bei denen sie so groß wie das Foto gedruckt wird (300 dpi, wenn das Foto keine angibt); Datei ▸ Für Druck exportieren zeichnet für ein Papierformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../controller/document/DocumentCore.cpp" line="-140"/>
        <location filename="../controller/window/Controller.cpp" line="+95"/>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FRAME AND PAPER</source>
        <translation>RAHMEN UND PAPIER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper frame around the drawing: none, the fixed one, a new random one at every change, or one of the eight by name</source>
        <translation>Papierrahmen um die Zeichnung: keiner, der feste, bei jeder Änderung ein neuer zufälliger oder einer der acht nach Namen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent background</source>
        <translation>Transparenter Hintergrund</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TOOLS</source>
        <translation>WERKZEUGE</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Drawing…</source>
        <translation>Wird gezeichnet …</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Drop a photo here&lt;/b&gt;&lt;br&gt;open or paste one to draw it in pencil</source>
        <translation>&lt;b&gt;Foto hier ablegen&lt;/b&gt;&lt;br&gt;oder eines öffnen oder einfügen, um es mit Bleistift zu zeichnen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;hare</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Image</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Outlines</source>
        <translation>&amp;Umrisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Strokes</source>
        <translation>&amp;Striche</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export for Print…</source>
        <translation>Für Druck &amp;exportieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Social Post</source>
        <translation>Beitrag in sozialen Netzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Social Page</source>
        <translation>Seite in sozialen Netzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Library</source>
        <translation>Fotobibliothek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nearby Device</source>
        <translation>Gerät in der Nähe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Image</source>
        <translation>Bild &amp;einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lighter</source>
        <translation>&amp;Heller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Darker</source>
        <translation>&amp;Dunkler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No Frame</source>
        <translation>&amp;Kein Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fixed Frame</source>
        <translation>&amp;Fester Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Random Frame</source>
        <translation>&amp;Zufälliger Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Colour</source>
        <translation>Fa&amp;rbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transparent Background</source>
        <translation>&amp;Transparenter Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rotate Right</source>
        <translation>&amp;Rechts drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Tool</source>
        <translation>&amp;Verschiebewerkzeug</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move tool: drag the drawing around</source>
        <translation>Verschiebewerkzeug: die Zeichnung herumziehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select Tool</source>
        <translation>A&amp;uswahlwerkzeug</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Select tool: drag a rectangle to copy</source>
        <translation>Auswahlwerkzeug: ein Rechteck zum Kopieren aufziehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Crop Tool</source>
        <translation>&amp;Zuschneidewerkzeug</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop tool: drag a rectangle, then press Enter or double-click inside it</source>
        <translation>Zuschneidewerkzeug: ein Rechteck aufziehen, dann Eingabe drücken oder darin doppelklicken</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Rotate tool: drag around the centre; Shift snaps to 15°</source>
        <translation>Drehwerkzeug: um die Mitte ziehen; mit Umschalt in 15°-Schritten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ro&amp;tate Tool</source>
        <translation>&amp;Drehwerkzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pe&amp;n Tool</source>
        <translation>S&amp;tiftwerkzeug</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pen tool: draw on the drawing</source>
        <translation>Stiftwerkzeug: auf der Zeichnung zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mask &amp;Brush</source>
        <translation>&amp;Maskenpinsel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask brush: paint a green mask over the drawing</source>
        <translation>Maskenpinsel: eine grüne Maske über die Zeichnung malen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Erase with Mask Brush</source>
        <translation>Mit Maskenpinsel rad&amp;ieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Mas&amp;k</source>
        <translation>Maske &amp;löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit &amp;Window to Drawing</source>
        <translation>Fenster an Zeichnung an&amp;passen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About Strakel</source>
        <translation>Ü&amp;ber Strakel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strakel &amp;Website</source>
        <translation>Strakel-&amp;Website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a photo</source>
        <translation>Ein Foto öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the drawing</source>
        <translation>Die Zeichnung speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Share the drawing</source>
        <translation>Die Zeichnung teilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate a quarter turn right</source>
        <translation>Eine Vierteldrehung nach rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selection tool</source>
        <translation>Auswahlwerkzeug</translation>
    </message>
</context>
<context>
    <name>OpenRaster</name>
    <message>
        <location filename="../platform/OpenRaster.cpp" line="+165"/>
        <source>There is no image to write.</source>
        <translation>Es gibt kein Bild zum Schreiben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The layer &quot;%1&quot; is not of the image&apos;s size.</source>
        <translation>Die Ebene „%1“ hat nicht die Größe des Bildes.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is not enough memory to encode the layer &quot;%1&quot;.</source>
        <translation>Der Speicher reicht nicht, um die Ebene „%1“ zu kodieren.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is not enough memory to encode the image.</source>
        <translation>Der Speicher reicht nicht, um das Bild zu kodieren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The layers do not fit in an OpenRaster file (at most 4 GiB).</source>
        <translation>Die Ebenen passen nicht in eine OpenRaster-Datei (höchstens 4 GiB).</translation>
    </message>
</context>
<context>
    <name>OpenedPhotos</name>
    <message>
        <location filename="../controller/window/OpenedPhotos.cpp" line="+36"/>
        <source>Draw both photos?</source>
        <translation>Beide Fotos zeichnen?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Draw all %n photos?</source>
        <translation>
            <numerusform>Alle %n Fotos zeichnen?</numerusform>
            <numerusform>Alle %n Fotos zeichnen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The window shows the work you restored. Draw Many Photos can draw the %n photos you opened into a folder of your choice, with the window&apos;s settings.</source>
        <translation>
            <numerusform>Das Fenster zeigt die wiederhergestellte Arbeit. „Viele Fotos zeichnen“ kann die %n geöffneten Fotos mit den Einstellungen des Fensters in einen Ordner Ihrer Wahl zeichnen.</numerusform>
            <numerusform>Das Fenster zeigt die wiederhergestellte Arbeit. „Viele Fotos zeichnen“ kann die %n geöffneten Fotos mit den Einstellungen des Fensters in einen Ordner Ihrer Wahl zeichnen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The window shows one photo at a time, and “%1” is open. Draw Many Photos can draw all %n photos you opened into a folder of your choice, with the window&apos;s settings.</source>
        <translation>
            <numerusform>Das Fenster zeigt jeweils ein Foto, und „%1“ ist geöffnet. „Viele Fotos zeichnen“ kann alle %n geöffneten Fotos mit den Einstellungen des Fensters in einen Ordner Ihrer Wahl zeichnen.</numerusform>
            <numerusform>Das Fenster zeigt jeweils ein Foto, und „%1“ ist geöffnet. „Viele Fotos zeichnen“ kann alle %n geöffneten Fotos mit den Einstellungen des Fensters in einen Ordner Ihrer Wahl zeichnen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <location filename="../controller/print/PaperSize.cpp" line="+65"/>
        <source>The drawing will be %1 × %2 pixels, %3 × %4 in.</source>
        <translation>Die Zeichnung wird %1 × %2 Pixel groß, %3 × %4 Zoll.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing will be %1 × %2 pixels, %3 × %4 cm.</source>
        <translation>Die Zeichnung wird %1 × %2 Pixel groß, %3 × %4 cm.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Give a paper size as %1, or as width x height with a unit, such as 20x30cm, 210x297mm or 8x10in.</source>
        <translation>Geben Sie ein Papierformat als %1 an oder als Breite x Höhe mit Einheit, etwa 20x30cm, 210x297mm oder 8x10in.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1” is not a paper size.</source>
        <translation>„%1“ ist kein Papierformat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” has no unit.</source>
        <translation>„%1“ hat keine Einheit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A paper size must be larger than zero, not “%1”.</source>
        <translation>Ein Papierformat muss größer als null sein, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The resolution must be %1 to %2 dpi, not %3.</source>
        <translation>Die Auflösung muss %1 bis %2 dpi betragen, nicht %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A paper size of %1 x %2 mm is out of range: each side must be %3 to %4 mm.</source>
        <translation>Ein Papierformat von %1 × %2 mm liegt außerhalb des Bereichs: Jede Seite muss %3 bis %4 mm messen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A %1 x %2 mm sheet at %3 dpi has %4 megapixels; at most %5 can be drawn. Choose a lower resolution or a smaller paper size.</source>
        <translation>Ein Blatt von %1 × %2 mm bei %3 dpi hat %4 Megapixel; höchstens %5 können gezeichnet werden. Wählen Sie eine geringere Auflösung oder ein kleineres Papierformat.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There is no photo to print.</source>
        <translation>Es gibt kein Foto zum Drucken.</translation>
    </message>
</context>
<context>
    <name>PhotoDrawing</name>
    <message>
        <location filename="../controller/batch/PhotoDrawing.cpp" line="+49"/>
        <source>The drawing was not saved to %1.</source>
        <translation>Die Zeichnung wurde nicht in %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>PhotoIntake</name>
    <message>
        <location filename="../controller/window/PhotoFileFilter.cpp" line="+15"/>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../controller/print/PrintJob.cpp" line="+74"/>
        <source>The print was cancelled.</source>
        <translation>Der Druck wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no photo to print.</source>
        <translation>Es gibt kein Foto zum Drucken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A print needs a size.</source>
        <translation>Ein Druck braucht eine Größe.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The hatching textures and paper frames could not be loaded.</source>
        <translation>Die Schraffurtexturen und Papierrahmen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drawing the print failed: %1.</source>
        <translation>Der Druck konnte nicht gezeichnet werden: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough memory for a %1 x %2 print.</source>
        <translation>Der Speicher reicht nicht für einen Druck von %1 × %2.</translation>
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
        <translation>Diese Leiste nicht mehr von selbst zeigen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>More Apps…</source>
        <translation>Weitere Apps…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../controller/window/AboutDialog.cpp" line="+81"/>
        <source>About Strakel</source>
        <translation>Über Strakel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;p&gt;Turns photographs into graphite pencil drawings.&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Strakel developers&lt;/p&gt;</source>
        <translation>&lt;p&gt;Macht aus Fotos Graphit-Bleistiftzeichnungen.&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Copyright © 2026 Die Strakel-Entwickler&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;The sample photos:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;Die Beispielfotos:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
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
        <translation>Promo-Leiste öffnen</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../app/strakel.cpp" line="-34"/>
        <source>Restore your work on “%1”?</source>
        <translation>Ihre Arbeit an „%1“ wiederherstellen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strakel ended before the drawing was saved. Its settings and hand edits can be brought back.</source>
        <translation>Strakel wurde beendet, bevor die Zeichnung gespeichert war. Ihre Einstellungen und Bearbeitungen von Hand lassen sich zurückholen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>SharingServices</name>
    <message>
        <location filename="../platform/SharingServices.cpp" line="+65"/>
        <source>%1 found no such file or address.</source>
        <translation>%1 fand keine solche Datei oder Adresse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No program is installed to do it (%1 found none).</source>
        <translation>Es ist kein Programm dafür installiert (%1 fand keines).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program %1 started could not do it.</source>
        <translation>Das von %1 gestartete Programm konnte es nicht ausführen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ended with status %2.</source>
        <translation>%1 endete mit Status %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>There is no image to share.</source>
        <translation>Es gibt kein Bild zum Teilen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 cannot be prepared.</source>
        <translation>Der Ordner %1 kann nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+77"/>
        <source>No file can be created in %1: %2.</source>
        <translation>In %1 kann keine Datei angelegt werden: %2.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The copy %1 cannot be made private.</source>
        <translation>Die Kopie %1 kann nicht privat gemacht werden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>There is no image to attach.</source>
        <translation>Es gibt kein Bild zum Anhängen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The e-mail composer (%1) could not be started.</source>
        <translation>Das E-Mail-Programm (%1) konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>There is no image to add.</source>
        <translation>Es gibt kein Bild zum Hinzufügen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>There is no free file name in %1.</source>
        <translation>In %1 gibt es keinen freien Dateinamen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A copy was saved as %1.</source>
        <translation>Eine Kopie wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>This desktop lets no program post to a social network; save the drawing and post the file.</source>
        <translation>Diese Arbeitsumgebung lässt kein Programm in sozialen Netzen veröffentlichen; speichern Sie die Zeichnung und veröffentlichen Sie die Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No e-mail helper was found (xdg-email, in the xdg-utils package).</source>
        <translation>Kein E-Mail-Helfer gefunden (xdg-email, im Paket xdg-utils).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This desktop has no messaging service that takes images from programs.</source>
        <translation>Diese Arbeitsumgebung hat keinen Nachrichtendienst, der Bilder von Programmen annimmt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The desktop names no Pictures folder.</source>
        <translation>Die Arbeitsumgebung nennt keinen Bilder-Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This desktop has no service that sends files to nearby devices.</source>
        <translation>Diese Arbeitsumgebung hat keinen Dienst, der Dateien an Geräte in der Nähe sendet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Post to a Social Network</source>
        <translation>In sozialem Netz veröffentlichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post to Another Social Network</source>
        <translation>In anderem sozialem Netz veröffentlichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Pictures</source>
        <translation>Zu Bildern hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to a Nearby Device</source>
        <translation>An Gerät in der Nähe senden</translation>
    </message>
</context>
<context>
    <name>StrakelRender</name>
    <message>
        <location filename="../controller/batch/OutputPlanning.cpp" line="+91"/>
        <source>The folder cannot be read.</source>
        <translation>Der Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder and its subfolders hold no image files.</source>
        <translation>Der Ordner und seine Unterordner enthalten keine Bilddateien.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder holds no image files (--recursive also takes those of its subfolders).</source>
        <translation>Der Ordner enthält keine Bilddateien (--recursive nimmt auch die seiner Unterordner).</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>It cannot be read: %1.</source>
        <translation>Sie kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It goes on past %1 MB, more than a list of photos takes.</source>
        <translation>Sie geht über %1 MB hinaus, mehr als eine Liste von Fotos braucht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1 holds a NUL byte: it is not a list of paths, one a line.</source>
        <translation>Zeile %1 enthält ein NUL-Byte: Das ist keine Liste von Pfaden, einer pro Zeile.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 is longer than %2 bytes, longer than any path.</source>
        <translation>Zeile %1 ist länger als %2 Byte, länger als jeder Pfad.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The drawing would replace the photo itself at %1.</source>
        <translation>Die Zeichnung würde das Foto selbst unter %1 ersetzen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its drawing %1 would replace the photo %2.</source>
        <translation>Seine Zeichnung %1 würde das Foto %2 ersetzen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its drawing %1 would replace the drawing of %2.</source>
        <translation>Seine Zeichnung %1 würde die Zeichnung von %2 ersetzen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to: %2.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its drawing %1 would be written where a folder is.</source>
        <translation>Seine Zeichnung %1 würde dort geschrieben, wo ein Ordner ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its drawing %1 would replace a read-only file.</source>
        <translation>Seine Zeichnung %1 würde eine schreibgeschützte Datei ersetzen.</translation>
    </message>
</context>
<context>
    <name>strakel::BatchDialog</name>
    <message>
        <location filename="../controller/window/batch/BatchDialog.cpp" line="+10"/>
        <location line="+303"/>
        <location line="+23"/>
        <source>Draw Many Photos</source>
        <translation>Viele Fotos zeichnen</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Add &amp;Photos…</source>
        <translation>&amp;Fotos hinzufügen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &amp;Folder…</source>
        <translation>&amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include &amp;Subfolders</source>
        <translation>&amp;Unterordner einbeziehen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>C&amp;hoose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drawings go to:</source>
        <translation>Zeichnungen kommen nach:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each photo is drawn with the window&apos;s settings: size, brightness, outlines, frame, colour and background. Drawings are named after their photo (home.jpg: home-drawing.png).</source>
        <translation>Jedes Foto wird mit den Einstellungen des Fensters gezeichnet: Größe, Helligkeit, Umrisse, Rahmen, Farbe und Hintergrund. Zeichnungen werden nach ihrem Foto benannt (haus.jpg: haus-drawing.png).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling: the photos being drawn are finished…</source>
        <translation>Wird abgebrochen: Die Fotos, die gerade gezeichnet werden, werden fertiggestellt …</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Show in Folder</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw &amp;More…</source>
        <translation>&amp;Weitere zeichnen…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Choose Photos</source>
        <translation>Fotos wählen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose a Folder of Photos</source>
        <translation>Ordner mit Fotos wählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose the Folder for the Drawings</source>
        <translation>Ordner für die Zeichnungen wählen</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>A drawing named “%1” is already there.</source>
        <translation>Eine Zeichnung namens „%1“ ist schon vorhanden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 drawings are already there, such as “%2”.</source>
        <translation>%1 Zeichnungen sind schon vorhanden, etwa „%2“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace them, or keep both and give the new drawings numbered names?</source>
        <translation>Sollen sie ersetzt werden, oder beide behalten und die neuen Zeichnungen nummeriert benannt werden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace All</source>
        <translation>Alle &amp;ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Photos are still being drawn.</source>
        <translation>Es werden noch Fotos gezeichnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel the batch and quit? The drawings made so far are kept.</source>
        <translation>Stapel abbrechen und beenden? Die bisher gezeichneten Bilder bleiben erhalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel the Batch and Quit</source>
        <translation>Stapel &amp;abbrechen und beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Running</source>
        <translation>&amp;Weiterlaufen lassen</translation>
    </message>
</context>
<context>
    <name>strakel::Controller</name>
    <message>
        <location filename="../controller/window/Controller.cpp" line="+45"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>strakel::ControllerWindow</name>
    <message>
        <location filename="../controller/document/DrawingSettings.cpp" line="+10"/>
        <source>No Frame</source>
        <translation>Kein Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed Frame</source>
        <translation>Fester Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random Frame</source>
        <translation>Zufälliger Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ragged Brush</source>
        <translation>Zerfranster Pinsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Torn Edge</source>
        <translation>Gerissene Kante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oval Vignette</source>
        <translation>Ovale Vignette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil Border</source>
        <translation>Bleistiftrand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corner Fades</source>
        <translation>Verblassende Ecken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cloud Vignette</source>
        <translation>Wolkenvignette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry Brush</source>
        <translation>Trockener Pinsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eraser Smudges</source>
        <translation>Radierspuren</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <location filename="../controller/window/ControllerWindow.cpp" line="+111"/>
        <source>Zoom in screen pixels: at 100 % one pixel of the drawing is one pixel of the screen</source>
        <translation>Zoom in Bildschirmpixeln: Bei 100 % ist ein Pixel der Zeichnung ein Pixel des Bildschirms</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>No photo open</source>
        <translation>Kein Foto geöffnet</translation>
    </message>
    <message>
        <location filename="../controller/window/ControllerWindowChoices.cpp" line="+70"/>
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow Form</source>
        <translation>Der Form folgen</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Turning the drawing by %1°; release to keep it.</source>
        <translation>Die Zeichnung wird um %1° gedreht; loslassen, um sie so zu behalten.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Crop: drag a rectangle over the drawing, then press Enter or double-click inside it.</source>
        <translation>Zuschneiden: Ein Rechteck über die Zeichnung ziehen, dann Eingabe drücken oder darin doppelklicken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate: drag around the centre to turn the drawing; Shift snaps to 15°.</source>
        <translation>Drehen: Um die Mitte ziehen, um die Zeichnung zu drehen; mit Umschalt rastet sie in 15°-Schritten ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pen: draw on the drawing. The lines stay through every redraw and are saved with it; colour and width are in View ▸ Pen.</source>
        <translation>Stift: Auf der Zeichnung zeichnen. Die Linien bleiben bei jedem Neuzeichnen erhalten und werden mit ihr gespeichert; Farbe und Breite stehen unter Ansicht ▸ Stift.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mask brush: paint a green highlight to mark parts of the drawing while you look at it. It is shown here only: never saved, copied or shared.</source>
        <translation>Maskenpinsel: Eine grüne Hervorhebung malen, um Teile der Zeichnung beim Betrachten zu markieren. Sie wird nur hier gezeigt: nie gespeichert, kopiert oder geteilt.</translation>
    </message>
</context>
<context>
    <name>strakel::DrawManyPhotos</name>
    <message>
        <location filename="../controller/window/DrawManyPhotos.cpp" line="+22"/>
        <source>Draw &amp;Many Photos…</source>
        <translation>&amp;Viele Fotos zeichnen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw a folder or a choice of photos into drawing files, in the background</source>
        <translation>Einen Ordner oder eine Auswahl von Fotos im Hintergrund zu Zeichnungsdateien zeichnen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Several Photos</source>
        <translation>Mehrere Fotos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw Many Photos…</source>
        <translation>Viele Fotos zeichnen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>strakel::DrawingExport</name>
    <message>
        <location filename="../controller/window/DrawingExport.cpp" line="+28"/>
        <source>The e-mail could not be started.</source>
        <translation>Die E-Mail konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+186"/>
        <source>The web page could not be opened.</source>
        <translation>Die Webseite konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>Its address, to open in a browser: %1</source>
        <translation>Ihre Adresse, zum Öffnen in einem Browser: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+32"/>
        <source>The drawing of this photo is not ready yet; save again when it is shown.</source>
        <translation>Die Zeichnung dieses Fotos ist noch nicht fertig; bitte erneut speichern, sobald sie angezeigt wird.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The drawing could not be saved as “%1”.</source>
        <translation>Die Zeichnung konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The drawing was saved as “%1”.</source>
        <translation>Die Zeichnung wurde als „%1“ gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The drawing is being redrawn; save its layers again when the new one is shown.</source>
        <translation>Die Zeichnung wird gerade neu gezeichnet; speichern Sie ihre Ebenen erneut, sobald die neue angezeigt wird.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The drawing could not be shared.</source>
        <translation>Die Zeichnung konnte nicht geteilt werden.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Opening %1 in the browser.</source>
        <translation>%1 wird im Browser geöffnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No browser could be started.</source>
        <translation>Es konnte kein Browser gestartet werden.</translation>
    </message>
</context>
<context>
    <name>strakel::DrawingSession</name>
    <message>
        <location filename="../controller/session/DrawingSession.cpp" line="+24"/>
        <source>The photo could not be prepared for drawing.</source>
        <translation>Das Foto konnte nicht zum Zeichnen vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing could not be made.</source>
        <translation>Die Zeichnung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That size cannot be used.</source>
        <translation>Diese Größe kann nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That outline strength cannot be used.</source>
        <translation>Diese Umrissstärke kann nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The drawing could not be shown with these settings.</source>
        <translation>Die Zeichnung konnte mit diesen Einstellungen nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>strakel::EditCommands</name>
    <message>
        <location filename="../controller/window/EditCommands.cpp" line="+62"/>
        <location line="+77"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+75"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Graphite</source>
        <translation>Graphit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fine</source>
        <translation>Fein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broad</source>
        <translation>Breit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Pen</source>
        <translation>&amp;Stift</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Crop</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pen Stroke</source>
        <translation>Stiftstrich</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mask Stroke</source>
        <translation>Maskenstrich</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear Mask</source>
        <translation>Maske löschen</translation>
    </message>
</context>
<context>
    <name>strakel::FullScreen</name>
    <message>
        <location filename="../controller/window/FullScreen.cpp" line="+19"/>
        <location line="+31"/>
        <source>Enter F&amp;ull Screen</source>
        <translation>Voll&amp;bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave F&amp;ull Screen</source>
        <translation>Voll&amp;bild verlassen</translation>
    </message>
</context>
<context>
    <name>strakel::ImageSaveOptions</name>
    <message>
        <location filename="../platform/SavePanel.cpp" line="+36"/>
        <source>OpenRaster layers</source>
        <translation>OpenRaster-Ebenen</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>0 writes fastest, 9 makes the smallest file; the image is the same.</source>
        <translation>0 schreibt am schnellsten, 9 ergibt die kleinste Datei; das Bild ist dasselbe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the photo&apos;s metadata (camera, date, place)</source>
        <translation>Metadaten des Fotos behalten (Kamera, Datum, Ort)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compression:</source>
        <translation>Kompression:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The image has no metadata.</source>
        <translation>Das Bild hat keine Metadaten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenRaster files keep no metadata.</source>
        <translation>OpenRaster-Dateien behalten keine Metadaten.</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoComparison</name>
    <message>
        <location filename="../controller/window/PhotoComparison.cpp" line="+21"/>
        <source>Compare wit&amp;h Photo</source>
        <translation>Mit &amp;Foto vergleichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the photo in place of the drawing (or hold \)</source>
        <translation>Das Foto statt der Zeichnung zeigen (oder \ gedrückt halten)</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoIntake</name>
    <message>
        <location filename="../controller/window/PhotoIntake.cpp" line="+28"/>
        <source>Open a Photo</source>
        <translation>Foto öffnen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>“%1” cannot be opened.</source>
        <translation>„%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Your work cannot be restored.</source>
        <translation>Ihre Arbeit kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The image cannot be opened.</source>
        <translation>Das Bild kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The image</source>
        <translation>Das Bild</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Only image files on this computer can be opened, not %1.</source>
        <translation>Nur Bilddateien auf diesem Computer können geöffnet werden, nicht %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The clipboard is empty: copy an image or an image file first.</source>
        <translation>Die Zwischenablage ist leer: Kopieren Sie zuerst ein Bild oder eine Bilddatei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clipboard holds text, not an image: copy an image or an image file first.</source>
        <translation>Die Zwischenablage enthält Text, kein Bild: Kopieren Sie zuerst ein Bild oder eine Bilddatei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The clipboard holds no image (only %1): copy an image or an image file first.</source>
        <translation>Die Zwischenablage enthält kein Bild (nur %1): Kopieren Sie zuerst ein Bild oder eine Bilddatei.</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoPreview</name>
    <message>
        <location filename="../platform/PhotoPreview.cpp" line="+34"/>
        <location line="+11"/>
        <source>No photo chosen</source>
        <translation>Kein Foto gewählt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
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
        <translation>Der Drucker konnte nicht mit dem Drucken beginnen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export for Print</source>
        <translation>Für Druck exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A named size, or width x height with a unit: 20x30cm, 8x10in.</source>
        <translation>Ein benanntes Format oder Breite x Höhe mit Einheit: 20x30cm, 8x10in.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As the photo</source>
        <translation>Wie das Foto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A print is being drawn; wait for it or cancel it first.</source>
        <translation>Ein Druck wird gerade gezeichnet; warten Sie darauf oder brechen Sie ihn zuerst ab.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drawing at %1 x %2 pixels…</source>
        <translation>Wird mit %1 × %2 Pixeln gezeichnet …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The save dialog&apos;s choices are gone.</source>
        <translation>Die Auswahl im Speichern-Dialog ist verloren gegangen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print could not be saved as “%1”.</source>
        <translation>Der Druck konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The print was saved as “%1”.</source>
        <translation>Der Druck wurde als „%1“ gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved for print as %1.</source>
        <translation>Für den Druck gespeichert als %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> % of the page</source>
        <translation> % der Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100 % fits the drawing to the page inside its margins.</source>
        <translation>100 % passt die Zeichnung innerhalb der Ränder auf die Seite ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Size on the page:</source>
        <translation>Größe auf der Seite:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Drawing for the printer at %1 dpi…</source>
        <translation>Wird für den Drucker mit %1 dpi gezeichnet …</translation>
    </message>
</context>
<context>
    <name>strakel::PrintRenderer</name>
    <message>
        <location filename="../controller/window/print/PrintRenderer.cpp" line="+19"/>
        <source>A print is being drawn; wait for it or cancel it first.</source>
        <translation>Ein Druck wird gerade gezeichnet; warten Sie darauf oder brechen Sie ihn zuerst ab.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>strakel::RecentPhotos</name>
    <message>
        <location filename="../controller/window/RecentPhotos.cpp" line="+22"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Menu</source>
        <translation>Liste leeren</translation>
    </message>
</context>
<context>
    <name>strakel::ResultArea</name>
    <message>
        <location filename="../controller/window/ResultArea.cpp" line="+32"/>
        <source>Drop a photo here, or click to choose one</source>
        <translation>Foto hier ablegen oder klicken, um eines zu wählen</translation>
    </message>
</context>
<context>
    <name>strakel::SavePanel</name>
    <message>
        <location filename="../platform/SavePanel.cpp" line="+50"/>
        <source>Save Drawing</source>
        <translation>Zeichnung speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OpenRaster layers (*.ora)</source>
        <translation>OpenRaster-Ebenen (*.ora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No file was chosen.</source>
        <translation>Es wurde keine Datei gewählt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” already exists; choose Save again to decide whether to replace it.</source>
        <translation>„%1“ ist schon vorhanden; wählen Sie erneut Speichern, um zu entscheiden, ob sie ersetzt wird.</translation>
    </message>
</context>
<context>
    <name>strakel::SettingsCommands</name>
    <message>
        <location filename="../controller/window/SettingsCommands.cpp" line="+28"/>
        <source>R&amp;eset Drawing Settings</source>
        <translation>Zeichnungseinstellungen &amp;zurücksetzen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset Drawing Settings</source>
        <translation>Zeichnungseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Drawing Se&amp;ttings…</source>
        <translation>Zeichnungseinstellungen speic&amp;hern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the drawing settings to a file, for later or for strakel-render --settings</source>
        <translation>Die Zeichnungseinstellungen in einer Datei speichern, für später oder für strakel-render --settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Load Drawing Settings…</source>
        <translation>Zeichnungseinstellungen &amp;laden…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the drawing settings from a file saved before</source>
        <translation>Die Zeichnungseinstellungen aus einer früher gespeicherten Datei übernehmen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Keep This Frame</source>
        <translation>Diesen Rahmen &amp;behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random Frame draws a new frame at every change; this keeps the one shown</source>
        <translation>Zufälliger Rahmen zeichnet bei jeder Änderung einen neuen Rahmen; dies behält den angezeigten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep This Frame</source>
        <translation>Diesen Rahmen behalten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A new frame at every change; Image ▸ Keep This Frame keeps the one shown</source>
        <translation>Bei jeder Änderung ein neuer Rahmen; Bild ▸ Diesen Rahmen behalten behält den angezeigten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Drawing Settings</source>
        <translation>Zeichnungseinstellungen speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+45"/>
        <source>Load Drawing Settings</source>
        <translation>Zeichnungseinstellungen laden</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Drawing settings (*.%1)</source>
        <translation>Zeichnungseinstellungen (*.%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The drawing settings were saved to “%1”.</source>
        <translation>Die Zeichnungseinstellungen wurden in „%1“ gespeichert.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The drawing settings of “%1” were loaded.</source>
        <translation>Die Zeichnungseinstellungen aus „%1“ wurden geladen.</translation>
    </message>
</context>
<context>
    <name>strakel::UnsavedWork</name>
    <message>
        <location filename="../controller/window/UnsavedWork.cpp" line="+40"/>
        <source>Unsaved Changes</source>
        <translation>Ungesicherte Änderungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes to the drawing of “%1”?</source>
        <translation>Änderungen an der Zeichnung von „%1“ speichern?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your edits and setting changes are lost if you don&apos;t save them.</source>
        <translation>Ihre Bearbeitungen und geänderten Einstellungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
</context>
</TS>
