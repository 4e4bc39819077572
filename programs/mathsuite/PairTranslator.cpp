/*
 * Fills a hash from English to Czech once and answers lookups from it, for the exact context
 * "Launcher" only.
 */
#include "PairTranslator.h"

#include <cstring>

PairTranslator::PairTranslator(const std::vector<TextPair>& pairs, QObject* parent) : QTranslator(parent)
{
    // A repeated English text keeps its last Czech.
    for (const TextPair& pair : pairs)
        czech_.insert(pair.english, pair.czech);
}

QString PairTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText || std::strcmp(context, "Launcher") != 0)
        return {};
    // An empty answer makes Qt show the English source.
    return czech_.value(QString::fromUtf8(sourceText));
}
