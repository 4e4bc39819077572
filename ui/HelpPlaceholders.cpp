/*
 * Turns the {kind:argument} marks of a help page into text taken from the running program. fill()
 * scans the page once and asks a lookup for each mark; liveText() is the lookup that picks a
 * finder by kind. The finders for captions, labels, headings and groups reach the live widgets
 * through namedControl(), so the windows must exist when the page is filled. Messages come from
 * two tables that are built on first use and translated at each lookup. A finder without a text
 * returns nullopt, which fill() turns into a visible mark.
 */
#include "ui/HelpPlaceholders.h"

#include "common/Fault.h"
#include "plane/expression/Compile.h"
#include "plane/expression/Evaluate.h"
#include "plane/expression/Translate.h"
#include "ui/PlaneWindow.h"
#include "ui/Translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>

namespace {

const QRegularExpression& placeholderPattern()
{
    // The kind ends at the first colon, as it holds lower-case letters only; the argument may hold
    // more colons and bars, but no braces, and may not be empty. {box:a|b: c} gives the kind "box"
    // and the argument "a|b: c".
    static const QRegularExpression pattern(QStringLiteral("\\{([a-z]+):([^{}]+)\\}"));
    return pattern;
}

// A fault's message as the fault itself words it, so that the help cannot drift from it.
Message faultMessage(void (*raise)())
{
    try {
        raise();
    } catch (const Fault& fault) {
        return fault.message();
    }
    // Reached only when raise() returns without throwing; an exception other than a Fault passes
    // on to the caller.
    return {};
}

std::optional<QString> controlCaption(const QWidget& control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    return std::nullopt;
}

bool isHelpWindow(const QWidget& window) { return window.objectName() == QLatin1String("HelpWindow"); }

// Windows come in no promised order and the first match wins, so a name used in pages has to be
// unique across the top-level windows. The help window is skipped so that its own widgets cannot
// answer for the program's.
QWidget* namedControl(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (isHelpWindow(*window))
            continue;
        if (window->objectName() == name)
            return window;
        if (auto* control = window->findChild<QWidget*>(name))
            return control;
    }
    return nullptr;
}

// The layout that holds the widget itself, searched from `layout` down.
QLayout* layoutHolding(QLayout* layout, const QWidget* widget)
{
    if (!layout)
        return nullptr;
    // indexOf() sees direct items only, hence the descent into nested layouts. For a widget or a
    // spacer the item's layout() is null, which ends the recursion.
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* found = layoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

QLayout* layoutOf(QWidget* widget)
{
    for (QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget())
        if (QLayout* layout = layoutHolding(holder->layout(), widget))
            return layout;
    return nullptr;
}

std::optional<QString> labelText(QLayoutItem* item)
{
    // itemAt() returns null outside the layout, and an item may be a spacer or a nested layout;
    // all of these count as no label, so callers need no range check.
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    if (!label || label->text().isEmpty())
        return std::nullopt;
    return HelpPlaceholders::withoutAccelerator(label->text());
}

// The label that names a field: its buddy label, or else the nearest label laid out before
// it (the panels put a field's label in front of it).
std::optional<QString> fieldLabel(const QString& name)
{
    QWidget* field = namedControl(name);
    if (!field)
        return std::nullopt;
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field && !label->text().isEmpty())
            return HelpPlaceholders::withoutAccelerator(label->text());
    QLayout* layout = layoutOf(field);
    // Walks back over other fields and empty labels: in a row of label, edit, edit, the second
    // edit at index 2 passes index 1 and takes the label at 0. In a grid the index follows the
    // order of adding, not the cells. Without a layout i starts at -1 and the loop does not run.
    for (int i = layout ? layout->indexOf(field) - 1 : -1; i >= 0; --i)
        if (std::optional<QString> text = labelText(layout->itemAt(i)))
            return text;
    return std::nullopt;
}

// The label laid out right after the field: its unit ("segments", "*r").
std::optional<QString> labelAfter(const QString& name)
{
    QWidget* field = namedControl(name);
    QLayout* layout = field ? layoutOf(field) : nullptr;
    // Only the very next item counts; after the last item there is none, and the result is empty.
    return layout ? labelText(layout->itemAt(layout->indexOf(field) + 1)) : std::nullopt;
}

// The heading over the field: the label in the grid's row above it (over a field in a row
// of its own, the row above that row).
std::optional<QString> heading(const QString& name)
{
    QWidget* field = namedControl(name);
    QLayout* layout = field ? layoutOf(field) : nullptr;
    int index = layout ? layout->indexOf(field) : -1;
    // Climbs from a row layout to the grid around it, with index becoming the place of the whole
    // row in the outer layout: a field at index 3 of a row that is item 5 of the grid ends with
    // index 5. The top layout's parent is a widget, so outer is null there and the climb ends
    // without a grid.
    while (layout && !qobject_cast<QGridLayout*>(layout)) {
        auto* outer = qobject_cast<QLayout*>(layout->parent());
        index = -1;
        for (int i = 0; outer && i < outer->count(); ++i)
            if (outer->itemAt(i)->layout() == layout)
                index = i;
        layout = outer;
    }
    auto* grid = qobject_cast<QGridLayout*>(layout);
    if (!grid || index < 0)
        return std::nullopt;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // A field in row 2, column 1 takes the label in row 1, column 1; one that spans several cells
    // counts by its top left cell. Row 0 has nothing above it.
    return row > 0 ? labelText(grid->itemAtPosition(row - 1, column)) : std::nullopt;
}

// The title of the group that holds the control.
std::optional<QString> groupTitle(const QString& name)
{
    const QWidget* control = namedControl(name);
    // Starts at the parent, so a group box asked for by its own name gives the title of the group
    // around it.
    for (const QWidget* holder = control ? control->parentWidget() : nullptr; holder; holder = holder->parentWidget())
        if (auto* group = qobject_cast<const QGroupBox*>(holder))
            return HelpPlaceholders::withoutAccelerator(group->title());
    return std::nullopt;
}

std::optional<QString> caption(const QString& name)
{
    const QWidget* control = namedControl(name);
    const std::optional<QString> text = control ? controlCaption(*control) : std::nullopt;
    // An empty caption counts as none, so that the page shows the unresolved mark instead of a
    // gap.
    if (!text || text->isEmpty())
        return std::nullopt;
    return HelpPlaceholders::withoutAccelerator(*text);
}

std::optional<QString> menuItem(const QString& keys)
{
    // PortableText reads key names such as Ctrl in one fixed spelling, whatever the language of
    // the interface.
    const QKeySequence wanted = QKeySequence::fromString(keys, QKeySequence::PortableText);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<PlaneWindow*>(window))
            for (const QAction* action : window->actions())
                if (action->shortcuts().contains(wanted))
                    return HelpPlaceholders::withoutAccelerator(action->text());
    return std::nullopt;
}

std::optional<QString> message(const QString& key)
{
    for (const auto* table : {&HelpPlaceholders::engineMessages(), &HelpPlaceholders::fieldMessages()})
        for (const HelpPlaceholders::EngineMessage& known : *table)
            if (key == QLatin1String(known.key))
                return translated(known.message);
    return std::nullopt;
}

// A field's message with an ellipsis for the field's text, which no page can know.
Message fieldFaultMessage(void (*raise)(std::string_view))
{
    try {
        raise("…");
    } catch (const Fault& fault) {
        return fault.message();
    }
    return {};
}

HelpPlaceholders::EngineMessage engineEntry(const char* key, std::string_view text)
{
    // The text is stored twice: engineMessage() compares the plain copy, and the Message is what
    // gets translated. The key is kept as a bare pointer, so it must live as long as the table, as
    // a string literal does.
    return {key, std::string(text), Message{"Engine", std::string(text), {}}};
}

HelpPlaceholders::EngineMessage faultEntry(const char* key, Message message)
{
    std::string original = message.text();
    return {key, std::move(original), std::move(message)};
}

// "CONTEXT|TEXT": a text that a panel or a program's core marks in that translation context.
std::optional<QString> inContext(const QString& argument)
{
    const qsizetype bar = argument.indexOf(u'|');
    // A missing bar and an empty context both give nothing, which lets liveText() try a box text
    // as an engine message. The split is at the first bar: a|b|c is context a, text b|c.
    if (bar <= 0)
        return std::nullopt;
    const QByteArray context = argument.left(bar).toUtf8();
    const QByteArray text = argument.mid(bar + 1).toUtf8();
    // translate() gives back the source text when it has no translation, so an argument with a
    // context always resolves.
    return QCoreApplication::translate(context.constData(), text.constData());
}

}  // namespace

namespace HelpPlaceholders {

FilledPage fill(const QString& page, const Lookup& lookup)
{
    FilledPage filled;
    // The end of the last placeholder handled. The output is built apart from the page, so
    // inserted text is never searched for placeholders itself.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeholderPattern().globalMatch(page)) {
        filled.html += page.mid(done, match.capturedStart() - done);
        done = match.capturedEnd();
        // The argument is written in HTML ("t1 &lt; t2"); the texts are plain.
        QString argument = match.captured(2);
        argument.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        // Must come last, or an escaped entity would be decoded twice: &amp;lt; has to end as &lt;
        // and not as <.
        argument.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const std::optional<QString> text = lookup(match.captured(1), argument);
        if (text) {
            filled.html += text->toHtmlEscaped();
            continue;
        }
        // Named as the page writes it, entities undecoded, so that it equals the entry
        // placeholdersIn() returns.
        const QString name = match.captured(1) + u':' + match.captured(2);
        filled.unresolved << name;
        filled.html += QStringLiteral("[?") + name.toHtmlEscaped() + QStringLiteral("?]");
    }
    filled.html += page.mid(done);
    return filled;
}

QStringList placeholdersIn(const QString& page)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholderPattern().globalMatch(page))
        found << match.captured(1) + u':' + match.captured(2);
    return found;
}

QString withoutAccelerator(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The marker is skipped and the character after it taken as it stands, so the second & of
        // a pair stays. A single & at the very end marks nothing and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

const std::vector<EngineMessage>& engineMessages()
{
    // Built on the first call, raising each listed fault once. The entries hold untranslated
    // messages, so the table does not fix a language.
    static const std::vector<EngineMessage> messages{
        engineEntry("NotAFormula", BadExpressionText),
        engineEntry("BadNumber", BadNumberText),
        engineEntry("BadExpression", EvaluationText::BadExpression),
        engineEntry("DivisionByZero", EvaluationText::DivisionByZero),
        engineEntry("BadPowerBase", EvaluationText::BadPowerBase),
        engineEntry("BadLogarithm", EvaluationText::BadLogarithm),
        engineEntry("UndefinedTangent", EvaluationText::UndefinedTangent),
        engineEntry("NegativeSquareRoot", EvaluationText::NegativeSquareRoot),
        engineEntry("BadArcsin", EvaluationText::BadArcsin),
        engineEntry("BadArccos", EvaluationText::BadArccos),
        engineEntry("BadFactorial", EvaluationText::BadFactorial),
        faultEntry("RangeCheck", faultMessage(Fault::rangeCheck)),
        faultEntry("IntegerOverflow", faultMessage(Fault::integerOverflow)),
        faultEntry("Overflow", faultMessage(Fault::overflow)),
        faultEntry("FloatDivisionByZero", faultMessage(Fault::divisionByZero)),
        faultEntry("InvalidOperation", faultMessage(Fault::invalidOperation)),
    };
    return messages;
}

const std::vector<EngineMessage>& fieldMessages()
{
    static const std::vector<EngineMessage> messages{
        faultEntry("InvalidFloat", fieldFaultMessage(Fault::invalidFloat)),
        faultEntry("InvalidInteger", fieldFaultMessage(Fault::invalidInteger)),
    };
    return messages;
}

QString engineMessage(std::string_view original)
{
    for (const auto* table : {&engineMessages(), &fieldMessages()})
        for (const EngineMessage& known : *table)
            if (known.original == original)
                return translated(known.message);
    return engineText(original);
}

std::optional<QString> liveText(const QString& kind, const QString& argument)
{
    if (kind == QLatin1String("caption"))
        return caption(argument);
    if (kind == QLatin1String("label"))
        return fieldLabel(argument);
    if (kind == QLatin1String("after"))
        return labelAfter(argument);
    if (kind == QLatin1String("heading"))
        return heading(argument);
    if (kind == QLatin1String("group"))
        return groupTitle(argument);
    if (kind == QLatin1String("menu"))
        return menuItem(argument);
    if (kind == QLatin1String("message"))
        return message(argument);
    if (kind == QLatin1String("shown"))
        return argument;
    if (kind == QLatin1String("box")) {
        // With a context the text is a program's own; without one it is matched against the
        // engine's originals. engineMessage() returns a string either way, so a box is never
        // reported as unresolved.
        if (std::optional<QString> text = inContext(argument))
            return text;
        return engineMessage(argument.toStdString());
    }
    if (kind == QLatin1String("text"))
        return inContext(argument);
    return std::nullopt;
}

}  // namespace HelpPlaceholders
