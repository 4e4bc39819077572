#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Tests that store the language do it in a folder of their own: the settings of the user
// who runs the tests are never read or written.
class OwnSettings : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QStandardPaths::setTestModeEnabled(true);
        folder_ = new QTemporaryDir;
        ASSERT_TRUE(folder_->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_->path());
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(folder_ && folder_->isValid());
        QSettings(QStringLiteral("mathsuite"), QStringLiteral("mathsuite")).clear();
    }

    static QString settingsFolder() { return folder_->path(); }

private:
    static inline QTemporaryDir* folder_ = nullptr;
};
