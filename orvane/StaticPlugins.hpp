// Imports the fourteen static plug-ins of the component library. Include it in exactly one
// source file of a program (or QML test) that links `orvane_plugins`.
#pragma once

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AtomsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_BarsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_TimelinePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Components_DevicesPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Components_RowsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_Components_VideoPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ModalsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ObjectsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_WindowsPlugin)
