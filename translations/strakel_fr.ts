<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackgroundJob</name>
    <message>
        <location filename="../platform/BackgroundJob.h" line="+64"/>
        <source>No background thread could be started (%1).</source>
        <translation>Aucun fil d’exécution en arrière-plan n’a pu être lancé (%1).</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>BatchDialog</name>
    <message>
        <location filename="../controller/window/batch/BatchDialog.cpp" line="+40"/>
        <source>OpenRaster layers</source>
        <translation>Calques OpenRaster</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/strakel.cpp" line="+116"/>
        <source>Turns photographs into graphite pencil drawings.</source>
        <translation>Transforme des photos en dessins au crayon graphite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>restore the work a run that was ended or killed left, without asking</source>
        <translation>restaurer sans demander le travail qu’une exécution arrêtée ou interrompue a laissé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>photos to open: the first in the window; with more, Draw Many Photos is offered for all</source>
        <translation>photos à ouvrir : la première dans la fenêtre ; s’il y en a plusieurs, « Dessiner plusieurs photos » est proposé pour toutes</translation>
    </message>
</context>
<context>
    <name>ControllerWindow</name>
    <message>
        <location filename="../controller/window/ControllerRules.cpp" line="+146"/>
        <source>%1 · fit</source>
        <translation>%1 · ajusté</translation>
    </message>
</context>
<context>
    <name>DesktopActions</name>
    <message>
        <location filename="../platform/DesktopActions.cpp" line="+60"/>
        <source>No web page address is set.</source>
        <translation>Aucune adresse web n’est définie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a web address.</source>
        <translation>%1 n’est pas une adresse web.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No browser could open %1.</source>
        <translation>Aucun navigateur n’a pu ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>DocumentCore</name>
    <message>
        <location filename="../controller/document/DocumentSteps.h" line="+33"/>
        <source>A %1 x %2 image at size %3 gives a %4 x %5 drawing, which has no pixels.</source>
        <translation>Une image de %1 × %2 à la taille %3 donne un dessin de %4 × %5, qui n’a aucun pixel.</translation>
    </message>
    <message>
        <location filename="../controller/document/DocumentCore.cpp" line="+99"/>
        <source>There is no image.</source>
        <translation>Il n’y a pas d’image.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough memory for a %1 x %2 image.</source>
        <translation>La mémoire ne suffit pas pour une image de %1 × %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The size must be positive, not %1.</source>
        <translation>La taille doit être positive, pas %1.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>There is no working image to make the sketch engine for.</source>
        <translation>Il n’y a pas d’image de travail pour laquelle créer le moteur de dessin.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no drawing yet.</source>
        <translation>Il n’y a pas encore de dessin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no sketch engine to frame the drawing with.</source>
        <translation>Il n’y a pas de moteur de dessin pour encadrer le dessin.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Composing the result failed: %1.</source>
        <translation>La composition du résultat a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the drawing.</source>
        <translation>La mémoire ne suffit pas pour le dessin.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The outline strength must be %1 to %2 percent, not %3.</source>
        <translation>La force de contour doit être de %1 à %2 pour cent, pas %3.</translation>
    </message>
    <message>
        <location filename="../controller/document/WorkingSet.cpp" line="+54"/>
        <source>There is no source image.</source>
        <translation>Il n’y a pas d’image source.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>“%1” has changed or cannot be read since it was opened, so this %2 x %3 drawing is made from the %4 x %5 copy kept in memory.</source>
        <translation>«&#xa0;%1&#xa0;» a changé ou ne peut plus être lu depuis son ouverture&#x202f;; ce dessin de %2 × %3 est donc fait à partir de la copie de %4 × %5 gardée en mémoire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+13"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+24"/>
        <source>The work was cancelled.</source>
        <translation>Le travail a été annulé.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The %1 x %2 working image cannot be prepared: %3.</source>
        <translation>L’image de travail de %1 × %2 ne peut pas être préparée&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is not enough memory to prepare a %1 x %2 working image from a %3 x %4 source.</source>
        <translation>La mémoire ne suffit pas pour préparer une image de travail de %1 × %2 à partir d’une source de %3 × %4.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>“%1” is missing.</source>
        <translation>«&#xa0;%1&#xa0;» est manquant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” cannot be decoded.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être décodé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The hatching textures and paper frames could not be loaded from %1.</source>
        <translation>Les textures de hachures et les cadres de papier n’ont pas pu être chargés depuis %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The sketch engine cannot be created: %1.</source>
        <translation>Le moteur de dessin ne peut pas être créé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the sketch engine.</source>
        <translation>La mémoire ne suffit pas pour le moteur de dessin.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>There is no working image to draw.</source>
        <translation>Il n’y a pas d’image de travail à dessiner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no sketch engine to draw with.</source>
        <translation>Il n’y a pas de moteur de dessin pour dessiner.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Drawing failed: %1.</source>
        <translation>Le dessin a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory to draw.</source>
        <translation>La mémoire ne suffit pas pour dessiner.</translation>
    </message>
</context>
<context>
    <name>DrawManyPhotos</name>
    <message>
        <location filename="../controller/batch/BatchRules.cpp" line="+31"/>
        <source>Choose the photos or a folder of photos to draw.</source>
        <translation>Choisissez les photos ou un dossier de photos à dessiner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the folder the drawings go to.</source>
        <translation>Choisissez le dossier où vont les dessins.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose PNG, JPEG, TIFF, WebP or OpenRaster layers for the drawings.</source>
        <translation>Choisissez PNG, JPEG, TIFF, WebP ou des calques OpenRaster pour les dessins.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder and its subfolders hold no photos.</source>
        <translation>Le dossier et ses sous-dossiers ne contiennent aucune photo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder holds no photos (Include Subfolders also takes those of its subfolders).</source>
        <translation>Le dossier ne contient aucune photo («&#xa0;Inclure les sous-dossiers&#xa0;» prend aussi celles de ses sous-dossiers).</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Photo %1 of %2</source>
        <translation>Photo %1 sur %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Estimating the time left…</source>
        <translation>Estimation du temps restant…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About 1 second left</source>
        <translation>Environ 1 seconde restante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 seconds left</source>
        <translation>Environ %1 secondes restantes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About 1 minute left</source>
        <translation>Environ 1 minute restante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 minutes left</source>
        <translation>Environ %1 minutes restantes</translation>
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
        <translation>1 photo dessinée en %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 photos drawn in %2.</source>
        <translation>%1 photos dessinées en %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed: %1.</source>
        <translation>Échecs&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped: %1.</source>
        <translation>Ignorées&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <location filename="../controller/batch/PhotoBatch.cpp" line="+194"/>
        <source>Not drawn: there is no space left where the drawings go.</source>
        <translation>Non dessinée&#xa0;: il n’y a plus de place là où vont les dessins.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not drawn: the batch was cancelled.</source>
        <translation>Non dessinée&#xa0;: le lot a été annulé.</translation>
    </message>
</context>
<context>
    <name>DrawingSettings</name>
    <message>
        <location filename="../controller/document/DrawingSettings.cpp" line="+15"/>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Outlines</source>
        <translation>Contours</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strokes</source>
        <translation>Traits</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drawing Settings</source>
        <translation>Réglages du dessin</translation>
    </message>
</context>
<context>
    <name>DrawingSettingsFile</name>
    <message>
        <location filename="../controller/document/DrawingSettingsFile.cpp" line="+56"/>
        <source>none, fixed, random, a paper frame&apos;s name such as “torn edge”, or a whole number from %1 to %2</source>
        <translation>none, fixed, random, le nom d’un cadre de papier comme «&#xa0;torn edge&#xa0;», ou un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a number from %1 to %2</source>
        <translation>un nombre de %1 à %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 or 1</source>
        <translation>0 ou 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>It is not a drawing settings file.</source>
        <translation>Ce n’est pas un fichier de réglages du dessin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is too large to be a drawing settings file.</source>
        <translation>Il est trop grand pour être un fichier de réglages du dessin.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Line %1 is not a setting of the form “key = value”.</source>
        <translation>La ligne %1 n’est pas un réglage de la forme «&#xa0;clé = valeur&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It has no “format” line.</source>
        <translation>Il n’a pas de ligne «&#xa0;format&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its format “%1” is not a version number.</source>
        <translation>Son format «&#xa0;%1&#xa0;» n’est pas un numéro de version.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It was saved by a newer version of Strakel (format %1); this version reads format %2.</source>
        <translation>Il a été enregistré par une version plus récente de Strakel (format %1)&#x202f;; cette version lit le format %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>“%1” is given twice, on lines %2 and %3.</source>
        <translation>«&#xa0;%1&#xa0;» est donné deux fois, aux lignes %2 et %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” must be a whole number from 0 to %2, not “%3”.</source>
        <translation>«&#xa0;%1&#xa0;» doit être un nombre entier de 0 à %2, pas «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” must be a paper frame&apos;s name, such as “torn edge”, not “%2”.</source>
        <translation>«&#xa0;%1&#xa0;» doit être le nom d’un cadre de papier, comme «&#xa0;torn edge&#xa0;», pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>“%1” must be %2, not “%3”.</source>
        <translation>«&#xa0;%1&#xa0;» doit être %2, pas «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Settings this version does not know were ignored: %1.</source>
        <translation>Des réglages inconnus de cette version ont été ignorés&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” cannot be used as drawing settings.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de réglages du dessin.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The drawing settings could not be saved to “%1”.</source>
        <translation>Les réglages du dessin n’ont pas pu être enregistrés dans «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DrawingSize</name>
    <message>
        <location filename="../controller/window/ControllerRules.cpp" line="-17"/>
        <source>%1 × %2 in at %3 dpi</source>
        <translation>%1 × %2 po à %3 ppp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 × %2 cm at %3 dpi</source>
        <translation>%1 × %2 cm à %3 ppp</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 × %2 px
%3
Paper sizes: File ▸ Export for Print</source>
        <translation>%1 × %2 px
%3
Formats de papier&#xa0;:
Fichier ▸ Exporter pour l’impression</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../platform/FileAccess.cpp" line="+106"/>
        <source>“%1” is not a regular file.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>“%1” is a folder, not a file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a folder is in its place.</source>
        <translation>Le fichier ne peut pas être créé&#xa0;: un dossier est à sa place.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a pipe, not a file.</source>
        <translation>«&#xa0;%1&#xa0;» est un tube, pas un fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a pipe is in its place.</source>
        <translation>Le fichier ne peut pas être créé&#xa0;: un tube est à sa place.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a socket, not a file.</source>
        <translation>«&#xa0;%1&#xa0;» est une socket, pas un fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a socket is in its place.</source>
        <translation>Le fichier ne peut pas être créé&#xa0;: une socket est à sa place.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“%1” is a device, not a file.</source>
        <translation>«&#xa0;%1&#xa0;» est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be created: a device is in its place.</source>
        <translation>Le fichier ne peut pas être créé&#xa0;: un périphérique est à sa place.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file cannot be created: something that is not a file is in its place.</source>
        <translation>Le fichier ne peut pas être créé&#xa0;: quelque chose qui n’est pas un fichier est à sa place.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file cannot be written: no program is reading from the pipe in its place.</source>
        <translation>Le fichier ne peut pas être écrit&#xa0;: aucun programme ne lit le tube qui est à sa place.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+244"/>
        <location line="+23"/>
        <source>The file cannot be created: %1.</source>
        <translation>Le fichier ne peut pas être créé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="-262"/>
        <source>The file cannot be created: what is in its place changed.</source>
        <translation>Le fichier ne peut pas être créé&#xa0;: ce qui est à sa place a changé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+284"/>
        <location line="+3"/>
        <location line="+8"/>
        <location line="+5"/>
        <source>The file cannot be finished: %1.</source>
        <translation>Le fichier ne peut pas être terminé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="-297"/>
        <location line="+267"/>
        <location line="+3"/>
        <source>The file cannot be written: %1.</source>
        <translation>Le fichier ne peut pas être écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+7"/>
        <location line="+15"/>
        <source>“%1” cannot be read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>“%1” is too large: %2 is above the limit of %3.</source>
        <translation>«&#xa0;%1&#xa0;» est trop grand&#xa0;: %2 dépasse la limite de %3.</translation>
    </message>
</context>
<context>
    <name>ImageDecoder</name>
    <message>
        <location filename="../platform/ImageDecoder.cpp" line="+176"/>
        <source>“%1” is damaged: its PNG image data has no valid header.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: ses données d’image PNG n’ont pas d’en-tête valide.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1” is damaged: its PNG image data has a header no PNG can have.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: ses données d’image PNG ont un en-tête qu’aucun PNG ne peut avoir.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>“%1” is damaged: its PNG image data has no palette before its pixels.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: ses données d’image PNG n’ont pas de palette avant leurs pixels.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>“%1” is damaged: its PNG image data cannot be unpacked (%2).</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: ses données d’image PNG ne peuvent pas être décompressées (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is damaged: its PNG image data holds fewer rows than its header promises.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: ses données d’image PNG contiennent moins de lignes que leur en-tête n’en promet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is damaged: its PNG image data is cut short.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: ses données d’image PNG s’arrêtent trop tôt.</translation>
    </message>
    <message>
        <location line="+307"/>
        <source>“%1” is empty.</source>
        <translation>«&#xa0;%1&#xa0;» est vide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not an image file this program can read.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier image que ce programme sait lire.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>“%1” has no pixels (%2 x %3).</source>
        <translation>«&#xa0;%1&#xa0;» n’a aucun pixel (%2 × %3).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1” is too large: %2 x %3 pixels is above the limit of %4 megapixels.</source>
        <translation>«&#xa0;%1&#xa0;» est trop grand&#xa0;: %2 × %3 pixels dépassent la limite de %4 mégapixels.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” is too large: %2 x %3 pixels is above the limit of %4 pixels.</source>
        <translation>«&#xa0;%1&#xa0;» est trop grand&#xa0;: %2 × %3 pixels dépassent la limite de %4 pixels.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is damaged: its %2 data fails its checksum.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: ses données %2 ne correspondent pas à leur somme de contrôle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” is truncated: the %2 data ends before the image is complete.</source>
        <translation>«&#xa0;%1&#xa0;» est tronqué&#xa0;: les données %2 s’arrêtent avant que l’image soit complète.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>“%1” cannot be decoded: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être décodé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>“%1” cannot be converted: there is not enough memory for %2 x %3 pixels.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être converti&#xa0;: la mémoire ne suffit pas pour %2 × %3 pixels.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>“%1” cannot be read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <location filename="../platform/ImageWriter.cpp" line="+115"/>
        <source>There is no image to save.</source>
        <translation>Il n’y a pas d’image à enregistrer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The format “%1” cannot be written.</source>
        <translation>Le format «&#xa0;%1&#xa0;» ne peut pas être écrit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is not enough memory to prepare the image.</source>
        <translation>La mémoire ne suffit pas pour préparer l’image.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The %1 encoder failed: %2.</source>
        <translation>L’encodeur %1 a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The photo&apos;s metadata could not be kept: %1.</source>
        <translation>Les métadonnées de la photo n’ont pas pu être gardées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>JobScheduler</name>
    <message>
        <location filename="../controller/session/JobScheduler.cpp" line="+27"/>
        <source>The image library reported an error (%1).</source>
        <translation>La bibliothèque d’images a signalé une erreur (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory; a smaller size may work.</source>
        <translation>La mémoire ne suffit pas&#x202f;; une taille plus petite peut fonctionner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred: %1.</source>
        <translation>Une erreur inattendue s’est produite&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>LayeredDrawing</name>
    <message>
        <location filename="../layers/LayeredDrawing.cpp" line="+61"/>
        <source>The random frame of this drawing cannot be told: draw it again.</source>
        <translation>Le cadre aléatoire de ce dessin ne peut pas être retrouvé&#xa0;: dessinez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>There is no drawing yet.</source>
        <translation>Il n’y a pas encore de dessin.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hatching</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines</source>
        <translation>Contours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pen strokes</source>
        <translation>Traits de stylo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Making the layers failed: %1.</source>
        <translation>La création des calques a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for the layers.</source>
        <translation>La mémoire ne suffit pas pour les calques.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../resources/MainWindow.ui" line="+21"/>
        <source>DRAWING</source>
        <translation>DESSIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness: 0 keeps the photo&apos;s tones; to the left darker, to the right lighter</source>
        <translation>Luminosité&#xa0;: 0 garde les tons de la photo&#x202f;; vers la gauche plus foncé, vers la droite plus clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines</source>
        <translation>Contours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outlines: pencil strokes along the photo&apos;s edges; 0 % none, 100 % the strongest</source>
        <translation>Contours&#xa0;: traits de crayon le long des bords de la photo&#x202f;; 0 % aucun, 100 % les plus marqués</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strokes follow the form</source>
        <translation>Les traits suivent la forme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hatching strokes run along the photo&apos;s shapes (Image ▸ Strokes ▸ Follow Form); off: one direction everywhere (Straight)</source>
        <translation>Les traits des hachures suivent les formes de la photo (Image ▸ Traits ▸ Suivre la forme)&#x202f;; désactivé&#xa0;: une seule direction partout (Droits)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawing size: 1.0× draws the photo at most 1024 pixels on its long side (smaller photos at their own size); 0.5× half that, 2.0× twice. Below: the drawing&apos;s pixels and the dpi its file states, at which it prints as large as the photo (300 dpi when the photo states none); File ▸ Export for Print draws for a paper size</source>
        <translation>Taille du dessin&#xa0;: 1,0× dessine la photo avec au plus 1024 pixels sur son grand côté (les photos plus petites à leur propre taille)&#x202f;; 0,5× la moitié, 2,0× le double. En dessous&#xa0;: les pixels du dessin et la résolution en ppp qu’indique son fichier, à laquelle il s’imprime aussi grand que la photo (300 ppp si la photo n’en indique pas)&#x202f;; Fichier ▸ Exporter pour l’impression dessine pour un format de papier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../controller/document/DocumentCore.cpp" line="-140"/>
        <location filename="../controller/window/Controller.cpp" line="+95"/>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>FRAME AND PAPER</source>
        <translation>CADRE ET PAPIER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paper frame around the drawing: none, the fixed one, a new random one at every change, or one of the eight by name</source>
        <translation>Cadre de papier autour du dessin&#xa0;: aucun, le cadre fixe, un nouveau cadre aléatoire à chaque changement, ou l’un des huit par son nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparent background</source>
        <translation>Fond transparent</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TOOLS</source>
        <translation>OUTILS</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Drawing…</source>
        <translation>Dessin en cours…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Drop a photo here&lt;/b&gt;&lt;br&gt;open or paste one to draw it in pencil</source>
        <translation>&lt;b&gt;Déposez une photo ici&lt;/b&gt;&lt;br&gt;ou ouvrez-en ou collez-en une pour la dessiner au crayon</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;hare</source>
        <translation>&amp;Partager</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Outlines</source>
        <translation>&amp;Contours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Strokes</source>
        <translation>&amp;Traits</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export for Print…</source>
        <translation>E&amp;xporter pour l’impression…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Social Post</source>
        <translation>Publication sur un réseau social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Social Page</source>
        <translation>Page sur un réseau social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Library</source>
        <translation>Photothèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nearby Device</source>
        <translation>Appareil à proximité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste Image</source>
        <translation>Co&amp;ller l’image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Lighter</source>
        <translation>&amp;Plus clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Darker</source>
        <translation>Plus &amp;foncé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No Frame</source>
        <translation>&amp;Sans cadre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fixed Frame</source>
        <translation>Cadre f&amp;ixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Random Frame</source>
        <translation>Cadre &amp;aléatoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Colour</source>
        <translation>C&amp;ouleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transparent Background</source>
        <translation>Fond t&amp;ransparent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom to &amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rotate Right</source>
        <translation>Pivoter à &amp;droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Move Tool</source>
        <translation>Outil Dé&amp;placer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move tool: drag the drawing around</source>
        <translation>Outil Déplacer&#xa0;: faites glisser le dessin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Select Tool</source>
        <translation>Outil &amp;Sélection</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+18"/>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Select tool: drag a rectangle to copy</source>
        <translation>Outil Sélection&#xa0;: tracez un rectangle à copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Crop Tool</source>
        <translation>Outil &amp;Recadrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Crop tool: drag a rectangle, then press Enter or double-click inside it</source>
        <translation>Outil Recadrer&#xa0;: tracez un rectangle, puis appuyez sur Entrée ou double-cliquez à l’intérieur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Rotate tool: drag around the centre; Shift snaps to 15°</source>
        <translation>Outil Pivoter&#xa0;: faites glisser autour du centre&#x202f;; Maj aligne par pas de 15°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ro&amp;tate Tool</source>
        <translation>Outil Pi&amp;voter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pe&amp;n Tool</source>
        <translation>Outil St&amp;ylo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pen tool: draw on the drawing</source>
        <translation>Outil Stylo&#xa0;: dessinez sur le dessin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mask &amp;Brush</source>
        <translation>Pinceau de &amp;masque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mask brush: paint a green mask over the drawing</source>
        <translation>Pinceau de masque&#xa0;: peignez un masque vert sur le dessin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Erase with Mask Brush</source>
        <translation>&amp;Effacer au pinceau de masque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Mas&amp;k</source>
        <translation>Vider le mas&amp;que</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit &amp;Window to Drawing</source>
        <translation>Adapter la &amp;fenêtre au dessin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About Strakel</source>
        <translation>À &amp;propos de Strakel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strakel &amp;Website</source>
        <translation>Site &amp;web de Strakel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a photo</source>
        <translation>Ouvrir une photo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the drawing</source>
        <translation>Enregistrer le dessin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Share the drawing</source>
        <translation>Partager le dessin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate a quarter turn right</source>
        <translation>Pivoter d’un quart de tour à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selection tool</source>
        <translation>Outil Sélection</translation>
    </message>
</context>
<context>
    <name>OpenRaster</name>
    <message>
        <location filename="../platform/OpenRaster.cpp" line="+165"/>
        <source>There is no image to write.</source>
        <translation>Il n’y a pas d’image à écrire.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The layer &quot;%1&quot; is not of the image&apos;s size.</source>
        <translation>Le calque «&#xa0;%1&#xa0;» n’a pas la taille de l’image.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is not enough memory to encode the layer &quot;%1&quot;.</source>
        <translation>La mémoire ne suffit pas pour encoder le calque «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is not enough memory to encode the image.</source>
        <translation>La mémoire ne suffit pas pour encoder l’image.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The layers do not fit in an OpenRaster file (at most 4 GiB).</source>
        <translation>Les calques ne tiennent pas dans un fichier OpenRaster (4 Gio au plus).</translation>
    </message>
</context>
<context>
    <name>OpenedPhotos</name>
    <message>
        <location filename="../controller/window/OpenedPhotos.cpp" line="+36"/>
        <source>Draw both photos?</source>
        <translation>Dessiner les deux photos&#x202f;?</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Draw all %n photos?</source>
        <translation>
            <numerusform>Dessiner les %n photos&#x202f;?</numerusform>
            <numerusform>Dessiner les %n photos&#x202f;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The window shows the work you restored. Draw Many Photos can draw the %n photos you opened into a folder of your choice, with the window&apos;s settings.</source>
        <translation>
            <numerusform>La fenêtre affiche le travail restauré. Dessiner plusieurs photos peut dessiner les %n photos ouvertes dans un dossier de votre choix, avec les réglages de la fenêtre.</numerusform>
            <numerusform>La fenêtre affiche le travail restauré. Dessiner plusieurs photos peut dessiner les %n photos ouvertes dans un dossier de votre choix, avec les réglages de la fenêtre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The window shows one photo at a time, and “%1” is open. Draw Many Photos can draw all %n photos you opened into a folder of your choice, with the window&apos;s settings.</source>
        <translation>
            <numerusform>La fenêtre affiche une photo à la fois, et «&#xa0;%1&#xa0;» est ouverte. Dessiner plusieurs photos peut dessiner les %n photos ouvertes dans un dossier de votre choix, avec les réglages de la fenêtre.</numerusform>
            <numerusform>La fenêtre affiche une photo à la fois, et «&#xa0;%1&#xa0;» est ouverte. Dessiner plusieurs photos peut dessiner les %n photos ouvertes dans un dossier de votre choix, avec les réglages de la fenêtre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PaperSize</name>
    <message>
        <location filename="../controller/print/PaperSize.cpp" line="+65"/>
        <source>The drawing will be %1 × %2 pixels, %3 × %4 in.</source>
        <translation>Le dessin fera %1 × %2 pixels, %3 × %4 po.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing will be %1 × %2 pixels, %3 × %4 cm.</source>
        <translation>Le dessin fera %1 × %2 pixels, %3 × %4 cm.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Give a paper size as %1, or as width x height with a unit, such as 20x30cm, 210x297mm or 8x10in.</source>
        <translation>Indiquez un format de papier comme %1, ou comme largeur x hauteur avec une unité, par exemple 20x30cm, 210x297mm ou 8x10in.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1” is not a paper size.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un format de papier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” has no unit.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas d’unité.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A paper size must be larger than zero, not “%1”.</source>
        <translation>Un format de papier doit être plus grand que zéro, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The resolution must be %1 to %2 dpi, not %3.</source>
        <translation>La résolution doit être de %1 à %2 ppp, pas %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A paper size of %1 x %2 mm is out of range: each side must be %3 to %4 mm.</source>
        <translation>Un format de papier de %1 × %2 mm est hors limites&#xa0;: chaque côté doit mesurer de %3 à %4 mm.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A %1 x %2 mm sheet at %3 dpi has %4 megapixels; at most %5 can be drawn. Choose a lower resolution or a smaller paper size.</source>
        <translation>Une feuille de %1 × %2 mm à %3 ppp a %4 mégapixels&#x202f;; au plus %5 peuvent être dessinés. Choisissez une résolution plus basse ou un format de papier plus petit.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There is no photo to print.</source>
        <translation>Il n’y a pas de photo à imprimer.</translation>
    </message>
</context>
<context>
    <name>PhotoDrawing</name>
    <message>
        <location filename="../controller/batch/PhotoDrawing.cpp" line="+49"/>
        <source>The drawing was not saved to %1.</source>
        <translation>Le dessin n’a pas été enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>PhotoIntake</name>
    <message>
        <location filename="../controller/window/PhotoFileFilter.cpp" line="+15"/>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <location filename="../controller/print/PrintJob.cpp" line="+74"/>
        <source>The print was cancelled.</source>
        <translation>L’impression a été annulée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no photo to print.</source>
        <translation>Il n’y a pas de photo à imprimer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A print needs a size.</source>
        <translation>Une impression a besoin d’une taille.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The hatching textures and paper frames could not be loaded.</source>
        <translation>Les textures de hachures et les cadres de papier n’ont pas pu être chargés.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drawing the print failed: %1.</source>
        <translation>Le dessin de l’impression a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is not enough memory for a %1 x %2 print.</source>
        <translation>La mémoire ne suffit pas pour une impression de %1 × %2.</translation>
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
        <translation>Ne plus afficher ce panneau automatiquement</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>More Apps…</source>
        <translation>Autres applications…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../controller/window/AboutDialog.cpp" line="+81"/>
        <source>About Strakel</source>
        <translation>À propos de Strakel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;p&gt;Turns photographs into graphite pencil drawings.&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Strakel developers&lt;/p&gt;</source>
        <translation>&lt;p&gt;Transforme des photographies en dessins au crayon graphite.&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Copyright © 2026 Les développeurs de Strakel&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;The sample photos:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;Les photos d’exemple&#xa0;:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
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
        <translation>Ouvrir le panneau promo</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../app/strakel.cpp" line="-34"/>
        <source>Restore your work on “%1”?</source>
        <translation>Restaurer votre travail sur «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strakel ended before the drawing was saved. Its settings and hand edits can be brought back.</source>
        <translation>Strakel s’est arrêté avant que le dessin soit enregistré. Ses réglages et retouches à la main peuvent être récupérés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>SharingServices</name>
    <message>
        <location filename="../platform/SharingServices.cpp" line="+65"/>
        <source>%1 found no such file or address.</source>
        <translation>%1 n’a trouvé aucun fichier ou adresse de ce nom.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No program is installed to do it (%1 found none).</source>
        <translation>Aucun programme n’est installé pour cela (%1 n’en a trouvé aucun).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program %1 started could not do it.</source>
        <translation>Le programme lancé par %1 n’a pas pu le faire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ended with status %2.</source>
        <translation>%1 s’est terminé avec le code %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 s’est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>There is no image to share.</source>
        <translation>Il n’y a pas d’image à partager.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder %1 cannot be prepared.</source>
        <translation>Le dossier %1 ne peut pas être préparé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+77"/>
        <source>No file can be created in %1: %2.</source>
        <translation>Aucun fichier ne peut être créé dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>The copy %1 cannot be made private.</source>
        <translation>La copie %1 ne peut pas être rendue privée.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>There is no image to attach.</source>
        <translation>Il n’y a pas d’image à joindre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The e-mail composer (%1) could not be started.</source>
        <translation>Le logiciel de courriel (%1) n’a pas pu être lancé.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>There is no image to add.</source>
        <translation>Il n’y a pas d’image à ajouter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>There is no free file name in %1.</source>
        <translation>Il n’y a plus de nom de fichier libre dans %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A copy was saved as %1.</source>
        <translation>Une copie a été enregistrée sous %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>This desktop lets no program post to a social network; save the drawing and post the file.</source>
        <translation>Ce bureau ne permet à aucun programme de publier sur un réseau social&#x202f;; enregistrez le dessin et publiez le fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No e-mail helper was found (xdg-email, in the xdg-utils package).</source>
        <translation>Aucun assistant de courriel n’a été trouvé (xdg-email, dans le paquet xdg-utils).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This desktop has no messaging service that takes images from programs.</source>
        <translation>Ce bureau n’a pas de service de messagerie qui accepte des images venant de programmes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The desktop names no Pictures folder.</source>
        <translation>Le bureau n’indique aucun dossier Images.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This desktop has no service that sends files to nearby devices.</source>
        <translation>Ce bureau n’a pas de service qui envoie des fichiers à des appareils à proximité.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Post to a Social Network</source>
        <translation>Publier sur un réseau social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Post to Another Social Network</source>
        <translation>Publier sur un autre réseau social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Pictures</source>
        <translation>Ajouter aux images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to a Nearby Device</source>
        <translation>Envoyer à un appareil à proximité</translation>
    </message>
</context>
<context>
    <name>StrakelRender</name>
    <message>
        <location filename="../controller/batch/OutputPlanning.cpp" line="+91"/>
        <source>The folder cannot be read.</source>
        <translation>Le dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder and its subfolders hold no image files.</source>
        <translation>Le dossier et ses sous-dossiers ne contiennent aucun fichier image.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder holds no image files (--recursive also takes those of its subfolders).</source>
        <translation>Le dossier ne contient aucun fichier image (--recursive prend aussi ceux de ses sous-dossiers).</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>It cannot be read: %1.</source>
        <translation>Il ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It goes on past %1 MB, more than a list of photos takes.</source>
        <translation>Il dépasse %1 Mo, plus que ne demande une liste de photos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1 holds a NUL byte: it is not a list of paths, one a line.</source>
        <translation>La ligne %1 contient un octet NUL&#xa0;: ce n’est pas une liste de chemins, un par ligne.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line %1 is longer than %2 bytes, longer than any path.</source>
        <translation>La ligne %1 dépasse %2 octets, plus long que tout chemin.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The drawing would replace the photo itself at %1.</source>
        <translation>Le dessin remplacerait la photo elle-même en %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its drawing %1 would replace the photo %2.</source>
        <translation>Son dessin %1 remplacerait la photo %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its drawing %1 would replace the drawing of %2.</source>
        <translation>Son dessin %1 remplacerait le dessin de %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Le dossier %1 ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a folder.</source>
        <translation>%1 n’est pas un dossier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to: %2.</source>
        <translation>Le dossier %1 n’accepte pas l’écriture&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Its drawing %1 would be written where a folder is.</source>
        <translation>Son dessin %1 serait écrit là où se trouve un dossier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its drawing %1 would replace a read-only file.</source>
        <translation>Son dessin %1 remplacerait un fichier en lecture seule.</translation>
    </message>
</context>
<context>
    <name>strakel::BatchDialog</name>
    <message>
        <location filename="../controller/window/batch/BatchDialog.cpp" line="+10"/>
        <location line="+303"/>
        <location line="+23"/>
        <source>Draw Many Photos</source>
        <translation>Dessiner plusieurs photos</translation>
    </message>
    <message>
        <location line="-292"/>
        <source>Add &amp;Photos…</source>
        <translation>Ajouter des &amp;photos…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &amp;Folder…</source>
        <translation>Ajouter un &amp;dossier…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Photos:</source>
        <translation>Photos&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include &amp;Subfolders</source>
        <translation>Inclure les &amp;sous-dossiers</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>C&amp;hoose…</source>
        <translation>C&amp;hoisir…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drawings go to:</source>
        <translation>Les dessins vont dans&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each photo is drawn with the window&apos;s settings: size, brightness, outlines, frame, colour and background. Drawings are named after their photo (home.jpg: home-drawing.png).</source>
        <translation>Chaque photo est dessinée avec les réglages de la fenêtre&#xa0;: taille, luminosité, contours, cadre, couleur et fond. Les dessins portent le nom de leur photo (maison.jpg&#xa0;: maison-drawing.png).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Draw</source>
        <translation>&amp;Dessiner</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelling: the photos being drawn are finished…</source>
        <translation>Annulation&#xa0;: les photos en cours de dessin sont terminées…</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Show in Folder</source>
        <translation>&amp;Afficher dans le dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw &amp;More…</source>
        <translation>Dessiner d’&amp;autres…</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Choose Photos</source>
        <translation>Choisir des photos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose a Folder of Photos</source>
        <translation>Choisir un dossier de photos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Choose the Folder for the Drawings</source>
        <translation>Choisir le dossier des dessins</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>A drawing named “%1” is already there.</source>
        <translation>Un dessin nommé «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 drawings are already there, such as “%2”.</source>
        <translation>%1 dessins existent déjà, par exemple «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace them, or keep both and give the new drawings numbered names?</source>
        <translation>Les remplacer, ou garder les deux et donner aux nouveaux dessins des noms numérotés&#x202f;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Replace All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Both</source>
        <translation>&amp;Garder les deux</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Photos are still being drawn.</source>
        <translation>Des photos sont encore en cours de dessin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel the batch and quit? The drawings made so far are kept.</source>
        <translation>Annuler le lot et quitter&#x202f;? Les dessins déjà faits sont conservés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel the Batch and Quit</source>
        <translation>&amp;Annuler le lot et quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keep Running</source>
        <translation>&amp;Continuer</translation>
    </message>
</context>
<context>
    <name>strakel::Controller</name>
    <message>
        <location filename="../controller/window/Controller.cpp" line="+45"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>strakel::ControllerWindow</name>
    <message>
        <location filename="../controller/document/DrawingSettings.cpp" line="+10"/>
        <source>No Frame</source>
        <translation>Sans cadre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed Frame</source>
        <translation>Cadre fixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random Frame</source>
        <translation>Cadre aléatoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ragged Brush</source>
        <translation>Pinceau effiloché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Torn Edge</source>
        <translation>Bord déchiré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oval Vignette</source>
        <translation>Vignette ovale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pencil Border</source>
        <translation>Bordure au crayon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corner Fades</source>
        <translation>Coins estompés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cloud Vignette</source>
        <translation>Vignette nuageuse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry Brush</source>
        <translation>Pinceau sec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eraser Smudges</source>
        <translation>Traces de gomme</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light</source>
        <translation>Légers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Moyens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strong</source>
        <translation>Marqués</translation>
    </message>
    <message>
        <location filename="../controller/window/ControllerWindow.cpp" line="+111"/>
        <source>Zoom in screen pixels: at 100 % one pixel of the drawing is one pixel of the screen</source>
        <translation>Zoom en pixels d’écran&#xa0;: à 100 %, un pixel du dessin est un pixel de l’écran</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>No photo open</source>
        <translation>Aucune photo ouverte</translation>
    </message>
    <message>
        <location filename="../controller/window/ControllerWindowChoices.cpp" line="+70"/>
        <source>Straight</source>
        <translation>Droits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow Form</source>
        <translation>Suivre la forme</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Turning the drawing by %1°; release to keep it.</source>
        <translation>Rotation du dessin de %1°&#x202f;; relâchez pour la garder.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Crop: drag a rectangle over the drawing, then press Enter or double-click inside it.</source>
        <translation>Recadrer&#xa0;: tracez un rectangle sur le dessin, puis appuyez sur Entrée ou double-cliquez à l’intérieur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate: drag around the centre to turn the drawing; Shift snaps to 15°.</source>
        <translation>Pivoter&#xa0;: faites glisser autour du centre pour tourner le dessin&#x202f;; Maj aligne par pas de 15°.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pen: draw on the drawing. The lines stay through every redraw and are saved with it; colour and width are in View ▸ Pen.</source>
        <translation>Stylo&#xa0;: dessinez sur le dessin. Les traits restent à chaque nouveau rendu et sont enregistrés avec lui&#x202f;; la couleur et l’épaisseur sont dans Affichage ▸ Stylo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mask brush: paint a green highlight to mark parts of the drawing while you look at it. It is shown here only: never saved, copied or shared.</source>
        <translation>Pinceau de masque&#xa0;: peignez un surlignage vert pour marquer des parties du dessin pendant que vous le regardez. Il n’est affiché qu’ici&#xa0;: jamais enregistré, copié ni partagé.</translation>
    </message>
</context>
<context>
    <name>strakel::DrawManyPhotos</name>
    <message>
        <location filename="../controller/window/DrawManyPhotos.cpp" line="+22"/>
        <source>Draw &amp;Many Photos…</source>
        <translation>Dessiner plusieurs p&amp;hotos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw a folder or a choice of photos into drawing files, in the background</source>
        <translation>Dessiner un dossier ou une sélection de photos en fichiers de dessin, en arrière-plan</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Several Photos</source>
        <translation>Plusieurs photos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw Many Photos…</source>
        <translation>Dessiner plusieurs photos…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>strakel::DrawingExport</name>
    <message>
        <location filename="../controller/window/DrawingExport.cpp" line="+28"/>
        <source>The e-mail could not be started.</source>
        <translation>Le courriel n’a pas pu être lancé.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+186"/>
        <source>The web page could not be opened.</source>
        <translation>La page web n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>Its address, to open in a browser: %1</source>
        <translation>Son adresse, à ouvrir dans un navigateur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+32"/>
        <source>The drawing of this photo is not ready yet; save again when it is shown.</source>
        <translation>Le dessin de cette photo n’est pas encore prêt&#x202f;; enregistrez à nouveau quand il est affiché.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The drawing could not be saved as “%1”.</source>
        <translation>Le dessin n’a pas pu être enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The drawing was saved as “%1”.</source>
        <translation>Le dessin a été enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The drawing is being redrawn; save its layers again when the new one is shown.</source>
        <translation>Le dessin est en train d’être refait&#x202f;; enregistrez à nouveau ses calques quand le nouveau est affiché.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The drawing could not be shared.</source>
        <translation>Le dessin n’a pas pu être partagé.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Opening %1 in the browser.</source>
        <translation>Ouverture de %1 dans le navigateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No browser could be started.</source>
        <translation>Aucun navigateur n’a pu être lancé.</translation>
    </message>
</context>
<context>
    <name>strakel::DrawingSession</name>
    <message>
        <location filename="../controller/session/DrawingSession.cpp" line="+24"/>
        <source>The photo could not be prepared for drawing.</source>
        <translation>La photo n’a pas pu être préparée pour le dessin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drawing could not be made.</source>
        <translation>Le dessin n’a pas pu être fait.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That size cannot be used.</source>
        <translation>Cette taille ne peut pas être utilisée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That outline strength cannot be used.</source>
        <translation>Cette force de contour ne peut pas être utilisée.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The drawing could not be shown with these settings.</source>
        <translation>Le dessin n’a pas pu être affiché avec ces réglages.</translation>
    </message>
</context>
<context>
    <name>strakel::EditCommands</name>
    <message>
        <location filename="../controller/window/EditCommands.cpp" line="+62"/>
        <location line="+77"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+75"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Graphite</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broad</source>
        <translation>Large</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Pen</source>
        <translation>Sty&amp;lo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pen Stroke</source>
        <translation>Trait de stylo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Mask Stroke</source>
        <translation>Trait de masque</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear Mask</source>
        <translation>Vider le masque</translation>
    </message>
</context>
<context>
    <name>strakel::FullScreen</name>
    <message>
        <location filename="../controller/window/FullScreen.cpp" line="+19"/>
        <location line="+31"/>
        <source>Enter F&amp;ull Screen</source>
        <translation>Plein écra&amp;n</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave F&amp;ull Screen</source>
        <translation>Quitter le plein écra&amp;n</translation>
    </message>
</context>
<context>
    <name>strakel::ImageSaveOptions</name>
    <message>
        <location filename="../platform/SavePanel.cpp" line="+36"/>
        <source>OpenRaster layers</source>
        <translation>Calques OpenRaster</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>0 writes fastest, 9 makes the smallest file; the image is the same.</source>
        <translation>0 écrit le plus vite, 9 donne le plus petit fichier&#x202f;; l’image est la même.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the photo&apos;s metadata (camera, date, place)</source>
        <translation>Garder les métadonnées de la photo (appareil, date, lieu)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compression:</source>
        <translation>Compression&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The image has no metadata.</source>
        <translation>L’image n’a pas de métadonnées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OpenRaster files keep no metadata.</source>
        <translation>Les fichiers OpenRaster ne gardent pas de métadonnées.</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoComparison</name>
    <message>
        <location filename="../controller/window/PhotoComparison.cpp" line="+21"/>
        <source>Compare wit&amp;h Photo</source>
        <translation>Comparer avec la p&amp;hoto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the photo in place of the drawing (or hold \)</source>
        <translation>Afficher la photo à la place du dessin (ou maintenir \)</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoIntake</name>
    <message>
        <location filename="../controller/window/PhotoIntake.cpp" line="+28"/>
        <source>Open a Photo</source>
        <translation>Ouvrir une photo</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>“%1” cannot be opened.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Your work cannot be restored.</source>
        <translation>Votre travail ne peut pas être restauré.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The image cannot be opened.</source>
        <translation>L’image ne peut pas être ouverte.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The image</source>
        <translation>L’image</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Only image files on this computer can be opened, not %1.</source>
        <translation>Seuls les fichiers image de cet ordinateur peuvent être ouverts, pas %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The clipboard is empty: copy an image or an image file first.</source>
        <translation>Le presse-papiers est vide&#xa0;: copiez d’abord une image ou un fichier image.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clipboard holds text, not an image: copy an image or an image file first.</source>
        <translation>Le presse-papiers contient du texte, pas une image&#xa0;: copiez d’abord une image ou un fichier image.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The clipboard holds no image (only %1): copy an image or an image file first.</source>
        <translation>Le presse-papiers ne contient pas d’image (seulement %1)&#xa0;: copiez d’abord une image ou un fichier image.</translation>
    </message>
</context>
<context>
    <name>strakel::PhotoPreview</name>
    <message>
        <location filename="../platform/PhotoPreview.cpp" line="+34"/>
        <location line="+11"/>
        <source>No photo chosen</source>
        <translation>Aucune photo choisie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading…</source>
        <translation>Chargement…</translation>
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
        <translation>L’imprimante n’a pas pu commencer l’impression.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Export for Print</source>
        <translation>Exporter pour l’impression</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A named size, or width x height with a unit: 20x30cm, 8x10in.</source>
        <translation>Un format nommé, ou largeur x hauteur avec une unité&#xa0;: 20x30cm, 8x10in.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As the photo</source>
        <translation>Comme la photo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> dpi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paper size:</source>
        <translation>Format de papier&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A print is being drawn; wait for it or cancel it first.</source>
        <translation>Une impression est en cours de dessin&#x202f;; attendez-la ou annulez-la d’abord.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drawing at %1 x %2 pixels…</source>
        <translation>Dessin à %1 × %2 pixels…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The save dialog&apos;s choices are gone.</source>
        <translation>Les choix de la boîte d’enregistrement ont disparu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print could not be saved as “%1”.</source>
        <translation>L’impression n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The print was saved as “%1”.</source>
        <translation>L’impression a été enregistrée sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved for print as %1.</source>
        <translation>Enregistré pour l’impression sous %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> % of the page</source>
        <translation> % de la page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100 % fits the drawing to the page inside its margins.</source>
        <translation>100 % ajuste le dessin à la page, à l’intérieur de ses marges.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Size on the page:</source>
        <translation>Taille sur la page&#xa0;:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Drawing for the printer at %1 dpi…</source>
        <translation>Dessin pour l’imprimante à %1 ppp…</translation>
    </message>
</context>
<context>
    <name>strakel::PrintRenderer</name>
    <message>
        <location filename="../controller/window/print/PrintRenderer.cpp" line="+19"/>
        <source>A print is being drawn; wait for it or cancel it first.</source>
        <translation>Une impression est en cours de dessin&#x202f;; attendez-la ou annulez-la d’abord.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>strakel::RecentPhotos</name>
    <message>
        <location filename="../controller/window/RecentPhotos.cpp" line="+22"/>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir &amp;récent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear Menu</source>
        <translation>Vider le menu</translation>
    </message>
</context>
<context>
    <name>strakel::ResultArea</name>
    <message>
        <location filename="../controller/window/ResultArea.cpp" line="+32"/>
        <source>Drop a photo here, or click to choose one</source>
        <translation>Déposez une photo ici, ou cliquez pour en choisir une</translation>
    </message>
</context>
<context>
    <name>strakel::SavePanel</name>
    <message>
        <location filename="../platform/SavePanel.cpp" line="+50"/>
        <source>Save Drawing</source>
        <translation>Enregistrer le dessin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Images (*.png *.jpg *.jpeg *.tif *.tiff *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OpenRaster layers (*.ora)</source>
        <translation>Calques OpenRaster (*.ora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No file was chosen.</source>
        <translation>Aucun fichier n’a été choisi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” already exists; choose Save again to decide whether to replace it.</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà&#x202f;; choisissez à nouveau Enregistrer pour décider de le remplacer ou non.</translation>
    </message>
</context>
<context>
    <name>strakel::SettingsCommands</name>
    <message>
        <location filename="../controller/window/SettingsCommands.cpp" line="+28"/>
        <source>R&amp;eset Drawing Settings</source>
        <translation>Réin&amp;itialiser les réglages du dessin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset Drawing Settings</source>
        <translation>Réinitialiser les réglages du dessin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Drawing Se&amp;ttings…</source>
        <translation>Enregistrer les réglages du &amp;dessin…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the drawing settings to a file, for later or for strakel-render --settings</source>
        <translation>Enregistrer les réglages du dessin dans un fichier, pour plus tard ou pour strakel-render --settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Load Drawing Settings…</source>
        <translation>&amp;Charger les réglages du dessin…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take the drawing settings from a file saved before</source>
        <translation>Reprendre les réglages du dessin d’un fichier enregistré auparavant</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Keep This Frame</source>
        <translation>&amp;Garder ce cadre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Random Frame draws a new frame at every change; this keeps the one shown</source>
        <translation>Cadre aléatoire dessine un nouveau cadre à chaque changement&#x202f;; ceci garde celui qui est affiché</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep This Frame</source>
        <translation>Garder ce cadre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A new frame at every change; Image ▸ Keep This Frame keeps the one shown</source>
        <translation>Un nouveau cadre à chaque changement&#x202f;; Image ▸ Garder ce cadre garde celui qui est affiché</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Drawing Settings</source>
        <translation>Enregistrer les réglages du dessin</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+45"/>
        <source>Load Drawing Settings</source>
        <translation>Charger les réglages du dessin</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Drawing settings (*.%1)</source>
        <translation>Réglages du dessin (*.%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>drawing</source>
        <translation>dessin</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The drawing settings were saved to “%1”.</source>
        <translation>Les réglages du dessin ont été enregistrés dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The drawing settings of “%1” were loaded.</source>
        <translation>Les réglages du dessin de «&#xa0;%1&#xa0;» ont été chargés.</translation>
    </message>
</context>
<context>
    <name>strakel::UnsavedWork</name>
    <message>
        <location filename="../controller/window/UnsavedWork.cpp" line="+40"/>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes to the drawing of “%1”?</source>
        <translation>Enregistrer les modifications du dessin de «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your edits and setting changes are lost if you don&apos;t save them.</source>
        <translation>Vos retouches et changements de réglages sont perdus si vous ne les enregistrez pas.</translation>
    </message>
</context>
</TS>
