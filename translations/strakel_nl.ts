<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BackgroundJob</name>
    <message>
        <location filename="../platform/BackgroundJob.h" line="+64"/>
        <source>No background thread could be started (%1).</source>
        <translation>Er kon geen achtergrondthread worden gestart (%1).</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>BatchDialog</name>
    <message>
        <location filename="../controller/window/batch/BatchDialog.cpp" line="+40"/>
        <source>OpenRaster layers</source>
        <translation>OpenRaster-lagen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/strakel.cpp" line="+116"/>
        <source>Turns photographs into graphite pencil drawings.</source>
        <translation>Zet foto&apos;s om in tekeningen in grafietpotlood.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore the work a run that was ended or killed left, without asking</source>
        <translation>het werk herstellen dat een beëindigde of afgebroken sessie achterliet, zonder te vragen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>photos to open: the first in the window; with more, Draw Many Photos is offered for all</source>
        <translation>te openen foto&apos;s: de eerste in het venster; bij meer wordt ‘Veel foto&apos;s tekenen’ voor alle aangeboden</translation>
    </message>
</context>
<context>
    <name>ControllerWindow</name>
    <message>
        <location filename="../controller/window/ControllerRules.cpp" line="+146"/>
        <source>%1 · fit</source>
        <translation>%1 · passend</translation>
    </message>
</context>
<context>
    <name>DesktopActions</name>
    <message>
        <location filename="../platform/DesktopActions.cpp" line="+60"/>
        <source>No web page address is set.</source>
        <translation>Er is geen webadres ingesteld.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a web address.</source>
        <translation>%1 is geen webadres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No browser could open %1.</source>
        <translation>Geen browser kon %1 openen.</translation>
    </message>
</context>
<context>
    <name>DocumentCore</name>
    <message>
        <location filename="../controller/document/DocumentSteps.h" line="+33"/>
        <source>A %1 x %2 image at size %3 gives a %4 x %5 drawing, which has no pixels.</source>
        <translation>Een afbeelding van %1 × %2 op grootte %3 geeft een tekening van %4 × %5, die geen pixels heeft.</translation>
    </message>
    <message>
        <location filename="../controller/document/DocumentCore.cpp" line="+99"/>
        <source>There is no image.</source>
        <translation>Er is geen afbeelding.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough memory for a %1 x %2 image.</source>
        <translation>Er is niet genoeg geheugen voor een afbeelding van %1 × %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The size must be positive, not %1.</source>
        <translation>De grootte moet positief zijn, niet %1.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>There is no working image to make the sketch engine for.</source>
        <translation>Er is geen werkafbeelding om de tekenmodule voor te maken.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no drawing yet.</source>
        <translation>Er is nog geen tekening.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no sketch engine to frame the drawing with.</source>
        <translation>Er is geen tekenmodule om de tekening mee te omkaderen.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Composing the result failed: %1.</source>
        <translation>Het samenstellen van het resultaat is mislukt: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the drawing.</source>
        <translation>Er is niet genoeg geheugen voor de tekening.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The outline strength must be %1 to %2 percent, not %3.</source>
        <translation>De omtreksterkte moet %1 tot %2 procent zijn, niet %3.</translation>
    </message>
    <message>
        <location filename="../controller/document/WorkingSet.cpp" line="+54"/>
        <source>There is no source image.</source>
        <translation>Er is geen bronafbeelding.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>“%1” has changed or cannot be read since it was opened, so this %2 x %3 drawing is made from the %4 x %5 copy kept in memory.</source>
        <translation>‘%1’ is veranderd of kan niet meer worden gelezen sinds het geopend werd, dus deze tekening van %2 × %3 wordt gemaakt uit de kopie van %4 × %5 in het geheugen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+13"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+24"/>
        <source>The work was cancelled.</source>
        <translation>Het werk is geannuleerd.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The %1 x %2 working image cannot be prepared: %3.</source>
        <translation>De werkafbeelding van %1 × %2 kan niet worden voorbereid: %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is not enough memory to prepare a %1 x %2 working image from a %3 x %4 source.</source>
        <translation>Er is niet genoeg geheugen om een werkafbeelding van %1 × %2 voor te bereiden uit een bron van %3 × %4.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>“%1” is missing.</source>
        <translation>‘%1’ ontbreekt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” cannot be decoded.</source>
        <translation>‘%1’ kan niet worden gedecodeerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The hatching textures and paper frames could not be loaded from %1.</source>
        <translation>De arceringstexturen en papierkaders konden niet worden geladen uit %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The sketch engine cannot be created: %1.</source>
        <translation>De tekenmodule kan niet worden gemaakt: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the sketch engine.</source>
        <translation>Er is niet genoeg geheugen voor de tekenmodule.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>There is no working image to draw.</source>
        <translation>Er is geen werkafbeelding om te tekenen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sketch engine to draw with.</source>
        <translation>Er is geen tekenmodule om mee te tekenen.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Drawing failed: %1.</source>
        <translation>Het tekenen is mislukt: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory to draw.</source>
        <translation>Er is niet genoeg geheugen om te tekenen.</translation>
    </message>
</context>
<context>
    <name>DrawManyPhotos</name>
    <message>
        <location filename="../controller/batch/BatchRules.cpp" line="+31"/>
        <source>Choose the photos or a folder of photos to draw.</source>
        <translation>Kies de foto&apos;s of een map met foto&apos;s om te tekenen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the folder the drawings go to.</source>
        <translation>Kies de map waar de tekeningen heen gaan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose PNG, JPEG, TIFF, WebP or OpenRaster layers for the drawings.</source>
        <translation>Kies PNG, JPEG, TIFF, WebP of OpenRaster-lagen voor de tekeningen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder and its subfolders hold no photos.</source>
        <translation>De map en haar submappen bevatten geen foto&apos;s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder holds no photos (Include Subfolders also takes those of its subfolders).</source>
        <translation>De map bevat geen foto&apos;s (‘Submappen meenemen’ neemt ook die van haar submappen).</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Photo %1 of %2</source>
        <translation>Foto %1 van %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Estimating the time left…</source>
        <translation>Resterende tijd wordt geschat…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About 1 second left</source>
        <translation>Nog ongeveer 1 seconde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 seconds left</source>
        <translation>Nog ongeveer %1 seconden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About 1 minute left</source>
        <translation>Nog ongeveer 1 minuut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 minutes left</source>
        <translation>Nog ongeveer %1 minuten</translation>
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
        <translation>1 foto getekend in %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 photos drawn in %2.</source>
        <translation>%1 foto&apos;s getekend in %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed: %1.</source>
        <translation>Mislukt: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped: %1.</source>
        <translation>Overgeslagen: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <location filename="../controller/batch/PhotoBatch.cpp" line="+194"/>
        <source>Not drawn: there is no space left where the drawings go.</source>
        <translation>Niet getekend: er is geen ruimte meer waar de tekeningen heen gaan.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not drawn: the batch was cancelled.</source>
        <translation>Niet getekend: de reeks is geannuleerd.</translation>
    </message>
</context>
<context>
    <name>DrawingSettings</name>
    <message>
        <location filename="../controller/document/DrawingSettings.cpp" line="+15"/>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outlines</source>
        <translation>Omtrekken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strokes</source>
        <translation>Streken</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drawing Settings</source>
        <translation>Tekeninstellingen</translation>
    </message>
</context>
<context>
    <name>DrawingSettingsFile</name>
    <message>
        <location filename="../controller/document/DrawingSettingsFile.cpp" line="+56"/>
        <source>none, fixed, random, a paper frame&apos;s name such as “torn edge”, or a whole number from %1 to %2</source>
        <translation>none, fixed, random, de naam van een papierkader zoals ‘torn edge’, of een geheel getal van %1 tot %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a number from %1 to %2</source>
        <translation>een getal van %1 tot %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 or 1</source>
        <translation>0 of 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a whole number from %1 to %2</source>
        <translation>een geheel getal van %1 tot %2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>It is not a drawing settings file.</source>
        <translation>Het is geen bestand met tekeninstellingen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is too large to be a drawing settings file.</source>
        <translation>Het is te groot voor een bestand met tekeninstellingen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Line %1 is not a setting of the form “key = value”.</source>
        <translation>Regel %1 is geen instelling van de vorm ‘sleutel = waarde’.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It has no “format” line.</source>
        <translation>Het heeft geen regel ‘format’.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its format “%1” is not a version number.</source>
        <translation>Het formaat ‘%1’ is geen versienummer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It was saved by a newer version of Strakel (format %1); this version reads format %2.</source>
        <translation>Het is opgeslagen door een nieuwere versie van Strakel (formaat %1); deze versie leest formaat %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>“%1” is given twice, on lines %2 and %3.</source>
        <translation>‘%1’ staat er twee keer, op regel %2 en %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” must be a whole number from 0 to %2, not “%3”.</source>
        <translation>‘%1’ moet een geheel getal van 0 tot %2 zijn, niet ‘%3’.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” must be a paper frame&apos;s name, such as “torn edge”, not “%2”.</source>
        <translation>‘%1’ moet de naam van een papierkader zijn, zoals ‘torn edge’, niet ‘%2’.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>“%1” must be %2, not “%3”.</source>
        <translation>‘%1’ moet %2 zijn, niet ‘%3’.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings this version does not know were ignored: %1.</source>
        <translation>Instellingen die deze versie niet kent, zijn genegeerd: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” cannot be used as drawing settings.</source>
        <translation>‘%1’ kan niet als tekeninstellingen worden gebruikt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The drawing settings could not be saved to “%1”.</source>
        <translation>De tekeninstellingen konden niet worden opgeslagen in ‘%1’.</translation>
    </message>
</context>
<context>
    <name>DrawingSize</name>
    <message>
        <location filename="../controller/window/ControllerRules.cpp" line="-17"/>
        <source>%1 × %2 in at %3 dpi</source>
        <translation>%1 × %2 inch bij %3 dpi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 × %2 cm at %3 dpi</source>
        <translation>%1 × %2 cm bij %3 dpi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 × %2 px
%3
Paper sizes: File ▸ Export for Print</source>
        <translation>%1 × %2 px
%3
Papierformaten:
Bestand ▸ Exporteren voor afdrukken</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../platform/FileAccess.cpp" line="+106"/>
        <source>“%1” is not a regular file.</source>
        <translation>‘%1’ is geen gewoon bestand.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>“%1” is a folder, not a file.</source>
        <translation>‘%1’ is een map, geen bestand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a folder is in its place.</source>
        <translation>Het bestand kan niet worden aangemaakt: op zijn plaats staat een map.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a pipe, not a file.</source>
        <translation>‘%1’ is een pipe, geen bestand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a pipe is in its place.</source>
        <translation>Het bestand kan niet worden aangemaakt: op zijn plaats staat een pipe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a socket, not a file.</source>
        <translation>‘%1’ is een socket, geen bestand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a socket is in its place.</source>
        <translation>Het bestand kan niet worden aangemaakt: op zijn plaats staat een socket.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a device, not a file.</source>
        <translation>‘%1’ is een apparaat, geen bestand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a device is in its place.</source>
        <translation>Het bestand kan niet worden aangemaakt: op zijn plaats staat een apparaat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be created: something that is not a file is in its place.</source>
        <translation>Het bestand kan niet worden aangemaakt: op zijn plaats staat iets wat geen bestand is.</translation>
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
        <translation>Het bestand kan niet worden geschreven: geen programma leest uit de pipe op zijn plaats.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+244"/>
        <location line="+23"/>
        <source>The file cannot be created: %1.</source>
        <translation>Het bestand kan niet worden aangemaakt: %1.</translation>
    </message>
    <message>
        <location line="-262"/>
        <source>The file cannot be created: what is in its place changed.</source>
        <translation>Het bestand kan niet worden aangemaakt: wat op zijn plaats staat, is veranderd.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+284"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+5"/>
        <source>The file cannot be finished: %1.</source>
        <translation>Het bestand kan niet worden afgerond: %1.</translation>
    </message>
    <message>
        <location line="-297"/>
        <location line="+267"/>
        <location line="+3"/>
        <source>The file cannot be written: %1.</source>
        <translation>Het bestand kan niet worden geschreven: %1.</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+7"/>
        <location line="+15"/>
        <source>“%1” cannot be read: %2.</source>
        <translation>‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>“%1” is too large: %2 is above the limit of %3.</source>
        <translation>‘%1’ is te groot: %2 ligt boven de grens van %3.</translation>
    </message>
</context>
<context>
    <name>ImageDecoder</name>
    <message>
        <location filename="../platform/ImageDecoder.cpp" line="+176"/>
        <source>“%1” is damaged: its PNG image data has no valid header.</source>
        <translation>‘%1’ is beschadigd: de PNG-afbeeldingsgegevens hebben geen geldige kop.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” is damaged: its PNG image data has a header no PNG can have.</source>
        <translation>‘%1’ is beschadigd: de PNG-afbeeldingsgegevens hebben een kop die geen PNG kan hebben.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>“%1” is damaged: its PNG image data has no palette before its pixels.</source>
        <translation>‘%1’ is beschadigd: de PNG-afbeeldingsgegevens hebben geen palet vóór hun pixels.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>“%1” is damaged: its PNG image data cannot be unpacked (%2).</source>
        <translation>‘%1’ is beschadigd: de PNG-afbeeldingsgegevens kunnen niet worden uitgepakt (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is damaged: its PNG image data holds fewer rows than its header promises.</source>
        <translation>‘%1’ is beschadigd: de PNG-afbeeldingsgegevens bevatten minder rijen dan hun kop belooft.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is damaged: its PNG image data is cut short.</source>
        <translation>‘%1’ is beschadigd: de PNG-afbeeldingsgegevens houden te vroeg op.</translation>
    </message>
    <message>
        <location line="+307"/>
        <source>“%1” is empty.</source>
        <translation>‘%1’ is leeg.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not an image file this program can read.</source>
        <translation>‘%1’ is geen afbeeldingsbestand dat dit programma kan lezen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>“%1” has no pixels (%2 x %3).</source>
        <translation>‘%1’ heeft geen pixels (%2 × %3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is too large: %2 x %3 pixels is above the limit of %4 megapixels.</source>
        <translation>‘%1’ is te groot: %2 × %3 pixels ligt boven de grens van %4 megapixels.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” is too large: %2 x %3 pixels is above the limit of %4 pixels.</source>
        <translation>‘%1’ is te groot: %2 × %3 pixels ligt boven de grens van %4 pixels.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is damaged: its %2 data fails its checksum.</source>
        <translation>‘%1’ is beschadigd: de %2-gegevens kloppen niet met hun controlesom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is truncated: the %2 data ends before the image is complete.</source>
        <translation>‘%1’ is afgekapt: de %2-gegevens houden op voordat de afbeelding compleet is.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>“%1” cannot be decoded: %2.</source>
        <translation>‘%1’ kan niet worden gedecodeerd: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>“%1” cannot be converted: there is not enough memory for %2 x %3 pixels.</source>
        <translation>‘%1’ kan niet worden omgezet: er is niet genoeg geheugen voor %2 × %3 pixels.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>“%1” cannot be read: %2.</source>
        <translation>‘%1’ kan niet worden gelezen: %2.</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <location filename="../platform/ImageWriter.cpp" line="+115"/>
        <source>There is no image to save.</source>
        <translation>Er is geen afbeelding om op te slaan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The format “%1” cannot be written.</source>
        <translation>Het formaat ‘%1’ kan niet worden geschreven.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough memory to prepare the image.</source>
        <translation>Er is niet genoeg geheugen om de afbeelding voor te bereiden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The %1 encoder failed: %2.</source>
        <translation>De %1-encoder is mislukt: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The photo&apos;s metadata could not be kept: %1.</source>
        <translation>De metadata van de foto konden niet worden behouden: %1.</translation>
    </message>
</context>
<context>
    <name>JobScheduler</name>
    <message>
        <location filename="../controller/session/JobScheduler.cpp" line="+27"/>
        <source>The image library reported an error (%1).</source>
        <translation>De afbeeldingsbibliotheek meldde een fout (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory; a smaller size may work.</source>
        <translation>Er is niet genoeg geheugen; een kleinere grootte kan lukken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred: %1.</source>
        <translation>Er is een onverwachte fout opgetreden: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>LayeredDrawing</name>
    <message>
        <location filename="../layers/LayeredDrawing.cpp" line="+61"/>
        <source>The random frame of this drawing cannot be told: draw it again.</source>
        <translation>Het willekeurige kader van deze tekening is niet te achterhalen: teken haar opnieuw.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>There is no drawing yet.</source>
        <translation>Er is nog geen tekening.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hatching</source>
        <translation>Arcering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines</source>
        <translation>Omtrekken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pen strokes</source>
        <translation>Penstreken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Making the layers failed: %1.</source>
        <translation>Het maken van de lagen is mislukt: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the layers.</source>
        <translation>Er is niet genoeg geheugen voor de lagen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../resources/MainWindow.ui" line="+21"/>
        <source>DRAWING</source>
        <translation>TEKENING</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness: 0 keeps the photo&apos;s tones; to the left darker, to the right lighter</source>
        <translation>Helderheid: 0 behoudt de tinten van de foto; naar links donkerder, naar rechts lichter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines</source>
        <translation>Omtrekken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines: pencil strokes along the photo&apos;s edges; 0 % none, 100 % the strongest</source>
        <translation>Omtrekken: potloodstreken langs de randen van de foto; 0 % geen, 100 % de sterkste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strokes follow the form</source>
        <translation>Streken volgen de vorm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hatching strokes run along the photo&apos;s shapes (Image ▸ Strokes ▸ Follow Form); off: one direction everywhere (Straight)</source>
        <translation>De arceringsstreken volgen de vormen van de foto (Afbeelding ▸ Streken ▸ Vorm volgen); uit: overal één richting (Recht)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing size: 1.0× draws the photo at most 1024 pixels on its long side (smaller photos at their own size); 0.5× half that, 2.0× twice. Below: the drawing&apos;s pixels and the dpi its file states, at which it prints as large as the photo (300 dpi when the photo states none); File ▸ Export for Print draws for a paper size</source>
        <translation>Tekeninggrootte: 1,0× tekent de foto met hoogstens 1024 pixels aan de lange zijde (kleinere foto&apos;s op hun eigen grootte); 0,5× de helft, 2,0× het dubbele. Eronder: de pixels van de tekening en de dpi die het bestand opgeeft, waarbij ze zo groot als de foto wordt afgedrukt (300 dpi als de foto niets opgeeft); Bestand ▸ Exporteren voor afdrukken tekent voor een papierformaat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../controller/document/DocumentCore.cpp" line="-140"/>
        <location filename="../controller/window/Controller.cpp" line="+95"/>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FRAME AND PAPER</source>
        <translation>KADER EN PAPIER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper frame around the drawing: none, the fixed one, a new random one at every change, or one of the eight by name</source>
        <translation>Papierkader rond de tekening: geen, het vaste, bij elke wijziging een nieuw willekeurig, of een van de acht op naam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent background</source>
        <translation>Transparante achtergrond</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TOOLS</source>
        <translation>GEREEDSCHAP</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Drawing…</source>
        <translation>Bezig met tekenen…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Drop a photo here&lt;/b&gt;&lt;br&gt;open or paste one to draw it in pencil</source>
        <translation>&lt;b&gt;Zet hier een foto neer&lt;/b&gt;&lt;br&gt;of open of plak er een om hem met potlood te tekenen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;hare</source>
        <translation>&amp;Delen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Image</source>
        <translation>&amp;Afbeelding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Outlines</source>
        <translation>&amp;Omtrekken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Strokes</source>
        <translation>&amp;Streken</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open…</source>
        <translation>&amp;Openen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save…</source>
        <translation>Op&amp;slaan…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export for Print…</source>
        <translation>&amp;Exporteren voor afdrukken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Social Post</source>
        <translation>Bericht op sociaal netwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Social Page</source>
        <translation>Pagina op sociaal netwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Library</source>
        <translation>Fotobibliotheek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nearby Device</source>
        <translation>Apparaat in de buurt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Image</source>
        <translation>Afbeelding &amp;plakken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lighter</source>
        <translation>&amp;Lichter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Darker</source>
        <translation>&amp;Donkerder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No Frame</source>
        <translation>&amp;Geen kader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fixed Frame</source>
        <translation>&amp;Vast kader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Random Frame</source>
        <translation>&amp;Willekeurig kader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Colour</source>
        <translation>&amp;Kleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transparent Background</source>
        <translation>&amp;Transparante achtergrond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size</source>
        <translation>&amp;Ware grootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>&amp;Passend maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rotate Right</source>
        <translation>&amp;Rechtsom draaien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Tool</source>
        <translation>&amp;Verplaatsgereedschap</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move tool: drag the drawing around</source>
        <translation>Verplaatsgereedschap: sleep de tekening rond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select Tool</source>
        <translation>&amp;Selectiegereedschap</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Select tool: drag a rectangle to copy</source>
        <translation>Selectiegereedschap: sleep een rechthoek om te kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Crop Tool</source>
        <translation>&amp;Bijsnijgereedschap</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop tool: drag a rectangle, then press Enter or double-click inside it</source>
        <translation>Bijsnijgereedschap: sleep een rechthoek en druk dan op Enter of dubbelklik erin</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Rotate tool: drag around the centre; Shift snaps to 15°</source>
        <translation>Draaigereedschap: sleep rond het midden; Shift springt in stappen van 15°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ro&amp;tate Tool</source>
        <translation>&amp;Draaigereedschap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pe&amp;n Tool</source>
        <translation>Pe&amp;ngereedschap</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pen tool: draw on the drawing</source>
        <translation>Pengereedschap: teken op de tekening</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mask &amp;Brush</source>
        <translation>&amp;Maskerpenseel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask brush: paint a green mask over the drawing</source>
        <translation>Maskerpenseel: schilder een groen masker over de tekening</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Erase with Mask Brush</source>
        <translation>&amp;Gummen met maskerpenseel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Mas&amp;k</source>
        <translation>Masker &amp;leegmaken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit &amp;Window to Drawing</source>
        <translation>Venster aan tekening &amp;aanpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Sneltoetsen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About Strakel</source>
        <translation>&amp;Over Strakel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strakel &amp;Website</source>
        <translation>Strakel-&amp;website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a photo</source>
        <translation>Een foto openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the drawing</source>
        <translation>De tekening opslaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Share the drawing</source>
        <translation>De tekening delen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate a quarter turn right</source>
        <translation>Een kwartslag rechtsom draaien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selection tool</source>
        <translation>Selectiegereedschap</translation>
    </message>
</context>
<context>
    <name>OpenRaster</name>
    <message>
        <location filename="../platform/OpenRaster.cpp" line="+165"/>
        <source>There is no image to write.</source>
        <translation>Er is geen afbeelding om te schrijven.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The layer &quot;%1&quot; is not of the image&apos;s size.</source>
        <translation>De laag ‘%1’ heeft niet de grootte van de afbeelding.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is not enough memory to encode the layer &quot;%1&quot;.</source>
        <translation>Er is niet genoeg geheugen om de laag ‘%1’ te coderen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is not enough memory to encode the image.</source>
        <translation>Er is niet genoeg geheugen om de afbeelding te coderen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The layers do not fit in an OpenRaster file (at most 4 GiB).</source>
        <translation>De lagen passen niet in een OpenRaster-bestand (hoogstens 4 GiB).</translation>
    </message>
</context>
<context>
    <name>OpenedPhotos</name>
    <message>
        <location filename="../controller/window/OpenedPhotos.cpp" line="+36"/>
        <source>Draw both photos?</source>
        <translation>Beide foto&apos;s tekenen?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Draw all %n photos?</source>
        <translation>
            <numerusform>Alle %n foto&apos;s tekenen?</numerusform>
            <numerusform>Alle %n foto&apos;s tekenen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The window shows the work you restored. Draw Many Photos can draw the %n photos you opened into a folder of your choice, with the window&apos;s settings.</source>
        <translation>
            <numerusform>Het venster toont het herstelde werk. Veel foto&apos;s tekenen kan de %n foto&apos;s die u opende, met de instellingen van het venster in een map naar keuze tekenen.</numerusform>
            <numerusform>Het venster toont het herstelde werk. Veel foto&apos;s tekenen kan de %n foto&apos;s die u opende, met de instellingen van het venster in een map naar keuze tekenen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The window shows one photo at a time, and “%1” is open. Draw Many Photos can draw all %n photos you opened into a folder of your choice, with the window&apos;s settings.</source>
        <translation>
            <numerusform>Het venster toont één foto tegelijk, en ‘%1’ is open. Veel foto&apos;s tekenen kan alle %n foto&apos;s die u opende, met de instellingen van het venster in een map naar keuze tekenen.</numerusform>
            <numerusform>Het venster toont één foto tegelijk, en ‘%1’ is open. Veel foto&apos;s tekenen kan alle %n foto&apos;s die u opende, met de instellingen van het venster in een map naar keuze tekenen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <location filename="../controller/print/PaperSize.cpp" line="+65"/>
        <source>The drawing will be %1 × %2 pixels, %3 × %4 in.</source>
        <translation>De tekening wordt %1 × %2 pixels, %3 × %4 inch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing will be %1 × %2 pixels, %3 × %4 cm.</source>
        <translation>De tekening wordt %1 × %2 pixels, %3 × %4 cm.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Give a paper size as %1, or as width x height with a unit, such as 20x30cm, 210x297mm or 8x10in.</source>
        <translation>Geef een papierformaat op als %1, of als breedte x hoogte met een eenheid, zoals 20x30cm, 210x297mm of 8x10in.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1” is not a paper size.</source>
        <translation>‘%1’ is geen papierformaat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” has no unit.</source>
        <translation>‘%1’ heeft geen eenheid.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A paper size must be larger than zero, not “%1”.</source>
        <translation>Een papierformaat moet groter dan nul zijn, niet ‘%1’.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The resolution must be %1 to %2 dpi, not %3.</source>
        <translation>De resolutie moet %1 tot %2 dpi zijn, niet %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A paper size of %1 x %2 mm is out of range: each side must be %3 to %4 mm.</source>
        <translation>Een papierformaat van %1 × %2 mm valt buiten het bereik: elke zijde moet %3 tot %4 mm zijn.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A %1 x %2 mm sheet at %3 dpi has %4 megapixels; at most %5 can be drawn. Choose a lower resolution or a smaller paper size.</source>
        <translation>Een vel van %1 × %2 mm bij %3 dpi heeft %4 megapixels; hoogstens %5 kunnen worden getekend. Kies een lagere resolutie of een kleiner papierformaat.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There is no photo to print.</source>
        <translation>Er is geen foto om af te drukken.</translation>
    </message>
</context>
<context>
    <name>PhotoDrawing</name>
    <message>
        <location filename="../controller/batch/PhotoDrawing.cpp" line="+49"/>
        <source>The drawing was not saved to %1.</source>
        <translation>De tekening is niet opgeslagen in %1.</translation>
    </message>
</context>
<context>
    <name>PhotoIntake</name>
    <message>
        <location filename="../controller/window/PhotoFileFilter.cpp" line="+15"/>
        <source>Images (%1)</source>
        <translation>Afbeeldingen (%1)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../controller/print/PrintJob.cpp" line="+74"/>
        <source>The print was cancelled.</source>
        <translation>Het afdrukken is geannuleerd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no photo to print.</source>
        <translation>Er is geen foto om af te drukken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A print needs a size.</source>
        <translation>Een afdruk heeft een grootte nodig.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The hatching textures and paper frames could not be loaded.</source>
        <translation>De arceringstexturen en papierkaders konden niet worden geladen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drawing the print failed: %1.</source>
        <translation>Het tekenen van de afdruk is mislukt: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough memory for a %1 x %2 print.</source>
        <translation>Er is niet genoeg geheugen voor een afdruk van %1 × %2.</translation>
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
        <translation>Dit paneel niet meer vanzelf tonen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>More Apps…</source>
        <translation>Meer apps…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../controller/window/AboutDialog.cpp" line="+81"/>
        <source>About Strakel</source>
        <translation>Over Strakel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;p&gt;Turns photographs into graphite pencil drawings.&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Strakel developers&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maakt van foto&apos;s tekeningen in grafietpotlood.&lt;/p&gt;&lt;p&gt;Versie %1&lt;/p&gt;&lt;p&gt;Copyright © 2026 De ontwikkelaars van Strakel&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;The sample photos:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;De voorbeeldfoto&apos;s:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Command</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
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
        <translation>Promopaneel openen</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../app/strakel.cpp" line="-34"/>
        <source>Restore your work on “%1”?</source>
        <translation>Uw werk aan ‘%1’ herstellen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strakel ended before the drawing was saved. Its settings and hand edits can be brought back.</source>
        <translation>Strakel is afgesloten voordat de tekening was opgeslagen. De instellingen en bewerkingen met de hand kunnen worden teruggehaald.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Weggooien</translation>
    </message>
</context>
<context>
    <name>SharingServices</name>
    <message>
        <location filename="../platform/SharingServices.cpp" line="+65"/>
        <source>%1 found no such file or address.</source>
        <translation>%1 vond zo&apos;n bestand of adres niet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No program is installed to do it (%1 found none).</source>
        <translation>Er is geen programma geïnstalleerd om dit te doen (%1 vond er geen).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program %1 started could not do it.</source>
        <translation>Het programma dat %1 startte, kon het niet doen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ended with status %2.</source>
        <translation>%1 eindigde met status %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 is onverwacht gestopt.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>There is no image to share.</source>
        <translation>Er is geen afbeelding om te delen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 cannot be prepared.</source>
        <translation>De map %1 kan niet worden voorbereid.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+77"/>
        <source>No file can be created in %1: %2.</source>
        <translation>In %1 kan geen bestand worden aangemaakt: %2.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The copy %1 cannot be made private.</source>
        <translation>De kopie %1 kan niet privé worden gemaakt.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>There is no image to attach.</source>
        <translation>Er is geen afbeelding om bij te voegen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The e-mail composer (%1) could not be started.</source>
        <translation>Het e-mailprogramma (%1) kon niet worden gestart.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>There is no image to add.</source>
        <translation>Er is geen afbeelding om toe te voegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>There is no free file name in %1.</source>
        <translation>Er is geen vrije bestandsnaam in %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A copy was saved as %1.</source>
        <translation>Er is een kopie opgeslagen als %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>This desktop lets no program post to a social network; save the drawing and post the file.</source>
        <translation>Deze desktop laat geen programma op een sociaal netwerk posten; sla de tekening op en post het bestand.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No e-mail helper was found (xdg-email, in the xdg-utils package).</source>
        <translation>Er is geen e-mailhulp gevonden (xdg-email, in het pakket xdg-utils).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This desktop has no messaging service that takes images from programs.</source>
        <translation>Deze desktop heeft geen berichtendienst die afbeeldingen van programma&apos;s aanneemt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The desktop names no Pictures folder.</source>
        <translation>De desktop noemt geen map Afbeeldingen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This desktop has no service that sends files to nearby devices.</source>
        <translation>Deze desktop heeft geen dienst die bestanden naar apparaten in de buurt stuurt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Post to a Social Network</source>
        <translation>Op een sociaal netwerk plaatsen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post to Another Social Network</source>
        <translation>Op een ander sociaal netwerk plaatsen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Pictures</source>
        <translation>Toevoegen aan Afbeeldingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to a Nearby Device</source>
        <translation>Naar een apparaat in de buurt sturen</translation>
    </message>
</context>
<context>
    <name>StrakelRender</name>
    <message>
        <location filename="../controller/batch/OutputPlanning.cpp" line="+91"/>
        <source>The folder cannot be read.</source>
        <translation>De map kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder and its subfolders hold no image files.</source>
        <translation>De map en haar submappen bevatten geen afbeeldingsbestanden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder holds no image files (--recursive also takes those of its subfolders).</source>
        <translation>De map bevat geen afbeeldingsbestanden (--recursive neemt ook die van haar submappen).</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>It cannot be read: %1.</source>
        <translation>Het kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It goes on past %1 MB, more than a list of photos takes.</source>
        <translation>Het gaat verder dan %1 MB, meer dan een lijst foto&apos;s nodig heeft.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1 holds a NUL byte: it is not a list of paths, one a line.</source>
        <translation>Regel %1 bevat een NUL-byte: het is geen lijst van paden, één per regel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 is longer than %2 bytes, longer than any path.</source>
        <translation>Regel %1 is langer dan %2 bytes, langer dan enig pad.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The drawing would replace the photo itself at %1.</source>
        <translation>De tekening zou de foto zelf vervangen op %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its drawing %1 would replace the photo %2.</source>
        <translation>De tekening %1 zou de foto %2 vervangen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its drawing %1 would replace the drawing of %2.</source>
        <translation>De tekening %1 zou de tekening van %2 vervangen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>De map %1 kan niet worden aangemaakt: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a folder.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to: %2.</source>
        <translation>In de map %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its drawing %1 would be written where a folder is.</source>
        <translation>De tekening %1 zou worden geschreven waar een map staat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its drawing %1 would replace a read-only file.</source>
        <translation>De tekening %1 zou een alleen-lezenbestand vervangen.</translation>
    </message>
</context>
<context>
    <name>strakel::BatchDialog</name>
    <message>
        <location filename="../controller/window/batch/BatchDialog.cpp" line="+10"/>
        <location line="+303"/>
        <location line="+23"/>
        <source>Draw Many Photos</source>
        <translation>Veel foto&apos;s tekenen</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Add &amp;Photos…</source>
        <translation>&amp;Foto&apos;s toevoegen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &amp;Folder…</source>
        <translation>&amp;Map toevoegen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Photos:</source>
        <translation>Foto&apos;s:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include &amp;Subfolders</source>
        <translation>&amp;Submappen meenemen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>C&amp;hoose…</source>
        <translation>&amp;Kiezen…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drawings go to:</source>
        <translation>Tekeningen gaan naar:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each photo is drawn with the window&apos;s settings: size, brightness, outlines, frame, colour and background. Drawings are named after their photo (home.jpg: home-drawing.png).</source>
        <translation>Elke foto wordt getekend met de instellingen van het venster: grootte, helderheid, omtrekken, kader, kleur en achtergrond. Tekeningen krijgen de naam van hun foto (huis.jpg: huis-drawing.png).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Draw</source>
        <translation>&amp;Tekenen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling: the photos being drawn are finished…</source>
        <translation>Bezig met annuleren: de foto&apos;s die nu getekend worden, worden afgemaakt…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Show in Folder</source>
        <translation>&amp;Tonen in map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw &amp;More…</source>
        <translation>&amp;Meer tekenen…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Choose Photos</source>
        <translation>Foto&apos;s kiezen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose a Folder of Photos</source>
        <translation>Een map met foto&apos;s kiezen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose the Folder for the Drawings</source>
        <translation>De map voor de tekeningen kiezen</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>A drawing named “%1” is already there.</source>
        <translation>Er is al een tekening met de naam ‘%1’.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 drawings are already there, such as “%2”.</source>
        <translation>Er zijn al %1 tekeningen, zoals ‘%2’.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace them, or keep both and give the new drawings numbered names?</source>
        <translation>Vervangen, of beide behouden en de nieuwe tekeningen genummerde namen geven?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace All</source>
        <translation>&amp;Alles vervangen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Both</source>
        <translation>&amp;Beide behouden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Photos are still being drawn.</source>
        <translation>Er worden nog foto&apos;s getekend.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel the batch and quit? The drawings made so far are kept.</source>
        <translation>De reeks annuleren en afsluiten? De tekeningen die al gemaakt zijn, blijven bewaard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel the Batch and Quit</source>
        <translation>Reeks &amp;annuleren en afsluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Running</source>
        <translation>&amp;Doorgaan</translation>
    </message>
</context>
<context>
    <name>strakel::Controller</name>
    <message>
        <location filename="../controller/window/Controller.cpp" line="+45"/>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
</context>
<context>
    <name>strakel::ControllerWindow</name>
    <message>
        <location filename="../controller/document/DrawingSettings.cpp" line="+10"/>
        <source>No Frame</source>
        <translation>Geen kader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed Frame</source>
        <translation>Vast kader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random Frame</source>
        <translation>Willekeurig kader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ragged Brush</source>
        <translation>Rafelige kwast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Torn Edge</source>
        <translation>Gescheurde rand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oval Vignette</source>
        <translation>Ovale vignet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil Border</source>
        <translation>Potloodrand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corner Fades</source>
        <translation>Vervagende hoeken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cloud Vignette</source>
        <translation>Wolkenvignet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry Brush</source>
        <translation>Droge kwast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eraser Smudges</source>
        <translation>Gumsporen</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong</source>
        <translation>Sterk</translation>
    </message>
    <message>
        <location filename="../controller/window/ControllerWindow.cpp" line="+111"/>
        <source>Zoom in screen pixels: at 100 % one pixel of the drawing is one pixel of the screen</source>
        <translation>Zoom in schermpixels: bij 100 % is één pixel van de tekening één pixel van het scherm</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>No photo open</source>
        <translation>Geen foto open</translation>
    </message>
    <message>
        <location filename="../controller/window/ControllerWindowChoices.cpp" line="+70"/>
        <source>Straight</source>
        <translation>Recht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow Form</source>
        <translation>Vorm volgen</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Turning the drawing by %1°; release to keep it.</source>
        <translation>De tekening wordt %1° gedraaid; loslaten om zo te houden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Crop: drag a rectangle over the drawing, then press Enter or double-click inside it.</source>
        <translation>Bijsnijden: sleep een rechthoek over de tekening en druk dan op Enter of dubbelklik erin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate: drag around the centre to turn the drawing; Shift snaps to 15°.</source>
        <translation>Draaien: sleep rond het midden om de tekening te draaien; Shift springt in stappen van 15°.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pen: draw on the drawing. The lines stay through every redraw and are saved with it; colour and width are in View ▸ Pen.</source>
        <translation>Pen: teken op de tekening. De lijnen blijven bij elke nieuwe weergave staan en worden ermee opgeslagen; kleur en dikte staan onder Beeld ▸ Pen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mask brush: paint a green highlight to mark parts of the drawing while you look at it. It is shown here only: never saved, copied or shared.</source>
        <translation>Maskerpenseel: schilder een groene markering om delen van de tekening aan te wijzen terwijl u ernaar kijkt. Die wordt alleen hier getoond: nooit opgeslagen, gekopieerd of gedeeld.</translation>
    </message>
</context>
<context>
    <name>strakel::DrawManyPhotos</name>
    <message>
        <location filename="../controller/window/DrawManyPhotos.cpp" line="+22"/>
        <source>Draw &amp;Many Photos…</source>
        <translation>&amp;Veel foto&apos;s tekenen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw a folder or a choice of photos into drawing files, in the background</source>
        <translation>Een map of een keuze van foto&apos;s op de achtergrond tekenen tot tekeningbestanden</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Several Photos</source>
        <translation>Meerdere foto&apos;s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw Many Photos…</source>
        <translation>Veel foto&apos;s tekenen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
</context>
<context>
    <name>strakel::DrawingExport</name>
    <message>
        <location filename="../controller/window/DrawingExport.cpp" line="+28"/>
        <source>The e-mail could not be started.</source>
        <translation>De e-mail kon niet worden gestart.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+186"/>
        <source>The web page could not be opened.</source>
        <translation>De webpagina kon niet worden geopend.</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>Its address, to open in a browser: %1</source>
        <translation>Het adres, om in een browser te openen: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+32"/>
        <source>The drawing of this photo is not ready yet; save again when it is shown.</source>
        <translation>De tekening van deze foto is nog niet klaar; sla opnieuw op zodra ze getoond wordt.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The drawing could not be saved as “%1”.</source>
        <translation>De tekening kon niet worden opgeslagen als ‘%1’.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The drawing was saved as “%1”.</source>
        <translation>De tekening is opgeslagen als ‘%1’.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved as %1.</source>
        <translation>Opgeslagen als %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The drawing is being redrawn; save its layers again when the new one is shown.</source>
        <translation>De tekening wordt opnieuw getekend; sla de lagen opnieuw op zodra de nieuwe getoond wordt.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The drawing could not be shared.</source>
        <translation>De tekening kon niet worden gedeeld.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Opening %1 in the browser.</source>
        <translation>%1 wordt geopend in de browser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No browser could be started.</source>
        <translation>Er kon geen browser worden gestart.</translation>
    </message>
</context>
<context>
    <name>strakel::DrawingSession</name>
    <message>
        <location filename="../controller/session/DrawingSession.cpp" line="+24"/>
        <source>The photo could not be prepared for drawing.</source>
        <translation>De foto kon niet worden voorbereid om te tekenen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing could not be made.</source>
        <translation>De tekening kon niet worden gemaakt.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That size cannot be used.</source>
        <translation>Die grootte kan niet worden gebruikt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That outline strength cannot be used.</source>
        <translation>Die omtreksterkte kan niet worden gebruikt.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The drawing could not be shown with these settings.</source>
        <translation>De tekening kon met deze instellingen niet worden getoond.</translation>
    </message>
</context>
<context>
    <name>strakel::EditCommands</name>
    <message>
        <location filename="../controller/window/EditCommands.cpp" line="+62"/>
        <location line="+77"/>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+75"/>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Graphite</source>
        <translation>Grafiet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fine</source>
        <translation>Fijn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broad</source>
        <translation>Breed</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Pen</source>
        <translation>P&amp;en</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <translation>Op&amp;nieuw: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rotation</source>
        <translation>Draaiing</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Crop</source>
        <translation>Bijsnijding</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pen Stroke</source>
        <translation>Penstreek</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mask Stroke</source>
        <translation>Maskerstreek</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear Mask</source>
        <translation>Masker leegmaken</translation>
    </message>
</context>
<context>
    <name>strakel::FullScreen</name>
    <message>
        <location filename="../controller/window/FullScreen.cpp" line="+19"/>
        <location line="+31"/>
        <source>Enter F&amp;ull Screen</source>
        <translation>V&amp;olledig scherm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave F&amp;ull Screen</source>
        <translation>V&amp;olledig scherm verlaten</translation>
    </message>
</context>
<context>
    <name>strakel::ImageSaveOptions</name>
    <message>
        <location filename="../platform/SavePanel.cpp" line="+36"/>
        <source>OpenRaster layers</source>
        <translation>OpenRaster-lagen</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>0 writes fastest, 9 makes the smallest file; the image is the same.</source>
        <translation>0 schrijft het snelst, 9 geeft het kleinste bestand; de afbeelding blijft gelijk.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the photo&apos;s metadata (camera, date, place)</source>
        <translation>De metadata van de foto behouden (camera, datum, plaats)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compression:</source>
        <translation>Compressie:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The image has no metadata.</source>
        <translation>De afbeelding heeft geen metadata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenRaster files keep no metadata.</source>
        <translation>OpenRaster-bestanden bewaren geen metadata.</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoComparison</name>
    <message>
        <location filename="../controller/window/PhotoComparison.cpp" line="+21"/>
        <source>Compare wit&amp;h Photo</source>
        <translation>Vergelijken met &amp;foto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the photo in place of the drawing (or hold \)</source>
        <translation>De foto tonen in plaats van de tekening (of houd \ ingedrukt)</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoIntake</name>
    <message>
        <location filename="../controller/window/PhotoIntake.cpp" line="+28"/>
        <source>Open a Photo</source>
        <translation>Een foto openen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>“%1” cannot be opened.</source>
        <translation>‘%1’ kan niet worden geopend.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Your work cannot be restored.</source>
        <translation>Uw werk kan niet worden hersteld.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The image cannot be opened.</source>
        <translation>De afbeelding kan niet worden geopend.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The image</source>
        <translation>De afbeelding</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Only image files on this computer can be opened, not %1.</source>
        <translation>Alleen afbeeldingsbestanden op deze computer kunnen worden geopend, niet %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The clipboard is empty: copy an image or an image file first.</source>
        <translation>Het klembord is leeg: kopieer eerst een afbeelding of een afbeeldingsbestand.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clipboard holds text, not an image: copy an image or an image file first.</source>
        <translation>Het klembord bevat tekst, geen afbeelding: kopieer eerst een afbeelding of een afbeeldingsbestand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The clipboard holds no image (only %1): copy an image or an image file first.</source>
        <translation>Het klembord bevat geen afbeelding (alleen %1): kopieer eerst een afbeelding of een afbeeldingsbestand.</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoPreview</name>
    <message>
        <location filename="../platform/PhotoPreview.cpp" line="+34"/>
        <location line="+11"/>
        <source>No photo chosen</source>
        <translation>Geen foto gekozen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading…</source>
        <translation>Bezig met laden…</translation>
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
        <translation>De printer kon niet beginnen met afdrukken.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export for Print</source>
        <translation>Exporteren voor afdrukken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A named size, or width x height with a unit: 20x30cm, 8x10in.</source>
        <translation>Een formaat met een naam, of breedte x hoogte met een eenheid: 20x30cm, 8x10in.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As the photo</source>
        <translation>Zoals de foto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paper size:</source>
        <translation>Papierformaat:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation:</source>
        <translation>Oriëntatie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A print is being drawn; wait for it or cancel it first.</source>
        <translation>Er wordt een afdruk getekend; wacht erop of annuleer hem eerst.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drawing at %1 x %2 pixels…</source>
        <translation>Bezig met tekenen op %1 × %2 pixels…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The save dialog&apos;s choices are gone.</source>
        <translation>De keuzes van het opslagvenster zijn verdwenen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print could not be saved as “%1”.</source>
        <translation>De afdruk kon niet worden opgeslagen als ‘%1’.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The print was saved as “%1”.</source>
        <translation>De afdruk is opgeslagen als ‘%1’.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved for print as %1.</source>
        <translation>Opgeslagen voor afdrukken als %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> % of the page</source>
        <translation> % van de pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100 % fits the drawing to the page inside its margins.</source>
        <translation>100 % past de tekening binnen de marges op de pagina.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Size on the page:</source>
        <translation>Grootte op de pagina:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Drawing for the printer at %1 dpi…</source>
        <translation>Bezig met tekenen voor de printer op %1 dpi…</translation>
    </message>
</context>
<context>
    <name>strakel::PrintRenderer</name>
    <message>
        <location filename="../controller/window/print/PrintRenderer.cpp" line="+19"/>
        <source>A print is being drawn; wait for it or cancel it first.</source>
        <translation>Er wordt een afdruk getekend; wacht erop of annuleer hem eerst.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>strakel::RecentPhotos</name>
    <message>
        <location filename="../controller/window/RecentPhotos.cpp" line="+22"/>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Menu</source>
        <translation>Lijst leegmaken</translation>
    </message>
</context>
<context>
    <name>strakel::ResultArea</name>
    <message>
        <location filename="../controller/window/ResultArea.cpp" line="+32"/>
        <source>Drop a photo here, or click to choose one</source>
        <translation>Zet hier een foto neer, of klik om er een te kiezen</translation>
    </message>
</context>
<context>
    <name>strakel::SavePanel</name>
    <message>
        <location filename="../platform/SavePanel.cpp" line="+50"/>
        <source>Save Drawing</source>
        <translation>Tekening opslaan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.webp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OpenRaster layers (*.ora)</source>
        <translation>OpenRaster-lagen (*.ora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No file was chosen.</source>
        <translation>Er is geen bestand gekozen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” already exists; choose Save again to decide whether to replace it.</source>
        <translation>‘%1’ bestaat al; kies opnieuw Opslaan om te beslissen of het wordt vervangen.</translation>
    </message>
</context>
<context>
    <name>strakel::SettingsCommands</name>
    <message>
        <location filename="../controller/window/SettingsCommands.cpp" line="+28"/>
        <source>R&amp;eset Drawing Settings</source>
        <translation>Tekeninstellingen he&amp;rstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset Drawing Settings</source>
        <translation>Tekeninstellingen herstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Drawing Se&amp;ttings…</source>
        <translation>&amp;Tekeninstellingen opslaan…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the drawing settings to a file, for later or for strakel-render --settings</source>
        <translation>De tekeninstellingen in een bestand opslaan, voor later of voor strakel-render --settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Load Drawing Settings…</source>
        <translation>Tekeninstellingen &amp;laden…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the drawing settings from a file saved before</source>
        <translation>De tekeninstellingen overnemen uit een eerder opgeslagen bestand</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Keep This Frame</source>
        <translation>Dit kader &amp;behouden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random Frame draws a new frame at every change; this keeps the one shown</source>
        <translation>Willekeurig kader tekent bij elke wijziging een nieuw kader; dit behoudt het getoonde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep This Frame</source>
        <translation>Dit kader behouden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A new frame at every change; Image ▸ Keep This Frame keeps the one shown</source>
        <translation>Bij elke wijziging een nieuw kader; Afbeelding ▸ Dit kader behouden behoudt het getoonde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Drawing Settings</source>
        <translation>Tekeninstellingen opslaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+45"/>
        <source>Load Drawing Settings</source>
        <translation>Tekeninstellingen laden</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Drawing settings (*.%1)</source>
        <translation>Tekeninstellingen (*.%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>drawing</source>
        <translation>tekening</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The drawing settings were saved to “%1”.</source>
        <translation>De tekeninstellingen zijn opgeslagen in ‘%1’.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The drawing settings of “%1” were loaded.</source>
        <translation>De tekeninstellingen uit ‘%1’ zijn geladen.</translation>
    </message>
</context>
<context>
    <name>strakel::UnsavedWork</name>
    <message>
        <location filename="../controller/window/UnsavedWork.cpp" line="+40"/>
        <source>Unsaved Changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes to the drawing of “%1”?</source>
        <translation>Wijzigingen aan de tekening van ‘%1’ opslaan?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your edits and setting changes are lost if you don&apos;t save them.</source>
        <translation>Uw bewerkingen en gewijzigde instellingen gaan verloren als u ze niet opslaat.</translation>
    </message>
</context>
</TS>
