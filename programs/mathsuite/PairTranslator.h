#pragma once

#include "LauncherTable.h"

#include <QHash>
#include <QTranslator>

// Answers the launcher's context ("Launcher") with the Czech of each English text from the
// launcher's table. A translator from a compiled .ts file, installed after this one, is
// asked first and so takes over whatever it knows; this one keeps answering the rest.
class PairTranslator : public QTranslator {
public:
    explicit PairTranslator(const std::vector<TextPair>& pairs, QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return czech_.isEmpty(); }

private:
    QHash<QString, QString> czech_;
};
