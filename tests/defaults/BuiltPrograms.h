#pragma once

// The suite's programs built in this tree, by name, and a test that runs them in a
// folder of its own (programs that write a picture next to them write it there).
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <string>

inline const std::map<std::string, QString>& builtPrograms()
{
    static const std::map<std::string, QString> programs = {
#include "DefaultPrograms.inc"
    };
    return programs;
}

template <class Base>
class InOwnFolder : public Base {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir folder;
    QString previous;
};
