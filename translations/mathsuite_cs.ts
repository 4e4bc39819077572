<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
        <source>mathsuite — Mathematics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mathematics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a program or press Enter on it to start it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the programs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs started from now on use this language. Original texts: each program speaks as it was written, Czech and English mixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program %1 is missing: there is no %2. Build or install it beside the launcher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be stored: the settings file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Chybny vyraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chybne cislo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chybný výraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dělení nulou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepřípustný základ reálné mocniny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepřípustný argument logaritmu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedefinovaný tangens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záporný argument odmocniny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepřípustný argument arcsin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepřípustný argument arccos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepřípustný argument faktoriálu</source>
        <translation type="unfinished"></translation>
    </message>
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
        <translation>Index mimo meze</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Přetečení celého čísla</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Nepřípustné rozměry výstupního okna: musí platit x1 &lt; x2 a y1 &lt; y2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepřípustný interval parametru t: t1 = t2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step must be greater than 0.</source>
        <translation>Krok musí být větší než 0.</translation>
    </message>
    <message>
        <source>The number of segments must not be 0.</source>
        <translation type="vanished">Počet segmentů nesmí být 0.</translation>
    </message>
    <message>
        <source>The step is too small to change k.</source>
        <translation>Krok je příliš malý: k se nemění.</translation>
    </message>
    <message>
        <source>Krok parametru t je příliš malý: t se nemění.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R = 0: the fixed circle needs a radius other than 0.</source>
        <translation>R = 0: pevná kružnice potřebuje nenulový poloměr.</translation>
    </message>
    <message>
        <source>r = 0: the rolling circle needs a radius other than 0.</source>
        <translation>r = 0: valící se kružnice potřebuje nenulový poloměr.</translation>
    </message>
    <message>
        <source>speed = 0: the circle would never move; enter a speed other than 0.</source>
        <translation>rychlost = 0: kružnice by se nepohnula; zadejte nenulovou rychlost.</translation>
    </message>
    <message>
        <source>Počet členů musí být menší než 1073741824 (2^30).</source>
        <translation type="unfinished"></translation>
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
        <source>Křivka by měla víc než %1 úseků: zvolte kratší interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soubor %1 nelze zapsat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The substituted string would be longer than %1 characters.</source>
        <translation>Řetězec po substituci by byl delší než %1 znaků.</translation>
    </message>
    <message>
        <source>The brackets are nested deeper than %1 levels.</source>
        <translation>Závorky jsou vnořeny hlouběji než do %1 úrovní.</translation>
    </message>
    <message>
        <source>The plane cannot be larger than %1 pixels on a side.</source>
        <translation>Strana roviny nemůže být delší než %1 pixelů.</translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Obrázek „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;: %2</source>
        <translation>Obrázek „%1“ nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation>Obrázek „%1“ nelze zapsat</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the picture is %2 x %3 pixels, the plane %4 x %5.</source>
        <translation>„%1“ nelze načíst: obrázek má %2 x %3 pixelů, rovina %4 x %5.</translation>
    </message>
    <message>
        <source>The step is too small: the family would have more than 2147483647 members.</source>
        <translation>Krok je příliš malý: soustava by měla víc než 2147483647 členů.</translation>
    </message>
    <message>
        <source>Interval parametru t je prázdný: t1 = t2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro t1 &lt; t2 musí být počet segmentů kladný.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Rovinné křivky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>barva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vymaž</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ulož</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graf funkce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>křivka zadaná parametricky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>křivka v polárních souřadnicích</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>křivka zadaná implicitně</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parametr pro systém křivek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pohyb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozměry výstupního okna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>souřadné osy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stupnice na okraji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bez souřadných os</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control_Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Kresli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymaž</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prostá parametrizace </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parametrizace obloukem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parametrizace plochou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zobraz osy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zobraz plochy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorné pole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>segmentů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius Plot</source>
        <translation>Graf r(t)</translation>
    </message>
    <message>
        <source>y=f(x) control panel</source>
        <translation>Ovládací panel y=f(x)</translation>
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
        <translation>Zobraz souřadné osy</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>Number of Segments</source>
        <translation>Počet segmentů</translation>
    </message>
    <message>
        <source>Function y=f(x)</source>
        <translation>Funkce y=f(x)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymaž</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Hladiny</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle out</source>
        <translation>Kružnice vně</translation>
    </message>
    <message>
        <source>Circle in</source>
        <translation>Kružnice uvnitř</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Dráha</translation>
    </message>
    <message>
        <source>Length of the Pen</source>
        <translation>Délka pera</translation>
    </message>
    <message>
        <source>No of Turn</source>
        <translation>Počet oběhů</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>rychlost</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Smysl</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling the Circle on the Circle</source>
        <translation>Kružnice valící se po kružnici</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Axiom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production rule F-&gt;</source>
        <translation>Přepisovací pravidlo F-&gt;</translation>
    </message>
    <message>
        <source>Production rule G-&gt;</source>
        <translation>Přepisovací pravidlo G-&gt;</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>No of Subst.</source>
        <translation>Počet substitucí</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Náhodnost</translation>
    </message>
    <message>
        <source>Sierp. Curve</source>
        <translation>Sierp. křivka</translation>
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
        <source>2D Window</source>
        <translation>Okno v rovině</translation>
    </message>
    <message>
        <source>Control Panel </source>
        <translation>Ovládací panel </translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Sierpinski Triangle</source>
        <translation>Sierpińského trojúhelník</translation>
    </message>
    <message>
        <source>Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration</source>
        <translation>Peanova křivka jako Hilbertova skládačka – 5. iterace</translation>
    </message>
    <message>
        <source>Půlkružnice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konverguje tato řada?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>znázornit graficky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sečítej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Řada konverguje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Řada diverguje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Součin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Součet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet členů</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zleva doprava </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zprava doleva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Graphic Plane</source>
        <translation>Rovina</translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <translation>Rovina – křivky</translation>
    </message>
    <message>
        <source>Souřadnice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Obrázky BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>pauza mezi snímky (ms)</source>
        <translation type="unfinished"></translation>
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
        <translation>Uložit obrázek...</translation>
    </message>
    <message>
        <source>A closed picture window comes back with F2</source>
        <translation>Zavřené okno s obrázkem vrátí klávesa F2</translation>
    </message>
    <message>
        <source>F2 shows the picture window again after it was closed.</source>
        <translation>F2 znovu ukáže okno s obrázkem, když bylo zavřeno.</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>the file is too short for a bitmap picture</source>
        <translation>soubor je na obrázek BMP příliš krátký</translation>
    </message>
    <message>
        <source>it is not a bitmap picture (no &quot;BM&quot; at its start)</source>
        <translation>není to obrázek BMP (nezačíná „BM“)</translation>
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
        <translation>šířka a výška musí být kladné</translation>
    </message>
    <message>
        <source>its number of planes is not 1</source>
        <translation>počet rovin není 1</translation>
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
        <translation>obrazová data by začínala v hlavičkách nebo za koncem souboru</translation>
    </message>
    <message>
        <source>its pixel data is shorter than its width and height need</source>
        <translation>obrazová data jsou kratší, než vyžaduje šířka a výška</translation>
    </message>
    <message>
        <source>the image size in its header does not match its width and height</source>
        <translation>velikost obrazu v hlavičce neodpovídá šířce a výšce</translation>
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
        <source>it is larger than %1 pixels on a side</source>
        <translation>má stranu delší než %1 pixelů</translation>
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
        <translation>Systém grafů y=f(x)</translation>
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
        <translation>Valící se kružnice</translation>
    </message>
    <message>
        <source>L-system plants</source>
        <translation>Rostliny z L-systémů</translation>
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
        <translation>Součin a podíl mocnin</translation>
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
</TS>
