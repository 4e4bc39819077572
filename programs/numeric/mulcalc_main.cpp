/*
 * Creates the application first, then the mulcalc form, and runs it.
 */
#include "programs/numeric/MulcalcPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    mulcalc::TForm1 form;
    return app.run(form);
}
