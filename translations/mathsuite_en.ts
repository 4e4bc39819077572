<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Engine</name>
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
        <source>Chybny vyraz</source>
        <translation>Invalid expression</translation>
    </message>
</context>
<context>
    <name>Fault</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Integer overflow</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Device or resource busy</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Chyba je na vyznačeném místě:</source>
        <translation>The formula goes wrong at the mark:</translation>
    </message>
    <message>
        <source>v bodě x = %1</source>
        <translation>at x = %1</translation>
    </message>
    <message>
        <source>pro t = %1</source>
        <translation>at t = %1</translation>
    </message>
    <message>
        <source>v bodě x = %1, y = %2</source>
        <translation>at x = %1, y = %2</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>There is no help for this program.</source>
        <translation>There is no help for this program.</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Mathematics</source>
        <translation>Mathematics</translation>
    </message>
    <message>
        <source>Click a program or press Enter on it to start it.</source>
        <translation>Click a program or press Enter on it to start it.</translation>
    </message>
    <message>
        <source>Language of the programs:</source>
        <translation>Language of the programs:</translation>
    </message>
    <message>
        <source>Original texts</source>
        <translation>Original texts</translation>
    </message>
    <message>
        <source>Programs started from now on use this language. Original texts: each program speaks as it was written, Czech and English mixed.</source>
        <translation>Programs started from now on use this language. Original texts: each program speaks as it was written, Czech and English mixed.</translation>
    </message>
    <message>
        <source>%1 started.</source>
        <translation>%1 started.</translation>
    </message>
    <message>
        <source>The program %1 is missing: there is no %2. Build or install it beside the launcher.</source>
        <translation>The program %1 is missing: there is no %2. Build or install it beside the launcher.</translation>
    </message>
    <message>
        <source>The program %1 could not be started: %2</source>
        <translation>The program %1 could not be started: %2</translation>
    </message>
    <message>
        <source>The language could not be stored: the settings file %1 cannot be written.</source>
        <translation>The language could not be stored: the settings file %1 cannot be written.</translation>
    </message>
    <message>
        <source>The size could not be stored: the settings file %1 cannot be written.</source>
        <translation>The size could not be stored: the settings file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Size of the programs:</source>
        <translation>Size of the programs:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Programs started from now on show themselves in this size, for the back rows: 150 % and 200 % enlarge panels and text; pictures stay sharp. A panel larger than the screen is cut off: 150 % suits screens from 1920 × 1200, 200 % from 2560 × 1600.</source>
        <translation>Programs started from now on show themselves in this size, for the back rows: 150 % and 200 % enlarge panels and text; pictures stay sharp. A panel larger than the screen is cut off: 150 % suits screens from 1920 × 1200, 200 % from 2560 × 1600.</translation>
    </message>
</context>
<context>
    <name>LauncherTable</name>
    <message>
        <source>Curves</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Curve Plotter</source>
        <translation>Curve Plotter</translation>
    </message>
    <message>
        <source>Graphs y = f(x), parametric, polar and implicit curves for a parameter k, also as a motion</source>
        <translation>Graphs y = f(x), parametric, polar and implicit curves for a parameter k, also as a motion</translation>
    </message>
    <message>
        <source>Curve r(t)</source>
        <translation>Curve r(t)</translation>
    </message>
    <message>
        <source>A curve r(t) traced plainly, by arc length and by swept area, with the sectors filled</source>
        <translation>A curve r(t) traced plainly, by arc length and by swept area, with the sectors filled</translation>
    </message>
    <message>
        <source>Family of Graphs</source>
        <translation>Family of Graphs</translation>
    </message>
    <message>
        <source>A family of graphs y = f(x) with a parameter k running over a range</source>
        <translation>A family of graphs y = f(x) with a parameter k running over a range</translation>
    </message>
    <message>
        <source>Level Curves</source>
        <translation>Level Curves</translation>
    </message>
    <message>
        <source>Level curves f(x, y) = C for all multiples of 1/4, found pixel by pixel</source>
        <translation>Level curves f(x, y) = C for all multiples of 1/4, found pixel by pixel</translation>
    </message>
    <message>
        <source>Zero-Level Curve</source>
        <translation>Zero-Level Curve</translation>
    </message>
    <message>
        <source>The zero-level curve f(x, y) = 0, found pixel by pixel</source>
        <translation>The zero-level curve f(x, y) = 0, found pixel by pixel</translation>
    </message>
    <message>
        <source>Rolling Circle</source>
        <translation>Rolling Circle</translation>
    </message>
    <message>
        <source>A circle rolling outside or inside a fixed circle traces epitrochoids and hypotrochoids</source>
        <translation>A circle rolling outside or inside a fixed circle traces epitrochoids and hypotrochoids</translation>
    </message>
    <message>
        <source>Patterns and fractals</source>
        <translation>Patterns and fractals</translation>
    </message>
    <message>
        <source>L-System Plants</source>
        <translation>L-System Plants</translation>
    </message>
    <message>
        <source>Plants and curves drawn by a turtle from an L-system with two rules</source>
        <translation>Plants and curves drawn by a turtle from an L-system with two rules</translation>
    </message>
    <message>
        <source>Sierpinski Triangle</source>
        <translation>Sierpinski Triangle</translation>
    </message>
    <message>
        <source>The Sierpinski triangle to a chosen level</source>
        <translation>The Sierpinski triangle to a chosen level</translation>
    </message>
    <message>
        <source>Hilbert Curve Puzzle</source>
        <translation>Hilbert Curve Puzzle</translation>
    </message>
    <message>
        <source>The Hilbert (Peano) space-filling curve built as a puzzle of moved, turned and joined copies</source>
        <translation>The Hilbert (Peano) space-filling curve built as a puzzle of moved, turned and joined copies</translation>
    </message>
    <message>
        <source>Semicircle Chain</source>
        <translation>Semicircle Chain</translation>
    </message>
    <message>
        <source>A chain of semicircles whose radii shrink by a ratio q</source>
        <translation>A chain of semicircles whose radii shrink by a ratio q</translation>
    </message>
    <message>
        <source>Series and numbers</source>
        <translation>Series and numbers</translation>
    </message>
    <message>
        <source>Series Convergence</source>
        <translation>Series Convergence</translation>
    </message>
    <message>
        <source>Sums a series term by term, draws the terms and tells whether the sum converges</source>
        <translation>Sums a series term by term, draws the terms and tells whether the sum converges</translation>
    </message>
    <message>
        <source>Product of Powers</source>
        <translation>Product of Powers</translation>
    </message>
    <message>
        <source>A product against a quotient of integer powers</source>
        <translation>A product against a quotient of integer powers</translation>
    </message>
    <message>
        <source>Summation Order</source>
        <translation>Summation Order</translation>
    </message>
    <message>
        <source>The series for π summed in both orders: rounding makes the results differ</source>
        <translation>The series for π summed in both orders: rounding makes the results differ</translation>
    </message>
    <message>
        <source>Partial Sum</source>
        <translation>Partial Sum</translation>
    </message>
    <message>
        <source>A partial sum of the series for π: how slowly it approaches π</source>
        <translation>A partial sum of the series for π: how slowly it approaches π</translation>
    </message>
</context>
<context>
    <name>LevelPanel</name>
    <message>
        <source>Control_Panel</source>
        <translation>Level curves</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Number of levels</translation>
    </message>
    <message>
        <source>EditEq</source>
        <comment>screen-reader name of the formula f(x,y)</comment>
        <translation>Function f(x,y)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Viewing window</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Plane</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Cannot read the picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;: %2</source>
        <translation>Cannot write the picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the file is too short for a bitmap picture</source>
        <translation>the file is too short for a bitmap picture</translation>
    </message>
    <message>
        <source>it is not a bitmap picture (no &quot;BM&quot; at its start)</source>
        <translation>it is not a bitmap picture (no &quot;BM&quot; at its start)</translation>
    </message>
    <message>
        <source>the size in its header does not match the file&apos;s size</source>
        <translation>the size in its header does not match the file&apos;s size</translation>
    </message>
    <message>
        <source>its information header is not the 40-byte one</source>
        <translation>its information header is not the 40-byte one</translation>
    </message>
    <message>
        <source>its width and height must be positive</source>
        <translation>its width and height must be positive</translation>
    </message>
    <message>
        <source>it is larger than %1 pixels on a side</source>
        <translation>it is larger than %1 pixels on a side</translation>
    </message>
    <message>
        <source>its number of planes is not 1</source>
        <translation>its number of planes is not 1</translation>
    </message>
    <message>
        <source>it does not have 24 bits per pixel</source>
        <translation>it does not have 24 bits per pixel</translation>
    </message>
    <message>
        <source>it is compressed</source>
        <translation>it is compressed</translation>
    </message>
    <message>
        <source>its pixel data would start inside the headers or past the end</source>
        <translation>its pixel data would start inside the headers or past the end</translation>
    </message>
    <message>
        <source>its pixel data is shorter than its width and height need</source>
        <translation>its pixel data is shorter than its width and height need</translation>
    </message>
    <message>
        <source>the image size in its header does not match its width and height</source>
        <translation>the image size in its header does not match its width and height</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>the file is too large for a picture of the plane</source>
        <translation>the file is too large for a picture of the plane</translation>
    </message>
    <message>
        <source>The plane cannot be larger than %1 pixels on a side.</source>
        <translation>The plane cannot be larger than %1 pixels on a side.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: the picture is %2 x %3 pixels, the plane %4 x %5.</source>
        <translation>Cannot load &quot;%1&quot;: the picture is %2 x %3 pixels, the plane %4 x %5.</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>the PDF could not be made</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>The picture could not be printed.</translation>
    </message>
</context>
<context>
    <name>PlaneProfile</name>
    <message>
        <source>2D Graphic Plane</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Sierpinski Triangle</source>
        <translation>Sierpinski triangle</translation>
    </message>
</context>
<context>
    <name>PlaneWindow</name>
    <message>
        <source>Fit to window</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Actual size (100 %)</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>A closed picture window comes back with F2</source>
        <translation>A closed picture window comes back with F2</translation>
    </message>
    <message>
        <source>F2 shows the picture window again after it was closed.</source>
        <translation>F2 shows the picture window again after it was closed.</translation>
    </message>
    <message>
        <source>Souřadnice</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Print picture...</translation>
    </message>
</context>
<context>
    <name>SavePictureDialog</name>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>BMP pictures (*.bmp)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Hilbert curve puzzle</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration</source>
        <translation>Peano&apos;s curve as Hilbert&apos;s puzzle – 5th iteration</translation>
    </message>
    <message>
        <source>Press any key…</source>
        <translation>Press any key…</translation>
    </message>
    <message>
        <source>Control Panel </source>
        <translation>Sierpinski triangle</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>level %1</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Nepřípustné rozměry výstupního okna: musí platit x1 &lt; x2 a y1 &lt; y2.</source>
        <translation>Invalid x and y ranges: x1 &lt; x2 and y1 &lt; y2 must hold.</translation>
    </message>
    <message>
        <source>Nepřípustný interval parametru t: t1 = t2.</source>
        <translation>Invalid interval of the parameter t: t1 = t2.</translation>
    </message>
    <message>
        <source>Křivka by měla víc než %1 úseků: zvolte kratší interval.</source>
        <translation>The curve would have more than %1 segments: choose a shorter interval.</translation>
    </message>
    <message>
        <source>Rovinné křivky</source>
        <translation>Plane curves</translation>
    </message>
    <message>
        <source>barva</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>vymaž</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>ulož</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>pohyb</source>
        <translation>Animate</translation>
    </message>
    <message>
        <source>souřadné osy</source>
        <translation>Coordinate axes</translation>
    </message>
    <message>
        <source>stupnice na okraji</source>
        <translation>Scales at the edges</translation>
    </message>
    <message>
        <source>bez souřadných os</source>
        <translation>Without axes</translation>
    </message>
    <message>
        <source>graf funkce</source>
        <translation>Graph of a function</translation>
    </message>
    <message>
        <source>křivka zadaná parametricky</source>
        <translation>Parametric curve</translation>
    </message>
    <message>
        <source>křivka v polárních souřadnicích</source>
        <translation>Curve in polar coordinates</translation>
    </message>
    <message>
        <source>křivka zadaná implicitně</source>
        <translation>Implicit curve</translation>
    </message>
    <message>
        <source>parametr pro systém křivek</source>
        <translation>Parameter k of a family of curves</translation>
    </message>
    <message>
        <source>rozměry výstupního okna</source>
        <translation>Viewing window: ranges of x and y</translation>
    </message>
    <message>
        <source>pauza mezi snímky (ms)</source>
        <translation>Pause between frames (ms)</translation>
    </message>
    <message>
        <source>y=f(x) control panel</source>
        <translation>Family of graphs y=f(x)</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Show Coor. Axes</source>
        <translation>Show coordinate axes</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter c</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Viewing window</translation>
    </message>
    <message>
        <source>Number of Segments</source>
        <translation>Number of segments</translation>
    </message>
    <message>
        <source>Function y=f(x)</source>
        <translation>Function y=f(x)</translation>
    </message>
    <message>
        <source>Control_Panel</source>
        <translation>Curve r(t)</translation>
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
        <translation>Plain parametrization</translation>
    </message>
    <message>
        <source>parametrizace obloukem</source>
        <translation>Arc-length parametrization</translation>
    </message>
    <message>
        <source>parametrizace plochou</source>
        <translation>Area parametrization</translation>
    </message>
    <message>
        <source>zobraz osy</source>
        <translation>Show axes</translation>
    </message>
    <message>
        <source>zobraz plochy</source>
        <translation>Show swept areas</translation>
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
        <translation>Viewing window</translation>
    </message>
    <message>
        <source>segmentů</source>
        <translation>segments</translation>
    </message>
    <message>
        <source>Radius Plot</source>
        <translation>Curve r(t)</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Rolling circle</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Circle out</source>
        <translation>Rolling outside</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Circles and motion</translation>
    </message>
    <message>
        <source>Length of the Pen</source>
        <translation>Pen distance from the centre</translation>
    </message>
    <message>
        <source>No of Turn</source>
        <translation>Number of turns</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Rolling speed</translation>
    </message>
    <message>
        <source>Turn Dir.</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Animation speed</translation>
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
        <translation>Circle rolling on a circle</translation>
    </message>
    <message>
        <source>Circle in</source>
        <translation>Rolling inside</translation>
    </message>
    <message>
        <source>t</source>
        <comment>screen-reader name of the number of segments</comment>
        <translation>Number of segments</translation>
    </message>
    <message>
        <source>Circle out</source>
        <comment>screen-reader name of the animation speed</comment>
        <translation>Animation speed</translation>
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
        <translation>Semicircles</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>L-system plants</translation>
    </message>
    <message>
        <source>Sierp. Curve</source>
        <translation>Sierpinski curve</translation>
    </message>
    <message>
        <source>Plant 1</source>
        <translation>Plant 1</translation>
    </message>
    <message>
        <source>Plant 2</source>
        <translation>Plant 2</translation>
    </message>
    <message>
        <source>Plant 3</source>
        <translation>Plant 3</translation>
    </message>
    <message>
        <source>Plant 4</source>
        <translation>Plant 4</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Axiom</source>
        <translation>Axiom</translation>
    </message>
    <message>
        <source>Production rule F-&gt;</source>
        <translation>Production rule F -&gt;</translation>
    </message>
    <message>
        <source>Production rule G-&gt;</source>
        <translation>Production rule G -&gt;</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length factor</translation>
    </message>
    <message>
        <source>No of Subst.</source>
        <translation>Number of substitutions</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random variation</translation>
    </message>
    <message>
        <source>2D Window</source>
        <translation>Viewing window</translation>
    </message>
    <message>
        <source>Počítej</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Součin</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Počet členů</source>
        <translation>Number of terms</translation>
    </message>
    <message>
        <source>zleva doprava </source>
        <translation>Left to right</translation>
    </message>
    <message>
        <source>zprava doleva</source>
        <translation>Right to left</translation>
    </message>
    <message>
        <source>Součet</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Konverguje tato řada?</source>
        <translation>Does this series converge?</translation>
    </message>
    <message>
        <source>znázornit graficky</source>
        <translation>Plot the terms</translation>
    </message>
    <message>
        <source>Sečítej</source>
        <translation>Add up</translation>
    </message>
    <message>
        <source>Řada diverguje</source>
        <translation>The series diverges</translation>
    </message>
    <message>
        <source>Řada konverguje</source>
        <translation>The series converges</translation>
    </message>
    <message>
        <source>Počítej</source>
        <comment>the product</comment>
        <translation>Compute the product</translation>
    </message>
    <message>
        <source>Počítej</source>
        <comment>the quotient</comment>
        <translation>Compute the quotient</translation>
    </message>
    <message>
        <source>Edit1</source>
        <comment>screen-reader name of the product</comment>
        <translation>Product</translation>
    </message>
    <message>
        <source>EditPodil</source>
        <comment>screen-reader name of the quotient</comment>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>pauza (ms)</source>
        <translation>pause (ms)</translation>
    </message>
    <message>
        <source>půlkružnice %1 z %2</source>
        <translation>semicircle %1 of %2</translation>
    </message>
    <message>
        <source>Grow</source>
        <translation>Grow</translation>
    </message>
    <message>
        <source>Pause (ms)</source>
        <translation>Pause (ms)</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>level %1</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Plane curves</source>
        <translation>Plane curves</translation>
    </message>
    <message>
        <source>Curve r(t) in three parametrizations</source>
        <translation>Curve r(t) in three parametrizations</translation>
    </message>
    <message>
        <source>Family of graphs y=f(x)</source>
        <translation>Family of graphs y=f(x)</translation>
    </message>
    <message>
        <source>Level curves f(x,y)=C</source>
        <translation>Level curves f(x,y)=C</translation>
    </message>
    <message>
        <source>Zero-level curve f(x,y)=0</source>
        <translation>Zero-level curve f(x,y)=0</translation>
    </message>
    <message>
        <source>Rolling circle</source>
        <translation>Rolling circle</translation>
    </message>
    <message>
        <source>L-system plants</source>
        <translation>L-system plants</translation>
    </message>
    <message>
        <source>Sierpinski triangle</source>
        <translation>Sierpinski triangle</translation>
    </message>
    <message>
        <source>Hilbert&apos;s curve as a puzzle</source>
        <translation>Hilbert&apos;s curve as a puzzle</translation>
    </message>
    <message>
        <source>Chain of semicircles</source>
        <translation>Chain of semicircles</translation>
    </message>
    <message>
        <source>Does this series converge?</source>
        <translation>Does this series converge?</translation>
    </message>
    <message>
        <source>Product against quotient of powers</source>
        <translation>Product against quotient of powers</translation>
    </message>
    <message>
        <source>Summation order</source>
        <translation>Summation order</translation>
    </message>
    <message>
        <source>Sum of a series</source>
        <translation>Sum of a series</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>picture</translation>
    </message>
</context>
<context>
    <name>WorldZoom</name>
    <message>
        <source>Home: the window before zooming</source>
        <translation>Home: the window before zooming</translation>
    </message>
    <message>
        <source>Back: the previous window</source>
        <translation>Back: the previous window</translation>
    </message>
</context>
<context>
    <name>familyplot</name>
    <message>
        <source>The step must be greater than 0.</source>
        <translation>The step must be greater than 0.</translation>
    </message>
    <message>
        <source>The step is too small to change k.</source>
        <translation>The step is too small to change k.</translation>
    </message>
    <message>
        <source>The step is too small: the family would have more than 2147483647 members.</source>
        <translation>The step is too small: the family would have more than 2147483647 members.</translation>
    </message>
</context>
<context>
    <name>lsysplants</name>
    <message>
        <source>The substituted string would be longer than %1 characters.</source>
        <translation>The substituted string would be longer than %1 characters.</translation>
    </message>
    <message>
        <source>The brackets are nested deeper than %1 levels.</source>
        <translation>The brackets are nested deeper than %1 levels.</translation>
    </message>
</context>
<context>
    <name>numeric</name>
    <message>
        <source>Počet členů musí být menší než 1073741824 (2^30).</source>
        <translation>The number of terms must be less than 1073741824 (2^30).</translation>
    </message>
</context>
<context>
    <name>radiusplot</name>
    <message>
        <source>Interval parametru t je prázdný: t1 = t2.</source>
        <translation>The interval of the parameter t is empty: t1 = t2.</translation>
    </message>
    <message>
        <source>Pro t1 &lt; t2 musí být počet segmentů kladný.</source>
        <translation>With t1 &lt; t2 the number of segments must be positive.</translation>
    </message>
    <message>
        <source>Krok parametru t je příliš malý: t se nemění.</source>
        <translation>The step of the parameter t is too small: t does not change.</translation>
    </message>
</context>
<context>
    <name>wheeltrace</name>
    <message>
        <source>R = 0: the fixed circle needs a radius other than 0.</source>
        <translation>R = 0: the fixed circle needs a radius other than 0.</translation>
    </message>
    <message>
        <source>r = 0: the rolling circle needs a radius other than 0.</source>
        <translation>r = 0: the rolling circle needs a radius other than 0.</translation>
    </message>
    <message>
        <source>speed = 0: the circle would never move; enter a speed other than 0.</source>
        <translation>Rolling speed = 0: the circle would never move; enter a speed other than 0.</translation>
    </message>
</context>
</TS>
