// No text, however long or strange, may crash, hang or overflow the engine: every one ends in
// a value, an error text or a Fault.
#include "plane/expression/Expression.h"

#include <gtest/gtest.h>

#include <random>

namespace {

void survives(std::string_view text)
{
    for (FormulaLanguage language : {FormulaLanguage::Standard, FormulaLanguage::WithTrunc}) {
        std::string error;
        VariableBlock variables;
        variables.X = 1.5;
        try {
            EvaluateText(text, error, variables, language);
        } catch (const Fault&) {
        }
    }
}

TEST(RobustnessTest, RandomBytes)
{
    std::mt19937_64 random(1);
    for (int i = 0; i < 20000; ++i) {
        std::string text(std::uniform_int_distribution<int>(0, 40)(random), '\0');
        for (char& c : text)
            c = static_cast<char>(random());
        survives(text);
    }
}

TEST(RobustnessTest, RandomTextsOfTheFormulaAlphabet)
{
    const std::string alphabet = "0123456789.,()+-*/^KNRSTXYZPIABCEFLOQUsinxy ";
    std::mt19937_64 random(2);
    for (int i = 0; i < 100000; ++i) {
        std::string text(std::uniform_int_distribution<int>(1, 30)(random), ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        survives(text);
    }
}

TEST(RobustnessTest, VeryLongTexts)
{
    survives(std::string(1000000, '1'));                          // one number of a million digits
    survives("0." + std::string(1000000, '0') + "1");             // underflows to 0
    survives(std::string(1000000, '('));                          // unbalanced
    survives(std::string(100000, '(') + "1" + std::string(100000, ')'));  // too deep: Integer overflow
    std::string sum = "1";
    for (int i = 0; i < 100000; ++i)
        sum += "+X";
    survives(sum);  // too many items: Range check error
    std::string nested = "X";
    for (int i = 0; i < 2000; ++i)
        nested = "SIN(" + nested + ")";
    survives(nested);
    survives(std::string(1000000, '-'));
    survives(std::string(500000, 'X'));
    std::string dots(1000000, '.');
    dots.front() = dots.back() = '1';
    survives(dots);
}

TEST(RobustnessTest, LongestAcceptedProgramsEvaluate)
{
    // 127 nested squares and a sum: deep stacks in both evaluators.
    std::string text = "X";
    for (int i = 0; i < 127; ++i)
        text = "(" + text + "*X)";
    std::string error;
    VariableBlock variables;
    variables.X = 1;
    EXPECT_EQ(EvaluateText(text, error, variables, FormulaLanguage::Standard), 1);
    EXPECT_EQ(error, "");
    // 128 values on the stack before the first operation.
    text.clear();
    for (int i = 0; i < 127; ++i)
        text += "X+(";
    text += "X" + std::string(127, ')');
    EXPECT_EQ(EvaluateText(text, error, variables, FormulaLanguage::Standard), 128);
    EXPECT_EQ(error, "");
}

TEST(RobustnessTest, HugeWholePowersEndQuickly)
{
    std::string error;
    VariableBlock variables;
    for (const char* text : {"1^2147483647", "(-1)^2147483647", "0.5^2147483647", "0.9999999^2147483647",
                             "X^2147483647", "1.5^(-2147483647)", "0^2147483647"}) {
        variables.X = 1;
        try {
            EvaluateText(text, error, variables, FormulaLanguage::Standard);
        } catch (const Fault&) {
        }
    }
}

}  // namespace
