#include "ui/Keyboard.h"

#include "ui/ClickLabel.h"
#include "ui/Language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTextDocument>

#include <algorithm>
#include <set>
#include <vector>

namespace {

const char* const acceleratorProperty = "accelerator";

bool isControl(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0 || widget->focusProxy() != nullptr;
}

// The controls inside `parent`, in creation order; a control's own parts (a spin edit's
// line and arrows, an editable combo box's line) are not controls of their own.
void collectControls(QWidget* parent, std::vector<QWidget*>& controls)
{
    for (QObject* object : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget->isWindow())
            continue;
        if (auto* label = qobject_cast<ClickLabel*>(widget); label && label->hasClickHandler()) {
            label->setFocusPolicy(Qt::StrongFocus);
            controls.push_back(label);
        } else if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
            if (scroll->widget())
                collectControls(scroll->widget(), controls);
        } else if (isControl(widget)) {
            controls.push_back(widget);
        } else {
            collectControls(widget, controls);
        }
    }
}

QRect placeIn(const QWidget& window, const QWidget* widget)
{
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// Rows from top to bottom, each from left to right.
void sortVisually(const QWidget& window, std::vector<QWidget*>& controls)
{
    std::vector<std::pair<QRect, QWidget*>> placed;
    for (QWidget* control : controls)
        placed.push_back({placeIn(window, control), control});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first.top() < b.first.top(); });
    controls.clear();
    for (std::size_t first = 0; first < placed.size();) {
        const int middle = placed[first].first.center().y();
        std::size_t end = first + 1;
        while (end < placed.size() && placed[end].first.top() <= middle)
            ++end;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first),
                         placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
        for (std::size_t i = first; i < end; ++i)
            controls.push_back(placed[i].second);
        first = end;
    }
}

// A caption as read aloud: no mnemonic marks, no markup, no trailing colon.
QString plainCaption(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    text = text.simplified();
    while (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// The letter a caption's character gives on the keyboard: A-Z or 0-9, diacritics dropped.
QChar keyLetter(QChar character)
{
    const QString base = QString(character).normalized(QString::NormalizationForm_D);
    if (base.isEmpty())
        return {};
    const QChar letter = base.at(0).toUpper();
    if ((letter >= u'A' && letter <= u'Z') || (letter >= u'0' && letter <= u'9'))
        return letter;
    return {};
}

// The positions in the caption whose letters may serve: the first letters of its words
// first, then all the others.
std::vector<qsizetype> candidatePositions(const QString& caption)
{
    std::vector<qsizetype> candidates;
    bool wordStart = true;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (wordStart && caption[i].isLetterOrNumber())
            candidates.push_back(i);
        wordStart = !caption[i].isLetterOrNumber();
    }
    for (qsizetype i = 0; i < caption.size(); ++i)
        candidates.push_back(i);
    return candidates;
}

QChar chooseLetter(const QString& caption, const std::set<QChar>& taken)
{
    for (qsizetype i : candidatePositions(caption)) {
        const QChar letter = keyLetter(caption[i]);
        if (!letter.isNull() && !taken.count(letter))
            return letter;
    }
    return {};
}

// Only the standard buttons are known to draw an "&" as an underline; a button that
// paints its own caption (the launcher's tiles) would show the "&" itself.
bool drawsMnemonics(const QAbstractButton& button)
{
    const QMetaObject* type = button.metaObject();
    return type == &QPushButton::staticMetaObject || type == &QCheckBox::staticMetaObject ||
           type == &QRadioButton::staticMetaObject;
}

// In Czech and English the accelerator's letter is underlined in the caption, as Qt shows
// a mnemonic: an "&" before the character that gives it (the first candidate that does).
// The original texts stay exactly as they are. The button's own mnemonic shortcut is
// dropped again: the accelerator below moves the focus before it clicks, as the mouse does.
void underlineLetter(QAbstractButton& button, QChar letter)
{
    const QString caption = button.text();
    if (interfaceLanguage() == InterfaceLanguage::Original || Qt::mightBeRichText(caption) || caption.contains(u'&') ||
        !drawsMnemonics(button))
        return;
    for (qsizetype i : candidatePositions(caption)) {
        if (keyLetter(caption[i]) == letter) {
            button.setText(caption.left(i) + u'&' + caption.mid(i));
            button.setShortcut(QKeySequence());
            return;
        }
    }
}

void addAccelerators(QWidget& window, const std::vector<QWidget*>& controls)
{
    std::set<QChar> taken;
    // The window's own mnemonics keep their letters.
    for (auto* widget : window.findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            text = group->title();
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (!mnemonic.isEmpty())
            taken.insert(QChar(mnemonic[0].key()).toUpper());
    }
    for (QWidget* control : controls) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!button || button->text().isEmpty() || !QKeySequence::mnemonic(button->text()).isEmpty() ||
            button->property(acceleratorProperty).isValid())
            continue;
        const QChar letter = chooseLetter(plainCaption(button->text()), taken);
        if (letter.isNull())
            continue;
        taken.insert(letter);
        underlineLetter(*button, letter);
        const QKeySequence keys(Qt::ALT | Qt::Key(letter.unicode()));
        const QString shown = keys.toString(QKeySequence::NativeText);
        auto* shortcut = new QShortcut(keys, button);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (!button->isEnabled() || !button->isVisible())
                return;
            // As with a mouse click, the control that had the focus leaves it first.
            if (button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        });
        button->setProperty(acceleratorProperty, shown);
        button->setToolTip(button->toolTip().isEmpty() ? shown : button->toolTip() + " (" + shown + ")");
        if (button->accessibleDescription().isEmpty())
            button->setAccessibleDescription(shown);
    }
}

// Whether a caption says something: "x ∈ ⟨" does, a lone ";" between two fields does not.
bool speaks(const QString& caption)
{
    return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString captionOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return plainCaption(label->text());
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return plainCaption(button->text());
    return {};
}

QString labelNextTo(const QWidget& window, QWidget* control)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (QLabel* label : labels)
        if (label->buddy() == control && !plainCaption(label->text()).isEmpty())
            return plainCaption(label->text());
    // Only a label in the same box as the control can be its caption; on its row, a push
    // button in front of a field names it too ("f(x) =" before the formula).
    const QRect place = placeIn(window, control);
    std::vector<std::pair<int, QString>> leftOfIt;   // gap, caption
    for (QWidget* widget : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString caption = widget == control ? QString() : captionOf(widget);
        if (caption.isEmpty())
            continue;
        const QRect at = placeIn(window, widget);
        const bool sameRow = at.top() < place.bottom() && at.bottom() > place.top() &&
                             std::abs(at.center().y() - place.center().y()) <= place.height();
        const int gap = place.left() - at.right();
        if (sameRow && gap >= -2)
            leftOfIt.push_back({gap, caption});
    }
    std::sort(leftOfIt.begin(), leftOfIt.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The nearest caption that speaks, with the marks between it and the field: the second
    // field of "x ∈ ⟨ [ ] ; [ ] ⟩" is "x ∈ ⟨ ;".
    QStringList marks;
    for (const auto& [gap, caption] : leftOfIt) {
        if (speaks(caption)) {
            marks.prepend(caption);
            return marks.join(u' ');
        }
        marks.prepend(caption);
    }
    // Just above it.
    const QLabel* best = nullptr;
    int bestGap = 0;
    for (QLabel* label : labels) {
        if (label == control || label->parentWidget() != control->parentWidget() ||
            !speaks(plainCaption(label->text())))
            continue;
        const QRect at = placeIn(window, label);
        const bool sameColumn = at.left() < place.right() && at.right() > place.left();
        const int gap = place.top() - at.bottom();
        if (sameColumn && gap >= -2 && gap <= std::max(place.height(), 12) && (!best || gap < bestGap)) {
            best = label;
            bestGap = gap;
        }
    }
    return best ? plainCaption(best->text()) : QString();
}

void nameControls(QWidget& window, const std::vector<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        if (!control->accessibleName().isEmpty())
            continue;
        QString name;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            name = plainCaption(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            name = plainCaption(group->title());
        else if (auto* label = qobject_cast<QLabel*>(control))
            name = plainCaption(label->text());
        if (name.isEmpty())
            name = labelNextTo(window, control);
        for (QWidget* up = control->parentWidget(); name.isEmpty() && up && up != &window; up = up->parentWidget())
            if (auto* group = qobject_cast<QGroupBox*>(up))
                name = plainCaption(group->title());
        if (name.isEmpty())
            name = control->objectName();
        control->setAccessibleName(name);
        // A composite control's focus goes to its line: the reader names that too.
        if (QWidget* proxy = control->focusProxy(); proxy && proxy->accessibleName().isEmpty())
            proxy->setAccessibleName(name);
        for (QWidget* part : control->findChildren<QWidget*>())
            if (part->focusProxy() == control && part->accessibleName().isEmpty())
                part->setAccessibleName(name);
    }
}

}  // namespace

void makeKeyboardFriendly(QWidget& window)
{
    std::vector<QWidget*> controls;
    collectControls(&window, controls);
    sortVisually(window, controls);
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    addAccelerators(window, controls);
    nameControls(window, controls);
}

QString acceleratorOf(const QAbstractButton& button) { return button.property(acceleratorProperty).toString(); }
