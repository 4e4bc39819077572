#pragma once

#include "plane/Plane.h"
#include "ui/PlaneWindow.h"

#include <QWidget>

#include <memory>

// The skeleton of a control panel that draws on a plotting plane: the plane and its
// window Draw2D. The window is declared after the plane, so that it goes first (it is the
// plane's view while it lives) and no panel needs a destructor for that. The plane lives
// as long as the panel.
//
//   class TForm1 : public PlanePanel<Plane> { Q_OBJECT ... };
//   TForm1::TForm1(QWidget* parent) : PlanePanel("Form1", tr("Control Panel"), parent) { ... }
//   void TForm1::SetDraw2D()
//   {
//       createPlane(PlaneProfile::lsysplants());   // the plane and its window, hidden
//       plane().SetPlaneSize(900, 900);            // sizes the picture and shows the window
//   }
template <typename PlaneType = Plane>
class PlanePanel : public QWidget {
public:
    PlaneType& plane() { return *plane_; }
    const PlaneType& plane() const { return *plane_; }

protected:
    // The panel's objectName (the script's name of its window) and caption (tr("...")).
    PlanePanel(const char* name, const QString& caption, QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QString::fromLatin1(name));
        setWindowTitle(caption);
    }

    // The plane of `profile` and its window (its caption, place and size from the profile).
    void createPlane(const PlaneProfile& profile)
    {
        plane_ = std::make_unique<PlaneType>(profile);
        Draw2D = std::make_unique<PlaneWindow>(*plane_);
    }

private:
    std::unique_ptr<PlaneType> plane_;

public:
    std::unique_ptr<PlaneWindow> Draw2D;
};
