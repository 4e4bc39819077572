#pragma once

// The test every program that explores its window with the mouse passes: a zoomed picture
// is the picture that the zoom's window texts, typed by hand into a fresh panel, and the
// same commands give, to the pixel; and every window text reads back exactly.

#include "plane/Bitmap.h"
#include "plane/ShortDecimal.h"
#include "tests/support/ProgramRun.h"
#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"

#include <QLineEdit>
#include <QStringList>

#include <gtest/gtest.h>

inline constexpr const char* ZoomWindowFields[] = {"EditX1", "EditX2", "EditY1", "EditY2"};

inline QStringList zoomWindowTexts()
{
    QStringList texts;
    for (const char* name : ZoomWindowFields)
        texts << static_cast<QLineEdit*>(findControl(QString::fromLatin1(name)))->text();
    return texts;
}

// --set of the four window fields.
inline QStringList typingWindow(const QStringList& texts)
{
    QStringList arguments;
    for (qsizetype i = 0; i < texts.size() && i < 4; ++i)
        arguments << "--set" << QString::fromLatin1(ZoomWindowFields[i]) + "=" + texts[i];
    return arguments;
}

inline void runOrFail(const QStringList& arguments)
{
    const ScriptResult result = runScript(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
}

// Draws with `commands`, zooms with `mouse`, then checks a fresh panel given the window's
// texts and the same commands; returns the window texts of the zoom.
template <typename Panel>
QStringList expectZoomedIsTyped(const QStringList& commands, const QStringList& mouse, const FieldReader& read,
                                char separator)
{
    QStringList texts;
    Bitmap zoomed;
    {
        Panel panel;
        panel.show();
        runOrFail(commands + mouse);
        texts = zoomWindowTexts();
        zoomed = panel.Draw2D->shownBitmap();
        for (const QString& text : texts) {
            const std::optional<double> value = read(text.toStdString());
            EXPECT_TRUE(value && shortestDecimal(*value, separator) == text.toStdString()) << text.toStdString();
        }
    }
    Panel panel;
    panel.show();
    runOrFail(typingWindow(texts) + commands);
    EXPECT_TRUE(zoomed == panel.Draw2D->shownBitmap()) << texts.join(' ').toStdString();
    return texts;
}
