<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HelpWindow</name>
    <message>
        <source>There is no help for this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chybny vyraz</source>
        <translation>Invalid expression</translation>
    </message>
    <message>
        <source>Chybne cislo</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>Chybný výraz</source>
        <translation>Invalid expression</translation>
    </message>
    <message>
        <source>Dělení nulou</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Nepřípustný základ reálné mocniny</source>
        <translation>Invalid base of a real power</translation>
    </message>
    <message>
        <source>Nepřípustný argument logaritmu</source>
        <translation>Invalid argument of the logarithm</translation>
    </message>
    <message>
        <source>Nedefinovaný tangens</source>
        <translation>Undefined tangent</translation>
    </message>
    <message>
        <source>Záporný argument odmocniny</source>
        <translation>Negative argument of the square root</translation>
    </message>
    <message>
        <source>Nepřípustný argument arcsin</source>
        <translation>Invalid argument of arcsin</translation>
    </message>
    <message>
        <source>Nepřípustný argument arccos</source>
        <translation>Invalid argument of arccos</translation>
    </message>
    <message>
        <source>Nepřípustný argument faktoriálu</source>
        <translation>Invalid argument of the factorial</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepřípustné rozměry výstupního okna: musí platit x1 &lt; x2 a y1 &lt; y2.</source>
        <translation>Invalid size of the output window: x1 &lt; x2 and y1 &lt; y2 must hold.</translation>
    </message>
    <message>
        <source>Nepřípustný interval parametru t: t1 = t2.</source>
        <translation>Invalid interval of the parameter t: t1 = t2.</translation>
    </message>
    <message>
        <source>The step must be greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step is too small to change k.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet segmentů musí být kladné celé číslo.</source>
        <translation type="vanished">The number of segments must be a positive whole number.</translation>
    </message>
    <message>
        <source>Interval parametru t musí splňovat t1 &lt; t2.</source>
        <translation type="vanished">The interval of the parameter t must satisfy t1 &lt; t2.</translation>
    </message>
    <message>
        <source>Krok parametru t je příliš malý: t se nemění.</source>
        <translation>The step of the parameter t is too small: t does not change.</translation>
    </message>
    <message>
        <source>R = 0: the fixed circle needs a radius other than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r = 0: the rolling circle needs a radius other than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed = 0: the circle would never move; enter a speed other than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet členů musí být menší než 1073741824 (2^30).</source>
        <translation>The number of terms must be less than 1073741824 (2^30).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Křivka by měla víc než %1 úseků: zvolte kratší interval.</source>
        <translation>The curve would have more than %1 segments: choose a shorter interval.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze zapsat.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>The substituted string would be longer than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The brackets are nested deeper than %1 levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plane cannot be larger than %1 pixels on a side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the picture is %2 x %3 pixels, the plane %4 x %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step is too small: the family would have more than 2147483647 members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval parametru t je prázdný: t1 = t2.</source>
        <translation>The interval of the parameter t is empty: t1 = t2.</translation>
    </message>
    <message>
        <source>Pro t1 &lt; t2 musí být počet segmentů kladný.</source>
        <translation>With t1 &lt; t2 the number of segments must be positive.</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Rovinné křivky</source>
        <translation>Plane curves</translation>
    </message>
    <message>
        <source>barva</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vymaž</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>ulož</source>
        <translation>save</translation>
    </message>
    <message>
        <source>konec</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>graf funkce</source>
        <translation>graph of a function</translation>
    </message>
    <message>
        <source>křivka zadaná parametricky</source>
        <translation>parametric curve</translation>
    </message>
    <message>
        <source>křivka v polárních souřadnicích</source>
        <translation>curve in polar coordinates</translation>
    </message>
    <message>
        <source>křivka zadaná implicitně</source>
        <translation>implicit curve</translation>
    </message>
    <message>
        <source>parametr pro systém křivek</source>
        <translation>parameter of the family of curves</translation>
    </message>
    <message>
        <source>pohyb</source>
        <translation>motion</translation>
    </message>
    <message>
        <source>rozměry výstupního okna</source>
        <translation>size of the output window</translation>
    </message>
    <message>
        <source>souřadné osy</source>
        <translation>coordinate axes</translation>
    </message>
    <message>
        <source>stupnice na okraji</source>
        <translation>scales at the edges</translation>
    </message>
    <message>
        <source>bez souřadných os</source>
        <translation>no coordinate axes</translation>
    </message>
    <message>
        <source>Control_Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kresli</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Vymaž</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>prostá parametrizace </source>
        <translation>plain parametrization </translation>
    </message>
    <message>
        <source>parametrizace obloukem</source>
        <translation>parametrization by arc length</translation>
    </message>
    <message>
        <source>parametrizace plochou</source>
        <translation>parametrization by area</translation>
    </message>
    <message>
        <source>zobraz osy</source>
        <translation>show axes</translation>
    </message>
    <message>
        <source>zobraz plochy</source>
        <translation>show areas</translation>
    </message>
    <message>
        <source>Barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Rovnice</source>
        <translation>Equation</translation>
    </message>
    <message>
        <source>Zorné pole</source>
        <translation>Field of view</translation>
    </message>
    <message>
        <source>segmentů</source>
        <translation>segments</translation>
    </message>
    <message>
        <source>Radius Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y=f(x) control panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Coor. Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function y=f(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No of Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axiom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production rule F-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production rule G-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No of Subst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sierp. Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sierpinski Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Půlkružnice</source>
        <translation>Semicircles</translation>
    </message>
    <message>
        <source>Konverguje tato řada?</source>
        <translation>Does this series converge?</translation>
    </message>
    <message>
        <source>znázornit graficky</source>
        <translation>show as a picture</translation>
    </message>
    <message>
        <source>Sečítej</source>
        <translation>Add up</translation>
    </message>
    <message>
        <source>Řada konverguje</source>
        <translation>The series converges</translation>
    </message>
    <message>
        <source>Řada diverguje</source>
        <translation>The series diverges</translation>
    </message>
    <message>
        <source>Součin</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Součet</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Počítej</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Počet členů</source>
        <translation>Number of terms</translation>
    </message>
    <message>
        <source>zleva doprava </source>
        <translation>left to right </translation>
    </message>
    <message>
        <source>zprava doleva</source>
        <translation>right to left</translation>
    </message>
    <message>
        <source>2D Graphic Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souřadnice</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pauza mezi snímky (ms)</source>
        <translation>pause between frames (ms)</translation>
    </message>
</context>
<context>
    <name>PlaneWindow</name>
    <message>
        <source>Fit to window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size (100 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A closed picture window comes back with F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2 shows the picture window again after it was closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>the file is too short for a bitmap picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a bitmap picture (no &quot;BM&quot; at its start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the size in its header does not match the file&apos;s size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its information header is not the 40-byte one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its width and height must be positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its number of planes is not 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not have 24 bits per pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its pixel data would start inside the headers or past the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its pixel data is shorter than its width and height need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image size in its header does not match its width and height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large for a picture of the plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 pixels on a side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Plane curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve r(t) in three parametrizations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family of graphs y=f(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level curves f(x,y)=C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero-level curve f(x,y)=0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-system plants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sierpinski triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilbert&apos;s curve as a puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chain of semicircles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does this series converge?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product against quotient of powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summation order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of a series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
