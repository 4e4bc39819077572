<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Engine</name>
    <message>
        <source>Chybne cislo</source>
        <translation>Chybné číslo</translation>
    </message>
    <message>
        <source>Chybný výraz</source>
        <translation>Chybný výraz</translation>
    </message>
    <message>
        <source>Dělení nulou</source>
        <translation>Dělení nulou</translation>
    </message>
    <message>
        <source>Nepřípustný základ reálné mocniny</source>
        <translation>Nepřípustný základ reálné mocniny</translation>
    </message>
    <message>
        <source>Nepřípustný argument logaritmu</source>
        <translation>Nepřípustný argument logaritmu</translation>
    </message>
    <message>
        <source>Nedefinovaný tangens</source>
        <translation>Nedefinovaný tangens</translation>
    </message>
    <message>
        <source>Záporný argument odmocniny</source>
        <translation>Záporný argument odmocniny</translation>
    </message>
    <message>
        <source>Nepřípustný argument arcsin</source>
        <translation>Nepřípustný argument arcsin</translation>
    </message>
    <message>
        <source>Nepřípustný argument arccos</source>
        <translation>Nepřípustný argument arccos</translation>
    </message>
    <message>
        <source>Nepřípustný argument faktoriálu</source>
        <translation>Nepřípustný argument faktoriálu</translation>
    </message>
    <message>
        <source>Chybny vyraz</source>
        <translation>Chybný výraz</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operace s reálnými čísly</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou v reálných číslech</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení reálného čísla</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Hodnota mimo povolený rozsah</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Přetečení celého čísla</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; není platné reálné číslo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; není platné celé číslo</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Soubor nebo složka neexistuje</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operace není povolena</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Je to složka</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Není to složka</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Na zařízení není volné místo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Překročena disková kvóta</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Souborový systém je jen pro čtení</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Příliš mnoho úrovní symbolických odkazů</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu nebo výstupu</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Soubor se právě používá</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Zařízení nebo prostředek je zaneprázdněn</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Chyba je na vyznačeném místě:</source>
        <translation>Chyba je na vyznačeném místě:</translation>
    </message>
    <message>
        <source>v bodě x = %1</source>
        <translation>v bodě x = %1</translation>
    </message>
    <message>
        <source>pro t = %1</source>
        <translation>pro t = %1</translation>
    </message>
    <message>
        <source>v bodě x = %1, y = %2</source>
        <translation>v bodě x = %1, y = %2</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>There is no help for this program.</source>
        <translation>K tomuto programu není nápověda.</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Nápověda: %1</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Nápověda (F1)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Mathematics</source>
        <translation>Matematika</translation>
    </message>
    <message>
        <source>Click a program or press Enter on it to start it.</source>
        <translation>Program spustíte kliknutím nebo klávesou Enter.</translation>
    </message>
    <message>
        <source>Language of the programs:</source>
        <translation>Jazyk programů:</translation>
    </message>
    <message>
        <source>Original texts</source>
        <translation>Původní texty</translation>
    </message>
    <message>
        <source>Programs started from now on use this language. Original texts: each program speaks as it was written, Czech and English mixed.</source>
        <translation>Programy spuštěné od této chvíle použijí tento jazyk. Původní texty: každý program mluví tak, jak byl napsán, česky i anglicky.</translation>
    </message>
    <message>
        <source>%1 started.</source>
        <translation>Program %1 byl spuštěn.</translation>
    </message>
    <message>
        <source>The program %1 is missing: there is no %2. Build or install it beside the launcher.</source>
        <translation>Program %1 chybí: soubor %2 neexistuje. Sestavte nebo nainstalujte jej vedle spouštěče.</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>Program %1 se nepodařilo spustit: %2</translation>
    </message>
    <message>
        <source>The language could not be stored: the settings file %1 cannot be written.</source>
        <translation>Jazyk se nepodařilo uložit: do souboru nastavení %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>The size could not be stored: the settings file %1 cannot be written.</source>
        <translation>Velikost se nepodařilo uložit: do souboru nastavení %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>Size of the programs:</source>
        <translation>Velikost programů:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Programs started from now on show themselves in this size, for the back rows: 150 % and 200 % enlarge panels and text; pictures stay sharp. A panel larger than the screen is cut off: 150 % suits screens from 1920 × 1200, 200 % from 2560 × 1600.</source>
        <translation>Programy spuštěné od této chvíle se ukážou v této velikosti, pro zadní lavice: 150 % a 200 % zvětší panely i písmo, obrázky zůstanou ostré. Panel větší než obrazovka se ořízne: 150 % se hodí pro obrazovky od 1920 × 1200, 200 % od 2560 × 1600.</translation>
    </message>
</context>
<context>
    <name>LauncherTable</name>
    <message>
        <source>Curves</source>
        <translation>Křivky</translation>
    </message>
    <message>
        <source>Curve Plotter</source>
        <translation>Křivky a grafy</translation>
    </message>
    <message>
        <source>Graphs y = f(x), parametric, polar and implicit curves for a parameter k, also as a motion</source>
        <translation>Grafy y = f(x), parametrické, polární a implicitní křivky pro parametr k, i jako pohyb</translation>
    </message>
    <message>
        <source>Curve r(t)</source>
        <translation>Křivka r(t)</translation>
    </message>
    <message>
        <source>A curve r(t) traced plainly, by arc length and by swept area, with the sectors filled</source>
        <translation>Křivka r(t) v prosté parametrizaci, podle délky oblouku a podle plochy, s vyplněnými výsečemi</translation>
    </message>
    <message>
        <source>Family of Graphs</source>
        <translation>Soustava grafů</translation>
    </message>
    <message>
        <source>A family of graphs y = f(x) with a parameter k running over a range</source>
        <translation>Soustava grafů y = f(x) s parametrem k probíhajícím zvolený rozsah</translation>
    </message>
    <message>
        <source>Level Curves</source>
        <translation>Vrstevnice</translation>
    </message>
    <message>
        <source>Level curves f(x, y) = C for all multiples of 1/4, found pixel by pixel</source>
        <translation>Vrstevnice f(x, y) = C pro všechny násobky 1/4, hledané bod po bodu</translation>
    </message>
    <message>
        <source>Zero-Level Curve</source>
        <translation>Nulová vrstevnice</translation>
    </message>
    <message>
        <source>The zero-level curve f(x, y) = 0, found pixel by pixel</source>
        <translation>Nulová vrstevnice f(x, y) = 0, hledaná bod po bodu</translation>
    </message>
    <message>
        <source>Rolling Circle</source>
        <translation>Kotálení kružnice</translation>
    </message>
    <message>
        <source>A circle rolling outside or inside a fixed circle traces epitrochoids and hypotrochoids</source>
        <translation>Kružnice kotálející se vně nebo uvnitř pevné kružnice kreslí epitrochoidy a hypotrochoidy</translation>
    </message>
    <message>
        <source>Patterns and fractals</source>
        <translation>Obrazce a fraktály</translation>
    </message>
    <message>
        <source>L-System Plants</source>
        <translation>L-systémy – rostliny</translation>
    </message>
    <message>
        <source>Plants and curves drawn by a turtle from an L-system with two rules</source>
        <translation>Rostliny a křivky kreslené želvou podle L-systému se dvěma pravidly</translation>
    </message>
    <message>
        <source>Sierpinski Triangle</source>
        <translation>Sierpińského trojúhelník</translation>
    </message>
    <message>
        <source>The Sierpinski triangle to a chosen level</source>
        <translation>Sierpińského trojúhelník do zvolené úrovně</translation>
    </message>
    <message>
        <source>Hilbert Curve Puzzle</source>
        <translation>Hilbertova křivka</translation>
    </message>
    <message>
        <source>The Hilbert (Peano) space-filling curve built as a puzzle of moved, turned and joined copies</source>
        <translation>Hilbertova (Peanova) křivka vyplňující čtverec, složená z posunutých a otočených kopií</translation>
    </message>
    <message>
        <source>Semicircle Chain</source>
        <translation>Řetěz půlkružnic</translation>
    </message>
    <message>
        <source>A chain of semicircles whose radii shrink by a ratio q</source>
        <translation>Řetěz půlkružnic, jejichž poloměry se zmenšují v poměru q</translation>
    </message>
    <message>
        <source>Series and numbers</source>
        <translation>Řady a čísla</translation>
    </message>
    <message>
        <source>Series Convergence</source>
        <translation>Konvergence řad</translation>
    </message>
    <message>
        <source>Sums a series term by term, draws the terms and tells whether the sum converges</source>
        <translation>Sčítá řadu člen po členu, kreslí členy a zjistí, zda součet konverguje</translation>
    </message>
    <message>
        <source>Product of Powers</source>
        <translation>Součin a podíl mocnin</translation>
    </message>
    <message>
        <source>A product against a quotient of integer powers</source>
        <translation>Součin proti podílu celočíselných mocnin</translation>
    </message>
    <message>
        <source>Summation Order</source>
        <translation>Pořadí sčítání</translation>
    </message>
    <message>
        <source>The series for π summed in both orders: rounding makes the results differ</source>
        <translation>Řada pro π sečtená v obou pořadích: zaokrouhlování dává různé výsledky</translation>
    </message>
    <message>
        <source>Partial Sum</source>
        <translation>Částečný součet řady</translation>
    </message>
    <message>
        <source>A partial sum of the series for π: how slowly it approaches π</source>
        <translation>Částečný součet řady pro π: jak pomalu se blíží k π</translation>
    </message>
</context>
<context>
    <name>LevelPanel</name>
    <message>
        <source>Control_Panel</source>
        <translation>Vrstevnice</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kresli</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastav</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Počet vrstevnic</translation>
    </message>
    <message>
        <source>EditEq</source>
        <comment>screen-reader name of the formula f(x,y)</comment>
        <translation>Funkce f(x,y)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zobrazená oblast</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymaž</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>Plane</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Obrázek „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;: %2</source>
        <translation>Obrázek „%1“ nelze zapsat: %2</translation>
    </message>
    <message>
        <source>the file is too short for a bitmap picture</source>
        <translation>soubor je na bitmapový obrázek příliš krátký</translation>
    </message>
    <message>
        <source>it is not a bitmap picture (no &quot;BM&quot; at its start)</source>
        <translation>není to bitmapový obrázek (nezačíná „BM“)</translation>
    </message>
    <message>
        <source>the size in its header does not match the file&apos;s size</source>
        <translation>velikost v hlavičce neodpovídá velikosti souboru</translation>
    </message>
    <message>
        <source>its information header is not the 40-byte one</source>
        <translation>jeho informační hlavička nemá 40 bajtů</translation>
    </message>
    <message>
        <source>its width and height must be positive</source>
        <translation>jeho šířka a výška musí být kladné</translation>
    </message>
    <message>
        <source>it is larger than %1 pixels on a side</source>
        <translation>má stranu delší než %1 pixelů</translation>
    </message>
    <message>
        <source>its number of planes is not 1</source>
        <translation>jeho počet rovin není 1</translation>
    </message>
    <message>
        <source>it does not have 24 bits per pixel</source>
        <translation>nemá 24 bitů na pixel</translation>
    </message>
    <message>
        <source>it is compressed</source>
        <translation>je komprimovaný</translation>
    </message>
    <message>
        <source>its pixel data would start inside the headers or past the end</source>
        <translation>jeho obrazová data by začínala v hlavičkách nebo za koncem souboru</translation>
    </message>
    <message>
        <source>its pixel data is shorter than its width and height need</source>
        <translation>jeho obrazová data jsou kratší, než vyžaduje jeho šířka a výška</translation>
    </message>
    <message>
        <source>the image size in its header does not match its width and height</source>
        <translation>velikost obrazu v hlavičce neodpovídá jeho šířce a výšce</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>není to obyčejný soubor</translation>
    </message>
    <message>
        <source>the file is too large for a picture of the plane</source>
        <translation>soubor je na obrázek roviny příliš velký</translation>
    </message>
    <message>
        <source>The plane cannot be larger than %1 pixels on a side.</source>
        <translation>Rovina nemůže mít stranu delší než %1 pixelů.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the picture is %2 x %3 pixels, the plane %4 x %5.</source>
        <translation>„%1“ nelze načíst: obrázek má %2 x %3 pixelů, rovina %4 x %5.</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>soubor PDF se nepodařilo vytvořit</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Obrázek se nepodařilo vytisknout.</translation>
    </message>
</context>
<context>
    <name>PlaneProfile</name>
    <message>
        <source>2D Graphic Plane</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <translation>Křivky</translation>
    </message>
    <message>
        <source>Sierpinski Triangle</source>
        <translation>Sierpińského trojúhelník</translation>
    </message>
</context>
<context>
    <name>PlaneWindow</name>
    <message>
        <source>Fit to window</source>
        <translation>Přizpůsobit oknu</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Přizpůsobit obrazovce</translation>
    </message>
    <message>
        <source>Actual size (100 %)</source>
        <translation>Skutečná velikost (100 %)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zvětšit</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zmenšit</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Uložit obrázek…</translation>
    </message>
    <message>
        <source>A closed picture window comes back with F2</source>
        <translation>Zavřené okno obrázku vrátí klávesa F2</translation>
    </message>
    <message>
        <source>F2 shows the picture window again after it was closed.</source>
        <translation>Klávesa F2 znovu ukáže zavřené okno obrázku.</translation>
    </message>
    <message>
        <source>Souřadnice</source>
        <translation>Souřadnice</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopírovat obrázek</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Tisknout obrázek…</translation>
    </message>
</context>
<context>
    <name>SavePictureDialog</name>
    <message>
        <source>PNG (*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Obrázky BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Hilbertova křivka jako skládačka</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kresli</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration</source>
        <translation>Peanova křivka jako Hilbertova skládačka – 5. iterace</translation>
    </message>
    <message>
        <source>Press any key…</source>
        <translation>Stiskněte klávesu…</translation>
    </message>
    <message>
        <source>Control Panel </source>
        <translation>Sierpińského trojúhelník</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>úroveň %1</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Nepřípustné rozměry výstupního okna: musí platit x1 &lt; x2 a y1 &lt; y2.</source>
        <translation>Nepřípustné rozměry výstupního okna: musí platit x1 &lt; x2 a y1 &lt; y2.</translation>
    </message>
    <message>
        <source>Nepřípustný interval parametru t: t1 = t2.</source>
        <translation>Nepřípustný interval parametru t: t1 = t2.</translation>
    </message>
    <message>
        <source>Křivka by měla víc než %1 úseků: zvolte kratší interval.</source>
        <translation>Křivka by měla víc než %1 úseků: zvolte kratší interval.</translation>
    </message>
    <message>
        <source>Rovinné křivky</source>
        <translation>Rovinné křivky</translation>
    </message>
    <message>
        <source>barva</source>
        <translation>barva</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>zastav</translation>
    </message>
    <message>
        <source>vymaž</source>
        <translation>vymaž</translation>
    </message>
    <message>
        <source>ulož</source>
        <translation>ulož</translation>
    </message>
    <message>
        <source>konec</source>
        <translation>konec</translation>
    </message>
    <message>
        <source>pohyb</source>
        <translation>pohyb</translation>
    </message>
    <message>
        <source>souřadné osy</source>
        <translation>souřadné osy</translation>
    </message>
    <message>
        <source>stupnice na okraji</source>
        <translation>stupnice na okraji</translation>
    </message>
    <message>
        <source>bez souřadných os</source>
        <translation>bez souřadných os</translation>
    </message>
    <message>
        <source>graf funkce</source>
        <translation>graf funkce</translation>
    </message>
    <message>
        <source>křivka zadaná parametricky</source>
        <translation>křivka zadaná parametricky</translation>
    </message>
    <message>
        <source>křivka v polárních souřadnicích</source>
        <translation>křivka v polárních souřadnicích</translation>
    </message>
    <message>
        <source>křivka zadaná implicitně</source>
        <translation>křivka zadaná implicitně</translation>
    </message>
    <message>
        <source>parametr pro systém křivek</source>
        <translation>parametr pro systém křivek</translation>
    </message>
    <message>
        <source>rozměry výstupního okna</source>
        <translation>rozměry výstupního okna</translation>
    </message>
    <message>
        <source>pauza mezi snímky (ms)</source>
        <translation>pauza mezi snímky (ms)</translation>
    </message>
    <message>
        <source>y=f(x) control panel</source>
        <translation>Soustava grafů y=f(x)</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kresli</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Show Coor. Axes</source>
        <translation>Zobrazit souřadné osy</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr c</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zobrazená oblast</translation>
    </message>
    <message>
        <source>Number of Segments</source>
        <translation>Počet úseků</translation>
    </message>
    <message>
        <source>Function y=f(x)</source>
        <translation>Funkce y=f(x)</translation>
    </message>
    <message>
        <source>Control_Panel</source>
        <translation>Křivka r(t)</translation>
    </message>
    <message>
        <source>Kresli</source>
        <translation>Kresli</translation>
    </message>
    <message>
        <source>Vymaž</source>
        <translation>Vymaž</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>prostá parametrizace </source>
        <translation>prostá parametrizace</translation>
    </message>
    <message>
        <source>parametrizace obloukem</source>
        <translation>parametrizace obloukem</translation>
    </message>
    <message>
        <source>parametrizace plochou</source>
        <translation>parametrizace plochou</translation>
    </message>
    <message>
        <source>zobraz osy</source>
        <translation>zobraz osy</translation>
    </message>
    <message>
        <source>zobraz plochy</source>
        <translation>zobraz plochy</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Rovnice</source>
        <translation>Rovnice</translation>
    </message>
    <message>
        <source>Zorné pole</source>
        <translation>Zorné pole</translation>
    </message>
    <message>
        <source>segmentů</source>
        <translation>segmentů</translation>
    </message>
    <message>
        <source>Radius Plot</source>
        <translation>Křivka r(t)</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Kotálení kružnice</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Circle out</source>
        <translation>Kružnice vně</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kružnice a pohyb</translation>
    </message>
    <message>
        <source>Length of the Pen</source>
        <translation>Vzdálenost pera od středu</translation>
    </message>
    <message>
        <source>No of Turn</source>
        <translation>Počet obrátek</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Rychlost kotálení</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost animace</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Rolling the Circle on the Circle</source>
        <translation>Kružnice kotálející se po kružnici</translation>
    </message>
    <message>
        <source>Circle in</source>
        <translation>Kružnice uvnitř</translation>
    </message>
    <message>
        <source>t</source>
        <comment>screen-reader name of the number of segments</comment>
        <translation>Počet segmentů</translation>
    </message>
    <message>
        <source>Circle out</source>
        <comment>screen-reader name of the animation speed</comment>
        <translation>Rychlost animace</translation>
    </message>
    <message>
        <source>k = %1</source>
        <translation>k = %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Půlkružnice</source>
        <translation>Půlkružnice</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Kresli</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>L-systémy – rostliny</translation>
    </message>
    <message>
        <source>Sierp. Curve</source>
        <translation>Sierpińského křivka</translation>
    </message>
    <message>
        <source>Plant 1</source>
        <translation>Rostlina 1</translation>
    </message>
    <message>
        <source>Plant 2</source>
        <translation>Rostlina 2</translation>
    </message>
    <message>
        <source>Plant 3</source>
        <translation>Rostlina 3</translation>
    </message>
    <message>
        <source>Plant 4</source>
        <translation>Rostlina 4</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kresli</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastav</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymaž</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Axiom</source>
        <translation>Axiom</translation>
    </message>
    <message>
        <source>Production rule F-&gt;</source>
        <translation>Přepisovací pravidlo F -&gt;</translation>
    </message>
    <message>
        <source>Production rule G-&gt;</source>
        <translation>Přepisovací pravidlo G -&gt;</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Koeficient délky</translation>
    </message>
    <message>
        <source>No of Subst.</source>
        <translation>Počet přepisů</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Náhodná odchylka</translation>
    </message>
    <message>
        <source>2D Window</source>
        <translation>Zobrazená oblast</translation>
    </message>
    <message>
        <source>Počítej</source>
        <translation>Počítej</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Součin</source>
        <translation>Součin</translation>
    </message>
    <message>
        <source>Počet členů</source>
        <translation>Počet členů</translation>
    </message>
    <message>
        <source>zleva doprava </source>
        <translation>zleva doprava</translation>
    </message>
    <message>
        <source>zprava doleva</source>
        <translation>zprava doleva</translation>
    </message>
    <message>
        <source>Součet</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Konverguje tato řada?</source>
        <translation>Konverguje tato řada?</translation>
    </message>
    <message>
        <source>znázornit graficky</source>
        <translation>znázornit graficky</translation>
    </message>
    <message>
        <source>Sečítej</source>
        <translation>Sečítej</translation>
    </message>
    <message>
        <source>Řada diverguje</source>
        <translation>Řada diverguje</translation>
    </message>
    <message>
        <source>Řada konverguje</source>
        <translation>Řada konverguje</translation>
    </message>
    <message>
        <source>Počítej</source>
        <comment>the product</comment>
        <translation>Počítej součin</translation>
    </message>
    <message>
        <source>Počítej</source>
        <comment>the quotient</comment>
        <translation>Počítej podíl</translation>
    </message>
    <message>
        <source>Edit1</source>
        <comment>screen-reader name of the product</comment>
        <translation>Součin</translation>
    </message>
    <message>
        <source>EditPodil</source>
        <comment>screen-reader name of the quotient</comment>
        <translation>Podíl</translation>
    </message>
    <message>
        <source>pauza (ms)</source>
        <translation>pauza (ms)</translation>
    </message>
    <message>
        <source>půlkružnice %1 z %2</source>
        <translation>půlkružnice %1 z %2</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Růst</translation>
    </message>
    <message>
        <source>Pause (ms)</source>
        <translation>Pauza (ms)</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>úroveň %1</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Plane curves</source>
        <translation>Rovinné křivky</translation>
    </message>
    <message>
        <source>Curve r(t) in three parametrizations</source>
        <translation>Křivka r(t) ve třech parametrizacích</translation>
    </message>
    <message>
        <source>Family of graphs y=f(x)</source>
        <translation>Soustava grafů y=f(x)</translation>
    </message>
    <message>
        <source>Level curves f(x,y)=C</source>
        <translation>Vrstevnice f(x,y)=C</translation>
    </message>
    <message>
        <source>Zero-level curve f(x,y)=0</source>
        <translation>Nulová vrstevnice f(x,y)=0</translation>
    </message>
    <message>
        <source>Rolling circle</source>
        <translation>Kotálení kružnice</translation>
    </message>
    <message>
        <source>L-system plants</source>
        <translation>L-systémy – rostliny</translation>
    </message>
    <message>
        <source>Sierpinski triangle</source>
        <translation>Sierpińského trojúhelník</translation>
    </message>
    <message>
        <source>Hilbert&apos;s curve as a puzzle</source>
        <translation>Hilbertova křivka jako skládačka</translation>
    </message>
    <message>
        <source>Chain of semicircles</source>
        <translation>Řetěz půlkružnic</translation>
    </message>
    <message>
        <source>Does this series converge?</source>
        <translation>Konverguje tato řada?</translation>
    </message>
    <message>
        <source>Product against quotient of powers</source>
        <translation>Součin proti podílu mocnin</translation>
    </message>
    <message>
        <source>Summation order</source>
        <translation>Pořadí sčítání</translation>
    </message>
    <message>
        <source>Sum of a series</source>
        <translation>Součet řady</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>obrázek</translation>
    </message>
</context>
<context>
    <name>WorldZoom</name>
    <message>
        <source>Home: the window before zooming</source>
        <translation>Domů: výřez před přiblížením</translation>
    </message>
    <message>
        <source>Back: the previous window</source>
        <translation>Zpět: předchozí výřez</translation>
    </message>
</context>
<context>
    <name>familyplot</name>
    <message>
        <source>The step must be greater than 0.</source>
        <translation>Krok musí být větší než 0.</translation>
    </message>
    <message>
        <source>The step is too small to change k.</source>
        <translation>Krok je příliš malý na to, aby změnil k.</translation>
    </message>
    <message>
        <source>The step is too small: the family would have more than 2147483647 members.</source>
        <translation>Krok je příliš malý: soustava by měla víc než 2147483647 členů.</translation>
    </message>
</context>
<context>
    <name>lsysplants</name>
    <message>
        <source>The substituted string would be longer than %1 characters.</source>
        <translation>Řetězec po přepisu by byl delší než %1 znaků.</translation>
    </message>
    <message>
        <source>The brackets are nested deeper than %1 levels.</source>
        <translation>Závorky jsou vnořeny hlouběji než do %1 úrovní.</translation>
    </message>
</context>
<context>
    <name>numeric</name>
    <message>
        <source>Počet členů musí být menší než 1073741824 (2^30).</source>
        <translation>Počet členů musí být menší než 1073741824 (2^30).</translation>
    </message>
</context>
<context>
    <name>radiusplot</name>
    <message>
        <source>Interval parametru t je prázdný: t1 = t2.</source>
        <translation>Interval parametru t je prázdný: t1 = t2.</translation>
    </message>
    <message>
        <source>Pro t1 &lt; t2 musí být počet segmentů kladný.</source>
        <translation>Pro t1 &lt; t2 musí být počet segmentů kladný.</translation>
    </message>
    <message>
        <source>Krok parametru t je příliš malý: t se nemění.</source>
        <translation>Krok parametru t je příliš malý: t se nemění.</translation>
    </message>
</context>
<context>
    <name>wheeltrace</name>
    <message>
        <source>R = 0: the fixed circle needs a radius other than 0.</source>
        <translation>R = 0: pevná kružnice potřebuje poloměr různý od 0.</translation>
    </message>
    <message>
        <source>r = 0: the rolling circle needs a radius other than 0.</source>
        <translation>r = 0: kotálející se kružnice potřebuje poloměr různý od 0.</translation>
    </message>
    <message>
        <source>speed = 0: the circle would never move; enter a speed other than 0.</source>
        <translation>Rychlost kotálení = 0: kružnice by se nepohnula; zadejte rychlost různou od 0.</translation>
    </message>
</context>
</TS>
