// radiusplot's window under the mouse: the replayed picture (a curve, another colour and
// the filled sectors, over the framed erase) against the same fields typed by hand.
#include "programs/radiusplot/RadiusplotPanel.h"

#include "common/FieldReaders.h"
#include "tests/support/ZoomReplay.h"
#include "ui/Fields.h"

namespace {

TEST(RadiusplotZoom, TheReplayIsThePictureOfTheSameFieldsTypedByHand)
{
    const QStringList texts = expectZoomedIsTyped<TControl_Panel>(
        {"--no-wait", "--click", "Button1", "--dialog", "#C03010", "--click", "Button4", "--check", "RadioButton3=on",
         "--check", "CheckBox2=on", "--set", "EditEq=2", "--click", "Button1"},
        {"--wheel", "200,300,2", "--drag", "60,50,520,480", "--drag", "300,300,280,340,right"},
        [](const std::string& text) { return parseDouble(text, localeSeparator()); }, localeSeparator());
    EXPECT_NE(texts, QStringList({"-2", "6", "-4", "4"}));
}

}  // namespace
