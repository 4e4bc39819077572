/*
 * Shows the programs of a table as tiles in columns, one column per group, and starts the one that
 * is clicked through the starter passed in. The constructor scales the font, builds tiles and
 * header, fills in the texts and only then sizes the window, because each step depends on the one
 * before. Language and size choices are stored for programs started later; the language also
 * changes the launcher's own texts. tiles_, columns_ and groupTitles_ are filled once in table
 * order, and both retranslation and keyboard movement rely on that order.
 */
#include "Launcher.h"

#include "ProgramTile.h"
#include "ui/HelpWindow.h"
#include "ui/ScriptMode.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The language box lists the languages in this order; the item's data is its position here.
constexpr InterfaceLanguage languages[] = {InterfaceLanguage::Original, InterfaceLanguage::Czech,
                                           InterfaceLanguage::English};

// The position in the list is also the index in the box: Czech gives 1. A language absent from the
// list would give 3, one past the last item.
int indexOf(InterfaceLanguage language)
{
    return int(std::find(std::begin(languages), std::end(languages), language) - std::begin(languages));
}

// The size box lists the sizes in this order.
constexpr PresentationSize presentations[] = {PresentationSize::Normal, PresentationSize::Larger,
                                              PresentationSize::Largest};

// Works like the overload for languages: Larger gives 1, the item "150 %".
int indexOf(PresentationSize size)
{
    return int(std::find(std::begin(presentations), std::end(presentations), size) - std::begin(presentations));
}

// fontScale multiplies the font the label inherits from its parent, so the parent must already
// have its final font when the label is made.
QLabel* makeLabel(const QString& objectName, qreal fontScale, bool bold, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QPixmap renderIcon(const QString& path, int side)
{
    QPixmap pixmap(side, side);
    // A new pixmap has undefined content; without this fill, the parts the drawing leaves open
    // would show it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return pixmap;
}

}  // namespace

Launcher::Launcher(const LauncherTable& table, const QString& programFolder, ProgramStarter starter, QWidget* parent)
    : QWidget(parent), table_(table), programFolder_(programFolder), starter_(std::move(starter))
{
    setObjectName(QStringLiteral("Launcher"));
    HelpWindow::setProgram(QStringLiteral("mathsuite"));
    // Must come before any child is created: labels, icons and gaps are all measured from this
    // font while they are being built.
    scaleFontToScreen();
    QIcon windowIcon;
    // Rendered once for each size, so the window system can pick a sharp icon for title bar and
    // task switcher instead of scaling one.
    for (int side : {16, 32, 48, 64, 128})
        windowIcon.addPixmap(renderIcon(iconResource(QStringLiteral("mathsuite")), side));
    setWindowIcon(windowIcon);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Programs"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The tiles are fitted to the width of the area and their texts wrap, so only vertical
    // scrolling is needed.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(makeGroups());

    statusLine_ = makeLabel(QStringLiteral("StatusLine"), 1.0, false, this);
    auto* layout = new QVBoxLayout(this);
    // Creates languageBox_ and presentationBox_, which the lines below use, so it cannot move
    // after them.
    header_ = makeHeader();
    layout->addWidget(header_);
    layout->addWidget(scroll, 1);
    layout->addWidget(statusLine_);

    // Set before the signal is connected; otherwise merely showing the stored language would store
    // it again.
    languageBox_->setCurrentIndex(indexOf(storedLanguage()));
    // A box without a current item reports -1; the clamp turns that into 0 and keeps the array
    // access within its three entries.
    connect(languageBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { chooseLanguage(languages[std::clamp(index, 0, 2)]); });
    // The same order as for the language: show the stored size first, then listen for changes.
    presentationBox_->setCurrentIndex(indexOf(storedPresentation()));
    connect(presentationBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { choosePresentation(presentations[std::clamp(index, 0, 2)]); });
    // A language requested for this run wins over the stored one, but it is not stored, and the
    // box goes on showing the stored one.
    applyLanguage(requestedLanguage().value_or(storedLanguage()));
    // Comes after the texts are set, because the height needed depends on how they wrap.
    fitToScreen(*scroll);
    // Enter and the arrow keys work at once, from the first program.
    tiles_.front()->setFocus();
}

Launcher::~Launcher()
{
    // The translators were the launcher's choice; nothing after it speaks its language.
    useInterfaceLanguage(InterfaceLanguage::Original);
}

QWidget* Launcher::makeHeader()
{
    auto* header = new QWidget(this);
    auto* icon = new QLabel(header);
    // Three text lines high, so the icon grows with the scaled font.
    const int side = fontMetrics().height() * 3;
    icon->setPixmap(renderIcon(iconResource(QStringLiteral("mathsuite")), side));
    heading_ = makeLabel(QStringLiteral("Heading"), 1.8, true, header);
    hint_ = makeLabel(QStringLiteral("Hint"), 1.0, false, header);
    languageLabel_ = makeLabel(QStringLiteral("LanguageLabel"), 1.0, false, header);
    languageBox_ = new QComboBox(header);
    languageBox_->setObjectName(QStringLiteral("LanguageBox"));
    // The languages' own names, the same in every language; "original" is translated.
    languageBox_->addItems({QString(), QStringLiteral("Čeština"), QStringLiteral("English")});
    languageLabel_->setBuddy(languageBox_);
    presentationLabel_ = makeLabel(QStringLiteral("PresentationLabel"), 1.0, false, header);
    presentationBox_ = new QComboBox(header);
    presentationBox_->setObjectName(QStringLiteral("PresentationBox"));
    // The empty first item gets its text in retranslate, since it is translated; the percentages
    // read the same in every language.
    presentationBox_->addItems({QString(), QStringLiteral("150 %"), QStringLiteral("200 %")});
    presentationLabel_->setBuddy(presentationBox_);
    auto* choices = new QGridLayout;
    choices->addWidget(languageLabel_, 0, 0);
    choices->addWidget(languageBox_, 0, 1);
    choices->addWidget(presentationLabel_, 1, 0);
    choices->addWidget(presentationBox_, 1, 1);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(heading_);
    titles->addWidget(hint_);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(titles);
    layout->addStretch(1);
    layout->addLayout(choices);
    return header;
}

// Fills three lists in step: tiles_ holds the tiles group after group, columns_ the same tiles by
// column, and groupTitles_ one label per group. Each group needs at least one program, because its
// title label is named after the first, and the constructor puts the focus on the first tile of
// all.
QWidget* Launcher::makeGroups()
{
    auto* groups = new QWidget(this);
    auto* layout = new QHBoxLayout(groups);
    layout->setContentsMargins(0, 0, 0, 0);
    const int gap = fontMetrics().height();
    layout->setSpacing(gap);
    for (const ProgramGroup& group : table_.groups) {
        auto* column = new QVBoxLayout;
        column->setSpacing(gap / 2);
        QLabel* title = makeLabel(QStringLiteral("Group_") + group.programs.front().name, 1.25, true, groups);
        groupTitles_.push_back(title);
        column->addWidget(title);
        columns_.emplace_back();
        for (const ProgramEntry& program : group.programs) {
            auto* tile = new ProgramTile(program.name, iconResource(program.name), groups);
            // The name is copied into the handler, so a click does not depend on the loop's
            // reference.
            connect(tile, &ProgramTile::clicked, this, [this, name = program.name] { open(name); });
            connect(tile, &ProgramTile::moveRequested, this, [this, tile](int key) { moveFocus(tile, key); });
            column->addWidget(tile);
            tiles_.push_back(tile);
            columns_.back().push_back(tile);
        }
        // Takes up the spare height, so that a column with fewer tiles keeps them at the top.
        column->addStretch(1);
        layout->addLayout(column, 1);
    }
    return groups;
}

void Launcher::scaleFontToScreen()
{
    // The launcher is laid out for 1280 × 800; a larger screen (a projector, a large monitor)
    // gets proportionally larger letters, tiles and icons, since everything follows the font.
    const QRect screen = this->screen()->availableGeometry();
    // The tighter direction decides: 1920 × 1080 available gives min(1.5, 1.40) = 1.40, and with
    // the factor 1.1 a font about 1.54 times as large. A small screen never shrinks the font, and
    // a very large one stops at twice the size.
    const qreal scale = std::clamp(std::min(screen.width() / 1280.0, screen.height() / 770.0), 1.0, 2.0);
    QFont scaled = font();
    scaled.setPointSizeF(scaled.pointSizeF() * 1.1 * scale);
    setFont(scaled);
}

void Launcher::fitToScreen(const QScrollArea& scroll)
{
    // A scroll area asks for little room; the launcher wants all its tiles in sight when the
    // screen has room for them, and scrolls only on a small screen. The purposes wrap, so
    // the height follows the width the screen leaves.
    QWidget* content = scroll.widget();
    const QMargins margins = layout()->contentsMargins();
    const QRect screen = this->screen()->availableGeometry();
    // At most 95 percent of the screen: 1216 of 1280 pixels.
    const int width =
        std::min(content->sizeHint().width() + margins.left() + margins.right(), screen.width() * 19 / 20);
    // Measured as narrow as with a scroll bar: the area decides on its bar before its last
    // layout, and content that fits only without the bar would keep it.
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int contentWidth = width - margins.left() - margins.right() - barWidth;
    const int contentHeight =
        content->hasHeightForWidth() ? content->heightForWidth(contentWidth) : content->sizeHint().height();
    const int spacing = layout()->spacing();
    // Adds up the rows of the layout, the two gaps between them and the margins; the last term is
    // one text line to spare.
    const int height = margins.top() + header_->sizeHint().height() + spacing + contentHeight + spacing +
                       statusLine_->sizeHint().height() + margins.bottom() + fontMetrics().height();
    // At most nine tenths of the screen height, 720 of 800 pixels; whatever does not fit is
    // reached by scrolling.
    resize(width, std::min(height, screen.height() * 9 / 10));
}

// Applies the language even when storing it fails, so the choice still holds for this run. It can
// also be called without the box, which is then brought into line.
void Launcher::chooseLanguage(InterfaceLanguage language)
{
    const bool stored = storeLanguage(language);
    if (languageBox_->currentIndex() != indexOf(language)) {
        // Without the blocker, setting the index would run this method a second time through the
        // connected signal. It ends with the block.
        const QSignalBlocker quiet(languageBox_);
        languageBox_->setCurrentIndex(indexOf(language));
    }
    applyLanguage(language);
    // Said in the language just chosen, which this run keeps.
    if (!stored)
        warn(tr("The language could not be stored: the settings file %1 cannot be written.")
                 .arg(QDir::toNativeSeparators(languageSettingsFile())));
}

// Only stores the size and keeps the box in step; the launcher's own size stays as it is, since
// the choice concerns programs started later.
void Launcher::choosePresentation(PresentationSize size)
{
    const bool stored = storePresentation(size);
    if (presentationBox_->currentIndex() != indexOf(size)) {
        const QSignalBlocker quiet(presentationBox_);
        presentationBox_->setCurrentIndex(indexOf(size));
    }
    if (!stored)
        warn(tr("The size could not be stored: the settings file %1 cannot be written.")
                 .arg(QDir::toNativeSeparators(languageSettingsFile())));
}

void Launcher::applyLanguage(InterfaceLanguage language)
{
    setInterfaceLanguage(language);
    const bool czechDesktop = twoLanguageCode() == QStringLiteral("cs");
    // With the original texts chosen, a Czech desktop still gets a Czech launcher; elsewhere
    // Original is passed on unchanged.
    useInterfaceLanguage(language == InterfaceLanguage::Original && czechDesktop ? InterfaceLanguage::Czech : language);
    // Set again because the call above may have been given Czech in place of the chosen Original.
    setInterfaceLanguage(language);
    retranslate();
}

void Launcher::changeEvent(QEvent* event)
{
    // A translator may come or go while the launcher runs.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Sets every translated text anew from the table and the current state, so it may run any number
// of times. It needs the header, tiles and status line to exist already.
void Launcher::retranslate()
{
    // The caption names the program once, in every language.
    setWindowTitle(QStringLiteral("mathsuite — ") + tr("Mathematics"));
    heading_->setText(tr("Mathematics"));
    hint_->setText(tr("Click a program or press Enter on it to start it."));
    languageLabel_->setText(tr("Language of the programs:"));
    // Changes only the item's text, not the current index, so the handler that stores a language
    // does not run.
    languageBox_->setItemText(indexOf(InterfaceLanguage::Original), tr("Original texts"));
    languageBox_->setToolTip(tr("Programs started from now on use this language. Original texts: each program "
                                "speaks as it was written, Czech and English mixed."));
    presentationLabel_->setText(tr("Size of the programs:"));
    presentationBox_->setItemText(indexOf(PresentationSize::Normal), tr("Normal"));
    presentationBox_->setToolTip(tr("Programs started from now on show themselves in this size, for the back "
                                    "rows: 150 % and 200 % enlarge panels and text; pictures stay sharp. A panel "
                                    "larger than the screen is cut off: 150 % suits screens from 1920 × 1200, "
                                    "200 % from 2560 × 1600."));
    for (std::size_t i = 0; i < groupTitles_.size(); ++i)
        groupTitles_[i]->setText(launcherText(table_.groups[i].title));
    // Tiles are matched by position, not by name: programs() has to give the programs in the order
    // in which makeGroups created their tiles.
    std::size_t next = 0;
    for (const ProgramEntry& program : table_.programs()) {
        ProgramTile* tile = tiles_[next++];
        tile->setTexts(launcherText(program.title), launcherText(program.purpose));
        // Keyboard access may have given the tile an Alt+letter; its tool tip keeps saying so.
        const QString accelerator = tile->property("accelerator").toString();
        tile->setToolTip(accelerator.isEmpty() ? tile->purpose() : tile->purpose() + " (" + accelerator + ")");
    }
    // Rebuilt from the remembered name, so a message already on show changes language too.
    statusLine_->setText(lastStarted_.isEmpty() ? QString() : tr("%1 started.").arg(lastStarted_));
}

// Answers nullptr for a name that has no tile; open uses this to ignore unknown programs.
ProgramTile* Launcher::tile(const QString& name) const
{
    for (ProgramTile* tile : tiles_)
        if (tile->programName() == name)
            return tile;
    return nullptr;
}

// Ignores an unknown name and the second half of a double click without a message; a missing file
// or a failed start is reported.
void Launcher::open(const QString& name)
{
    if (!tile(name) || isRepeatedClick(name))
        return;
    const QString path = QDir(programFolder_).filePath(name);
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable()) {
        warn(tr("The program %1 is missing: there is no %2. Build or install it beside the launcher.")
                 .arg(name, QDir::toNativeSeparators(path)));
        return;
    }
    // No arguments: the program reads the stored language itself.
    const StartResult result = starter_(path, {});
    if (!result.started) {
        warn(tr("The program %1 could not be started: %2").arg(name, result.error));
        return;
    }
    // Reached only after a successful start. A failed one leaves name and timer untouched, so
    // trying again at once is not mistaken for a double click.
    lastStarted_ = name;
    sinceLastStart_.start();
    statusLine_->setText(tr("%1 started.").arg(name));
}

// Measured from the last successful start. With an interval of 400 ms, a second click on the same
// tile after 150 ms is dropped, while a click on another tile opens its program. The timer is
// invalid until the first start, so it is checked before its time is read.
bool Launcher::isRepeatedClick(const QString& name)
{
    // A double click, the habit of desktop icons, is two clicks: it opens the program once.
    return name == lastStarted_ && sinceLastStart_.isValid() &&
           sinceLastStart_.elapsed() < QApplication::doubleClickInterval();
}

// Up and Down stay within the column and stop at its ends; Left and Right change the column and
// stop at the outer ones. Any key other than Up, Down or Left counts as Right.
void Launcher::moveFocus(ProgramTile* from, int key)
{
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const auto& tiles = columns_[column];
        const auto found = std::find(tiles.begin(), tiles.end(), from);
        if (found == tiles.end())
            continue;
        int row = int(found - tiles.begin());
        int target = int(column);
        if (key == Qt::Key_Up)
            row = std::max(row - 1, 0);
        else if (key == Qt::Key_Down)
            row = std::min(row + 1, int(tiles.size()) - 1);
        else
            target = std::clamp(target + (key == Qt::Key_Left ? -1 : 1), 0, int(columns_.size()) - 1);
        const auto& targetTiles = columns_[std::size_t(target)];
        // A shorter column has no tile at the same row, so its last one is taken: from row 4 of
        // five tiles, Right into a column of three lands on row 2.
        targetTiles[std::size_t(std::min(row, int(targetTiles.size()) - 1))]->setFocus(Qt::TabFocusReason);
        return;
    }
}

// In a script session the text goes to the session instead, because a modal box would wait for a
// click before the script could continue.
void Launcher::warn(const QString& text)
{
    if (ScriptSession* session = ScriptSession::current()) {
        session->reportBox(text.toStdString());
        return;
    }
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}
