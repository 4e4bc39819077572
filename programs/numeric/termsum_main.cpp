/*
 * Creates the application before the termsum form, since Qt widgets need one.
 */
#include "programs/numeric/TermsumPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    termsum::TForm1 form;
    return app.run(form);
}
