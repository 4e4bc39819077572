/*
 * Creates the application first, then the sumorder form, and runs it.
 */
#include "programs/numeric/SumorderPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    sumorder::TForm1 form;
    return app.run(form);
}
