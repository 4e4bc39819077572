#include "TestPanel.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptArgs.h"
#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// One widget of a type, the script that sets it (or only prints it) and what it prints.
struct RoundTrip {
    const char* name;
    std::function<QWidget*(QWidget* host)> make;
    QStringList script;
    std::string printed;
};

template <class T, class... A>
std::function<QWidget*(QWidget*)> child(A... arguments)
{
    return [=](QWidget* host) { return new T(arguments..., host); };
}

QComboBox* comboBox(QWidget* host, bool editable)
{
    auto* combo = new QComboBox(host);
    combo->addItems({"Strom", "Keř"});
    combo->setEditable(editable);
    return combo;
}

QWidget* trackBar(QWidget* host)
{
    auto* slider = new QSlider(host);
    slider->setRange(-10, 10);
    return slider;
}

QWidget* withText(QWidget* host)
{
    auto* image = new QWidget(host);
    image->setProperty("text", "obrázek");
    return image;
}

const std::vector<RoundTrip>& roundTrips()
{
    static const std::vector<RoundTrip> trips = {
        {"Spin", [](QWidget* host) { return new SpinEdit(1, 20, 1, 5, host); }, args({"--set", "Spin=12"}), "Spin=12"},
        {"Edit", child<QLineEdit>(), args({"--set", "Edit=sin(x) · ž"}), "Edit=sin(x) · ž"},
        {"Label", child<QLabel>("Dělení"), {}, "Label=Dělení"},
        {"Fixed", [](QWidget* host) { return comboBox(host, false); }, args({"--set", "Fixed=Keř"}), "Fixed=Keř"},
        {"Free", [](QWidget* host) { return comboBox(host, true); }, args({"--set", "Free=F[+F]F"}), "Free=F[+F]F"},
        {"Radio", child<QRadioButton>("r"), args({"--check", "Radio=on"}), "Radio=on"},
        {"Check", child<QCheckBox>("c"), args({"--check", "Check=on", "--check", "Check=off"}), "Check=off"},
        {"Button", child<QPushButton>("Kresli"), {}, "Button=Kresli"},
        {"Track", trackBar, args({"--set", "Track=-7"}), "Track=-7"},
        {"Plain", child<QPlainTextEdit>(), args({"--set", "Plain=a  b"}), "Plain=a  b"},
        {"Rich", child<QTextEdit>(), args({"--set", "Rich=<b>x</b>"}), "Rich=<b>x</b>"},
        {"Group", child<QGroupBox>("Okno"), {}, "Group=Okno"},
        {"Image", withText, {}, "Image=obrázek"},
    };
    return trips;
}

}  // namespace

// Each type of widget prints what --set or --check put into it, with the script's exact
// output; and no row of the table is left without a widget that exercises it.
TEST(ScriptWidgets, EveryTypeRoundTripsFromSetToPrint)
{
    QWidget host;
    host.setObjectName("Host");
    host.setWindowTitle("Hostitel");
    std::set<const ScriptWidget*> exercised;
    for (const RoundTrip& trip : roundTrips()) {
        QWidget* widget = trip.make(&host);
        widget->setObjectName(trip.name);
        exercised.insert(&scriptWidgetOf(widget));
        const ScriptResult r = runScript(QStringList(trip.script) << "--print" << trip.name);
        EXPECT_EQ(r.exitCode, 0) << trip.name << ": " << r.err;
        EXPECT_EQ(r.out, trip.printed + "\n") << trip.name;
    }
    host.show();
    EXPECT_EQ(runScript({"--print", "Host"}).out, "Host=Hostitel\n");
    exercised.insert(&scriptWidgetOf(&host));
    TestPanel panel;
    EXPECT_EQ(runScript({"--print", "Draw2D"}).out, "Draw2D=" + panel.Draw2D->windowTitle().toStdString() + "\n");
    exercised.insert(&scriptWidgetOf(panel.Draw2D));
    for (const ScriptWidget& row : scriptWidgets())
        EXPECT_TRUE(exercised.contains(&row)) << "no round trip for the " << row.kind;
}

// --check clicks a check box whenever its state changes, off as well as on, so that the
// program's click handler runs as when the user clicks it; a state it already has is left
// alone.
TEST(ScriptWidgets, CheckClicksACheckBoxOnlyWhenItChangesBothWays)
{
    QWidget host;
    auto* box = new QCheckBox("c", &host);
    box->setObjectName("Box");
    std::vector<bool> clicks;
    QObject::connect(box, &QCheckBox::clicked, box, [&clicks](bool checked) { clicks.push_back(checked); });
    const ScriptResult r =
        runScript({"--check", "Box=on", "--check", "Box=on", "--check", "Box=off", "--check", "Box=off"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(clicks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(box->isChecked());
}
